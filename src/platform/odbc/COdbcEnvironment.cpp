/*
 * Makes the ODBC environment handle that the process shares and lists drivers and data sources
 * through it. Shared() hands out one counted object, whose constructor either leaves a handle set
 * to ODBC 3 or throws. Both lists run the same loop in ReadList and differ only in the driver
 * manager function they pass to it.
 */
#include "platform/odbc/COdbcEnvironment.h"

#include "platform/odbc/COdbcException.h"
#include "platform/odbc/OdbcError.h"
#include "platform/odbc/OdbcText.h"

#include <sqlext.h>

#include <mutex>

namespace {

// SQLDriversW and SQLDataSourcesW: one entry per call, a name and a second text.
using ListCall = SQLRETURN (*)(SQLHENV, SQLUSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*,
                               SQLWCHAR*, SQLSMALLINT, SQLSMALLINT*);

std::vector<std::pair<QString, QString>> ReadList(SQLHENV environment, ListCall call) {
    std::vector<std::pair<QString, QString>> entries;
    SQLWCHAR name[512];
    SQLWCHAR second[2048];
    // The environment handle keeps the position in the list, so SQL_FETCH_FIRST is needed to start
    // at the top again on a later call.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT secondLength = 0;
        const SQLRETURN result =
            call(environment, direction, name, SQLSMALLINT(std::size(name)), &nameLength, second,
                 SQLSMALLINT(std::size(second)), &secondLength);
        if (result == SQL_NO_DATA)
            return entries;
        CheckOdbc(result, SQL_HANDLE_ENV, environment);
        entries.emplace_back(FromSqlBuffer(name, nameLength), FromSqlBuffer(second, secondLength));
    }
}

} // namespace

std::shared_ptr<COdbcEnvironment> COdbcEnvironment::Shared() {
    static std::mutex mutex;
    // A weak pointer does not keep the environment alive: once the last holder lets go, lock()
    // gives null and the next call makes a new one.
    static std::weak_ptr<COdbcEnvironment> shared;
    // Held over the test and the creation, so that two threads cannot each make an environment.
    std::lock_guard lock(mutex);
    std::shared_ptr<COdbcEnvironment> environment = shared.lock();
    if (!environment) {
        // If the constructor throws, `shared` is unchanged and the next call tries again.
        environment.reset(new COdbcEnvironment);
        shared = environment;
    }
    return environment;
}

COdbcEnvironment::COdbcEnvironment() {
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_handle)))
        throw COdbcException("The ODBC driver manager cannot make an environment");
    const SQLRETURN result = SQLSetEnvAttr(m_handle, SQL_ATTR_ODBC_VERSION,
                                           reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(result)) {
        // The diagnostics belong to the handle, so they are read before it is freed. The
        // destructor does not run after a throwing constructor, hence the free here.
        const QString text = OdbcDiagnostics(SQL_HANDLE_ENV, m_handle);
        SQLFreeHandle(SQL_HANDLE_ENV, m_handle);
        throw COdbcException(text.toStdString());
    }
}

COdbcEnvironment::~COdbcEnvironment() {
    SQLFreeHandle(SQL_HANDLE_ENV, m_handle);
}

QStringList COdbcEnvironment::Drivers() const {
    QStringList drivers;
    for (const auto& [name, attributes] : ReadList(m_handle, SQLDriversW))
        drivers << name;
    return drivers;
}

std::vector<OdbcDataSource> COdbcEnvironment::DataSources() const {
    std::vector<OdbcDataSource> sources;
    for (const auto& [name, driver] : ReadList(m_handle, SQLDataSourcesW))
        sources.push_back({name, driver});
    return sources;
}
