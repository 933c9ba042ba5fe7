#pragma once

#include "import/ImportTarget.h"
#include "import/MediaType.h"
#include "platform/db/CStatement.h"

#include <QString>

// The database side of one import run: one transaction, the target's call prepared once, one
// call per row with the run's valid-from time. A row whose media ID the rule refuses, or whose
// call fails, is skipped; what the calls before and after it did stays.
class CImportBatch {
public:
    CImportBatch(DatabasePtr database, ImportTarget target, MediaType mediaType,
                 const CTimestamp& validFrom);

    // Start and Commit raise CDbException; released before its commit, the batch rolls back.
    void Start();
    // True when the row was imported: its call succeeded with the result 0.
    bool Add(const QString& id, const QString& name, const QString& mediaField);
    void Commit();

    int Imported() const { return m_imported; }

private:
    const DatabasePtr m_database;
    const ImportTarget m_target;
    const MediaType m_mediaType;
    const CTimestamp m_validFrom;
    TransactionPtr m_transaction;
    StatementPtr m_statement;
    int m_imported = 0;
};
