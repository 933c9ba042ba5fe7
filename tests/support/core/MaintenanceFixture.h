#pragma once

#include "core/CLog.h"
#include "support/core/CRecordingDocUi.h"
#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"
#include "support/env/TestEnvironment.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>

// A program folder holding its own brisel.db, a log there and a recording main window. The
// file dialog answers with `chosen` and keeps what it was asked.
class MaintenanceFixture {
public:
    explicit MaintenanceFixture(TestDatabase::Content content = TestDatabase::Content::Schema);
    ~MaintenanceFixture();

    // The log's texts without their stamps.
    QStringList LogTexts() const;
    // The program folder's file names, sorted.
    QStringList ProgramFiles() const;

    // Every registration as "time media terminal", sorted.
    QStringList Registrations();

    // The message boxes shown, as the recorder writes them ("error:...", "info:...").
    QStringList Boxes() const;

    TestEnvironment env;
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<CLog> log;
    CRecordingDocUi ui;
    QString chosen;
    std::optional<FileChoice> asked;
};
