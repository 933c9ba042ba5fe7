/*
 * Installs the Qt translation lying beside a language library and takes it out again, with
 * m_installed telling whether there is one to take out.
 */
#include "core/CToolkitTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CToolkitTexts::~CToolkitTexts() {
    Remove();
}

QString CToolkitTexts::FileFor(const QString& libraryPath) {
    const QFileInfo library(libraryPath);
    // Only the last suffix is dropped: "a.b.so" leads to "a.b.qm".
    return library.dir().filePath(library.completeBaseName() + QStringLiteral(".qm"));
}

bool CToolkitTexts::Use(const QString& libraryPath) {
    // The same translator object is loaded again below, so it must not stay installed meanwhile.
    Remove();
    const QString file = FileFor(libraryPath);
    if (!QFileInfo::exists(file) || !m_translator.load(file))
        return false;
    m_installed = QCoreApplication::installTranslator(&m_translator);
    return m_installed;
}

void CToolkitTexts::Remove() {
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
}
