/*
 * Sets up a private folder and composes the path and connection string of a database in it.
 * QTemporaryDir removes the folder with the object, so connections should be closed before that.
 */
#include "support/odbc/SqliteTestSource.h"

#include "platform/odbc/CConnectionString.h"
#include "support/odbc/TestDrivers.h"

#include <stdexcept>

SqliteTestSource::SqliteTestSource(const QString& fileName) {
    if (!m_folder.isValid())
        throw std::runtime_error("cannot create a temporary directory for the source");
    m_path = m_folder.filePath(fileName);
}

QString SqliteTestSource::ConnectionString() const {
    CConnectionString text;
    text.Set("DRIVER", SqliteDriverFile());
    text.Set("DATABASE", m_path);
    return text.Text();
}
