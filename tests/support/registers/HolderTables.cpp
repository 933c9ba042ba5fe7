/*
 * Builds the SQL that fills and reads back either register's tables, with the column names and
 * insert statements taken from the HolderKind. The kind is recognised by its address, so callers
 * pass the global register objects themselves; a copy would not be recognised.
 */
#include "support/registers/HolderTables.h"

namespace {

std::string Table(const HolderKind& kind) {
    return &kind == &CategoryRegister ? "tbl_category" : "tbl_unit";
}

} // namespace

std::string RegisterName(const HolderKind& kind) {
    return &kind == &UnitRegister ? "Units" : "Categories";
}

// GoogleTest finds this overload by argument-dependent lookup. The pointer is dereferenced, so it
// must not be null.
void PrintTo(const HolderKind* kind, std::ostream* out) {
    *out << RegisterName(*kind);
}

TestDatabase::Rows StoredHolders(TestDatabase& db, const HolderKind& kind) {
    return db.Query(std::string("select ") + kind.idColumn + ", " + kind.nameColumn + " from " +
                    Table(kind) + " order by 1");
}

TestDatabase::Rows StoredMedia(TestDatabase& db, const HolderKind& kind) {
    return db.Query(std::string("select ") + kind.idColumn + ", button_id, dt_from from " +
                    Table(kind) + "_ibutton order by 1, 2, 3");
}

void AddTwoHolders(TestDatabase& db, const HolderKind& kind) {
    db.Execute(kind.addHolder, {"1", "Ana"});
    db.Execute(kind.addHolder, {"2", "Ben"});
    db.Execute(kind.addMedium, {"1", "0900001234567802", "2026-01-01 08:00:00"});
}

// The assignment to a two-character variable is what fails: "Ana" has three. Rows already stored
// stay until they are next updated, so AddTwoHolders has to run first.
void RefuseLongerNames(TestDatabase& db, const HolderKind& kind) {
    db.Execute("create trigger refuse_longer_names for " + Table(kind) +
               " before insert or update as declare short_name varchar(2) character set utf8; "
               "begin short_name = new." +
               kind.nameColumn + "; end");
}

const TestDatabase::Rows kTwoHolders{{"1", "Ana"}, {"2", "Ben"}};
const TestDatabase::Rows kTwoHoldersMedia{{"1", "0900001234567802", "2026-01-01 08:00:00"}};
