#pragma once

#include "support/core/CRecordingReporter.h"
#include "support/db/StoredRegs.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/reader/CFakeReader.h"
#include "terminal/CDownloadWorker.h"
#include "terminal/CTH_RegThread.h"
#include "terminal/CTerminalLink.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <mutex>

// A download against the fake reader and a fresh database, with everything the worker and
// the writer are given by the document: locks, log, reporter, the shared connection.
class DownloadFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Runs one download to its end, including the writer's commit.
    void Download(bool silent = false);
    void StartDownload(bool silent = false);
    void WaitForDownloadEnd();

    QStringList LogLines() const;
    std::vector<StoredReg> StoredRegs() const { return ::StoredRegs(s_database->Database()); }
    QByteArray RecordsFileBytes(const QDate& month) const;
    // The link's flags and both locks are free again.
    void ExpectAllFree();

    static std::unique_ptr<TestDatabase> s_database;

    TestEnvironment m_env;
    CFakeReader m_reader;
    std::recursive_mutex m_portLock;
    std::recursive_mutex m_regStoreLock;
    CRecordingReporter m_reporter;
    std::unique_ptr<CTerminalLink> m_link;
    std::unique_ptr<CTH_RegThread> m_writer;
    CDownloadWorker m_worker;
    QDate m_today{2026, 12, 18};
    QString m_recordsFolder = m_env.programFolder();

private:
    mutable std::mutex m_logMutex;
    QStringList m_log;
};
