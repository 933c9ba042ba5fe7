/*
 * Turns the exceptions of an ODBC connection into a false or empty return and a stored text. Each
 * call clears that text first, so it speaks of the latest call only.
 */
#include "import/CSourceCatalog.h"

#include "platform/odbc/COdbcException.h"

bool CSourceCatalog::Open(const QString& connectionString) {
    m_error.clear();
    try {
        // The former source is given up before the new one is tried, so one catalog can serve
        // several in turn.
        m_source.Close();
        m_source.Open(connectionString);
        return true;
    } catch (const COdbcException& error) {
        m_error = QString::fromUtf8(error.what());
        return false;
    }
}

std::optional<QStringList> CSourceCatalog::TablesAndViews() {
    return Listed([this] { return m_source.TablesAndViews(); });
}

std::optional<QStringList> CSourceCatalog::Columns(const QString& table) {
    return Listed([this, &table] { return m_source.Columns(table); });
}

template <typename Read> std::optional<QStringList> CSourceCatalog::Listed(Read read) {
    m_error.clear();
    try {
        return read();
    } catch (const COdbcException& error) {
        m_error = QString::fromUtf8(error.what());
        return std::nullopt;
    }
}
