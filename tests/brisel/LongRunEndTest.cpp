#include "support/brisel/BriselAppFixture.h"

#include "app/CDatabaseBackup.h"
#include "core/Settings.h"
#include "export/ZRDownloadSettings.h"
#include "platform/db/CService.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"
#include "platform/zip/CZipArchive.h"
#include "support/env/LogTexts.h"
#include "support/env/TestFiles.h"
#include "support/export/ZentraReportsTestDatabase.h"
#include "support/odbc/SqliteTestSource.h"
#include "support/xserver/SessionEnd.h"

#include <QDir>
#include <QElapsedTimer>

#include <memory>
#include <ostream>
#include <utility>

namespace {

// The end's limit: the program is gone within it, its last work done.
constexpr int GoneWithinMs = 3000;
constexpr int kRegistrations = 200000;
// A step's keys may come before its window takes them: they go again after this.
constexpr int kRetryMs = 5000;
constexpr int kDriveLimitMs = 45000;
constexpr char Reader[] = "0001";
constexpr char Break[] = "5A00000000B00001";

constexpr int kSourceRows = 50000;

enum class LongRun { Backup, Restore, Export, Import };

struct RunCase {
    LongRun run;
    const char* name;
    // The keys through the menus to the command.
    QStringList keys;
};

const RunCase kRuns[] = {
    {LongRun::Backup, "Backup", {"alt+d", "Up", "Right", "Return"}},
    {LongRun::Restore, "Restore", {"alt+d", "Up", "Right", "Down", "Return"}},
    {LongRun::Export, "Export", {"alt+d", "Up", "Up", "Right", "d"}},
    {LongRun::Import, "Import", {"alt+f", "Down", "Right", "Down", "Return"}},
};

// A signal, the X server lost, and both as a logout brings them.
std::vector<SessionEnd> Ends() {
    const QStringList chosen = {"SIGTERM alone", "server ended", "server ended with SIGHUP"};
    std::vector<SessionEnd> ends;
    for (const SessionEnd& end : SessionEnds())
        if (chosen.contains(end.name))
            ends.push_back(end);
    return ends;
}

bool Xdo(const XvfbServer& server, const QStringList& arguments) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(server.ProgramEnvironment());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// Focuses the program's one window of that title and sends it the keys.
// Focuses the program's one window of that title, then does `action` there. The program takes
// the focus a moment after the server: keys before that would go to the window before.
bool Focused(const XvfbServer& server, const QString& title, const QStringList& action) {
    return Xdo(server, QStringList{"search", "--onlyvisible", "--name", "^" + title + "$",
                                   "windowfocus", "--sync", "sleep", "0.2"} +
                           action);
}

bool Keys(const XvfbServer& server, const QString& title, const QStringList& keys) {
    return Focused(server, title, QStringList{"key", "--delay", "50"} + keys);
}

bool Type(const XvfbServer& server, const QString& title, const QString& text) {
    return Focused(server, title, {"type", "--delay", "10", text});
}

bool Visible(const XvfbServer& server, const QString& title) {
    return Xdo(server, {"search", "--onlyvisible", "--name", "^" + title + "$"});
}

std::string Text(const QString& text) {
    return text.toStdString();
}

using EndCase = std::tuple<RunCase, SessionEnd>;

void PrintTo(const RunCase& run, std::ostream* out) {
    *out << run.name;
}

std::string EndCaseName(const testing::TestParamInfo<EndCase>& info) {
    std::string name = std::string(std::get<0>(info.param).name) + "_";
    for (const char c : std::string(std::get<1>(info.param).name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

// Found beside the type, as the test names its cases.
static void PrintTo(const SessionEnd& end, std::ostream* out) {
    *out << end.name;
}

// Brisel on a real X server, in the middle of a long run started from its menu, ended as a
// session ends: the run stops at once, the program ends in its order within the limit,
// nothing is stored half and no work file is left.
class LongRunEndTest : public BriselAppFixture, public testing::WithParamInterface<EndCase> {
protected:
    enum class Stage { Password, Menu, Dialog, Running };

    void SetUp() override {
        m_program = CopyProgram("brisel", m_env.programFolder());
        PrepareReturningUser();
        MakeDatabase();
    }

    // Enough registrations that a backup or restore takes a while.
    void Fill() {
        m_database->Execute("execute block as declare i int = 0; begin while (i < " +
                            std::to_string(kRegistrations) +
                            ") do begin insert into tbl_reg (reg_dt, term_id, button_id) values "
                            "(dateadd(:i second to timestamp '2020-01-01 00:00:00'), '0002', "
                            "lpad(:i, 16, '0')); i = i + 1; end end");
    }

    std::string Count() {
        const std::string count = m_database->Query("select count(*) from tbl_reg").at(0).at(0);
        m_database->Release();
        return count;
    }

    // An archive of the database as a backup writes it.
    void MakeArchive() {
        const std::string backup = (m_env.root() + "/engine.fbk").toStdString();
        CService service;
        service.Connect();
        service.StartBackup(m_database->Path(), backup);
        service.Wait();
        service.Disconnect();
        CZipArchive archive;
        archive.Open(Text(Archive()), CZipArchive::Mode::Create);
        archive.SetPassword(CDatabaseBackup::DefaultPassword);
        archive.AddNewFile(backup, "backup.tmp");
        archive.Close();
        QFile::remove(QString::fromStdString(backup));
    }

    // ZentraReports with the reader mapped and a call that waits while the test holds its lock.
    // A source table of holders whose import takes a while, chosen as the last import's.
    void PrepareImport() {
        COdbcConnection source;
        source.Open(m_source.ConnectionString());
        COdbcStatement statement(source);
        statement.Execute("CREATE TABLE holders (id VARCHAR(20), name VARCHAR(40), "
                          "media VARCHAR(16))");
        statement.Execute(QString("INSERT INTO holders WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                                  "ALL SELECT i + 1 FROM n WHERE i < %1) SELECT 'C' || i, "
                                  "'Holder ' || i, printf('%08d', i) FROM n")
                              .arg(kSourceRows));
        WriteSetting("Settings", "ImportDB", m_source.ConnectionString());
    }

    void PrepareExport() {
        m_zentra = std::make_unique<ZentraReportsTestDatabase>();
        m_database->Execute("execute procedure sp_add_term( ?, ? ) ", {Reader, "Gate"});
        m_database->Execute("execute procedure sp_add_term_zr( ?, ? )", {Reader, "7"});
        m_database->Execute("execute procedure sp_add_zr_act(?,?,?,?)",
                            {Break, "2024-01-01 00:00:00", "3", "Break"});
        m_database->AddRegistrations({{Reader, "2024-03-07 08:00:00", "4E00001234567801"},
                                      {Reader, "2024-03-07 08:05:00", Break},
                                      {Reader, "2024-03-07 09:00:00", "4E0000B10CCED001"},
                                      {Reader, "2024-03-07 09:05:00", Break}});
        m_database->Release();
        ZRDownloadSettings settings;
        settings.connectionString = m_zentra->ConnectionString();
        settings.dateFrom = settings.timeFrom =
            CDateTimeValue::FromQDateTime(QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
        settings.dateTo = settings.timeTo =
            CDateTimeValue::FromQDateTime(QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59)));
        settings.Store(Settings::Instance());
        Settings::ReleaseInstance();
        m_holder.Open(m_zentra->ConnectionString());
        COdbcStatement(m_holder).Execute(
            QString("SELECT pg_advisory_lock(%1)").arg(ZentraReportsTestDatabase::HeldLock));
    }

    QString Archive() const { return m_env.root() + "/saved.bkp"; }

    // Plays the user, one step a call, up to the run under way.
    bool Drive(const RunCase& run, const XvfbServer& server) {
        if (!m_driving.isValid())
            m_driving.start();
        // Well within the test's time, so that a stuck step says where it stuck.
        if (m_driving.elapsed() > kDriveLimitMs) {
            ADD_FAILURE() << "the run was not reached: " << Text(m_steps.join(", "));
            return true;
        }
        // A run seen by its files or its call, whatever step was thought to be in hand.
        if (m_answered && run.run != LongRun::Import && UnderWay(run.run, server))
            return true;
        // A run that could end before it was seen would only loop.
        if (Finished()) {
            ADD_FAILURE() << "the run ended before the test saw it";
            return true;
        }
        switch (m_stage) {
        case Stage::Password:
            // The dialog goes once the password is in; keys that came too early are typed again.
            if (!Visible(server, "Password")) {
                if (m_asked.isValid())
                    Next(Stage::Menu);
                return false;
            }
            if (!m_asked.isValid() || m_asked.elapsed() > kRetryMs) {
                Keys(server, "Password", {"ctrl+a"});
                Type(server, "Password", ThePassword);
                Keys(server, "Password", {"Return"});
                m_asked.start();
            }
            return false;
        case Stage::Menu:
            // Any menu or box left open by keys that came too early goes first.
            if (Keys(server, "Brisel", QStringList{"Escape", "Escape"} + run.keys))
                Next(Stage::Dialog);
            return false;
        case Stage::Dialog:
            if (Answer(run, server)) {
                m_answered = true;
                m_returnedAgain = false;
                Next(Stage::Running);
            } else if (m_asked.elapsed() > kRetryMs)
                Next(Stage::Menu);
            return false;
        case Stage::Running:
            if (UnderWay(run.run, server))
                return true;
            // A Return that only closed the path's completer goes again.
            if (run.run != LongRun::Import && !m_returnedAgain && m_asked.elapsed() > kRetryMs &&
                Visible(server, DialogTitle(run.run)))
                m_returnedAgain = Keys(server, DialogTitle(run.run), {"Return"});
            // The answer came before the dialog could take it, and left it who knows where: the
            // dialog is cancelled and the command chosen again.
            const int patience = run.run == LongRun::Import ? kRetryMs : 2 * kRetryMs;
            if (m_asked.elapsed() > patience && Visible(server, DialogTitle(run.run)) &&
                Keys(server, DialogTitle(run.run), {"Escape"}))
                Next(Stage::Menu);
            return false;
        }
        return false;
    }

    void Next(Stage stage) {
        m_stage = stage;
        m_steps << QString::number(int(stage));
        m_asked.start();
    }

    static QString DialogTitle(LongRun run) {
        switch (run) {
        case LongRun::Backup:
            return "Save As";
        case LongRun::Restore:
            return "Open";
        case LongRun::Export:
            return "ZentraReports download";
        case LongRun::Import:
            return ".* import wizard";
        }
        return {};
    }

    // True once the answer went in; the dialog may be gone before xdotool is done with it.
    bool Answer(const RunCase& run, const XvfbServer& server) {
        const QString title = DialogTitle(run.run);
        // Seen on an earlier look already, so that it is up to take keys.
        const bool seen = std::exchange(m_seen, Visible(server, title));
        if (!seen || !m_seen)
            return false;
        // Out of the connection string's field, which keeps Return for itself.
        if (run.run == LongRun::Export)
            Keys(server, title, {"alt+f", "Return"});
        // Next past the welcome and the remembered source; the table and its three columns in
        // their order; Next and Finish. Every step is an access key, which the wizard takes
        // whatever has the focus (the source's and the overview's read-only text keep Return
        // for themselves); a page turned by Next is up before the next key is read.
        else if (run.run == LongRun::Import)
            Keys(server, title,
                 {"alt+n", "alt+n", "alt+t", "Down", "alt+i", "Down", "alt+a", "Down", "Down",
                  "alt+m", "Down", "Down", "Down", "alt+n", "alt+f"});
        else if (Keys(server, title, {"ctrl+a"}) && Type(server, title, Archive()))
            Keys(server, title, {"Return"});
        return true;
    }

    bool UnderWay(LongRun run, const XvfbServer& server) {
        switch (run) {
        case LongRun::Backup:
            return QFile::exists(m_env.programFile("backup.tmp"));
        case LongRun::Restore:
            return QFile::exists(m_env.programFile("brisel.db.new"));
        case LongRun::Export:
            return ZentraReportsTestDatabase::CallWaits(m_holder);
        case LongRun::Import:
            return !Visible(server, DialogTitle(LongRun::Import));
        }
        return false;
    }

    bool Finished() const {
        const QStringList log = Log();
        return log.contains("BACKUP " + Archive()) || log.contains("RESTORE " + Archive());
    }

    QStringList Log() const {
        const QStringList logs = QDir(m_env.programFolder()).entryList({"Brisel-*.log"});
        return logs.isEmpty() ? QStringList() : LogTexts(m_env.programFile(logs.first()));
    }

    Stage m_stage = Stage::Password;
    // The step's keys went this long ago.
    QElapsedTimer m_asked;
    QElapsedTimer m_driving;
    QStringList m_steps;
    bool m_seen = false;
    bool m_answered = false;
    bool m_returnedAgain = false;
    QString m_program;
    std::string m_count;
    std::unique_ptr<ZentraReportsTestDatabase> m_zentra;
    SqliteTestSource m_source;
    COdbcConnection m_holder;
};

TEST_P(LongRunEndTest, TheRunStopsAndTheProgramEndsInItsOrderWithinTheLimit) {
    const auto& [run, end] = GetParam();
    if (run.run == LongRun::Backup || run.run == LongRun::Restore)
        Fill();
    if (run.run == LongRun::Restore)
        MakeArchive();
    if (run.run == LongRun::Export)
        PrepareExport();
    if (run.run == LongRun::Import)
        PrepareImport();
    m_count = Count();
    const EndedRun ended = RunAndEnd(
        m_program, end,
        [this, &run](const QProcess&, const XvfbServer& server) { return Drive(run, server); }, 0,
        GoneWithinMs);
    ASSERT_TRUE(ended.ready) << Text(ended.output);
    EXPECT_TRUE(ended.gone) << Text(ended.output);
    EXPECT_EQ(ended.status, QProcess::NormalExit) << Text(ended.output);

    const QStringList log = Log();
    EXPECT_TRUE(log.size() >= 2 && log.at(log.size() - 2) == "STOP") << Text(log.join('\n'));
    EXPECT_FALSE(log.contains("BACKUP " + Archive()));
    EXPECT_FALSE(log.contains("RESTORE " + Archive()));
    if (run.run == LongRun::Export) {
        EXPECT_TRUE(log.contains("ZR DOWNLOAD ABORT")) << Text(log.join('\n'));
        COdbcStatement(m_holder).Execute("SELECT pg_advisory_unlock_all()");
        EXPECT_EQ(m_zentra->Received(), QStringList());
    }
    const QStringList workFiles = {"backup.tmp", "brisel.db.new", "backup.archive"};
    for (const QString& file : QDir(m_env.programFolder()).entryList(QDir::Files))
        EXPECT_FALSE(workFiles.contains(file)) << Text(file);
    const QStringList archives = QDir(m_env.root()).entryList({"saved.bkp*"});
    EXPECT_EQ(archives, run.run == LongRun::Restore ? QStringList{"saved.bkp"} : QStringList());
    EXPECT_EQ(m_database->Query("select count(*) from tbl_category"), TestDatabase::Rows{{"0"}});
    EXPECT_EQ(Count(), m_count);
}

INSTANTIATE_TEST_SUITE_P(Runs, LongRunEndTest,
                         testing::Combine(testing::ValuesIn(kRuns), testing::ValuesIn(Ends())),
                         EndCaseName);
