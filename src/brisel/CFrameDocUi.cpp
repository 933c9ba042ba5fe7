/*
 * Carries out the document's reports and questions on the main window. Status, progress and
 * messages pass through OnFrame with copies of their data, while questions and dialogs run
 * directly and return an answer, so they belong on the GUI thread. RunBusy moves long work to a
 * thread of its own and keeps events flowing in a local loop; m_busy, guarded by m_busyMutex,
 * tells AwaitBusyWork when that work has ended.
 */
#include "brisel/CFrameDocUi.h"

#include "core/Terms.h"

#include "terminal/CTerminalLink.h"
#include "terminal/RegRecord.h"
#include "terminal/TerminalStatus.h"
#include "ui/CD_ReadMediaID.h"
#include "ui/CD_Settings.h"
#include "ui/CD_Status.h"
#include "ui/CMainFrame.h"
#include "ui/CMessageBox.h"
#include "ui/CTextFileWnd.h"
#include "ui/C_ViewRaw.h"
#include "ui/FileDialog.h"
#include "ui/GuiHandoff.h"

#include <QApplication>
#include <QEventLoop>

#include <exception>
#include <thread>

CFrameDocUi::CFrameDocUi(CMainFrame& frame, const Terms& terms, const DatabasePtr& database)
    : m_frame(frame), m_terms(terms), m_database(database), m_messages(&frame) {}

// Direct on the frame's thread, queued from any other, so a worker never waits for the GUI.
template <class Call> void CFrameDocUi::OnFrame(Call call) {
    CallOnWindow(QPointer<CMainFrame>(&m_frame), std::move(call));
}

void CFrameDocUi::SetStatusText(const QString& text) {
    // The text is captured by value because a queued call can run after the caller's string is
    // gone.
    OnFrame([this, text] { m_frame.SetStatusText(text); });
}

void CFrameDocUi::SetReaderState(ReaderState state) {
    OnFrame([this, state] { m_frame.SetReaderState(state); });
}

void CFrameDocUi::ShowProgress(int count) {
    OnFrame([this, count] { m_frame.ShowProgress(count); });
}

void CFrameDocUi::StepProgress() {
    OnFrame([this] { m_frame.StepProgress(); });
}

void CFrameDocUi::HideProgress() {
    OnFrame([this] { m_frame.HideProgress(); });
}

void CFrameDocUi::ShowMessage(const QString& text, MessageIcon icon) {
    OnFrame([this, text, icon] {
        m_messages.Show(text, icon == MessageIcon::Error         ? QMessageBox::Critical
                              : icon == MessageIcon::Information ? QMessageBox::Information
                                                                 : QMessageBox::NoIcon);
    });
}

void CFrameDocUi::CommandsChanged() {
    OnFrame([this] { m_frame.UpdateCommands(); });
}

void CFrameDocUi::RecordsFileChanged() {
    if (m_records)
        m_records->RequestRefresh();
}

// The view gets its own copy of the record, and a status in which only the serial is filled in;
// without a view the row is dropped.
void CFrameDocUi::AddRow(const RegRecord& record, const QString& terminalId) {
    TerminalStatus status;
    status.serial = terminalId;
    if (C_ViewRaw* view = m_frame.View())
        view->AddRecord(status, std::make_unique<RegRecord>(record));
}

void CFrameDocUi::LogChanged() {
    if (m_log)
        m_log->RequestRefresh();
}

// Only Yes counts as consent: No, Cancel and closing the box all return false.
bool CFrameDocUi::Confirm(const QString& question) {
    return CMessageBox::Show(&m_frame, question, QMessageBox::Question,
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) ==
           QMessageBox::Yes;
}

// Qt stacks override cursors, so each call with true needs one with false.
void CFrameDocUi::SetWaitCursor(bool wait) {
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString CFrameDocUi::ChooseFile(const FileChoice& choice) {
    return RunFileDialog(choice, &m_frame);
}

void CFrameDocUi::ShowStatusDialog(const StatusTexts& texts) {
    CD_Status dialog(m_database, m_terms.reader, &m_frame);
    dialog.SetTexts(texts);
    dialog.exec();
}

bool CFrameDocUi::EditSerialPort(PortSettings& settings) {
    CD_Settings dialog(&m_frame);
    dialog.SetPortSettings(settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.GetPortSettings();
    m_frame.SetPortIndicator(settings.port);
    return true;
}

QString CFrameDocUi::RunReadMediaDialog() {
    if (!m_link)
        return {};
    CD_ReadMediaID dialog(*m_link, m_terms.reader, &m_frame);
    return dialog.exec() == QDialog::Accepted ? dialog.Result() : QString();
}

void CFrameDocUi::RunBusy(const std::function<void()>& work) {
    m_frame.SetBusy(true);
    QEventLoop loop;
    std::exception_ptr failure;
    {
        // Set before the thread starts; otherwise AwaitBusyWork could find it still false and
        // return while the work is about to run.
        const std::lock_guard lock(m_busyMutex);
        m_busy = true;
    }
    std::thread worker([this, &work, &loop, &failure] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread function would end the program, so it is carried
            // over and rethrown after the join.
            failure = std::current_exception();
        }
        // Queued, because work that ends before exec() starts would lose a direct quit() and leave
        // the loop running for good.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        const std::lock_guard lock(m_busyMutex);
        m_busy = false;
        // Notifying under the lock keeps a waiter from returning, and perhaps destroying this
        // object, before the notification is done.
        m_busyDone.notify_all();
    });
    loop.exec();
    // The loop also ends when the program is asked to end; the work is awaited all the same.
    worker.join();
    m_frame.SetBusy(false);
    if (failure)
        std::rethrow_exception(failure);
}

void CFrameDocUi::AwaitBusyWork() {
    std::unique_lock lock(m_busyMutex);
    m_busyDone.wait(lock, [this] { return !m_busy; });
}
