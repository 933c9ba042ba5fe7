/*
 * Ties one report window to the run that fills it. StartReport gives the starter a listener; the
 * run calls it from its own thread, and each page or error is posted to the window's thread, where
 * the view or a message box shows it. The starter's stop is kept until the window is destroyed and
 * then requested. Menu items share one path, Trigger, which hands the command to the view or to a
 * method here.
 */
#include "ui/reports/C_RepFrame.h"

#include "core/CommandIds.h"
#include "platform/os/FreedMemory.h"
#include "reports/CReportListener.h"
#include "reports/CReportStop.h"
#include "reports/ReportTexts.h"
#include "resources/Texts.h"
#include "ui/BriselIcons.h"
#include "ui/CMessageBox.h"
#include "ui/GuiHandoff.h"
#include "ui/reports/C_RepView.h"

#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>

namespace {

// A run's way back to its window: each call is carried over to the window's thread and
// dropped when the window has gone.
class FrameListener : public CReportListener {
public:
    explicit FrameListener(C_RepFrame* frame) : m_frame(frame) {}

    void ShowPage(const QString& html) override {
        PostToWindow(m_frame, [frame = m_frame, html] { frame->View()->ShowPage(html); });
    }
    void ShowReport(const QByteArray& html) override {
        // The transformation is over: what it held goes back to the system, here on the run's
        // thread and before the page is handed over, as the window showing it meanwhile
        // would wait for the memory this gives back.
        ReturnFreedMemory();
        PostToWindow(m_frame, [frame = m_frame, html] { frame->View()->ShowReport(html); });
    }
    void ShowError(const QString& text) override {
        PostToWindow(m_frame, [frame = m_frame, text] {
            CMessageBox::Show(frame, text, QMessageBox::Critical);
        });
    }

private:
    // Qt clears this pointer when the window is destroyed. Each posted call carries its own copy,
    // so it does not depend on the listener still being there.
    const QPointer<C_RepFrame> m_frame;
};

} // namespace

C_RepFrame::C_RepFrame(QPrinter& printer, Starter starter)
    : m_printer(printer), m_starter(std::move(starter)), m_view(new C_RepView(printer, this)) {
    // Closing deletes the window, and its destructor then stops the run. The window must therefore
    // be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(LoadString(ReportTextIds::Window).section(u'\n', 0, 0));
    setWindowIcon(BriselIcon(CommandId::CreateReport));
    setCentralWidget(m_view);
    // The first call creates the bar, so the result is not needed.
    statusBar();
    CreateMenu();
    resize(800, 600);
}

C_RepFrame::~C_RepFrame() {
    // Null as long as no report has been started.
    if (m_stop)
        m_stop->Request();
}

void C_RepFrame::CreateMenu() {
    QMenu* file = menuBar()->addMenu(PopupText(ReportTextIds::Window, BRISEL_TOP_POPUP_KEY(0)));
    const auto add = [this, file](unsigned command) {
        // The action keeps the command by value, as this helper is gone by the time the menu is
        // used.
        file->addAction(MenuText(ReportTextIds::Window, command), this,
                        [this, command] { Trigger(command); });
    };
    add(CommandId::ReportSaveAs);
    file->addSeparator();
    add(CommandId::ReportPageSetup);
    add(CommandId::ReportPrintSetup);
    add(CommandId::ReportPrintPreview);
    add(CommandId::ReportPrint);
    file->addSeparator();
    add(CommandId::ReportClose);
}

void C_RepFrame::StartReport(const ReportJob& job) {
    m_stop = m_starter(job, std::make_shared<FrameListener>(this));
}

void C_RepFrame::Trigger(unsigned command) {
    switch (command) {
    case CommandId::ReportSaveAs:
        return m_view->OnFileSaveAs();
    case CommandId::ReportPageSetup:
        return m_view->OnFilePageSetup();
    case CommandId::ReportPrintSetup:
        return OnFilePrintSetup();
    case CommandId::ReportPrintPreview:
        return m_view->OnFilePrintPreview();
    case CommandId::ReportPrint:
        return m_view->OnFilePrint();
    case CommandId::ReportClose:
        return OnFileClose();
    }
}

void C_RepFrame::OnFilePrintSetup() {
    QPrintDialog dialog(&m_printer, this);
    // The menu text without its dots serves as the caption.
    dialog.setWindowTitle(
        MenuText(ReportTextIds::Window, CommandId::ReportPrintSetup).remove(u'.'));
    dialog.exec();
}

void C_RepFrame::OnFileClose() {
    close();
}
