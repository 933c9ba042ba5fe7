/*
 * Asks the reader for its status and hands back the serial, showing busy and then idle or error
 * through the reporter.
 */
#include "registers/ReaderSerial.h"

#include "core/CTerminalReporter.h"
#include "core/CoreTexts.h"
#include "resources/Texts.h"
#include "terminal/CTerminalLink.h"
#include "terminal/TerminalFailure.h"

ReaderSerial ReaderSerial::Read(CTerminalLink& link, CTerminalReporter& reporter,
                                const QString& readerTerm) {
    reporter.SetReaderState(ReaderState::Busy);
    const int result = link.Run(&CQT71A::GetStatus);
    if (result != 0) {
        // One failure gives two texts: pane goes to the status bar, box to the caller.
        const TerminalFailure failure = TerminalFailure::OfStatus(result, readerTerm);
        reporter.SetReaderState(ReaderState::Error);
        reporter.SetStatusText(failure.pane);
        return {result, {}, failure.box};
    }
    reporter.SetReaderState(ReaderState::Idle);
    reporter.SetStatusText(LoadString(CoreTexts::StatusOk));
    // The stored status is read only once Run has returned 0.
    return {0, link.Protocol.Status().serial, {}};
}
