/*
 * Runs C_BriselApp in a private environment and answers the modal dialogs it opens: password
 * dialogs from the choice given to Start, others through m_answer. A test prepares the database
 * and settings first, then calls Start, and Finish shuts the application down.
 */
#include "support/brisel/BriselAppFixture.h"

#include "core/CPasswordHash.h"
#include "platform/settings/SettingsFile.h"
#include "support/gui/DialogAnswers.h"
#include "ui/CD_PasswordEnter.h"
#include "ui/CD_PasswordNew.h"

#include <QLineEdit>
#include <QPointer>

BriselAppFixture::BriselAppFixture()
    : m_dialogs([this](QWidget* modal) {
          if (auto* dialog = qobject_cast<QDialog*>(modal))
              AnswerModal(*dialog);
      }) {}

// The body runs before the members are destroyed, so the application ends while the environment
// and the dialog answers still exist.
BriselAppFixture::~BriselAppFixture() {
    Finish();
}

void BriselAppFixture::MakeDatabase() {
    m_database.emplace(TestDatabase::Content::Schema, m_env.programFolder().toStdString());
    // The engine lets one connection of this process have the file.
    m_database->Release();
}

void BriselAppFixture::WriteSetting(const QString& section, const QString& key,
                                    const QString& value) {
    SettingsFile file;
    file.WriteString(section, key, value);
    ASSERT_TRUE(file.Sync());
}

void BriselAppFixture::WriteSetting(const QString& section, const QString& key, int value) {
    SettingsFile file;
    file.WriteInt(section, key, value);
    ASSERT_TRUE(file.Sync());
}

void BriselAppFixture::StorePassword() {
    // Only the hash is stored; Respond types the same ThePassword into the dialog, so the two
    // match.
    WriteSetting("Settings", "Param1", CPasswordHash::Make(ThePassword));
}

void BriselAppFixture::PrepareReturningUser() {
    StorePassword();
    WriteSetting("Settings", "Category_EN", "Category");
}

bool BriselAppFixture::Start(Password password) {
    // Set before InitInstance, as a password dialog may open inside it and Respond reads this
    // value.
    m_password = password;
    m_app = std::make_unique<C_BriselApp>(m_env.programFolder());
    return m_app->InitInstance();
}

void BriselAppFixture::AnswerModal(QDialog& dialog) {
    // Becomes null if the answer deletes the dialog, so the check below does not touch a destroyed
    // object.
    const QPointer<QDialog> answered(&dialog);
    Respond(dialog);
    // Left open it would get the same answer again and again: fail instead of hanging.
    if (answered && answered->isVisible()) {
        ADD_FAILURE() << "the answer left " << answered->metaObject()->className() << " open";
        answered->reject();
    }
}

void BriselAppFixture::Respond(QDialog& dialog) {
    const bool password =
        qobject_cast<CD_PasswordEnter*>(&dialog) || qobject_cast<CD_PasswordNew*>(&dialog);
    if (!password) {
        if (m_answer)
            m_answer(dialog);
        else
            dialog.reject();
        return;
    }
    if (m_password == Password::Cancel) {
        dialog.reject();
        return;
    }
    // Each field gets the same text, so a repeated entry of the password agrees with the first.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        edit->setText(ThePassword);
    ClickOk(dialog);
}

void BriselAppFixture::ClickOk(QDialog& dialog) {
    PressButton(dialog, QDialogButtonBox::AcceptRole);
}

void BriselAppFixture::Finish() {
    // There is no application before Start or after an earlier Finish, so a test may call this
    // itself and the destructor again.
    if (!m_app)
        return;
    m_app->ExitInstance();
    m_app.reset();
}

// Valid only after a successful Start and before Finish.
CMainFrame& BriselAppFixture::Frame() const {
    return *m_app->MainFrame();
}
