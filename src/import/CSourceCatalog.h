#pragma once

#include "platform/odbc/COdbcConnection.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the database import wizard lists of a source: whether it opens, its tables and views
// (without the source's own system tables) and the columns of one of them. A failure gives
// nothing back and leaves the driver's text in ErrorText(). The source is closed again when
// the catalog goes.
class CSourceCatalog {
public:
    // False when the source does not open.
    bool Open(const QString& connectionString);
    // Nothing when the source can't be read, also when it is not open.
    std::optional<QStringList> TablesAndViews();
    // A table that is gone has no columns.
    std::optional<QStringList> Columns(const QString& table);

    const QString& ErrorText() const { return m_error; }

private:
    template <typename Read> std::optional<QStringList> Listed(Read read);

    COdbcConnection m_source;
    QString m_error;
};
