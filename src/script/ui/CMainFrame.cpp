/*
 * The window keeps one script in its editor and routes menu entries and keys through actions to
 * the handlers that open, save and run it. The editor's modified state and m_fileName describe
 * that script together, and both change only after a load or save has succeeded. Opening another
 * script and closing the window first pass the same question about unsaved edits. Execute takes
 * the text straight from the editor, so it needs no saved file.
 */
#include "script/ui/CMainFrame.h"

#include "common/RegularFile.h"
#include "script/CScriptProfile.h"
#include "script/ScriptExecution.h"
#include "script/ui/CAboutDlg.h"
#include "script/ui/CScriptEditor.h"
#include "script/ui/CommandIds.h"
#include "script/ui/ProgramIcon.h"
#include "script/ui/ScriptTexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>

namespace BriselScript {

CMainFrame::CMainFrame(const QString& databasePath, QWidget* parent)
    : QMainWindow(parent), m_editor(new CScriptEditor(this)), m_fileName(Texts::Untitled),
      m_databasePath(databasePath) {
    setWindowTitle(Texts::Title);
    setWindowIcon(ProgramIcon());
    setCentralWidget(m_editor);
    CreateMenus();
    CreateEditCommands();
    m_editor->setFocus();
}

// The search goes by the id that AddCommand stores as the action's data, so an action made any
// other way is not found.
QAction* CMainFrame::Command(int id) const {
    for (QAction* action : findChildren<QAction*>()) {
        if (action->data() == id) {
            return action;
        }
    }
    return nullptr;
}

void CMainFrame::CreateMenus() {
    QMenu* file = menuBar()->addMenu(Texts::FileMenu);
    file->addAction(
        AddCommand(ID_FILE_OPEN, Texts::Open, {Qt::CTRL | Qt::Key_O}, &CMainFrame::OnFileOpen));
    file->addAction(
        AddCommand(ID_FILE_SAVE, Texts::Save, {Qt::CTRL | Qt::Key_S}, &CMainFrame::OnFileSave));
    file->addSeparator();
    file->addAction(AddCommand(ID_EXECUTE, Texts::Execute, {Qt::Key_F9}, &CMainFrame::OnExecute));
    file->addSeparator();
    // Exit closes the window rather than quitting, so closeEvent still gets to ask about unsaved
    // edits.
    file->addAction(AddCommand(ID_APP_EXIT, Texts::Exit, {}, &QWidget::close));

    QMenu* help = menuBar()->addMenu(Texts::HelpMenu);
    help->addAction(AddCommand(ID_APP_ABOUT, Texts::About, {}, &CMainFrame::OnAppAbout));
}

void CMainFrame::CreateEditCommands() {
    // Keys only, no menu entries; the editor keeps the focus.
    AddCommand(ID_EDIT_COPY, Texts::Copy, {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
               [this] { SendToEditor(QsciScintillaBase::SCI_COPY); });
    AddCommand(ID_EDIT_CUT, Texts::Cut, {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete},
               [this] { SendToEditor(QsciScintillaBase::SCI_CUT); });
    AddCommand(ID_EDIT_PASTE, Texts::Paste, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
               [this] { SendToEditor(QsciScintillaBase::SCI_PASTE); });
    AddCommand(ID_EDIT_UNDO, Texts::Undo, {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace},
               [this] { SendToEditor(QsciScintillaBase::SCI_UNDO); });
}

// Takes member functions and lambdas alike; triggered's checked argument is dropped, as the
// handlers take none. The template is defined here, so a call from another source file would not
// link.
template <typename Handler>
QAction* CMainFrame::AddCommand(int id, const QString& text, const QList<QKeySequence>& keys,
                                Handler handler) {
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setShortcuts(keys);
    // The window itself must hold the action: the edit commands are in no menu, and their keys
    // would do nothing without this.
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void CMainFrame::SendToEditor(unsigned int message) {
    m_editor->SendScintilla(message);
}

void CMainFrame::OnFileOpen() {
    // Answering No discards nothing yet: if the file dialog is then cancelled or the file cannot
    // be read, the edited text stays and still counts as modified.
    if (MaySaveFirst()) {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(Texts::ScriptFilter);
        dialog.setDefaultSuffix(Texts::ScriptSuffix);
        if (dialog.exec() == QDialog::Accepted) {
            OpenScript(dialog.selectedFiles().value(0));
        }
    }
    m_editor->setFocus();
}

bool CMainFrame::OpenScript(const QString& path) {
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, reason)) {
        ShowError(Texts::CannotOpen.arg(path, reason));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got even when reading broke off, so the error is checked before
    // the editor's text is replaced.
    if (file.error() != QFileDevice::NoError) {
        ShowError(Texts::CannotOpen.arg(path, file.errorString()));
        return false;
    }
    m_editor->SetText(bytes);
    // Must follow SetText, or the script just loaded could count as edited.
    m_editor->MarkSaved();
    // Only now: after a failed open, Save and the question still name the script shown.
    m_fileName = QFileInfo(path).fileName();
    return true;
}

void CMainFrame::OnFileSave() {
    SaveWithDialog();
    m_editor->setFocus();
}

// False for a cancelled dialog as well as a failed save, so MaySaveFirst holds back in both cases.
// A proposed name without a suffix gets one: "Untitled" is saved as "Untitled.sql".
bool CMainFrame::SaveWithDialog() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Texts::ScriptFilter);
    dialog.setDefaultSuffix(Texts::ScriptSuffix);
    dialog.selectFile(m_fileName);
    return dialog.exec() == QDialog::Accepted && SaveScript(dialog.selectedFiles().value(0));
}

bool CMainFrame::SaveScript(const QString& path) {
    // Written beside the old file and then renamed, so a failed write leaves the old file whole.
    QSaveFile file(path);
    // Where no temporary file can be created in the folder, the target is written directly,
    // without the rename.
    file.setDirectWriteFallback(true);
    const QByteArray bytes = m_editor->Text();
    // The order matters: commit puts the new file in place, and it is not reached after a failed
    // open or a short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ShowError(Texts::CannotSave.arg(path, file.errorString()));
        return false;
    }
    m_fileName = QFileInfo(path).fileName();
    m_editor->MarkSaved();
    return true;
}

// Runs on the window's thread, so the window does not respond until the script ends. With A^B^C
// and B failing, A stays committed and C is not run; executing again would repeat A.
void CMainFrame::OnExecute() {
    const QByteArray script = m_editor->Text();
    const ScriptOutcome outcome = ExecuteScript(
        QFile::encodeName(m_databasePath).toStdString(), CScriptProfile::DbPassword().toStdString(),
        std::string_view(script.constData(), static_cast<std::size_t>(script.size())));
    // The program is ending: nothing to tell, nobody to tell it to.
    if (outcome.ended)
        return;
    if (outcome.succeeded) {
        QMessageBox::information(this, Texts::Title, Texts::Success);
    } else {
        ShowError(QString::fromLocal8Bit(outcome.error));
    }
    m_editor->setFocus();
}

void CMainFrame::OnAppAbout() {
    CAboutDlg dialog(this);
    dialog.exec();
    m_editor->setFocus();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (MaySaveFirst()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Yes counts only if the save went through; cancelling the save dialog therefore also keeps the
// window open or the old script loaded.
bool CMainFrame::MaySaveFirst() {
    if (!m_editor->IsModified()) {
        return true;
    }
    const auto answer = QMessageBox::question(
        this, Texts::Title, Texts::SaveChanges.arg(m_fileName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        return SaveWithDialog();
    }
    return answer == QMessageBox::No;
}

void CMainFrame::ShowError(const QString& text) {
    QMessageBox::critical(this, Texts::Title, text);
}

} // namespace BriselScript
