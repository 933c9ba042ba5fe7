/*
 * Exercises the dialog in which a report's dates, filters, grouping and title are chosen. One
 * database serves the whole suite and is refilled before each test, while the settings instance is
 * released after each. Tests find controls by number, change them, and then read the result from
 * Choice() or from a second dialog, which shows what was remembered. The range, the "All" boxes
 * and the grouping pass from one dialog to the next through Settings, and only after OK.
 */
#include "ui/reports/CD_Report.h"

#include "core/Settings.h"
#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/TestApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

const Terms TermsInUse{"Guard post", "Guard", "Checkpoint", "Guard posts", "Guards", "Checkpoints"};

class CD_ReportTest : public ::testing::Test {
protected:
    // The database is made once for all tests of the suite, so a test must not rely on rows left
    // by another; Fill() resets them.
    static void SetUpTestSuite() { s_database = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_database.reset(); }

    void SetUp() override { Fill(); }
    // The settings instance would otherwise outlive the test. It is released while the test
    // environment still exists, and the next test builds a new one.
    void TearDown() override { Settings::ReleaseInstance(); }

    // Two readers, two categories and one unit, none of them in the order of their names.
    static void Fill() {
        // Cleaning first lets a test call Fill() again halfway, as the one that empties tables
        // does.
        s_database->Clean();
        s_database->Execute("execute procedure sp_add_term( ?, ? )", {"00B2", "Yard"});
        s_database->Execute("execute procedure sp_add_term( ?, ? )", {"00A1", "Gate"});
        s_database->Execute("execute procedure sp_add_category( ?, ? )", {"C2", "Ben"});
        s_database->Execute("execute procedure sp_add_category( ?, ? )", {"C1", "Ana"});
        s_database->Execute("execute procedure SP_ADD_UNIT( ?, ? )", {"U1", "North"});
    }

    std::unique_ptr<CD_Report> Dialog(const QString& title = "Last title") {
        return std::make_unique<CD_Report>(s_database->Database(), TermsInUse, title,
                                           Settings::Instance());
    }
    // A control's object name is its number in decimal, so 1022 is looked up as "1022". A missing
    // control records a failure but still returns null, which the callers here dereference.
    template <class Widget> static Widget* Control(const CD_Report& dialog, unsigned id) {
        auto* widget = dialog.findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    static QCheckBox* Box(const CD_Report& dialog, unsigned id) {
        return Control<QCheckBox>(dialog, id);
    }
    static QComboBox* Combo(const CD_Report& dialog, unsigned id) {
        return Control<QComboBox>(dialog, id);
    }
    static QDateEdit* Picker(const CD_Report& dialog, unsigned id) {
        return Control<QDateEdit>(dialog, id);
    }
    static QRadioButton* Radio(const CD_Report& dialog, unsigned id) {
        return Control<QRadioButton>(dialog, id);
    }

    static std::unique_ptr<TestDatabase> s_database;
    TestApplication m_qt;
    TestEnvironment m_env;
};

std::unique_ptr<TestDatabase> CD_ReportTest::s_database;

TEST_F(CD_ReportTest, FirstUseShowsThisMonthUngroupedWithEveryFilterOnItsFirstItem) {
    const auto dialog = Dialog();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(dialog->windowTitle(), "Create report");
    EXPECT_EQ(Picker(*dialog, 1022)->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(Picker(*dialog, 1023)->date(), today);
    // These boxes are, in order, "All" for the dates, the category, the unit and the reader, and
    // last the switch for grouping.
    for (unsigned id : {1024u, 1026u, 1028u, 1047u, 1030u})
        EXPECT_FALSE(Box(*dialog, id)->isChecked()) << id;
    // The fourth grouping is preselected even though grouping is off and its buttons are disabled.
    EXPECT_TRUE(Radio(*dialog, 1034)->isChecked());
    for (unsigned id : {1031u, 1032u, 1033u, 1034u})
        EXPECT_FALSE(Radio(*dialog, id)->isEnabled()) << id;
    // The lists by name, each on its first item.
    EXPECT_EQ(Combo(*dialog, 1025)->currentText(), "Ana");
    // "Ben" was stored before "Ana" and "Yard" before "Gate", so these first items prove sorting
    // by name rather than by order of entry.
    EXPECT_EQ(Combo(*dialog, 1025)->count(), 2);
    EXPECT_EQ(Combo(*dialog, 1027)->currentText(), "North");
    EXPECT_EQ(Combo(*dialog, 1048)->currentText(), "Gate");
    EXPECT_EQ(Control<QLineEdit>(*dialog, 1093)->text(), "Last title");

    const ReportChoice choice = dialog->Choice();
    // The choice carries ids, not the names shown: "Ana" is C1 and "Gate" is 00A1.
    EXPECT_EQ(choice.categoryId, "C1");
    EXPECT_EQ(choice.unitId, "U1");
    EXPECT_EQ(choice.readerId, "00A1");
    EXPECT_EQ(choice.title, "Last title");
}

TEST_F(CD_ReportTest, CaptionsAreTheTerms) {
    const auto dialog = Dialog();
    EXPECT_EQ(Control<QGroupBox>(*dialog, 1083)->title(), "Guard");
    EXPECT_EQ(Control<QGroupBox>(*dialog, 1084)->title(), "Checkpoint");
    EXPECT_EQ(Control<QGroupBox>(*dialog, 1085)->title(), "Guard post");
    EXPECT_EQ(Radio(*dialog, 1031)->text(), "Guards");
    EXPECT_EQ(Radio(*dialog, 1032)->text(), "Checkpoints");
    EXPECT_EQ(Radio(*dialog, 1033)->text(), "Guard posts");
    // This caption is put together from a fixed part and the plural category term in lower case,
    // so "Guards" becomes "guards".
    EXPECT_EQ(Radio(*dialog, 1034)->text(), "Time and guards");
}

TEST_F(CD_ReportTest, OkRemembersTheRangeTheAllBoxesAndTheGrouping) {
    {
        const auto dialog = Dialog();
        Picker(*dialog, 1022)->setDate(QDate(2024, 3, 5));
        Picker(*dialog, 1023)->setDate(QDate(2024, 4, 10));
        Box(*dialog, 1026)->click();
        Box(*dialog, 1047)->click();
        Box(*dialog, 1030)->click();
        Radio(*dialog, 1033)->click();
        // Index 1 is "Yard", since the list is sorted by name, which gives the id 00B2 below. The
        // reader's "All" box is on by now, yet the choice still carries the selected id.
        Combo(*dialog, 1048)->setCurrentIndex(1);
        Control<QLineEdit>(*dialog, 1093)->setText("Night tour");
        PressButton(*dialog, QDialogButtonBox::AcceptRole);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        const ReportChoice choice = dialog->Choice();
        EXPECT_TRUE(choice.grouping);
        EXPECT_EQ(choice.groupBy, ReportChoice::ByReaders);
        EXPECT_EQ(choice.readerId, "00B2");
        EXPECT_EQ(choice.title, "Night tour");
    }
    Settings::ReleaseInstance(); // written to the file and read from it again
    // The title is passed in by the caller here, so this dialog tests only what the settings carry
    // over.
    const auto next = Dialog("Night tour");
    EXPECT_EQ(Picker(*next, 1022)->date(), QDate(2024, 3, 5));
    EXPECT_EQ(Picker(*next, 1023)->date(), QDate(2024, 4, 10));
    EXPECT_TRUE(Box(*next, 1026)->isChecked());
    EXPECT_FALSE(Box(*next, 1028)->isChecked());
    EXPECT_TRUE(Box(*next, 1047)->isChecked());
    EXPECT_TRUE(Box(*next, 1030)->isChecked());
    EXPECT_TRUE(Radio(*next, 1033)->isChecked());
    EXPECT_TRUE(Radio(*next, 1033)->isEnabled());
    EXPECT_EQ(Combo(*next, 1048)->currentIndex(), 0) << "the selections are not kept";
}

TEST_F(CD_ReportTest, CancelKeepsNothing) {
    {
        const auto dialog = Dialog();
        Picker(*dialog, 1022)->setDate(QDate(2024, 3, 5));
        Box(*dialog, 1024)->click();
        PressButton(*dialog, QDialogButtonBox::RejectRole);
    }
    const auto next = Dialog();
    // Without a stored range the dialog starts on the first day of the current month, so the date
    // picked before Cancel must not come back.
    EXPECT_NE(Picker(*next, 1022)->date(), QDate(2024, 3, 5));
    EXPECT_FALSE(Box(*next, 1024)->isChecked());
}

TEST_F(CD_ReportTest, AStoredDayThatDoesNotExistGivesToday) {
    Settings& settings = Settings::Instance();
    // April has 30 days, so 31.4.2024 is no valid date and only the start falls back to today. The
    // valid end, 30.4.2024, is kept.
    settings.SetInt("FromDay", 31);
    settings.SetInt("FromMonth", 4);
    settings.SetInt("FromYear", 2024);
    settings.SetInt("ToDay", 30);
    settings.SetInt("ToMonth", 4);
    settings.SetInt("ToYear", 2024);
    const auto dialog = Dialog();
    EXPECT_EQ(Picker(*dialog, 1022)->date(), QDate::currentDate());
    EXPECT_EQ(Picker(*dialog, 1023)->date(), QDate(2024, 4, 30));
}

TEST_F(CD_ReportTest, AllBoxesSwitchTheirChoicesOff) {
    const auto dialog = Dialog();
    Picker(*dialog, 1022)->setDate(QDate(2024, 3, 5));
    // One box governs both dates. Switching it on and off again must leave the picked date as it
    // was.
    Box(*dialog, 1024)->click();
    EXPECT_FALSE(Picker(*dialog, 1022)->isEnabled());
    EXPECT_FALSE(Picker(*dialog, 1023)->isEnabled());
    Box(*dialog, 1024)->click();
    EXPECT_TRUE(Picker(*dialog, 1022)->isEnabled());
    EXPECT_EQ(Picker(*dialog, 1022)->date(), QDate(2024, 3, 5));

    // Each pair is an "All" box and the list it disables. The order of the numbers is not regular:
    // 1047 belongs to 1048, but 1026 to 1025.
    for (const auto& [box, combo] : {std::pair{1026u, 1025u}, {1028u, 1027u}, {1047u, 1048u}}) {
        Box(*dialog, box)->click();
        EXPECT_FALSE(Combo(*dialog, combo)->isEnabled()) << box;
        Box(*dialog, box)->click();
        EXPECT_TRUE(Combo(*dialog, combo)->isEnabled()) << box;
    }
    // Grouping works the other way round: checking this box enables its choices.
    Box(*dialog, 1030)->click();
    for (unsigned id : {1031u, 1032u, 1033u, 1034u})
        EXPECT_TRUE(Radio(*dialog, id)->isEnabled()) << id;
}

// A filter in use needs an item; its "All" box lets the dialog close without one.
TEST_F(CD_ReportTest, OkWaitsForAnItemOfEveryFilterInUse) {
    for (const auto& [table, allBox] :
         {std::pair{"tbl_category", 1026u}, {"tbl_unit", 1028u}, {"tbl_term", 1047u}}) {
        SCOPED_TRACE(table);
        // Refilling in each pass restores the table emptied in the previous one, so exactly one
        // filter lacks items at a time.
        Fill();
        s_database->Execute(std::string("delete from ") + table);
        const auto dialog = Dialog();
        dialog->show();
        PressButton(*dialog, QDialogButtonBox::AcceptRole);
        EXPECT_TRUE(dialog->isVisible());
        // Rejected is also the result a QDialog has before it is closed, so together with the
        // visible window this means that OK did nothing.
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        Box(*dialog, allBox)->click();
        PressButton(*dialog, QDialogButtonBox::AcceptRole);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
    }
}

} // namespace
