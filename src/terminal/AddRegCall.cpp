/*
 * Fills parameters 1 to 3, the IDs as UTF-8, and leaves the fourth, the totaliser, to the caller
 * that has one.
 */
#include "terminal/AddRegCall.h"

#include "common/TextConversion.h"

void BindRegistration(CStatement& statement, const RegRecord& record, const QString& terminalId) {
    statement.Set(1, CTimestamp(record.year, record.month, record.day, record.hour, record.minute,
                                record.second));
    statement.Set(2, ToUtf8(record.mediaId));
    statement.Set(3, ToUtf8(terminalId));
}
