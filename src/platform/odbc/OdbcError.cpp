/*
 * Turns a failed ODBC call into a COdbcException that carries the messages stored on the handle.
 * CheckOdbc must follow the call directly, because the next call on the same handle replaces its
 * diagnostic records.
 */
#include "platform/odbc/OdbcError.h"

#include "platform/odbc/COdbcException.h"
#include "platform/odbc/OdbcText.h"

#include <QStringList>

#include <sqlext.h>

#include <vector>

QString OdbcDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle) {
    QStringList lines;
    // Records are numbered from 1; the first number that yields none ends the loop.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6];
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        std::vector<SQLWCHAR> message(SQL_MAX_MESSAGE_LENGTH + 1);
        SQLRETURN result = SQLGetDiagRecW(handleType, handle, record, state, &nativeError,
                                          message.data(), SQLSMALLINT(message.size()), &length);
        // The reported length leaves out the NUL, so a length equal to the buffer size already
        // means a cut message. It is then read again with room for the length plus one.
        if (result == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(message.size())) {
            message.resize(length + 1);
            result = SQLGetDiagRecW(handleType, handle, record, state, &nativeError, message.data(),
                                    SQLSMALLINT(message.size()), &length);
        }
        if (!SQL_SUCCEEDED(result))
            break;
        lines << FromSqlText(message.data(), length).trimmed();
    }
    lines.removeAll(QString());
    return lines.join('\n');
}

void CheckOdbc(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle) {
    if (SQL_SUCCEEDED(result))
        return;
    QString text = handle ? OdbcDiagnostics(handleType, handle) : QString();
    // With no record to show, the text names the return code, as in "ODBC call failed (-1)".
    if (text.isEmpty())
        text = result == SQL_INVALID_HANDLE ? "Invalid ODBC handle"
                                            : QString("ODBC call failed (%1)").arg(result);
    throw COdbcException(text.toStdString());
}
