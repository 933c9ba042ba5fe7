/*
 * Reads a text file line by line, splits each line at its commas and hands three chosen fields to
 * a batch, committed once after the last line. The work runs inside RunBusy and leaves its result
 * in one message, shown afterwards. An early exit skips the commit.
 */
#include "import/CTextImport.h"

#include "common/TextConversion.h"
#include "core/CDocUi.h"
#include "import/CImportBatch.h"
#include "import/CImportLineReader.h"
#include "import/ImportMessage.h"
#include "import/ImportTexts.h"
#include "import/ValidFrom.h"
#include "platform/db/CDbException.h"
#include "platform/os/EndRequest.h"
#include "resources/Texts.h"

CTextImport::CTextImport(CDocUi& ui, DatabasePtr database)
    : m_ui(ui), m_database(std::move(database)) {}

void CTextImport::Run(ImportTarget target, const TextImportParams& params) {
    CImportLineReader reader;
    if (!reader.Open(params.filePath)) {
        m_ui.ShowMessage(reader.Error(), MessageIcon::Error);
        return;
    }
    // Starts as an error, so the failure paths fill in only the text.
    ImportMessage outcome{{}, MessageIcon::Error};
    m_ui.RunBusy([&] {
        try {
            // Built inside the try because ValidFrom raises CDbException for an invalid date or
            // time.
            CImportBatch batch(m_database, target, params.mediaType,
                               ValidFrom(params.validFromDate, params.validFromTime));
            batch.Start();
            int found = 0;
            QString line;
            while (!EndRequest::Requested() && reader.Next(line)) {
                ++found;
                const QStringList fields = line.split(u',');
                // value() gives an empty string for an index outside the list: with mediaIdField
                // 2, the line "7,Ann" passes an empty media ID.
                batch.Add(fields.value(params.idField), fields.value(params.nameField),
                          fields.value(params.mediaIdField));
            }
            // Released uncommitted, the batch rolls back.
            if (EndRequest::Requested())
                return;
            // The loop also ends when reading fails, so this must come before the commit.
            if (!reader.Error().isEmpty()) {
                outcome.text = reader.Error();
                return;
            }
            batch.Commit();
            outcome = {FormatString(ImportTexts::Totals, found, batch.Imported()),
                       MessageIcon::Information};
        } catch (const CDbException& error) {
            outcome.text = ToWide(error.what());
        }
    });
    if (!EndRequest::Requested())
        m_ui.ShowMessage(outcome.text, outcome.icon);
}
