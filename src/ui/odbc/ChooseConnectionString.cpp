/*
 * Prompts through a locator of its own and writes the result back only when the user confirmed the
 * dialog.
 */
#include "ui/odbc/ChooseConnectionString.h"

#include "ui/odbc/CDataSourceLocator.h"

bool ChooseConnectionString(QWidget* owner, QString& connectionString) {
    CDataSourceLocator locator(owner);
    const bool chosen =
        connectionString.isEmpty() ? locator.PromptNew() : locator.PromptEdit(connectionString);
    if (chosen)
        connectionString = locator.GetConnectionString();
    return chosen;
}
