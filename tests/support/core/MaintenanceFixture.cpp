/*
 * Sets up a temporary program folder with a database and a log in it and points AppFolder there.
 * The reading methods turn the log, the folder, tbl_reg and the recorded events into string lists
 * that a test can compare.
 */
#include "support/core/MaintenanceFixture.h"

#include "core/Globals.h"
#include "support/env/LogTexts.h"

#include <QDir>
#include <QFile>

MaintenanceFixture::MaintenanceFixture(TestDatabase::Content content) {
    AppFolder = env.programFolder();
    database = std::make_unique<TestDatabase>(content, env.programFolder().toStdString());
    log = std::make_unique<CLog>(env.programFolder());
    // chosen is read when the dialog is asked, not here, so a test may set it at any time before
    // that.
    ui.chooseFile = [this](const FileChoice& choice) {
        asked = choice;
        return chosen;
    };
}

MaintenanceFixture::~MaintenanceFixture() {
    // Both keep their files in env's folder, which is removed only when the members go, after this
    // body.
    log.reset();
    database.reset();
    AppFolder.clear();
}

QStringList MaintenanceFixture::LogTexts() const {
    return ::LogTexts(log->Path());
}

QStringList MaintenanceFixture::ProgramFiles() const {
    return QDir(env.programFolder()).entryList(QDir::Files, QDir::Name);
}

QStringList MaintenanceFixture::Registrations() {
    QStringList rows;
    for (const auto& row :
         database->Query("select reg_dt, button_id, term_id from tbl_reg order by 1, 2, 3"))
        rows << QString::fromStdString(row[0] + " " + row[1] + " " + row[2]);
    return rows;
}

QStringList MaintenanceFixture::Boxes() const {
    QStringList boxes;
    for (const QString& event : ui.Events())
        if (event.startsWith("error:") || event.startsWith("info:") || event.startsWith("box:"))
            boxes << event;
    return boxes;
}
