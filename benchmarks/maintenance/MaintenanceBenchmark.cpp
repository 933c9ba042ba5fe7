// Times the records import of 100,000 lines, then backup and restore of the database holding
// them beside the engine's own gbak run on the same file, and the archive step alone.

#include "app/CDatabaseBackup.h"
#include "core/CDatabaseWorkers.h"
#include "core/CLog.h"
#include "core/Globals.h"
#include "import/CRecordsImport.h"
#include "platform/zip/CZipArchive.h"
#include "support/core/CRecordingDocUi.h"
#include "support/db/TestDatabase.h"
#include "support/env/Seconds.h"
#include "support/env/TestEnvironment.h"

#include <QFile>
#include <QProcess>

#include <cstdio>
#include <functional>

namespace {

// The steps build on each other: the generated file is imported into the test database, that
// database is backed up and restored through CDatabaseBackup, and gbak then works on the same
// database file. The zip step packs gbak's own backup, so gbak plus zip stands beside the
// program's single command. A recording UI answers the file choices and collects the error boxes,
// which Fail checks after the import and again after the restore.
constexpr int kLines = 100000;

// One distinct registration per line, one second apart.
QByteArray RecordsFile() {
    QByteArray text;
    // A line has 16 + 8 + 8 characters, a space, four digits and the line end: 39 bytes.
    text.reserve(kLines * 39);
    for (int i = 0; i < kLines; ++i) {
        const int day = 1 + i / 86400;
        // The tens of the day go into bits 4 and 5 and the ones into the low four bits, so day 2
        // gives hex 82 and day 12 would give 92.
        const int dayByte = (2 << 6) | ((day / 10) << 4) | (day % 10);
        text += QString::asprintf("0123456789ABCDEF%02d%02d%02d%02X6100A5C3 0001\r\n", i % 60,
                                  i / 60 % 60, i / 3600 % 24, dayByte)
                    .toLatin1();
    }
    return text;
}

bool Gbak(const QStringList& arguments) {
    QProcess gbak;
    gbak.start("gbak", QStringList{"-user", "SYSDBA"} + arguments);
    // -1 waits without a limit; the default would give up after 30 seconds.
    if (!gbak.waitForFinished(-1) || gbak.exitCode() != 0) {
        std::fprintf(stderr, "gbak failed: %s\n", gbak.readAllStandardError().constData());
        return false;
    }
    return true;
}

bool Fail(const CRecordingDocUi& ui) {
    const QStringList boxes = ui.Events("error:");
    if (boxes.isEmpty())
        return false;
    std::fprintf(stderr, "%s\n", qPrintable(boxes.join("\n")));
    return true;
}

} // namespace

int main() {
    TestEnvironment env;
    AppFolder = env.programFolder();
    TestDatabase database(TestDatabase::Content::Schema, env.programFolder().toStdString());
    CLog log(AppFolder);
    CRecordingDocUi ui;

    const QString records = env.root() + "/Brisel-2026-01.txt";
    {
        // The block closes the file, so everything is on disk before the import opens it.
        QFile file(records);
        file.open(QIODevice::WriteOnly);
        file.write(RecordsFile());
    }
    ui.chooseFile = [&](const FileChoice&) { return records; };
    const double import = Seconds([&] {
        // The fixed date keeps the run independent of the day it is made on.
        CRecordsImport(ui, log, database.Database(), [] { return QDate(2026, 1, 31); }).Run();
    });
    if (Fail(ui))
        return 1;
    std::printf("import: %d lines in %.2f s, %.0f lines/s (%s)\n", kLines, import, kLines / import,
                qPrintable(ui.Events("info:").value(0)));

    const QString archive = env.root() + "/saved.bkp";
    // Backup and Restore both get this path, so the restore reads the archive just written and
    // must come second.
    ui.chooseFile = [&](const FileChoice&) { return archive; };
    CDatabaseWorkers workers;
    CDatabaseBackup command(ui, log, database.Database(), env.programFolder(), workers);
    const double backup = Seconds([&] { command.Backup(); });
    const double restore = Seconds([&] { command.Restore(); });
    if (Fail(ui))
        return 1;

    database.Release();
    const QString gbakFile = env.root() + "/gbak.fbk";
    const QString gbakDb = env.root() + "/gbak.db";
    const QString db = QString::fromStdString(database.Path());
    const double gbakBackup = Seconds([&] { Gbak({"-b", db, gbakFile}); });
    const double gbakRestore = Seconds([&] {
        Gbak({"-c", "-page_size", "4096", gbakFile, gbakDb});
    });
    // Close is inside the timing because it finishes the archive. The password is the program's
    // default.
    const double zip = Seconds([&] {
        CZipArchive zipped;
        zipped.Open((env.root() + "/zip-only.bkp").toStdString(), CZipArchive::Mode::Create);
        zipped.SetPassword(CDatabaseBackup::DefaultPassword);
        zipped.AddNewFile(gbakFile.toStdString(), "backup.tmp");
        zipped.Close();
    });
    const double unzip = Seconds([&] {
        CZipArchive zipped;
        zipped.Open((env.root() + "/zip-only.bkp").toStdString(), CZipArchive::Mode::Open);
        zipped.SetPassword(CDatabaseBackup::DefaultPassword);
        zipped.ExtractFile(0, (env.root() + "/unzipped.fbk").toStdString());
    });

    std::printf("database: %lld bytes, engine backup %lld bytes, archive %lld bytes\n",
                QFile(db).size(), QFile(gbakFile).size(), QFile(archive).size());
    // With 3.0 s for the backup, 2.0 s for gbak and 0.8 s for zip, the ratio is 3.0 / 2.8 = 1.07.
    std::printf("backup:  ours %.2f s, gbak -b %.2f s + zip %.2f s = %.2f s, ratio %.2f\n", backup,
                gbakBackup, zip, gbakBackup + zip, backup / (gbakBackup + zip));
    std::printf("restore: ours %.2f s, gbak -c %.2f s + unzip %.2f s = %.2f s, ratio %.2f\n",
                restore, gbakRestore, unzip, gbakRestore + unzip, restore / (gbakRestore + unzip));
    return 0;
}
