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
#include "support/xserver/SessionEnd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>
#include <memory>
#include <ostream>

namespace {

// The end's limit: the program is gone within it, its last work done.
constexpr int GoneWithinMs = 3000;
constexpr int kRegistrations = 300000;
// A step's keys may come before its window takes them: they go again after this.
constexpr int kRetryMs = 3000;
constexpr int kDriveLimitMs = 40000;
constexpr char Reader[] = "0001";
constexpr char Break[] = "5A00000000B00001";

enum class LongRun { Backup, Restore, Export };

struct RunCase {
    LongRun run;
    const char* name;
    // The keys after Alt+D opens the Database menu, up to the command.
    QStringList keys;
};

const RunCase kRuns[] = {
    {LongRun::Backup, "Backup", {"Up", "Right", "Return"}},
    {LongRun::Restore, "Restore", {"Up", "Right", "Down", "Return"}},
    {LongRun::Export, "Export", {"Up", "Up", "Right", "d"}},
};

// Every end but the kill, which leaves the program no say.
std::vector<SessionEnd> Ends() {
    std::vector<SessionEnd> ends;
    for (const SessionEnd& end : SessionEnds())
        if (end.programSignal != SIGKILL)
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
bool Keys(const XvfbServer& server, const QString& title, const QStringList& keys) {
    return Xdo(server, QStringList{"search", "--onlyvisible", "--name", "^" + title + "$",
                                   "windowfocus", "--sync", "key", "--delay", "50"} +
                           keys);
}

bool Type(const XvfbServer& server, const QString& title, const QString& text) {
    return Xdo(server, {"search", "--onlyvisible", "--name", "^" + title + "$", "windowfocus",
                        "--sync", "type", "--delay", "10", text});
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

    bool CallWaits() { return ZentraReportsTestDatabase::CallWaits(m_holder); }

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
            if (Keys(server, "Brisel", QStringList{"Escape", "Escape", "alt+d"} + run.keys))
                Next(Stage::Dialog);
            return false;
        case Stage::Dialog:
            if (Answer(run, server))
                Next(Stage::Running);
            else if (m_asked.elapsed() > kRetryMs)
                Next(Stage::Menu);
            return false;
        case Stage::Running:
            if (UnderWay(run.run))
                return true;
            if (m_asked.elapsed() > kRetryMs && Visible(server, DialogTitle(run.run)))
                Next(Stage::Dialog);
            // A run that could end before it was seen would only loop here.
            EXPECT_FALSE(Finished()) << "the run ended before the test saw it";
            return Finished();
        }
        return false;
    }

    void Next(Stage stage) {
        m_stage = stage;
        m_steps << QString::number(int(stage));
        m_asked.start();
    }

    static QString DialogTitle(LongRun run) {
        return run == LongRun::Export   ? "ZentraReports download"
               : run == LongRun::Backup ? "Save As"
                                        : "Open";
    }

    // True once the answer went in; the dialog may be gone before xdotool is done with it.
    bool Answer(const RunCase& run, const XvfbServer& server) {
        const QString title = DialogTitle(run.run);
        if (!Visible(server, title))
            return false;
        // Out of the connection string's field, which keeps Return for itself.
        if (run.run == LongRun::Export)
            Keys(server, title, {"alt+f", "Return"});
        else if (Keys(server, title, {"ctrl+a"}) && Type(server, title, Archive()))
            Keys(server, title, {"Return"});
        return true;
    }

    bool UnderWay(LongRun run) {
        switch (run) {
        case LongRun::Backup:
            return QFile::exists(m_env.programFile("backup.tmp"));
        case LongRun::Restore:
            return QFile::exists(m_env.programFile("brisel.db.new"));
        case LongRun::Export:
            return ZentraReportsTestDatabase::CallWaits(m_holder);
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
    QString m_program;
    std::string m_count;
    std::unique_ptr<ZentraReportsTestDatabase> m_zentra;
    COdbcConnection m_holder;
};

TEST_P(LongRunEndTest, TheRunStopsAndTheProgramEndsInItsOrderWithinTheLimit) {
    const auto& [run, end] = GetParam();
    if (run.run != LongRun::Export)
        Fill();
    if (run.run == LongRun::Restore)
        MakeArchive();
    if (run.run == LongRun::Export)
        PrepareExport();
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
    EXPECT_EQ(Count(), m_count);
}

INSTANTIATE_TEST_SUITE_P(Runs, LongRunEndTest,
                         testing::Combine(testing::ValuesIn(kRuns), testing::ValuesIn(Ends())),
                         EndCaseName);
