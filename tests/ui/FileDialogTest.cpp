/*
 * Answers the real modal file dialog through queued handlers and checks the path RunFileDialog
 * gives back. Each test hands Run a FileChoice and one handler for each window the user would
 * meet, in the order the windows appear; a question or warning raised on the way takes a handler
 * of its own. An empty result stands for a cancelled choice. The files the tests use lie under the
 * root of the test environment.
 */
#include "ui/FileDialog.h"

#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/TestApplication.h"

#include <QDir>
#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The windows' file dialog, answered as the user answers it.
class FileDialogTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_env.root() + "/" + name; }

    // The path the dialog gives back while the handlers answer it and what it asks.
    static QString Run(const FileChoice& choice, std::deque<ModalDialogHandler::Handler> answers) {
        QString chosen;
        // The lambda writes to the local by reference, which holds because the result is read
        // after RunWithDialogs has returned.
        RunWithDialogs([&] { chosen = RunFileDialog(choice, nullptr); }, std::move(answers));
        return chosen;
    }

    static FileChoice Choice(FileChoice::Kind kind) {
        FileChoice choice;
        choice.kind = kind;
        choice.filters = {"Brisel Log (*.log *.LOG)"};
        choice.defaultSuffix = "log";
        // The tests pick files of other months (10, 11, 01), so a returned path can't be mistaken
        // for this proposal.
        choice.initialName = "Brisel-2026-12.log";
        return choice;
    }

    TestApplication m_app;
    TestEnvironment m_env;
};

// The user may type at once or only once the dialog is up with its name field in focus, in
// another folder than the one shown; the dialog adds the extension to a name without one.
TEST_F(FileDialogTest, SaveTakesThePathTypedIntoTheNameField) {
    ASSERT_TRUE(QDir().mkpath(Path("older")));
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "typed once the dialog was up" : "typed at once");
        QString proposed;
        QStringList filters;
        const QString chosen = Run(Choice(FileChoice::Kind::Save), {[&](QWidget* dialog) {
                                       auto* files = qobject_cast<QFileDialog*>(dialog);
                                       // A fatal assertion leaves just this lambda; the checks
                                       // after Run are still made.
                                       ASSERT_NE(files, nullptr);
                                       filters = files->nameFilters();
                                       if (late) {
                                           ASSERT_TRUE(QTest::qWaitForWindowActive(files));
                                       }
                                       ChooseFile(Path("older/Brisel-2026-10"), &proposed)(dialog);
                                   }});
        EXPECT_EQ(chosen, Path("older/Brisel-2026-10.log"));
        EXPECT_EQ(proposed, "Brisel-2026-12.log");
        EXPECT_EQ(filters, QStringList{"Brisel Log (*.log *.LOG)"});
    }
}

TEST_F(FileDialogTest, SaveReplacesAFileOnlyAfterTheUserAgreed) {
    const QString existing = Path("Brisel-2026-11.log");
    WriteFileBytes(existing, "kept\r\n");
    SeenMessage no;
    SeenMessage yes;
    // After No the file dialog is still up, so a third handler has to cancel it; hence the empty
    // result.
    EXPECT_EQ(Run(Choice(FileChoice::Kind::Save),
                  {ChooseFile(existing), AnswerMessage(no, QMessageBox::No), Cancel()}),
              "");
    EXPECT_EQ(no.text, "Brisel-2026-11.log already exists.\nDo you want to replace it?");
    EXPECT_EQ(no.icon, QMessageBox::Warning);
    EXPECT_EQ(Run(Choice(FileChoice::Kind::Save),
                  {ChooseFile(existing), AnswerMessage(yes, QMessageBox::Yes)}),
              existing);
    EXPECT_EQ(yes.text, no.text);
    // Agreeing yields the path and leaves the bytes as they are: replacing the content is up to
    // the caller.
    EXPECT_EQ(FileBytes(existing), "kept\r\n");
}

TEST_F(FileDialogTest, OpenTakesOnlyAFileThatExists) {
    const QString existing = Path("Brisel-2026-11.log");
    WriteFileBytes(existing, "");
    SeenMessage missing;
    // The warning returns the user to the file dialog, where the second ChooseFile succeeds.
    EXPECT_EQ(Run(Choice(FileChoice::Kind::Open), {ChooseFile(Path("Brisel-2026-01.log")),
                                                   AnswerMessage(missing), ChooseFile(existing)}),
              existing);
    EXPECT_EQ(
        missing.text,
        "Brisel-2026-01.log\nFile not found.\nPlease verify the correct file name was given.");
    EXPECT_EQ(missing.icon, QMessageBox::Warning);
    EXPECT_EQ(Run(Choice(FileChoice::Kind::Open), {Cancel()}), "");
}

} // namespace
