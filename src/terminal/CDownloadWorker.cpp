/*
 * Runs one download on its own thread: takes the port, opens the month's file, then moves records
 * one by one from the reader to the file and the registration writer. DownloadThreadProc leaves
 * the reading to Transfer and the clean-up to EndSequence, which also runs after a failed
 * transfer, but not when another operation had the port. A record goes to the file inside
 * ReadRecord, before the acknowledgement, and to the writer after it. A silent run drops the
 * messages but keeps the reader state and the log.
 */
#include "terminal/CDownloadWorker.h"

#include "common/AutoCS.h"
#include "core/CTerminalReporter.h"
#include "core/CoreTexts.h"
#include "resources/Texts.h"
#include "terminal/CRecordsFile.h"
#include "terminal/CTH_RegThread.h"
#include "terminal/CTerminalLink.h"

#include <exception>

namespace {

void Tell(const DownloadParams& params, const QString& text) {
    if (!params.silent)
        params.reporter->ShowMessage(text, MessageIcon::None);
}

// The file's own path and the system's reason: the user has to find the folder that refused.
QString FileErrorText(const CRecordsFile& file) {
    return file.Path() + ": " + file.ErrorText();
}

} // namespace

CDownloadWorker::~CDownloadWorker() {
    Join();
}

void CDownloadWorker::Start(std::unique_ptr<DownloadParams> params) {
    // Assigning to a std::thread that is still joinable ends the program, so a finished run is
    // joined first. The new thread's lambda owns the parameters until the run returns.
    Join();
    m_thread = std::thread([params = std::move(params)] { DownloadThreadProc(*params); });
}

void CDownloadWorker::Join() {
    if (m_thread.joinable())
        m_thread.join();
}

void CDownloadWorker::DownloadThreadProc(const DownloadParams& params) {
    CTerminalLink& link = *params.link;
    AutoCS portLock(&link.PortLock);
    // Taken in one step; a port another operation has (the reading of a medium) stays its.
    if (!link.TakePort()) {
        ReportStatusError(params, QT71Code::Status::NoAnswer);
        // Only the worker flag is given back here. EndSequence would close the port and clear
        // PortBusy, and both belong to the other operation at this moment.
        link.WorkerRunning = false;
        params.reporter->CommandsChanged();
        return;
    }

    CRecordsFile file;
    // Declared outside the try block so that EndSequence still learns, after an exception, whether
    // the writer waits for its end message.
    bool announced = false;
    try {
        if (file.Open(CRecordsFile::PathFor(params.recordsFolder, params.today()))) {
            Transfer(params, file, announced);
        } else {
            link.Log("DOWNLOAD ERROR");
            params.reporter->SetReaderState(ReaderState::Error);
            Tell(params, FileErrorText(file));
        }
    } catch (const std::exception& error) {
        // A failing log write, for one, must not keep the port and the flags.
        params.reporter->SetReaderState(ReaderState::Error);
        Tell(params, QString::fromLocal8Bit(error.what()));
    }
    EndSequence(params, announced, file);
}

void CDownloadWorker::Transfer(const DownloadParams& params, CRecordsFile& file, bool& announced) {
    CTerminalLink& link = *params.link;
    CQT71A& protocol = link.Protocol;
    params.reporter->SetReaderState(ReaderState::Busy);

    int result = link.WakeTerminal();
    if (result == 0) {
        link.OpenPort();
        result = protocol.GetStatus();
    }
    if (result != 0) {
        ReportStatusError(params, result);
        return;
    }
    const QString terminalId = protocol.Status().serial;
    const int count = protocol.Status().recordsCount;
    // Leaving before PostStart keeps the writer out of it: no transaction, no progress bar, and
    // announced stays false, so no end message follows.
    if (count == 0) {
        link.Log("DOWNLOAD NO REGS");
        params.reporter->SetReaderState(ReaderState::Idle);
        return;
    }

    params.writer->PostStart(count, params.silent);
    announced = true;
    std::this_thread::yield();

    bool fileFailed = false;
    // The line is on the disk before the reader lets the record go.
    const auto keepLine = [&] {
        if (!file.AppendLine(protocol.LastRecordText(), terminalId))
            fileFailed = true;
    };
    RegRecord record;
    result = protocol.ReadRecord(record, keepLine);
    while (result == 0) {
        auto message = std::make_unique<RegMessage>();
        message->record = std::make_unique<RegRecord>(record);
        message->terminalId = terminalId;
        message->silent = params.silent;
        params.writer->PostRecord(std::move(message));
        std::this_thread::yield();
        // Tested after the post, so a record the reader has had acknowledged still reaches the
        // writer. The break leaves result at 0, which ReportTransferEnd takes as a stop.
        if (link.Abort)
            break;
        result = protocol.ReadRecord(record, keepLine);
    }
    ReportTransferEnd(params, result);
    if (fileFailed)
        Tell(params, FileErrorText(file));
}

void CDownloadWorker::ReportStatusError(const DownloadParams& params, int result) {
    params.link->Log("DOWNLOAD STATUS ERROR");
    params.reporter->SetReaderState(ReaderState::Error);
    if (result == QT71Code::Status::Unsupported)
        Tell(params, LoadString(CoreTexts::UnsupportedDevice));
    else if (result == QT71Code::Status::NoAnswer)
        Tell(params, FormatString(CoreTexts::ReaderBusy, params.readerTerm));
    else
        Tell(params, LoadString(CoreTexts::Error));
}

void CDownloadWorker::ReportTransferEnd(const DownloadParams& params, int result) {
    unsigned text = 0;
    switch (result) {
    case QT71Code::Ok: // Stop: "DOWNLOAD ABORT" is already in the log
        params.reporter->SetStatusText(LoadString(CoreTexts::Aborted));
        break;
    case QT71Code::Record::NoMore:
        params.reporter->SetStatusText(LoadString(CoreTexts::StatusOk));
        params.link->Log("DOWNLOAD COMPLETED");
        break;
    case QT71Code::Record::Incomplete:
        text = CoreTexts::ReadError;
        break;
    case QT71Code::Record::CrcError:
        text = CoreTexts::CrcError;
        break;
    // From ReadRecord this is SendFailed, the one code not named above: the record request did not
    // go out.
    default:
        text = CoreTexts::WriteError;
        break;
    }
    if (text != 0) {
        params.reporter->SetStatusText(LoadString(text));
        params.link->Log("DOWNLOAD ERROR");
        Tell(params, LoadString(text));
    }
    params.reporter->SetReaderState(ReaderState::Idle);
}

void CDownloadWorker::EndSequence(const DownloadParams& params, bool announced,
                                  CRecordsFile& file) {
    // Without PostEnd the writer would keep its transaction open and its uncommitted count up. The
    // port is closed before PortBusy goes to 0, since a waiting operation may take it at once.
    // CommandsChanged comes after both flags are down, so its receiver finds them clear.
    if (announced)
        params.writer->PostEnd();
    params.link->Protocol.Close();
    file.Close();
    params.link->WorkerRunning = false;
    params.link->PortBusy = 0;
    params.reporter->CommandsChanged();
    params.reporter->RecordsFileChanged();
}
