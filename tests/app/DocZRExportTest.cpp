/*
 * Exercises the ZentraReports export from the document: registrations in the program's database,
 * or fresh from a fake reader, are exported to a test database, and the recorded UI events show
 * what the user would see. SetUp prepares readers, actions, port and period before the document is
 * made, because the tests run against the stored settings. A holder's registration followed by
 * BREAK at the same reader makes one exported record. One test also runs the export against a
 * download whose writer is still busy, with RegStoreLock deciding who goes first.
 */
#include "core/Globals.h"
#include "core/Settings.h"
#include "export/ZRDownloadSettings.h"
#include "platform/os/EndRequest.h"
#include "platform/settings/SettingsFile.h"
#include "support/core/CRecordingDocUi.h"
#include "support/core/DocFixture.h"
#include "support/db/TestDatabase.h"
#include "support/env/LogTexts.h"
#include "support/env/QtPrinters.h"
#include "support/env/TestEnvironment.h"
#include "support/export/ZentraReportsTestDatabase.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr char Reader[] = "01A3"; // the fake reader's serial number
// Media IDs are written as 16 hex digits with the CRC first and the family code last, the reverse
// of the order in which the reader sends the bytes.
constexpr char Break[] = "5A00000000B00001";

// The export from the document: reader 01A3 is ZentraReports terminal 7, BREAK the action
// medium of code 3, and the period is the fake reader's day.
class DocZRExportTest : public ::testing::Test, protected DocFixture {
protected:
    void SetUp() override {
        m_brisel.Execute("execute procedure sp_add_term( ?, ? ) ", {Reader, "Gate"});
        m_brisel.Execute("execute procedure sp_add_term_zr( ?, ? )", {Reader, "7"});
        m_brisel.Execute("execute procedure sp_add_zr_act(?,?,?,?)",
                         {Break, "2024-01-01 00:00:00", "3", "Break"});
        // Points the port name COM1 at the fake reader's device, so a download over that port
        // talks to the fake.
        SettingsFile file;
        file.WriteString("Ports", "COM1", QString::fromStdString(m_reader.DevicePath()));
        file.Sync();

        ZRDownloadSettings settings;
        settings.connectionString = m_zentra.ConnectionString();
        // Date and time fields each get the full moment. The period runs from 00:00:00 to 23:59:59
        // on 7 March 2024, so registrations of 8 March stay outside it unless a test moves the
        // end.
        settings.dateFrom = settings.timeFrom = At(QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
        settings.dateTo = settings.timeTo = At(QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59)));
        settings.Store(Settings::Instance());

        MakeDocument(m_ui, m_brisel.Database(), m_env.programFolder());
        // Shortened protocol timing, and a clock fixed at noon on 1 June 2024, keep the downloads
        // quick and independent of the day on which the tests run.
        document->Terminal().Protocol.SetTiming(FastTiming());
        document->Terminal().Protocol.SetClock(
            [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0)); });
        // A fatal failure here keeps the test body from running. The events of opening the
        // document are then cleared, so each test sees only its own.
        ASSERT_TRUE(document->OnNewDocument());
        m_ui.Clear();
    }

    void TearDown() override {
        // The document is closed and dropped here, not in a destructor: the fixture's members are
        // destroyed before its DocFixture base, and the document still uses the database, reader
        // and UI among them.
        document->OnCloseDocument();
        DropDocument();
    }

    static CDateTimeValue At(const QDateTime& moment) {
        return CDateTimeValue::FromQDateTime(moment);
    }

    // Loads the stored settings first and changes one field, so the period from SetUp survives.
    void SetConnectionString(const QString& connectionString) {
        ZRDownloadSettings settings = ZRDownloadSettings::Load(Settings::Instance());
        settings.connectionString = connectionString;
        settings.Store(Settings::Instance());
    }

    // A registration of the media ID on the fake reader's day, which holds it until a download.
    void AddRecord(const QString& mediaId, int minute) {
        CFakeReader::Record record;
        // The reader sends the family code first, the CRC last.
        for (int i = 0; i < 8; ++i)
            record.rom[7 - i] = std::uint8_t(mediaId.mid(2 * i, 2).toUInt(nullptr, 16));
        // Minutes count from 08:00: 39 gives 08:39 and 65 would give 09:05.
        record.hour = 8 + minute / 60;
        record.minute = minute % 60;
        m_reader.AddRecord(record);
    }

    // The environment is declared first, so it is built before the databases, the reader and the
    // UI and destroyed after them.
    TestEnvironment m_env;
    TestDatabase m_brisel;
    ZentraReportsTestDatabase m_zentra;
    CFakeReader m_reader;
    CRecordingDocUi m_ui;
};

TEST_F(DocZRExportTest, AnInteractiveRunShowsTheWaitCursorThenTheCount) {
    // Four registrations form two pairs of holder and BREAK, hence 2 records and not 4.
    m_brisel.AddRegistrations({{Reader, "2024-03-07 08:00:00", "4E00001234567801"},
                               {Reader, "2024-03-07 08:05:00", Break},
                               {Reader, "2024-03-07 09:00:00", "A1000087654321F1"},
                               {Reader, "2024-03-07 09:05:00", Break}});
    document->ZRExport(false);
    EXPECT_EQ(m_ui.Events(), (QStringList{"wait:on", "wait:off", "info:2 records downloaded."}));
    EXPECT_EQ(m_zentra.Received().size(), 2);

    // None at all is a count too.
    m_brisel.Execute("delete from tbl_reg");
    m_ui.Clear();
    document->ZRExport(false);
    EXPECT_EQ(m_ui.Events(), (QStringList{"wait:on", "wait:off", "info:0 records downloaded."}));
}

TEST_F(DocZRExportTest, AFailureSaysWhyAndThatNothingWasExported) {
    SetConnectionString("");
    document->ZRExport(false);
    const QStringList errors = m_ui.Events("error:");
    ASSERT_EQ(errors.size(), 1) << m_ui.Events().join(", ").toStdString();
    EXPECT_GT(errors[0].size(), QString("error:\n\nNothing").size());
    EXPECT_TRUE(errors[0].endsWith("\n\nNothing was exported to ZentraReports."))
        << errors[0].toStdString();

    // Silent runs show nothing, not even the wait cursor.
    m_ui.Clear();
    document->ZRExport(true);
    // The first silent run still has the connection string that failed above, the second one can
    // connect; neither may leave an event.
    SetConnectionString(m_zentra.ConnectionString());
    document->ZRExport(true);
    EXPECT_EQ(m_ui.Events(), QStringList());
}

TEST_F(DocZRExportTest, AnEndOfTheProcessStopsTheRunWithNothingShownAndTheLogSaysSo) {
    m_brisel.AddRegistrations({{Reader, "2024-03-07 08:00:00", "4E00001234567801"},
                               {Reader, "2024-03-07 08:05:00", Break}});
    // The request is already pending when the export starts. The pair above lies within the
    // period, so an empty target shows that the run stopped before sending it.
    EndRequest::Request();
    document->ZRExport(false);
    EXPECT_EQ(m_ui.Events(), (QStringList{"wait:on", "wait:off"}));
    EXPECT_EQ(m_zentra.Received(), QStringList());
    EXPECT_EQ(LogTexts(document->Log().Path()).last(), "ZR DOWNLOAD ABORT");
}

TEST_F(DocZRExportTest, AnExportStartedWhileTheWriterIsStillStoringWaitsForIt) {
    constexpr int Uses = 20;
    for (int use = 0; use < Uses; ++use) {
        // Each use takes two minutes, the holder on the even one and BREAK on the odd one: use 0
        // at 08:00 and 08:01, use 19 at 08:38 and 08:39. The changing number gives every use its
        // own media ID.
        AddRecord(QString::asprintf("4E0000%08X01", 0x12345600 + use), 2 * use);
        AddRecord(Break, 2 * use + 1);
    }
    // All waits share one deadline, so a run that hangs ends in a failed check after 30 seconds.
    // The condition is tested once more at the end, which also counts a success that came in the
    // last sleep.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto waitFor = [deadline](const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return done();
    };
    // Something else is storing: the writer is held at the download's start until the export
    // shows that it waits.
    std::atomic<bool> storing = false;
    std::thread other([&] {
        std::lock_guard<std::recursive_mutex> lock(RegStoreLock);
        storing = true;
        waitFor([this] { return m_ui.Events().contains("wait:on"); });
    });
    // The download may start only once the other thread owns the lock; otherwise the writer could
    // store everything before the export begins.
    ASSERT_TRUE(waitFor([&] { return storing.load(); }));
    document->StartDownload(true);
    // The reader's worker has finished but the writer is still blocked, so the document has to go
    // on reporting a download.
    EXPECT_TRUE(waitFor([this] { return !document->Terminal().WorkerRunning; }));
    EXPECT_TRUE(document->IsDownloading());
    // The export's own wait cursor is what makes the other thread give up the lock. The writer can
    // then store the 40 records, and the export finds all 20 pairs.
    document->ZRExport(false);
    other.join();
    EXPECT_FALSE(document->IsDownloading());
    EXPECT_EQ(m_ui.Events("info:"), QStringList{"info:20 records downloaded."});
    EXPECT_EQ(m_zentra.Received().size(), Uses);
    // The window showed the wait cursor while the writer was still storing.
    const QStringList events = m_ui.Events();
    EXPECT_LT(events.indexOf("wait:on"), events.indexOf("hide")) << events.join(", ").toStdString();
}

TEST_F(DocZRExportTest, DownloadKeepsTheDialogsChoicesAndExportsThemCancelDoesNeither) {
    m_brisel.AddRegistrations({{Reader, "2024-03-07 08:00:00", "4E00001234567801"},
                               {Reader, "2024-03-07 08:05:00", Break},
                               {Reader, "2024-03-08 08:00:00", "A1000087654321F1"},
                               {Reader, "2024-03-08 08:05:00", Break}});
    std::vector<ZRDownloadSettings> started;
    exports.user = [&started](ZRDownloadSettings& settings) {
        // The settings are copied before the callback changes them, so `started` holds what the
        // dialog proposed.
        started.push_back(settings);
        return false;
    };
    document->OnZRDownload();
    EXPECT_EQ(m_ui.Events(), QStringList());
    EXPECT_TRUE(m_zentra.Received().isEmpty());

    // Moving the end to 8 March brings the second pair into the period, so 2 records are expected
    // where the stored period would give 1.
    const CDateTimeValue nextDay = At(QDateTime(QDate(2024, 3, 8), QTime(23, 59, 59)));
    exports.user = [&started, nextDay](ZRDownloadSettings& settings) {
        started.push_back(settings);
        settings.dateTo = nextDay;
        return true;
    };
    document->OnZRDownload();
    EXPECT_EQ(m_ui.Events(), (QStringList{"wait:on", "wait:off", "info:2 records downloaded."}));
    EXPECT_EQ(ZRDownloadSettings::Load(Settings::Instance()).dateTo, nextDay);
    ASSERT_EQ(started.size(), 2u);
    for (const ZRDownloadSettings& shown : started)
        EXPECT_EQ(shown.connectionString, m_zentra.ConnectionString());

    // Neither of these dialogs exports anything here; the list below only has to show that each
    // opened, after the two downloads.
    document->OnZRTerminals();
    document->OnZRActions();
    EXPECT_EQ(exports.shown, (QStringList{"download", "download", "terminals", "actions"}));
}

} // namespace
