/*
 * Runs whole downloads for the tests: a worker thread reads the fake reader through the link and
 * hands the records to a writer thread, which stores them in a database shared by the suite. A
 * test starts a download, waits for its end and then looks at log, file, reporter and stored rows.
 */
#include "terminal/DownloadFixture.h"

#include "support/env/TestFiles.h"
#include "support/reader/FastTiming.h"
#include "terminal/CRecordsFile.h"

#include <thread>

std::unique_ptr<TestDatabase> DownloadFixture::s_database;

void DownloadFixture::SetUpTestSuite() {
    s_database = std::make_unique<TestDatabase>();
}

void DownloadFixture::TearDownTestSuite() {
    s_database.reset();
}

void DownloadFixture::SetUp() {
    s_database->Clean();
    m_link = std::make_unique<CTerminalLink>(m_portLock, [this](const QString& line) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log << line;
    });
    m_link->Protocol.SetPortResolver([this](int) { return m_reader.DevicePath(); });
    m_link->Protocol.SetTiming(FastTiming());
    m_writer = std::make_unique<CTH_RegThread>(s_database->Database(), m_regStoreLock, m_reporter);
    m_writer->Start();
}

void DownloadFixture::TearDown() {
    // The worker holds bare pointers to the link and the writer, so it must end before the writer
    // goes.
    m_worker.Join();
    m_writer.reset();
}

void DownloadFixture::StartDownload(bool silent) {
    auto params = std::make_unique<DownloadParams>();
    params->link = m_link.get();
    params->reporter = &m_reporter;
    params->writer = m_writer.get();
    params->recordsFolder = m_recordsFolder;
    params->readerTerm = "Reader";
    params->today = [this] { return m_today; };
    params->silent = silent;
    // Set before the start: the worker clears it at its end, and a quick one could otherwise
    // finish first and leave it true for good.
    m_link->WorkerRunning = true;
    m_worker.Start(std::move(params));
}

void DownloadFixture::WaitForDownloadEnd() {
    m_worker.Join();
    // Everything the worker posted is handled before the writer's quit.
    m_writer->Stop();
    // Ready again for a further download in the same test.
    m_writer->Start();
}

void DownloadFixture::Download(bool silent) {
    StartDownload(silent);
    WaitForDownloadEnd();
}

QStringList DownloadFixture::LogLines() const {
    std::lock_guard<std::mutex> lock(m_logMutex);
    return m_log;
}

QByteArray DownloadFixture::RecordsFileBytes(const QDate& month) const {
    return FileBytes(CRecordsFile::PathFor(m_env.programFolder(), month));
}

void DownloadFixture::ExpectAllFree() {
    EXPECT_EQ(m_link->PortBusy, 0);
    EXPECT_FALSE(m_link->WorkerRunning);
    EXPECT_FALSE(m_writer->HasUncommittedDownload());
    EXPECT_FALSE(m_link->Protocol.IsOpen());
    // The worker ran on another thread: a lock it still held could not be had here.
    std::thread probe([this] {
        // The locks are recursive, so a try on the thread that owns one would succeed and prove
        // nothing.
        EXPECT_TRUE(m_portLock.try_lock());
        m_portLock.unlock();
        EXPECT_TRUE(m_regStoreLock.try_lock());
        m_regStoreLock.unlock();
    });
    probe.join();
}
