#include "support/brisel/BriselAppFixture.h"

#include "platform/os/InstanceLock.h"
#include "platform/settings/ConfigFolder.h"
#include "platform/settings/SettingsFile.h"
#include "support/db/StoredRegs.h"
#include "support/env/LogTexts.h"
#include "support/env/TestFiles.h"
#include "support/reader/CFakeReader.h"
#include "support/xserver/SessionEnd.h"
#include "support/xserver/Xdotool.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// What the session allows a program before it kills it.
constexpr int GoneWithinMs = 5000;
// Each round ends the runs a little later after the attach.
constexpr int SettleMs[] = {0, 400, 900};
// A program at work ends within its own limit.
constexpr int EndsWithinMs = 3000;

// The one file of the folder that matches.
QString ProgramFile(const QString& folder, const QString& pattern) {
    const QStringList found = QDir(folder).entryList({pattern}, QDir::Files);
    return found.size() == 1 ? QDir(folder).filePath(found.front()) : QString();
}

const QPoint MovedTo(123, 45);

// Where a placement puts the window: the normal geometry of QWidget::saveGeometry.
QPoint PlaceKept(const QByteArray& placement) {
    QDataStream stream(placement);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    stream >> magic >> major >> minor >> frame >> normal;
    return normal.topLeft();
}

} // namespace

// Brisel on a real X server, at its password dialog with the database attached, ended every
// way a session ends, again and again: each run is gone within seconds, its instance lock and
// the database free for the next start.
class SessionEndTest : public BriselAppFixture {
protected:
    void SetUp() override {
        m_program = CopyProgram("brisel", m_env.programFolder());
        PrepareReturningUser();
        MakeDatabase();
    }

    QString m_program;
};

TEST_F(SessionEndTest, EveryEndOfTheSessionEndsTheProgramWithinSeconds) {
    const QString database = m_env.programFile("brisel.db");
    const RunReady attached = [&database](const QProcess& program, const XvfbServer&) {
        return HasFileOpen(program.processId(), database);
    };
    for (const int settle : SettleMs) {
        for (const SessionEnd& end : SessionEnds()) {
            SCOPED_TRACE(testing::Message()
                         << end.name << ", " << settle << " ms after the attach");
            const EndedRun run = RunAndEnd(m_program, end, attached, settle, GoneWithinMs);
            ASSERT_TRUE(run.ready) << run.output.toStdString();
            EXPECT_TRUE(run.gone) << run.output.toStdString();
            if (end.programSignal != SIGKILL) {
                EXPECT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
                // 1 where the server went first, 0 where the signal was handled first.
                if (end.serverSignal == 0)
                    EXPECT_EQ(run.code, 0);
                else if (end.programSignal == 0)
                    EXPECT_EQ(run.code, 1);
                else
                    EXPECT_TRUE(run.code == 0 || run.code == 1) << run.code;
            }
            InstanceLock lock;
            EXPECT_EQ(lock.Acquire(), InstanceLock::Result::Acquired);
        }
    }
    // Nobody holds the file any more.
    EXPECT_NO_THROW(m_database->Database());
}

// Brisel past its password with a download under way, ended every way but a kill, again and
// again: the download stops after the record in hand and is committed before anything it
// uses goes, the program ends by its own exit (never by a signal), writes its STOP line and
// every setting of its end, and the database, the records file and the reader agree.
class SessionEndDownloadTest : public SessionEndTest {
protected:
    static constexpr std::size_t Held = 5000;

    void EndDuringDownload(const SessionEnd& end, int settleMs) {
        SCOPED_TRACE(testing::Message() << end.name << ", " << settleMs << " ms in");
        CFakeReader reader;
        for (std::size_t i = 0; i < Held; ++i) {
            CFakeReader::Record record;
            record.totaliser = static_cast<int>(i) + 1;
            record.second = static_cast<int>(i % 60);
            reader.AddRecord(record);
        }
        // Slow enough that every way of ending meets the download.
        reader.SetAcknowledgeHook(
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
        // The end's settings are written anew by each run.
        QFile::remove(ConfigFolder() + QStringLiteral("/Brisel.ini"));
        PrepareReturningUser();
        WriteSetting("Ports", "COM1", QString::fromStdString(reader.DevicePath()));

        // Restricted, as the password dialog is cancelled; its message closed with Escape,
        // which the main window ignores. The window is moved, as its place is kept.
        const RunReady downloading = [&reader](const QProcess&, const XvfbServer& server) {
            if (reader.RecordsLeft() < Held - 20)
                return true;
            if (PressIn(
                    server, QStringLiteral("^Brisel$"),
                    {QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("ctrl+d")}))
                Xdotool(server, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QStringLiteral("^Brisel$"),
                                 QStringLiteral("windowmove"), QStringLiteral("%@"),
                                 QString::number(MovedTo.x()), QString::number(MovedTo.y())});
            else
                PressIn(server, QStringLiteral("^Password$"),
                        {QStringLiteral("key"), QStringLiteral("Escape")});
            return false;
        };
        const EndedRun run = RunAndEnd(m_program, end, downloading, settleMs, EndsWithinMs);
        ASSERT_TRUE(run.ready) << run.output.toStdString();
        EXPECT_TRUE(run.gone) << run.output.toStdString();
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();

        const int stored = StoredRegCount(m_database->Database());
        EXPECT_GT(stored, 0);
        reader.WaitForRecordsLeft(Held - static_cast<std::size_t>(stored), 2000);
        EXPECT_EQ(reader.RecordsLeft(), Held - static_cast<std::size_t>(stored));
        const QString folder = m_env.programFolder();
        QFile records(ProgramFile(folder, QStringLiteral("Brisel-*.txt")));
        ASSERT_TRUE(records.open(QIODevice::ReadOnly));
        EXPECT_EQ(records.readAll().count("\r\n"), stored);
        const QStringList log = LogTexts(ProgramFile(folder, QStringLiteral("Brisel-*.log")));
        EXPECT_EQ(log.count(QStringLiteral("STOP")), ++m_stops);
        EXPECT_EQ(log.count(QStringLiteral("DOWNLOAD ABORT")), m_stops);
        SettingsFile file;
        EXPECT_EQ(file.ReadInt("Settings", "Baud"), 9600);
        EXPECT_EQ(file.ReadString("Settings", "Language"), QStringLiteral("English"));
        EXPECT_EQ(file.ReadString("Settings", "Reader_EN"), QStringLiteral("Reader"));
        EXPECT_EQ(PlaceKept(file.ReadBinary("Settings", "Placement").value_or(QByteArray())),
                  MovedTo);

        m_database->Clean();
        m_database->Release();
        records.remove();
    }

    int m_stops = 0;
};

TEST_F(SessionEndDownloadTest, ADownloadUnderWayEndsInOrderEveryWay) {
    for (const int settle : {0, 300}) {
        for (const SessionEnd& end : SessionEnds()) {
            if (end.programSignal != SIGKILL)
                EndDuringDownload(end, settle);
        }
    }
    for (const SessionEnd& end : SessionEndsInTurn())
        EndDuringDownload(end, 0);
}
