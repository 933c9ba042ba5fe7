/*
 * Chooses the texts for a failed wake-up or status request; a code that is neither a write failure
 * nor an unsupported device, such as NoAnswer, is reported as a busy reader.
 */
#include "terminal/TerminalFailure.h"

#include "core/CoreTexts.h"
#include "resources/Texts.h"
#include "terminal/QT71Codes.h"

TerminalFailure TerminalFailure::OfStatus(int result, const QString& readerTerm) {
    if (result == QT71Code::Send::Failed)
        return {LoadString(CoreTexts::WriteError), LoadString(CoreTexts::WriteError)};
    if (result == QT71Code::Status::Unsupported)
        return {LoadString(CoreTexts::Error), LoadString(CoreTexts::UnsupportedDevice)};
    return {LoadString(CoreTexts::Error), FormatString(CoreTexts::ReaderBusy, readerTerm)};
}
