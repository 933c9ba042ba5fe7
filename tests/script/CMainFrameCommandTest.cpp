/*
 * Drives the script window the way a user does: through menus, shortcuts and modal dialogs.
 * RunWithDialogs performs an action and gives its handlers to the dialogs in the order they open,
 * so each list also states which dialogs a command should raise. The later tests follow the text
 * between editor, clipboard and files, and check when unsaved edits lead to a question.
 */
#include "MainFrameFixture.h"
#include "script/ui/CAboutDlg.h"
#include "script/ui/CScriptEditor.h"
#include "script/ui/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace BriselScript;

namespace {

class MainFrameCommandTest : public MainFrameFixture {
protected:
    // A failed ASSERT in here returns from this helper alone; the calling test goes on.
    void ShowFrame() {
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        frame.Editor()->setFocus();
    }

    // Shortcuts reach only the active window; a closed dialog may leave none active.
    void PressKeys(const QKeySequence& keys) {
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        const QKeyCombination key = keys[0];
        // Only the first chord of the sequence is sent, which is enough for the single-chord
        // shortcuts used here. The key goes to the editor, so a shortcut has to work while the
        // editor holds the focus.
        QTest::keyClick(frame.Editor(), key.key(), key.keyboardModifiers());
    }

    // Separators are shown as "-", so that a comparison covers the grouping of a menu as well as
    // its order.
    static QStringList Entries(const QMenu* menu) {
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return entries;
    }
};

TEST_F(MainFrameCommandTest, MenusHoldTheFileAndHelpCommands) {
    const QList<QAction*> popups = frame.menuBar()->actions();
    // Ends the test on a wrong count, because the lines below index both entries.
    ASSERT_EQ(popups.size(), 2);
    EXPECT_EQ(popups[0]->text(), "File");
    EXPECT_EQ(Entries(popups[0]->menu()),
              QStringList({"Open...", "Save", "-", "Execute", "-", "Exit"}));
    EXPECT_EQ(popups[1]->text(), "Help");
    EXPECT_EQ(Entries(popups[1]->menu()), QStringList({"About BriselScript..."}));
}

TEST_F(MainFrameCommandTest, CommandsCarryTheirIdsAndKeys) {
    // Lists compare in order, so Ctrl+C has to stay ahead of Ctrl+Ins. An empty list means the
    // command has no shortcut. The edit commands stand in no menu of the menu bar and are reached
    // through Command by their id.
    struct Case {
        int id;
        QList<QKeySequence> keys;
    };
    const Case cases[] = {
        {ID_FILE_OPEN, {QKeySequence("Ctrl+O")}},
        {ID_FILE_SAVE, {QKeySequence("Ctrl+S")}},
        {ID_EXECUTE, {QKeySequence("F9")}},
        {ID_APP_EXIT, {}},
        {ID_APP_ABOUT, {}},
        {ID_EDIT_COPY, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {ID_EDIT_CUT, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {ID_EDIT_PASTE, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {ID_EDIT_UNDO, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
    };
    for (const Case& c : cases) {
        const QAction* action = frame.Command(c.id);
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->shortcuts(), c.keys) << c.id;
    }
}

TEST_F(MainFrameCommandTest, FileKeysOpenTheirDialogsWhileTheEditorHasTheFocus) {
    ShowFrame();
    RunWithDialogs([&] { PressKeys(QKeySequence("Ctrl+O")); }, {Cancel()});
    RunWithDialogs([&] { PressKeys(QKeySequence("Ctrl+S")); }, {Cancel()});
    // Execute on a database that is not there: the engine's failure, no crash.
    SeenMessage seen;
    RunWithDialogs([&] { PressKeys(QKeySequence("F9")); }, {AnswerMessage(seen)});
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(frame.focusWidget(), frame.Editor());
}

TEST_F(MainFrameCommandTest, EditKeysCutPasteAndUndo) {
    ShowFrame();
    CScriptEditor& editor = *frame.Editor();
    editor.SetText("select 1 from rdb$database");
    editor.SendScintilla(QsciScintillaBase::SCI_SELECTALL);

    PressKeys(QKeySequence("Shift+Del"));
    EXPECT_EQ(editor.Text(), QByteArray());
    EXPECT_EQ(QApplication::clipboard()->text(), "select 1 from rdb$database");

    PressKeys(QKeySequence("Shift+Ins"));
    PressKeys(QKeySequence("Ctrl+V"));
    EXPECT_EQ(editor.Text(), "select 1 from rdb$databaseselect 1 from rdb$database");

    // Each undo takes back one paste, so two of them return to the empty text that the cut left.
    PressKeys(QKeySequence("Alt+Backspace"));
    PressKeys(QKeySequence("Ctrl+Z"));
    EXPECT_EQ(editor.Text(), QByteArray());

    editor.SetText("commit");
    editor.SendScintilla(QsciScintillaBase::SCI_SELECTALL);
    // The clipboard still holds the text cut above; clearing it proves that "commit" comes from
    // this copy.
    QApplication::clipboard()->clear();
    PressKeys(QKeySequence("Ctrl+Ins"));
    EXPECT_EQ(QApplication::clipboard()->text(), "commit");
    EXPECT_EQ(editor.Text(), "commit");
}

TEST_F(MainFrameCommandTest, OpenAndSaveThroughTheirDialogs) {
    WriteFileBytes(Path("first.sql"), "select 4 from rdb$database\r\n");
    RunWithDialogs([&] { frame.OnFileOpen(); }, {ChooseFile(Path("first.sql"))});
    EXPECT_EQ(frame.Editor()->Text(), "select 4 from rdb$database\r\n");

    // Save proposes the current name and adds the extension to a name without one.
    QString proposed;
    RunWithDialogs([&] { frame.OnFileSave(); }, {ChooseFile(Path("second"), &proposed)});
    EXPECT_EQ(proposed, "first.sql");
    EXPECT_EQ(FileBytes(Path("second.sql")), "select 4 from rdb$database\r\n");
    EXPECT_EQ(frame.CurrentFileName(), "second.sql");

    // An existing file is replaced only after the user agreed.
    frame.Editor()->SetText("select 5 from rdb$database");
    SeenMessage overwrite;
    // Answering No leads back to the file dialog, hence the third handler that cancels it. After
    // Yes, below, the save goes ahead with no further dialog.
    RunWithDialogs(
        [&] { frame.OnFileSave(); },
        {ChooseFile(Path("first.sql")), AnswerMessage(overwrite, QMessageBox::No), Cancel()});
    EXPECT_EQ(FileBytes(Path("first.sql")), "select 4 from rdb$database\r\n");
    RunWithDialogs([&] { frame.OnFileSave(); },
                   {ChooseFile(Path("first.sql")), AnswerMessage(overwrite, QMessageBox::Yes)});
    EXPECT_EQ(FileBytes(Path("first.sql")), "select 5 from rdb$database");
}

TEST_F(MainFrameCommandTest, UnsavedEditsAreOfferedForSavingBeforeTheyAreReplaced) {
    WriteFileBytes(Path("other.sql"), "select 6 from rdb$database");
    frame.Editor()->SetText("create table edits (n integer)");
    SeenMessage question;

    RunWithDialogs([&] { frame.OnFileOpen(); }, {AnswerMessage(question, QMessageBox::Cancel)});
    // A text that has not been opened from a file or saved to one goes by the name Untitled.
    EXPECT_EQ(question.text, "Save changes to Untitled?");
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(frame.Editor()->Text(), "create table edits (n integer)");

    // Yes saves first; a cancelled save keeps the edits where they are.
    RunWithDialogs([&] { frame.OnFileOpen(); },
                   {AnswerMessage(question, QMessageBox::Yes), Cancel()});
    EXPECT_EQ(frame.Editor()->Text(), "create table edits (n integer)");
    // Three dialogs in a row: the question, the save dialog for the old text, then the open dialog
    // for the new one. After Yes, the open goes on only once the save is done.
    RunWithDialogs([&] { frame.OnFileOpen(); },
                   {AnswerMessage(question, QMessageBox::Yes), ChooseFile(Path("edits.sql")),
                    ChooseFile(Path("other.sql"))});
    EXPECT_EQ(FileBytes(Path("edits.sql")), "create table edits (n integer)");
    EXPECT_EQ(frame.Editor()->Text(), "select 6 from rdb$database");

    // Unchanged since opened: no question.
    RunWithDialogs([&] { frame.OnFileOpen(); }, {Cancel()});

    // No throws the edits away: the editor ends up with what edits.sql received in the save above,
    // not with the drop statement.
    frame.Editor()->SetText("drop table edits");
    RunWithDialogs([&] { frame.OnFileOpen(); },
                   {AnswerMessage(question, QMessageBox::No), ChooseFile(Path("edits.sql"))});
    EXPECT_EQ(frame.Editor()->Text(), "create table edits (n integer)");
}

TEST_F(MainFrameCommandTest, ExitAsksOnlyWhenThereAreUnsavedEdits) {
    ShowFrame();
    frame.Editor()->SetText("drop table t");
    SeenMessage question;
    RunWithDialogs([&] { frame.Command(ID_APP_EXIT)->trigger(); },
                   {AnswerMessage(question, QMessageBox::Cancel)});
    EXPECT_TRUE(frame.isVisible());

    // MarkSaved clears the modified state without a save dialog. The empty handler list below then
    // says that no dialog is expected, and the window closes.
    frame.Editor()->MarkSaved();
    RunWithDialogs([&] { frame.Command(ID_APP_EXIT)->trigger(); }, {});
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(MainFrameCommandTest, AboutShowsTheVersion) {
    QString caption;
    QStringList lines;
    const auto readAbout = [&](QWidget* dialog) {
        EXPECT_NE(qobject_cast<CAboutDlg*>(dialog), nullptr);
        caption = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            lines << label->text();
        }
        // Without this the modal dialog would stay open and OnAppAbout would not return.
        qobject_cast<QDialog*>(dialog)->accept();
    };
    RunWithDialogs([&] { frame.OnAppAbout(); }, {readAbout});
    EXPECT_EQ(caption, "About BriselScript");
    EXPECT_TRUE(lines.contains("BriselScript Version 1.1")) << lines.join('|').toStdString();
}

} // namespace
