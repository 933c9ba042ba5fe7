#include "app/CDatabaseBackup.h"

#include "app/ActivateIndexes.h"
#include "app/CArchiveMark.h"
#include "app/CPrivateFile.h"
#include "common/TextConversion.h"
#include "core/CDatabaseWorkers.h"
#include "core/CDocUi.h"
#include "core/CDocWaitCursor.h"
#include "core/CLog.h"
#include "core/CoreTexts.h"
#include "core/DatabaseVersion.h"
#include "core/Profile.h"
#include "platform/db/CService.h"
#include "platform/os/EndRequest.h"
#include "platform/zip/CZipArchive.h"
#include "resources/Texts.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

const char* const CDatabaseBackup::DefaultPassword = "3C71E0D5-B2A9-4e16-8D4B-7A25C9F0E6B1";

namespace {

const char* const kEntryName = "backup.tmp";
const char* const kInvalidFile = "Invalid file";
constexpr int kPageSize = 4096;

// A failure whose text is ready for the user.
struct Refusal {
    QString text;
};

// The process is to end: the command stops where it is and says nothing.
struct Ended {};

void CheckEnd() {
    if (EndRequest::Requested())
        throw Ended{};
}

// The archive's key: its characters as single bytes.
std::string ArchivePassword() {
    return GetProfileString("Settings", "BackupPassword", CDatabaseBackup::DefaultPassword)
        .toLatin1()
        .toStdString();
}

QStringList BackupFilters() {
    return {QStringLiteral("Brisel backup (*.bkp *.BKP)")};
}

void RunBackup(const CDatabase& database, const std::string& backupFile) {
    CService service(database.Password());
    service.Connect();
    service.StartBackup(database.Path(), backupFile);
    service.Wait(&EndRequest::Requested);
    service.Disconnect();
}

// The indexes are built afterwards, where an end of the process can stop them.
void RunRestore(const std::string& backupFile, const std::string& target,
                const std::string& password) {
    CService service(password);
    service.Connect();
    service.StartRestore(backupFile, target, kPageSize, false, false);
    service.Wait(&EndRequest::Requested);
    service.Disconnect();
    CheckEnd();
    ActivateIndexes(target, password);
}

void WriteArchive(const QString& path, const std::string& backupFile, const QString& appFolder) {
    const CArchiveMark mark(appFolder, path);
    CZipArchive archive;
    archive.Open(ToAnsiString(path), CZipArchive::Mode::Create);
    archive.SetPassword(ArchivePassword());
    archive.SetStopCheck(&EndRequest::Requested);
    archive.AddNewFile(backupFile, kEntryName);
    archive.Close();
}

// Any failure means the file is no archive of ours, or not one for this password.
bool ExtractBackup(const QString& path, const std::string& backupFile) {
    try {
        CZipArchive archive;
        archive.Open(ToAnsiString(path), CZipArchive::Mode::Open);
        const int index = archive.FindFile(kEntryName, false);
        if (index < 0)
            return false;
        archive.SetPassword(ArchivePassword());
        archive.SetStopCheck(&EndRequest::Requested);
        archive.ExtractFile(index, backupFile);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The file's path through no link, also for a file that does not exist yet.
QString Resolved(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QString() : folder + "/" + info.fileName();
}

bool IsSameFile(const QString& path, const std::string& other) {
    const QString resolved = Resolved(path);
    return !resolved.isEmpty() && resolved == Resolved(ToWide(other));
}

// The restored file must be a database this program can work with.
void CheckVersion(const std::string& path, const std::string& password) {
    const DatabasePtr restored = CDatabase::Make(path, password);
    restored->Connect();
    const DatabaseVersion version = DatabaseVersion::Read(restored);
    restored->Disconnect();
    if (!version.IsSupported())
        throw Refusal{FormatString(CoreTexts::BackupWrongVersion, version.major, version.minor)};
}

// One rename, so the database file is either the old one or the whole new one; the new one
// keeps the mode the administrator gave the old.
void ReplaceFile(const std::string& replacement, const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0)
        ::chmod(replacement.c_str(), old.st_mode & 07777);
    if (::rename(replacement.c_str(), target.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), target);
}

} // namespace

CDatabaseBackup::CDatabaseBackup(CDocUi& ui, CLog& log, DatabasePtr database, QString appFolder,
                                 CDatabaseWorkers& workers, Clock clock)
    : m_ui(ui), m_log(log), m_database(std::move(database)), m_appFolder(std::move(appFolder)),
      m_workers(workers),
      m_clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }) {}

FileChoice CDatabaseBackup::BackupChoice(const QDateTime& now) {
    FileChoice choice;
    choice.kind = FileChoice::Kind::Save;
    choice.filters = BackupFilters();
    choice.defaultSuffix = QStringLiteral("bkp");
    choice.initialName = "Brisel-" + now.toString(QStringLiteral("yyyyMMddHHmmss")) + ".bkp";
    return choice;
}

FileChoice CDatabaseBackup::RestoreChoice() {
    FileChoice choice;
    choice.kind = FileChoice::Kind::Open;
    choice.filters = BackupFilters();
    choice.defaultSuffix = QStringLiteral("bkp");
    return choice;
}

std::string CDatabaseBackup::IntermediatePath() const {
    return ToAnsiString(m_appFolder + kEntryName);
}

void CDatabaseBackup::RemoveLeftovers(const QString& appFolder, const std::string& databasePath) {
    for (const std::string& path : {ToAnsiString(appFolder + kEntryName), databasePath + ".new"}) {
        try {
            CPrivateFile(path).RemoveStale();
        } catch (const std::system_error&) {
            // The next backup or restore says why.
        }
    }
    CArchiveMark::RemoveLeftovers(appFolder);
}

bool CDatabaseBackup::Attempt(const std::function<void()>& step) {
    QString failure;
    try {
        step();
        return true;
    } catch (const Ended&) {
        return false;
    } catch (const Refusal& refusal) {
        failure = refusal.text;
    } catch (const std::exception& error) {
        // The engine's, the archive's or the system's own text.
        failure = ToWide(error.what());
    }
    // A step that an end of the process broke off has nobody to tell.
    if (!EndRequest::Requested())
        m_ui.ShowMessage(failure, MessageIcon::Error);
    return false;
}

void CDatabaseBackup::Reconnect() {
    Attempt([this] { m_database->Connect(); });
}

void CDatabaseBackup::Backup() {
    const CDatabaseWorkers::Exclusive exclusive(m_workers);
    if (!exclusive.Held()) {
        m_ui.ShowMessage(LoadString(CoreTexts::DatabaseInUse), MessageIcon::Error);
        return;
    }
    const QString archive = m_ui.ChooseFile(BackupChoice(m_clock()));
    if (archive.isEmpty())
        return;
    // Written over the database or its backup file, the archive would destroy what it holds.
    if (IsSameFile(archive, m_database->Path()) || IsSameFile(archive, IntermediatePath())) {
        m_ui.ShowMessage(kInvalidFile, MessageIcon::Error);
        return;
    }
    const CDocWaitCursor wait(m_ui);
    bool done = false;
    {
        // The engine's backup is the whole database unencrypted: owner-only, and gone at once.
        const CPrivateFile backupFile(IntermediatePath());
        done = Attempt([&] {
            backupFile.Create();
            CheckEnd();
            m_database->Disconnect();
            RunBackup(*m_database, backupFile.Path());
            CheckEnd();
            WriteArchive(archive, backupFile.Path(), m_appFolder);
        });
    }
    if (done)
        m_log.Write("BACKUP " + archive);
    Reconnect();
}

void CDatabaseBackup::Restore() {
    const CDatabaseWorkers::Exclusive exclusive(m_workers);
    if (!exclusive.Held()) {
        m_ui.ShowMessage(LoadString(CoreTexts::DatabaseInUse), MessageIcon::Error);
        return;
    }
    const QString archive = m_ui.ChooseFile(RestoreChoice());
    if (archive.isEmpty())
        return;
    const std::string restoredPath = m_database->Path() + ".new";
    // Both work files are cleared before the archive is read.
    if (IsSameFile(archive, IntermediatePath()) || IsSameFile(archive, restoredPath)) {
        m_ui.ShowMessage(kInvalidFile, MessageIcon::Error);
        return;
    }
    const CDocWaitCursor wait(m_ui);
    const CPrivateFile backupFile(IntermediatePath());
    const CPrivateFile restored(restoredPath);
    // A file left by an earlier run must never be taken for this archive's content.
    if (!Attempt([&] {
            backupFile.RemoveStale();
            restored.RemoveStale();
        }))
        return;
    if (!ExtractBackup(archive, backupFile.Path())) {
        if (!EndRequest::Requested())
            m_ui.ShowMessage(kInvalidFile, MessageIcon::Error);
        return;
    }
    // The connection stays until the restored copy has proved itself.
    const bool done = Attempt([&] {
        CheckEnd();
        RunRestore(backupFile.Path(), restored.Path(), m_database->Password());
        CheckVersion(restored.Path(), m_database->Password());
        CheckEnd();
        m_database->Disconnect();
        ReplaceFile(restored.Path(), m_database->Path());
    });
    if (done)
        m_log.Write("RESTORE " + archive);
    Reconnect();
}
