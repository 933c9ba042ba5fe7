/*
 * Ties the ColumnLength constants to the database schema, so that a change on one side alone makes
 * a test fail. The first test looks up the declared length of each column and procedure parameter
 * in the system tables. The second stores texts of exactly those lengths in multi-byte letters and
 * reads them back, which shows that the limits count characters and not bytes.
 */
#include "registers/ColumnLengths.h"

#include "registers/CHolderRegister.h"
#include "registers/CReaderRegister.h"
#include "support/db/TestDatabase.h"

#include <QString>

#include <gtest/gtest.h>

#include <span>
#include <string>

using Rows = TestDatabase::Rows;

namespace {

// The length of a column, or of a parameter of a procedure, in characters, as the database
// holds it.
struct DeclaredText {
    const char* owner; // table or procedure
    const char* name;
    int length;
};

// The names are in capitals because the engine keeps unquoted identifiers that way in its system
// tables, and the queries compare them exactly.
const DeclaredText kColumns[] = {
    {"TBL_TERM", "TERM_ID", ColumnLength::ReaderId},
    {"TBL_TERM", "TERM_NAME", ColumnLength::ReaderName},
    {"TBL_CATEGORY", "CATEGORY_ID", ColumnLength::HolderId},
    {"TBL_CATEGORY", "NAME", ColumnLength::HolderName},
    {"TBL_CATEGORY_IBUTTON", "CATEGORY_ID", ColumnLength::HolderId},
    {"TBL_CATEGORY_IBUTTON", "BUTTON_ID", ColumnLength::MediaId},
    {"TBL_UNIT", "UNIT_ID", ColumnLength::HolderId},
    {"TBL_UNIT", "UNIT_NAME", ColumnLength::HolderName},
    {"TBL_UNIT_IBUTTON", "UNIT_ID", ColumnLength::HolderId},
    {"TBL_UNIT_IBUTTON", "BUTTON_ID", ColumnLength::MediaId},
    {"TBL_ZR_ACT", "BUTTON_ID", ColumnLength::MediaId},
    {"TBL_ZR_ACT", "NAME", ColumnLength::ActionName},
};

// Parameters are declared apart from the columns, so one could be shorter and refuse a text its
// column would hold.
const DeclaredText kParameters[] = {
    {"SP_ADD_TERM", "A_TERM_ID", ColumnLength::ReaderId},
    {"SP_ADD_TERM", "A_TERM_NAME", ColumnLength::ReaderName},
    {"SP_ADD_CATEGORY", "A_CATEGORY_ID", ColumnLength::HolderId},
    {"SP_ADD_CATEGORY", "A_NAME", ColumnLength::HolderName},
    {"SP_ADD_UNIT", "A_UNIT_ID", ColumnLength::HolderId},
    {"SP_ADD_UNIT", "A_UNIT_NAME", ColumnLength::HolderName},
    {"SP_ADD_CATEGORY_MEDIAID", "A_CATEGORY_ID", ColumnLength::HolderId},
    {"SP_ADD_CATEGORY_MEDIAID", "A_BUTTON_ID", ColumnLength::MediaId},
    {"SP_ADD_UNIT_MEDIAID", "A_UNIT_ID", ColumnLength::HolderId},
    {"SP_ADD_UNIT_MEDIAID", "A_BUTTON_ID", ColumnLength::MediaId},
    {"SP_ADD_ZR_ACT", "A_BUTTON_ID", ColumnLength::MediaId},
    {"SP_ADD_ZR_ACT", "A_NAME", ColumnLength::ActionName},
};

// The declared length of each text, by a query of the system tables.
void ExpectLengths(TestDatabase& db, const char* query, std::span<const DeclaredText> texts) {
    for (const DeclaredText& text : texts) {
        SCOPED_TRACE(std::string(text.owner) + "." + text.name);
        // Exactly one row is expected, so a misspelt or dropped name gives an empty result and
        // fails instead of passing unnoticed.
        EXPECT_EQ(db.Query(query, {text.owner, text.name}), (Rows{{std::to_string(text.length)}}));
    }
}

} // namespace

TEST(ColumnLengths, AreThoseOfTheDatabasesColumnsAndProcedureParameters) {
    TestDatabase db;
    // A column's type is not in rdb$relation_fields itself; rdb$field_source leads to the
    // rdb$fields row that has it. The length is taken there in characters, not bytes.
    ExpectLengths(db,
                  "select f.rdb$character_length from rdb$relation_fields r "
                  "join rdb$fields f on f.rdb$field_name = r.rdb$field_source "
                  "where r.rdb$relation_name = ? and r.rdb$field_name = ?",
                  kColumns);
    // Parameters refer to rdb$fields in the same way.
    ExpectLengths(db,
                  "select f.rdb$character_length from rdb$procedure_parameters p "
                  "join rdb$fields f on f.rdb$field_name = p.rdb$field_source "
                  "where p.rdb$procedure_name = ? and p.rdb$parameter_name = ?",
                  kParameters);
}

// The lengths count characters, whatever their UTF-8 bytes: letters of two bytes and of four
// fill the columns as well as plain ones.
TEST(ColumnLengths, FullLengthTextsInAnyLettersAreStored) {
    TestDatabase db;
    const DatabasePtr connection = CDatabase::Make(db.Path());
    connection->Connect();
    // One character here, but two UTF-16 units in a QString. Repeating the string therefore gives
    // the right number of characters, while its size() is twice that.
    const QString wide = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, four bytes
    // The constructor repeats a single UTF-16 unit, which suits this letter of two UTF-8 bytes but
    // could not hold the four-byte one.
    const Holder holder{QString(ColumnLength::HolderId, u'\u017E'),
                        wide.repeated(ColumnLength::HolderName)};
    const Reader reader{wide.repeated(ColumnLength::ReaderName),
                        QString(ColumnLength::ReaderId, u'\u0107')};
    {
        CHolderRegister categories(CategoryRegister, connection, [](const QString&) {});
        categories.Add(holder);
        categories.Commit();
        CReaderRegister readers(connection);
        ASSERT_TRUE(readers.Add(reader));
        readers.Commit();
    }
    // New registers read the texts back after the writing ones are gone, and comparing whole
    // values would reveal a text that was cut.
    CHolderRegister categories(CategoryRegister, connection, [](const QString&) {});
    EXPECT_EQ(categories.ReadHolders(), std::vector<Holder>{holder});
    CReaderRegister readers(connection);
    EXPECT_EQ(readers.ReadReaders(), std::vector<Reader>{reader});
}
