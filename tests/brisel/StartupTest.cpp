/*
 * Checks how a run begins and ends: the version and presence of the database, the single instance,
 * the password, the terms and the language. Most tests run the program inside the test process
 * through Start and Finish, while ProgramTest launches a copy of the program file to see exit
 * codes and signals. Settings and database are prepared before Start, since the start reads them.
 * What a run leaves behind, in the settings file and the log, is checked after it has ended.
 */
#include "support/brisel/BriselAppFixture.h"

#include "app/C_BriselDoc.h"
#include "core/Globals.h"
#include "platform/os/InstanceLock.h"
#include "platform/settings/SettingsFile.h"
#include "resources/Texts.h"
#include "support/env/LogTexts.h"
#include "support/env/TestFiles.h"
#include "ui/CMainFrame.h"
#include "ui/registers/CD_Terms.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <functional>

namespace {

// Makes a new SettingsFile for each call, so that it does not rely on values read before the last
// run. No value means that the key is absent, which differs from a stored empty string.
std::optional<QString> StoredString(const QString& key) {
    return SettingsFile().ReadString(QStringLiteral("Settings"), key);
}

} // namespace

class StartupTest : public BriselAppFixture {};

TEST_F(StartupTest, FailuresEndTheStartCleanly) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Without a message the test asks merely that the box has some text, because that wording
        // belongs to the database engine and not to the program.
        std::optional<QString> message; // none: the engine's own text
        QMessageBox::Icon icon;
    };
    const std::vector<Case> cases = {
        {"wrong version",
         [this] {
             MakeDatabase();
             // Version 2.4 in the table against the expected 2.3 must stop the start, and both
             // numbers appear in the message.
             m_database->Execute("update tbl_version set ver_major = 2, ver_minor = 4");
             m_database->Release();
         },
         QStringLiteral("The current database version is 2.4. It is necessarry to upgrade "
                        "database to version 2.3."),
         QMessageBox::NoIcon},
        {"missing database", [this] { QFile::remove(m_env.programFile("brisel.db")); },
         std::nullopt, QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_FALSE(Start());
        EXPECT_EQ(m_app->MainFrame(), nullptr);
        const std::vector<Box> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        if (c.message)
            EXPECT_EQ(boxes[0].text, *c.message);
        else
            EXPECT_FALSE(boxes[0].text.isEmpty());
        EXPECT_EQ(boxes[0].icon, c.icon);
        // Finish is called after a failed start as well, so the check below also covers whatever
        // the shutdown might write.
        Finish();
        // Nothing of the failed run reaches the settings.
        EXPECT_FALSE(StoredString("Reader_EN").has_value());
        // Drops the test's database object before the next case removes the file.
        m_database.reset();
    }
}

TEST_F(StartupTest, SecondInstanceEndsSilently) {
    MakeDatabase();
    // The lock held by the test counts as another instance, even though Start runs in the same
    // process.
    InstanceLock first;
    ASSERT_EQ(first.Acquire(), InstanceLock::Result::Acquired);
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_app->MainFrame(), nullptr);
    EXPECT_TRUE(TakeBoxes().empty());
}

// The program folder is that of the program file: a copy in the test's own folder.
class ProgramTest : public StartupTest {
protected:
    void SetUp() override {
        m_program = CopyProgram("brisel", m_env.programFolder());
        MakeDatabase();
    }

    QString m_program;
};

TEST_F(ProgramTest, EndsAtOnceBesideARunningInstance) {
    // Here the lock is held by the test process and the program is a separate one, so the lock
    // must work between processes. The refused start gives exit code 1, yet counts as a normal
    // exit and not a crash.
    InstanceLock first;
    ASSERT_EQ(first.Acquire(), InstanceLock::Result::Acquired);

    QProcess second;
    second.start(m_program, {});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    // It ended before the log of a run was begun.
    EXPECT_TRUE(QDir(m_env.programFolder()).entryList({"Brisel-*.log"}).isEmpty());
}

TEST_F(ProgramTest, EndsInOrderOnATerminationSignal) {
    QProcess program;
    program.start(m_program, {});
    ASSERT_TRUE(program.waitForStarted());
    // The program holds the signals back from the start, before it takes its instance lock,
    // until its handler is in place: one that comes while the engine attaches is not lost.
    const QString lock = m_env.runtimeDir() + "/BriselMutex.lock";
    ASSERT_TRUE(QTest::qWaitFor([&lock] { return QFile::exists(lock); }, 30000));
    // On Unix this sends SIGTERM. Code 0 below sets such an orderly end apart from the 1 of a
    // refused second instance.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The run was closed as by the user: the log's STOP line, the settings written.
    const QStringList logs = QDir(m_env.programFolder()).entryList({"Brisel-*.log"});
    // Must stop the test unless there is exactly one log, since logs[0] is read next.
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(LogTexts(m_env.programFile(logs[0])).contains("STOP"));
    EXPECT_EQ(StoredString("Reader_EN"), QStringLiteral("Reader"));
}

TEST_F(StartupTest, PasswordGivesFullRightsAndTheLogFramesTheRun) {
    PrepareReturningUser();
    MakeDatabase();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FullRights);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), "Brisel");
    EXPECT_EQ(DbVersionMajor, 2);
    EXPECT_EQ(DbVersionMinor, 3);
    // The path is copied while the document is still there; the file is read after Finish, when
    // the STOP line has been written.
    const QString logPath = m_app->Document()->Log().Path();
    EXPECT_TRUE(logPath.startsWith(m_env.programFolder() + "Brisel-"));
    Finish();

    const QStringList lines = LogTexts(logPath);
    // Guards the index lines.size() - 2 below: START, STOP and the empty last entry make at least
    // three.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), "START PORT:001 PASSWORD:YES");
    // "STOP", then the empty line its own line feed leaves at the end of the file.
    EXPECT_EQ(lines[lines.size() - 2], "STOP");
    EXPECT_EQ(lines.last(), "");
    EXPECT_TRUE(StoredString("Reader_EN").has_value());
    EXPECT_TRUE(SettingsFile().ReadBinary("Settings", "Placement").has_value());
}

TEST_F(StartupTest, CancelledPasswordRunsRestricted) {
    PrepareReturningUser();
    MakeDatabase();
    // Cancelling does not stop the program: Start succeeds, with one plain box, without full
    // rights, and with PASSWORD:NO in the log.
    ASSERT_TRUE(Start(Password::Cancel));
    EXPECT_FALSE(FullRights);
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, LoadString(130));
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    const QString logPath = m_app->Document()->Log().Path();
    Finish();
    EXPECT_EQ(LogTexts(logPath).first(), "START PORT:001 PASSWORD:NO");
}

TEST_F(StartupTest, FirstPasswordIsSetAndKeptAsHashOnly) {
    // PrepareReturningUser is left out on purpose of the case: a term is stored but no password,
    // so the first Start sets one.
    WriteSetting("Settings", "Category_EN", "Category");
    MakeDatabase();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FullRights);
    Finish();
    // The stored value must be present and not empty, and must not contain the password as plain
    // text.
    const std::optional<QString> stored = StoredString("Param1");
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->isEmpty());
    EXPECT_FALSE(stored->contains(ThePassword));

    // The next start asks for the password set now.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FullRights);
}

TEST_F(StartupTest, TermsDialogOpensOnlyOnTheFirstRun) {
    // The password alone is stored, without terms, which makes this a first run for the terms
    // dialog but not for the password.
    StorePassword();
    MakeDatabase();
    QStringList descriptions;
    // Each terms dialog adds one entry to descriptions, so the list also counts dialogs: it holds
    // 1 after the first start and must still hold 1 after the second.
    AnswerDialogs([&descriptions](QDialog& dialog) {
        ASSERT_NE(qobject_cast<CD_Terms*>(&dialog), nullptr);
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == LoadString(146))
                descriptions << label->text();
        dialog.findChildren<QLineEdit*>().constFirst()->setText("Gate");
        ClickOk(dialog);
    });
    ASSERT_TRUE(Start());
    EXPECT_EQ(descriptions.size(), 1);
    EXPECT_EQ(theTerms.reader, "Gate");
    Finish();

    ASSERT_TRUE(Start());
    EXPECT_EQ(descriptions.size(), 1);
    EXPECT_EQ(theTerms.reader, "Gate");
}

// Each language goes through two runs: the first checks the terms and changes title and reader
// term, the second checks that the title was kept. The keys end in the language, so both sets can
// lie in the settings side by side.
TEST_F(StartupTest, TermsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* reader;
        const char* categories;
        const char* readerKey;
    };
    const Case cases[] = {
        {"English", "Reader", "Categories", "Reader_EN"},
        {"Srpski", "Čitač", "Kategorije", "Reader_SR"},
    };
    // The Serbian texts come from a library, which has to be in the program folder before a run
    // selects that language.
    ASSERT_TRUE(QFile::copy(SRPSKI_LIBRARY, m_env.programFile("Srpski.so")));
    PrepareReturningUser();
    WriteSetting("Settings", "Category_SR", "Kategorija");
    MakeDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        WriteSetting("Settings", "Language", c.language);
        ASSERT_TRUE(Start());
        EXPECT_EQ(LanguageName, c.language);
        EXPECT_EQ(theTerms.reader, QString::fromUtf8(c.reader));
        EXPECT_EQ(theTerms.categories, QString::fromUtf8(c.categories));
        // Also shows that titles are kept per language: the English round leaves "Regs English",
        // yet the first Srpski run starts with "Brisel Report" again.
        EXPECT_EQ(ReportTitle, "Brisel Report");
        // A title set in one run is proposed in the next one of the same language.
        ReportTitle = QStringLiteral("Regs ") + c.language;
        theTerms.reader = QStringLiteral("Gate");
        Finish();
        EXPECT_EQ(StoredString(c.readerKey), QStringLiteral("Gate"));
        // Puts the original term back over "Gate", so that the second run differs from the first
        // in its title alone.
        WriteSetting("Settings", c.readerKey, QString::fromUtf8(c.reader));
        ASSERT_TRUE(Start());
        EXPECT_EQ(ReportTitle, QStringLiteral("Regs ") + c.language);
        Finish();
    }
}
