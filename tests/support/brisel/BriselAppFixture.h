#pragma once

#include "brisel/C_BriselApp.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/ModalDialogWatcher.h"
#include "support/gui/TestApplication.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>

#include <functional>

#include <memory>
#include <optional>
#include <vector>

class CMainFrame;

// Runs Brisel in this process against a program folder, settings and database of the test's
// own. Message boxes are answered at once (Yes to questions) and recorded.
class BriselAppFixture : public ::testing::Test {
protected:
    using Box = MessageBoxRecorder::Message;
    enum class Password { Enter, Cancel };

    static constexpr const char* ThePassword = "quill-7";

    BriselAppFixture();
    ~BriselAppFixture() override;

    // A database of version 2.3 in the program folder.
    void MakeDatabase();
    void WriteSetting(const QString& section, const QString& key, const QString& value);
    void WriteSetting(const QString& section, const QString& key, int value);
    // The hash of ThePassword in "Param1".
    void StorePassword();
    // A stored password, and terms, so that only the password dialog comes up.
    void PrepareReturningUser();

    // InitInstance; the password dialog gets the password or is cancelled.
    bool Start(Password password = Password::Enter);
    // ExitInstance and the end of the application object: settings written, database free.
    void Finish();

    // Every modal dialog that comes up from now on goes to the answer, once; the password
    // dialogs are answered as Start was told. One the answer leaves open fails the test.
    using Answer = std::function<void(QDialog& dialog)>;
    void AnswerDialogs(Answer answer) { m_answer = std::move(answer); }

    static void ClickOk(QDialog& dialog);

    CMainFrame& Frame() const;
    std::vector<Box> TakeBoxes() { return m_boxes.Take(); }

    TestApplication m_qt;
    TestEnvironment m_env;
    std::optional<TestDatabase> m_database;
    std::unique_ptr<C_BriselApp> m_app;
    MessageBoxRecorder m_boxes{MessageBoxRecorder::Questions::AnswerYes};

private:
    void AnswerModal(QDialog& dialog);
    void Respond(QDialog& dialog);

    Password m_password = Password::Enter;
    Answer m_answer;
    ModalDialogWatcher m_dialogs;
};
