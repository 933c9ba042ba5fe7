/*
 * Puts rows one at a time through a stored procedure inside a single transaction. The constructor
 * touches no database; Start makes the transaction and the statement that Add and Commit use, so
 * it has to come first.
 */
#include "import/CImportBatch.h"

#include "common/TextConversion.h"
#include "import/ImportMediaId.h"
#include "platform/db/CDbException.h"

CImportBatch::CImportBatch(DatabasePtr database, ImportTarget target, MediaType mediaType,
                           const CTimestamp& validFrom)
    : m_database(std::move(database)), m_target(target), m_mediaType(mediaType),
      m_validFrom(validFrom) {}

void CImportBatch::Start() {
    m_transaction = CTransaction::Make(m_database);
    m_transaction->Start();
    m_statement = CStatement::Make(m_transaction);
    m_statement->Prepare(ImportCall(m_target));
}

bool CImportBatch::Add(const QString& id, const QString& name, const QString& mediaField) {
    const std::optional<QString> mediaId = ImportMediaId(mediaField, m_mediaType);
    if (!mediaId)
        return false;
    // A failed call leaves only its own row out.
    try {
        m_statement->Set(1, ToUtf8(id));
        m_statement->Set(2, ToUtf8(name));
        m_statement->Set(3, ToUtf8(*mediaId));
        m_statement->Set(4, m_validFrom);
        m_statement->Execute();
        // Starting at -1 keeps a result that was not filled in from passing for success: the row
        // counts only when Get returns false and the value is 0.
        std::int32_t result = -1;
        if (m_statement->Get("result", result) || result != 0)
            return false;
    } catch (const CDbException&) {
        return false;
    }
    ++m_imported;
    return true;
}

void CImportBatch::Commit() {
    m_transaction->Commit();
}
