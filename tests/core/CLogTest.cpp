/*
 * Tests CLog, which appends stamped lines to a monthly file in the program folder. The file name
 * is fixed from the clock when the log is opened, while each line takes its own stamp. Write may
 * be called from several threads and tells a listener on the calling thread. A log that cannot be
 * opened or written must not disturb its caller.
 */
#include "core/CLog.h"

#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class CLogTest : public ::testing::Test {
protected:
    // The lambda reads now through this at each call, so a test can move the time while a log is
    // open.
    CLog::Clock clock() {
        return [this] { return now; };
    }
    QByteArray fileText(const QString& name) const { return FileBytes(env.programFile(name)); }

    TestEnvironment env;
    // Built from env, so it has to stay declared after it.
    QString folder = env.programFolder();
    QDateTime now{QDate(2011, 3, 31), QTime(23, 59, 58)};
};

TEST_F(CLogTest, WritesStampedLinesIntoTheFileOfTheStartMonth) {
    CLog log(folder, clock());
    ASSERT_TRUE(log.IsOpen()) << log.ErrorText().toStdString();
    EXPECT_EQ(log.Path(), env.programFile("Brisel-2011-03.log"));
    log.Write("PACK OK");
    // The month turns while the log is open: the line gets the April stamp but still goes to the
    // March file.
    now = QDateTime(QDate(2011, 4, 1), QTime(0, 0, 5));
    // A line feed at the end of the text comes out as an extra blank line after the entry.
    log.Write("STOP\n");
    log.Write("");
    EXPECT_EQ(fileText("Brisel-2011-03.log"), "20110331 235958 PACK OK\r\n"
                                              "20110401 000005 STOP\r\n"
                                              "\r\n"
                                              "20110401 000005 \r\n");
    EXPECT_FALSE(QFile::exists(env.programFile("Brisel-2011-04.log")));
}

TEST_F(CLogTest, AppendsToAnExistingFile) {
    now = QDateTime(QDate(2026, 12, 5), QTime(8, 7, 6));
    // The temporary log is destroyed at the end of this statement, so the next one opens a file
    // that already has a line.
    CLog(folder, clock()).Write("FIRST RUN");
    CLog(folder, clock()).Write("SECOND RUN");
    EXPECT_EQ(fileText("Brisel-2026-12.log"),
              "20261205 080706 FIRST RUN\r\n20261205 080706 SECOND RUN\r\n");
}

TEST_F(CLogTest, WritesTextAsUtf8AndBlanksControlCharacters) {
    CLog log(folder, clock());
    log.Write(QString::fromUtf16(u"UNIT ADD Čitač Ωmega 東"));
    // Line breaks inside the text become blanks, so the second stamp cannot start a line of its
    // own. The tab stays; 01, 7F, 85 and U+2028 become four blanks. Of the two line feeds at the
    // end, the first becomes a blank and only the last adds a blank line.
    log.Write(QString::fromUtf16(u"NAME a\r\n20110331 235958 FORGED\tb\x01\x7f\x85\u2028z\n\n"));
    const QString text = QString::fromUtf8(fileText("Brisel-2011-03.log"));
    EXPECT_EQ(text, QString::fromUtf16(u"20110331 235958 UNIT ADD Čitač Ωmega 東\r\n"
                                       u"20110331 235958 NAME a  20110331 235958 FORGED\tb    z "
                                       u"\r\n\r\n"));
}

TEST_F(CLogTest, ConcurrentWritersKeepEveryLineWhole) {
    CLog log(folder);
    constexpr int Threads = 8;
    constexpr int Lines = 400;
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t) {
        writers.emplace_back([&log, t] {
            const QString text = QString("WRITER %1 ").arg(t) + QString(200, QChar(u'a' + t));
            for (int i = 0; i < Lines; ++i)
                log.Write(text);
        });
    }
    for (auto& writer : writers)
        writer.join();

    QFile file(log.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // 8 * 400 = 3200 lines, plus the empty piece that split leaves after the last line feed.
    ASSERT_EQ(lines.size(), Threads * Lines + 1);
    // The stamp is matched by shape only, as this log runs on the real clock. The back reference
    // demands 200 equal letters, so text from two writers mixed in one line fails.
    const QRegularExpression whole(R"(^\d{8} \d{6} WRITER (\d) ([a-h])\2{199}\r$)");
    int perWriter[Threads] = {};
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const auto match = whole.match(QString::fromLatin1(lines[i]));
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        ++perWriter[match.captured(1).toInt()];
    }
    for (int count : perWriter)
        EXPECT_EQ(count, Lines);
}

TEST_F(CLogTest, ListenerHearsEachLineOnTheWritersThread) {
    CLog log(folder, clock());
    std::atomic<int> calls = 0;
    std::thread::id caller;
    log.SetListener([&] {
        ++calls;
        caller = std::this_thread::get_id();
    });
    // The join comes before caller is read, so the plain variable needs no lock.
    std::thread([&log] { log.Write("DOWNLOAD START"); }).join();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(caller, std::this_thread::get_id());
    log.SetListener({});
    log.Write("DOWNLOAD END");
    EXPECT_EQ(calls, 1);
}

TEST_F(CLogTest, AnUnopenableFileLeavesTheProgramRunning) {
    // The folder does not exist, and the log is expected not to create it.
    folder = env.root() + "/missing/";
    CLog log(folder, clock());
    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(log.ErrorText().isEmpty());
    bool heard = false;
    log.SetListener([&] { heard = true; });
    log.Write("PACK OK");
    EXPECT_FALSE(heard);
}

TEST_F(CLogTest, AFailedWriteIsReportedOnceAndDoesNotStopTheCaller) {
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "needs /dev/full";
    // On Linux /dev/full opens normally but refuses writes for lack of space. The link bears the
    // name the log will pick for March 2011.
    ASSERT_TRUE(QFile::link("/dev/full", env.programFile("Brisel-2011-03.log")));
    // Static because the message handler is a plain function pointer and its lambda cannot
    // capture. The reset below keeps a repeated run from starting with the old count.
    static int warnings = 0;
    warnings = 0;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++warnings; });
    {
        // The log is closed before the old handler returns, so a warning given on closing would be
        // counted too.
        CLog log(folder, clock());
        ASSERT_TRUE(log.IsOpen());
        log.Write("BACKUP OK");
        log.Write("BACKUP OK");
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 1);
}

} // namespace
