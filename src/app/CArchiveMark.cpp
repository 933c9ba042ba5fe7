#include "app/CArchiveMark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString MarkPath(const QString& appFolder) {
    return appFolder + QStringLiteral("backup.archive");
}

} // namespace

CArchiveMark::CArchiveMark(const QString& appFolder, const QString& archive)
    : m_path(MarkPath(appFolder)) {
    QFile mark(m_path);
    // Without the mark the backup still works; only a kill's leftover would stay.
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mark.write(QFile::encodeName(QFileInfo(archive).absoluteFilePath()));
}

CArchiveMark::~CArchiveMark() {
    QFile::remove(m_path);
}

void CArchiveMark::RemoveLeftovers(const QString& appFolder) {
    QFile mark(MarkPath(appFolder));
    if (!mark.open(QIODevice::ReadOnly))
        return;
    const QFileInfo archive(QFile::decodeName(mark.readAll()));
    const QDateTime marked = QFileInfo(mark).lastModified();
    mark.close();
    // libzip's temporary file: the archive's name and six characters of its own, made after
    // the mark; nothing older is touched.
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(archive.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = archive.absoluteDir();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(file.fileName()).hasMatch() && file.lastModified() >= marked)
            QFile::remove(file.absoluteFilePath());
    }
    mark.remove();
}
