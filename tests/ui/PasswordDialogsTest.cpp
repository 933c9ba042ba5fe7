/*
 * Checks password hashing and the three dialogs that set, ask for and change the password. The
 * dialogs are shown without blocking and driven by key presses, while a recorder answers their
 * message boxes. Each dialog works on the fixture's PasswordHash; an accepted new password must
 * appear there, in the Settings instance and in the settings file. Refused or cancelled entries
 * must leave these untouched.
 */
#include "core/CPasswordHash.h"
#include "ui/CD_PasswordChange.h"
#include "ui/CD_PasswordEnter.h"
#include "ui/CD_PasswordNew.h"

#include "core/Settings.h"
#include "platform/settings/SettingsFile.h"
#include "resources/Texts.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/TestApplication.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hashing a password takes a noticeable moment, so the tests share a few.
const QString& HashOf(const QString& password) {
    // Since each call of Make uses a fresh salt, the cache also gives tests a stable value:
    // comparing PasswordHash with HashOf("Secret1") works only because both come from the same
    // entry. References into a std::map stay valid when further passwords are added.
    static std::map<QString, QString> hashes;
    auto found = hashes.find(password);
    if (found == hashes.end()) {
        found = hashes.emplace(password, CPasswordHash::Make(password)).first;
    }
    return found->second;
}

class PasswordDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication app; }
    void TearDown() override { Settings::ReleaseInstance(); }

    // The hash in force, as the application keeps it.
    QString PasswordHash;

    // Shows the dialog, types into its fields and presses Enter.
    static void TypeAndConfirm(QDialog& dialog,
                               std::initializer_list<std::pair<const char*, QString>> fields) {
        dialog.show();
        for (const auto& [name, text] : fields) {
            auto* edit = dialog.findChild<QLineEdit*>(name);
            ASSERT_NE(edit, nullptr) << name;
            // Clearing first matters when a dialog is used twice, since typing would otherwise add
            // to whatever the previous attempt left in the field.
            edit->clear();
            QTest::keyClicks(edit, text);
        }
        // The key goes to the dialog, not to a field, so it triggers the default button. A missing
        // field returns earlier, and nothing is confirmed.
        QTest::keyClick(&dialog, Qt::Key_Return);
    }
    static QString Field(QDialog& dialog, const char* name) {
        return dialog.findChild<QLineEdit*>(name)->text();
    }
    // Empties the list after a successful check, so that the next attempt in the same test is
    // again expected to add exactly one box.
    void ExpectOneErrorBox() {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, LoadString(32779));
        EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
        messages.clear();
    }
    // Reads through the shared Settings instance, which may hold values not yet written. FileHash
    // below opens the settings file itself, so only the pair shows that a hash has really been
    // saved.
    static QString StoredHash() { return Settings::Instance().GetString("Param1", QString()); }
    static QString FileHash() {
        return SettingsFile().ReadString("Settings", "Param1").value_or(QString());
    }

    TestEnvironment env;
    MessageBoxRecorder recorder;
    std::vector<MessageBoxRecorder::Message>& messages = recorder.messages;
};

// The check against "A" uses U+0141 because its low byte, 0x41, is the code of "A"; hashing
// characters cut down to one byte would make the two match.
TEST(PasswordHash, IsSaltedAndVerifiesOnlyTheSamePassword) {
    const QString hash = HashOf("Secret1");
    EXPECT_FALSE(hash.contains("Secret1"));
    EXPECT_TRUE(hash.startsWith("$argon2id$"));
    EXPECT_NE(CPasswordHash::Make("Secret1"), hash); // a fresh salt every time

    EXPECT_TRUE(CPasswordHash::Verify(hash, "Secret1"));
    // These differ in case, in length, by a trailing space, or by one character outside Latin-1.
    // If such a character were dropped on the way to the hash, the last entry would pass.
    for (const QString& wrong : {QString("secret1"), QString("Secret"), QString("Secret1 "),
                                 QString(), QString::fromUtf8("Secret1\u0141")}) {
        EXPECT_FALSE(CPasswordHash::Verify(hash, wrong)) << wrong.toStdString();
    }
    // Characters alike in their low byte are different characters.
    EXPECT_FALSE(CPasswordHash::Verify(HashOf("A"), QString(QChar(0x0141))));
    // A missing or malformed hash must fail even for an empty password, so an unset password is
    // not the same as an empty one.
    EXPECT_FALSE(CPasswordHash::Verify(QString(), QString()));
    EXPECT_FALSE(CPasswordHash::Verify("12345", "anything"));
}

TEST_F(PasswordDialogsTest, NewPasswordIsStoredAsAHashThatVerifies) {
    // An ordinary setting changed beforehand, to show below that storing the password writes only
    // the password and not the other pending values.
    Settings::Instance().SetInt("MaxItems", 42);
    CD_PasswordNew dialog(PasswordHash);
    EXPECT_EQ(dialog.windowTitle(), "New Password");
    TypeAndConfirm(dialog, {{"password", "Secret1"}, {"confirm", "Secret1"}});

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(PasswordHash.isEmpty());
    EXPECT_EQ(StoredHash(), PasswordHash);
    EXPECT_FALSE(PasswordHash.contains("Secret1"));
    EXPECT_TRUE(CPasswordHash::Verify(PasswordHash, "Secret1"));

    // In the file at once, before the store writes everything at exit: a crash or a kill
    // must not lose it.
    EXPECT_EQ(FileHash(), PasswordHash);
    EXPECT_EQ(TestEnvironment::FileMode(SettingsFile().Path()), 0600);
    // ReadInt returns an optional, so this checks that the key is absent from the file, not that
    // its value is zero.
    EXPECT_FALSE(SettingsFile().ReadInt("Settings", "MaxItems")); // the others wait for the exit
    const QString hash = PasswordHash;
    // A new Settings instance has to load the hash again, which shows that it outlives the old
    // one.
    Settings::ReleaseInstance();
    EXPECT_EQ(StoredHash(), hash);
}

TEST_F(PasswordDialogsTest, NewPasswordRefusesEmptyOrDifferentEntriesAndKeepsThem) {
    struct Case {
        QString password;
        QString confirm;
    };
    // Covers different entries, entries that differ only in case, and a missing confirmation. The
    // two empty entries are equal, yet must be refused as well.
    const Case cases[] = {{"Secret1", "Secret2"}, {"Secret1", "secret1"}, {"", ""}, {"x", ""}};
    for (const Case& c : cases) {
        CD_PasswordNew dialog(PasswordHash);
        TypeAndConfirm(dialog, {{"password", c.password}, {"confirm", c.confirm}});
        EXPECT_TRUE(dialog.isVisible()) << c.password.toStdString();
        ExpectOneErrorBox();
        EXPECT_EQ(Field(dialog, "password"), c.password);
        EXPECT_EQ(Field(dialog, "confirm"), c.confirm);
        EXPECT_TRUE(PasswordHash.isEmpty());
        EXPECT_TRUE(StoredHash().isEmpty());
    }
}

TEST_F(PasswordDialogsTest, EnterAcceptsOnlyTheExactPassword) {
    PasswordHash = HashOf("Secret1");
    CD_PasswordEnter dialog(PasswordHash);
    EXPECT_EQ(dialog.windowTitle(), "Password");
    TypeAndConfirm(dialog, {{"password", "Secret1"}});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PasswordDialogsTest, EnterRefusesAWrongPasswordAndClearsTheField) {
    PasswordHash = HashOf("Secret1");
    for (const QString& wrong : {QString("SECRET1"), QString("Secret"), QString()}) {
        CD_PasswordEnter dialog(PasswordHash);
        TypeAndConfirm(dialog, {{"password", wrong}});
        EXPECT_TRUE(dialog.isVisible());
        ExpectOneErrorBox();
        auto* edit = dialog.findChild<QLineEdit*>("password");
        // Unlike the dialogs for a new or changed password, this one drops a refused entry, and it
        // puts the focus back in the field for another try.
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_EQ(dialog.focusWidget(), edit);
    }
}

TEST_F(PasswordDialogsTest, CancelChangesNothing) {
    PasswordHash = HashOf("Secret1");
    CD_PasswordChange dialog(PasswordHash);
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit*>("oldPassword"), "Secret1");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("newPassword"), "Other2");
    QTest::keyClicks(dialog.findChild<QLineEdit*>("confirm"), "Other2");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(PasswordHash, HashOf("Secret1"));
    // The test sets only the PasswordHash member, so a stored hash could only have come from the
    // dialog.
    EXPECT_TRUE(StoredHash().isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PasswordDialogsTest, ChangeRefusesAWrongOldOrAMismatchedNewPasswordAndKeepsTheFields) {
    PasswordHash = HashOf("Secret1");
    struct Case {
        QString oldPassword;
        QString newPassword;
        QString confirm;
    };
    // Each case has a single fault: a wrong old password, a confirmation in another case, an empty
    // new password, or an empty old one.
    const Case cases[] = {
        {"secret1", "Other2", "Other2"},
        {"Secret1", "Other2", "other2"},
        {"Secret1", "", ""},
        {"", "Other2", "Other2"},
    };
    for (const Case& c : cases) {
        CD_PasswordChange dialog(PasswordHash);
        TypeAndConfirm(dialog, {{"oldPassword", c.oldPassword},
                                {"newPassword", c.newPassword},
                                {"confirm", c.confirm}});
        EXPECT_TRUE(dialog.isVisible());
        ExpectOneErrorBox();
        EXPECT_EQ(Field(dialog, "oldPassword"), c.oldPassword);
        EXPECT_EQ(Field(dialog, "newPassword"), c.newPassword);
        EXPECT_EQ(Field(dialog, "confirm"), c.confirm);
        EXPECT_EQ(PasswordHash, HashOf("Secret1"));
        EXPECT_TRUE(StoredHash().isEmpty());
    }
}

TEST_F(PasswordDialogsTest, APasswordSetInThisRunIsTheOldPasswordOfAChange) {
    CD_PasswordNew first(PasswordHash);
    TypeAndConfirm(first, {{"password", "Secret1"}, {"confirm", "Secret1"}});
    ASSERT_EQ(first.result(), QDialog::Accepted);

    // Takes the hash the first dialog has just put into PasswordHash, with no restart in between.
    CD_PasswordChange change(PasswordHash);
    EXPECT_EQ(change.windowTitle(), "Change Password");
    TypeAndConfirm(change,
                   {{"oldPassword", "Secret1"}, {"newPassword", "Other2"}, {"confirm", "Other2"}});
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(StoredHash(), PasswordHash);
    EXPECT_EQ(FileHash(), PasswordHash);
    EXPECT_TRUE(CPasswordHash::Verify(PasswordHash, "Other2"));
    EXPECT_FALSE(CPasswordHash::Verify(PasswordHash, "Secret1"));

    // The new password is in force for the next check at once.
    CD_PasswordEnter enter(PasswordHash);
    // The same dialog serves both attempts: the old password is refused and leaves it open, then
    // the new one is accepted.
    TypeAndConfirm(enter, {{"password", "Secret1"}});
    ExpectOneErrorBox();
    TypeAndConfirm(enter, {{"password", "Other2"}});
    EXPECT_EQ(enter.result(), QDialog::Accepted);
}

} // namespace
