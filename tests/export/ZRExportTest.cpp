/*
 * Runs RunZRExport from a real Brisel database into a PostgreSQL database that plays
 * ZentraReports, and compares the result with the calls that arrived there. A test adds
 * registrations with AddUse, adjusts the period or the connection string where it needs to, calls
 * Run and reads Received(). The tests of stops and failures hold the export to all or nothing: no
 * call of such a run may remain, even where earlier rows had gone through. Brisel's database is
 * shared by the suite and cleaned before each test, so every test adds its own registrations.
 */
#include "export/ZRExport.h"
#include "export/ZRDownloadSettings.h"
#include "platform/odbc/CConnectionString.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"
#include "platform/os/EndRequest.h"
#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"
#include "support/export/ZentraReportsTestDatabase.h"
#include "support/pg/PgTestRole.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// The text must match the format in full, seconds included; QDateTime::fromString gives an invalid
// value for anything else.
CDateTimeValue At(const QString& dateTime) {
    return CDateTimeValue::FromQDateTime(QDateTime::fromString(dateTime, "yyyy-MM-dd hh:mm:ss"));
}

// Readers 0001 and 0002 are ZentraReports terminals 7 and 65535; BREAK and LEAVE are the action
// media of codes 3 and 14. A registration of an action medium is handed over with the reader's
// latest registration of another medium before it.
class ZRExportTest : public ::testing::Test {
protected:
    static constexpr char Break[] = "5A00000000B00001";
    static constexpr char Leave[] = "5B00000000B00101";

    // Made once for the suite, as SetUp only has to clean it; it must exist before the first SetUp
    // and is released after the last test.
    static void SetUpTestSuite() { s_brisel = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_brisel.reset(); }

    void SetUp() override {
        // Removes the terminals and action media too, which is why they are added again below for
        // each test.
        s_brisel->Clean();
        for (const auto& [reader, number] : {std::pair{"0001", "7"}, {"0002", "65535"}}) {
            s_brisel->Execute("execute procedure sp_add_term( ?, ? ) ", {reader, reader});
            s_brisel->Execute("execute procedure sp_add_term_zr( ?, ? )", {reader, number});
        }
        s_brisel->Execute("execute procedure sp_add_zr_act(?,?,?,?)",
                          {Break, "2024-01-01 00:00:00", "3", "Break"});
        s_brisel->Execute("execute procedure sp_add_zr_act(?,?,?,?)",
                          {Leave, "2024-01-01 00:00:00", "14", "Leave"});
        m_settings.connectionString = m_zentra.ConnectionString();
        SetPeriod("2024-01-31 00:00:00", "2024-01-31 23:59:59");
    }

    void SetPeriod(const QString& from, const QString& to) {
        // Date and time of each end are separate settings. Both get the same full value here, so
        // the two halves agree whichever of them the run takes from which field.
        m_settings.dateFrom = m_settings.timeFrom = At(from);
        m_settings.dateTo = m_settings.timeTo = At(to);
    }

    // The user's registration on the reader, then the action medium's.
    void AddUse(const std::string& reader, const std::string& user, const std::string& userTime,
                const std::string& action, const std::string& actionTime) {
        // The action's time has to be the later one, as the export looks backwards from the action
        // for the user's registration.
        s_brisel->AddRegistrations({{reader, userTime, user}, {reader, actionTime, action}});
    }

    ZRExportResult Run() { return RunZRExport(s_brisel->Database(), m_settings); }

    static std::unique_ptr<TestDatabase> s_brisel;
    ZentraReportsTestDatabase m_zentra;
    ZRDownloadSettings m_settings;
};

std::unique_ptr<TestDatabase> ZRExportTest::s_brisel;

TEST_F(ZRExportTest, EachRowIsHandedOverAsItsSixValuesInTheOrderOfTheActions) {
    // The seconds are there to be dropped: 08:00:59 is expected as 08:00:00.
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:59", Break, "2024-01-31 08:05:00");
    // The user registered on the day before the period, the action lies within it. The action's
    // time decides, so the row is exported with the date 2024-01-30.
    AddUse("0002", "A1000087654321F1", "2024-01-30 22:10:00", Leave, "2024-01-31 06:00:00");
    AddUse("0001", "0123456789ABCDEF", "2024-01-31 12:00:00", Leave, "2024-01-31 12:30:00");
    // Outside the period.
    AddUse("0001", "0123456789ABCDEF", "2024-02-01 08:00:00", Break, "2024-02-01 08:05:00");

    const ZRExportResult result = Run();
    ASSERT_TRUE(result.Succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.count, 3);
    // The rows follow the times of the actions, 06:00, 08:05 and 12:30, not the order in which
    // they were added. The first value is the eight characters before the last two of the media
    // ID: 4E0000 12345678 01 gives 12345678. The date and time are those of the user's
    // registration, the last two values the terminal number and the action code.
    EXPECT_EQ(m_zentra.Received(), (QStringList{
                                       "87654321|2024-01-30|2024-01-30 22:10:00|999|65535|14",
                                       "12345678|2024-01-31|2024-01-31 08:00:00|999|7|3",
                                       "6789ABCD|2024-01-31|2024-01-31 12:00:00|999|7|14",
                                   }));
}

TEST_F(ZRExportTest, APeriodWithoutRegistrationsCommitsNoCalls) {
    // Lies inside the second period below once its ends are swapped, so a run that put them in
    // order would count 1 instead of 0.
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    for (const auto& [from, to] : {std::pair{"2024-02-01 00:00:00", "2024-02-28 00:00:00"},
                                   // An end before the start is taken as it is.
                                   {"2024-01-31 23:59:59", "2024-01-31 00:00:00"}}) {
        SCOPED_TRACE(from);
        SetPeriod(from, to);
        const ZRExportResult result = Run();
        EXPECT_TRUE(result.Succeeded()) << result.failure.toStdString();
        EXPECT_EQ(result.count, 0);
    }
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, AnEndOfTheProcessCancelsTheCallInProgressAndNothingArrives) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    // The medium whose call the outside database holds back. By the order of the actions the 08:05
    // row comes before it and the 11:05 row after it, so the stop falls in the middle of a run.
    AddUse("0001", "4E0000B10CCED001", "2024-01-31 09:00:00", Break, "2024-01-31 09:05:00");
    AddUse("0001", "A1000087654321F1", "2024-01-31 11:00:00", Break, "2024-01-31 11:05:00");
    COdbcConnection holder;
    holder.Open(m_zentra.ConnectionString());
    COdbcStatement hold(holder);
    // An advisory lock belongs to the session that took it, so holder has to stay open until the
    // run has ended.
    hold.Execute(QString("SELECT pg_advisory_lock(%1)").arg(ZentraReportsTestDatabase::HeldLock));

    ZRExportResult result;
    std::thread run([&] { result = Run(); });
    // The run's call for the held medium waits for the lock.
    while (!ZentraReportsTestDatabase::CallWaits(holder))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked only once the call is seen waiting. Any earlier, the run could stop between two calls
    // and the cancelling of a call in progress would go untested.
    EndRequest::Request();
    // The lock is still held here, so the run can end only by giving up its waiting call. The join
    // also has to come before result is read, as the other thread writes it.
    run.join();
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.count, 0);
    // Released before Received() is read, so that a call left waiting could still go through and
    // be seen.
    hold.Execute("SELECT pg_advisory_unlock_all()");
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, AnEndOfTheProcessAskedBeforeTheRunCallsNothing) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    // The request is already standing when Run begins, so the run has to look for it before its
    // first call and not only between calls.
    EndRequest::Request();
    const ZRExportResult result = Run();
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, AFailureAtAnyRowLeavesZentraReportsWithoutAnyCallOfTheRun) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    AddUse("0001", "0123456789ABCDEF", "2024-01-31 09:00:00", Break, "2024-01-31 09:05:00");
    // Its characters DEADBEEF are the medium the outside database refuses. Two rows come before it
    // in the order of the actions, and their calls have to be undone with it.
    AddUse("0001", "990000DEADBEEF01", "2024-01-31 10:00:00", Break, "2024-01-31 10:05:00");
    AddUse("0001", "A1000087654321F1", "2024-01-31 11:00:00", Break, "2024-01-31 11:05:00");

    const ZRExportResult result = Run();
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.failure.contains("medium DEADBEEF refused")) << result.failure.toStdString();
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, AFailedCommitIsNoSuccess) {
    // Both actions are handed over with the one registration before them: the outside database
    // refuses the repeat only when the run commits.
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    // No other medium registers between 08:05 and 08:10, so both actions lead back to the user's
    // 08:00 and give two equal rows.
    s_brisel->AddRegistrations({{"0001", "2024-01-31 08:10:00", Break}});

    const ZRExportResult result = Run();
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.failure.contains("once")) << result.failure.toStdString();
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, AMediaIdWithoutASerialNumberStopsTheRunAndIsNamed) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    // Has 13 characters, while the exported part reaches up to the 14th. The row before it is
    // sound, yet it must not arrive either.
    AddUse("0002", "0123456789ABC", "2024-01-31 09:00:00", Break, "2024-01-31 09:05:00");

    const ZRExportResult result = Run();
    EXPECT_FALSE(result.Succeeded());
    // The message gives the user's registration, 09:00, not the action at 09:05, and the terminal
    // number 65535, not reader 0002.
    EXPECT_EQ(result.failure, "The registration at 2024-01-31 09:00:00 on ZentraReports terminal "
                              "65535 has the media ID \"0123456789ABC\", too short to be "
                              "exported.");
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, APeriodThatIsNoTimestampStopsTheRunBeforeAnyCall) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    // Only this one of the four values is spoiled, so the failure must come from checking the end
    // of the period.
    m_settings.timeTo = CDateTimeValue(0.0, CDateTimeValue::Invalid);

    const ZRExportResult result = Run();
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.failure.contains("Invalid time")) << result.failure.toStdString();
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, ADatabaseThatCannotBeOpenedFailsBeforeBriselDbIsRead) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    QTemporaryDir nowhere;
    CConnectionString unreachable(m_zentra.ConnectionString());
    // PostgreSQL takes a server name that begins with a slash as the folder of its Unix socket.
    // This folder is empty, so the connection fails without any network.
    unreachable.Set("SERVER", nowhere.path());
    // A connection that was closed: reading brisel.db would fail with the engine's text.
    const DatabasePtr closed = CDatabase::Make(s_brisel->Path());
    for (const QString& connectionString : {unreachable.Text(), QString()}) {
        SCOPED_TRACE(connectionString.toStdString());
        m_settings.connectionString = connectionString;
        const ZRExportResult result = RunZRExport(closed, m_settings);
        EXPECT_FALSE(result.Succeeded());
        EXPECT_FALSE(result.failure.isEmpty());
        EXPECT_FALSE(result.failure.contains("The database is not connected"))
            << result.failure.toStdString();
    }
}

TEST_F(ZRExportTest, AStringEndingInsideBracesIsRefusedBeforeAnythingIsConnected) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    QTemporaryDir nowhere;
    // Not the driver manager's own parse error for the first, nor for the second that its
    // driver is missing.
    for (const QString& connectionString :
         {m_zentra.ConnectionString() + ";PWD={x",
          "DRIVER=" + nowhere.filePath("gone.so") + ";PWD= {x}};UID=me"}) {
        SCOPED_TRACE(connectionString.toStdString());
        m_settings.connectionString = connectionString;
        const ZRExportResult result = Run();
        EXPECT_EQ(result.failure, "The connection string is incomplete: a value that begins "
                                  "with \"{\" has no closing \"}\".");
        EXPECT_EQ(result.count, 0);
    }
    EXPECT_EQ(m_zentra.Received(), QStringList());
}

TEST_F(ZRExportTest, APasswordHoldingBracesSemicolonsAndBlanksLogsIn) {
    AddUse("0001", "4E00001234567801", "2024-01-31 08:00:00", Break, "2024-01-31 08:05:00");
    // Each character tests the quoting: a semicolon ends a bare value, a single closing brace ends
    // a braced one, and the blanks at both ends must survive.
    const PgTestRole role(QString::fromUtf8(" Se}cr;et {Šž}= "));
    // The server checks it: a password cut at the brace is refused.
    m_settings.connectionString = role.LogIn(m_zentra.ConnectionString(), " Se");
    ZRExportResult result = Run();
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.failure.contains("password authentication failed"))
        << result.failure.toStdString();

    m_settings.connectionString = role.LogIn(m_zentra.ConnectionString());
    result = Run();
    ASSERT_TRUE(result.Succeeded()) << result.failure.toStdString();
    // One row only: the refused run before it left nothing behind.
    EXPECT_EQ(m_zentra.Received(), QStringList{"12345678|2024-01-31|2024-01-31 08:00:00|999|7|3"});
}

} // namespace
