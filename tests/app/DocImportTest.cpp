/*
 * Drives the document's two text import commands through a scripted wizard and checks what is
 * proposed, what is kept and which register is filled. `imports.user` stands for the user and
 * returns true for Finish or false for Cancel, while `imports.wizards` records the target, term
 * and parameters of each wizard shown. The values SetUp puts into the Last... variables feed the
 * first proposal; a finished wizard replaces them before the file is opened, so even a failed
 * import changes the next proposal.
 */
#include "support/core/DocFixture.h"
#include "support/core/MaintenanceFixture.h"
#include "support/import/ImportFiles.h"

#include "core/Globals.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

namespace {

// The two pairs share neither date nor time, so the expectations can tell a proposal from a
// choice.
const CDateTimeValue RememberedDate(46000.5);
const CDateTimeValue RememberedTime(0.25);
const CDateTimeValue ChosenDate(46100.0);
const CDateTimeValue ChosenTime(0.75);

class DocImportTest : public ::testing::Test, protected MaintenanceFixture, protected DocFixture {
protected:
    void SetUp() override {
        // These terms differ from the command names, so a wizard that shows "Halls" for units must
        // have taken the word from here.
        theTerms.categories = "Employees";
        theTerms.units = "Halls";
        LastImportFile = env.root() + "/last.csv";
        LastFileImportDate = RememberedDate;
        LastFileImportTime = RememberedTime;
        MakeDocument(ui, database->Database(), env.programFolder());
    }

    void TearDown() override { DropDocument(); }

    // The user picks the file and the fields ID, name, media ID and ends with Finish.
    void FinishWith(const QString& path) {
        imports.user = [path](TextImportParams& params) {
            params.filePath = path;
            // Fields count from zero: in "U1,Hall A,12345678" field 0 is U1, field 1 is Hall A and
            // field 2 is the media ID.
            params.idField = 0;
            params.nameField = 1;
            params.mediaIdField = 2;
            params.validFromDate = ChosenDate;
            params.validFromTime = ChosenTime;
            return true;
        };
    }
};

TEST_F(DocImportTest, TheWizardStartsFromTheRememberedChoicesAndCancelKeepsThem) {
    document->OnImportCategoriesFromText();
    ASSERT_EQ(imports.wizards.size(), 1u);
    const CRecordingImportUi::Wizard& shown = imports.wizards[0];
    EXPECT_EQ(shown.target, ImportTarget::Categories);
    EXPECT_EQ(shown.pluralTerm, "Employees");
    EXPECT_EQ(shown.params.filePath, env.root() + "/last.csv");
    EXPECT_EQ(shown.params.validFromDate, RememberedDate);
    EXPECT_EQ(shown.params.validFromTime, RememberedTime);

    EXPECT_EQ(Settings::Instance().GetString("ImportFile", "none"), "none");
    EXPECT_EQ(LastImportFile, env.root() + "/last.csv");
    EXPECT_EQ(LastFileImportDate, RememberedDate);
    EXPECT_EQ(LastFileImportTime, RememberedTime);
    EXPECT_EQ(ui.Events(), QStringList());
}

TEST_F(DocImportTest, FinishKeepsTheChoicesBeforeTheFileIsReadSoAFailedImportProposesThem) {
    // No such file is created, so the import fails on reading it, after the wizard has finished.
    const QString missing = env.root() + "/missing.csv";
    FinishWith(missing);
    document->OnImportUnitsFromText();
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetString("ImportFile", QString()), missing);
    EXPECT_EQ(settings.GetDateTime("LastFileDate", CDateTimeValue()), ChosenDate);
    EXPECT_EQ(settings.GetDateTime("LastFileTime", CDateTimeValue()), ChosenTime);
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    // Only the start of the message is compared, the path and a line break, since the reason after
    // it comes from elsewhere.
    EXPECT_TRUE(boxes[0].startsWith("error:" + missing + "\n")) << boxes[0].toStdString();

    imports.user = [](TextImportParams&) { return false; };
    document->OnImportUnitsFromText();
    ASSERT_EQ(imports.wizards.size(), 2u);
    EXPECT_EQ(imports.wizards[1].params.filePath, missing);
    EXPECT_EQ(imports.wizards[1].params.validFromDate, ChosenDate);
    EXPECT_EQ(imports.wizards[1].params.validFromTime, ChosenTime);
}

TEST_F(DocImportTest, EachCommandFillsItsOwnRegister) {
    const QString path = env.root() + "/holders.csv";
    // The file has no header line, so its one line is one holder and the total is 1.
    WriteImportFile(path, TextFileEncoding::Utf8, "U1,Hall A,12345678\r\n");
    FinishWith(path);
    document->OnImportUnitsFromText();
    EXPECT_EQ(imports.wizards.back().target, ImportTarget::Units);
    EXPECT_EQ(imports.wizards.back().pluralTerm, "Halls");
    EXPECT_EQ(database->Query("select unit_id, unit_name from tbl_unit"),
              (TestDatabase::Rows{{"U1", "Hall A"}}));

    // The same path gets new content while the scripted user stays in place. A total of 1 in the
    // second box shows that the units line is gone from the file.
    WriteImportFile(path, TextFileEncoding::Utf8, "C1,Ann,87654321\r\n");
    document->OnImportCategoriesFromText();
    EXPECT_EQ(imports.wizards.back().target, ImportTarget::Categories);
    EXPECT_EQ(database->Query("select category_id, name from tbl_category"),
              (TestDatabase::Rows{{"C1", "Ann"}}));
    EXPECT_EQ(Boxes(), (QStringList{"info:Total found: 1\nImported: 1",
                                    "info:Total found: 1\nImported: 1"}));
}

} // namespace
