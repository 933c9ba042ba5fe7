/*
 * Reads the holders of one register with their media straight from the database, as lines a test
 * can compare. The left join keeps holders without media, and a holder with two media gives two
 * lines.
 */
#include "support/import/ImportedHolders.h"

#include "support/db/TestDatabase.h"

QStringList ImportedHolders(TestDatabase& database, ImportTarget target) {
    const std::string sql =
        target == ImportTarget::Categories
            ? "select c.category_id, c.name, m.button_id, m.dt_from from tbl_category c "
              "left join tbl_category_ibutton m on m.category_id = c.category_id"
            : "select u.unit_id, u.unit_name, m.button_id, m.dt_from from tbl_unit u "
              "left join tbl_unit_ibutton m on m.unit_id = u.unit_id";
    QStringList rows;
    for (const auto& row : database.Query(sql))
        rows << QString::fromStdString(row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3]);
    // The query sets no order. This sorts as text, so "10|" comes before "2|".
    rows.sort();
    return rows;
}
