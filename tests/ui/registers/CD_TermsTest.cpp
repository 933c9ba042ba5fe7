/*
 * Checks a dialog for six terms, a singular and a plural each for reader, unit and category. One
 * test compares what the dialog returns right after opening with the terms it was given; the other
 * types into its edits and reads the values back through the getters.
 */
#include "ui/registers/CD_Terms.h"
#include "support/gui/TestApplication.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Singulars come first, then plurals, in the order reader, category, unit. The edits in the dialog
// stand in another order.
const Terms TermsInUse{"Reader", "Category", "Unit", "Readers", "Categories", "Units"};

class CD_TermsTest : public ::testing::Test {
protected:
    TestApplication m_qt;
    CD_Terms m_dialog{TermsInUse};
};

} // namespace

TEST_F(CD_TermsTest, OpensWithTheTermsInUseAndTheCallersDescription) {
    m_dialog.SetDescription("\nThe definitions of basic terms used in the program.");
    EXPECT_EQ(m_dialog.windowTitle(), "Terms");
    EXPECT_EQ(m_dialog.Reader(), "Reader");
    EXPECT_EQ(m_dialog.Readers(), "Readers");
    EXPECT_EQ(m_dialog.Unit(), "Unit");
    EXPECT_EQ(m_dialog.Units(), "Units");
    EXPECT_EQ(m_dialog.Category(), "Category");
    EXPECT_EQ(m_dialog.Categories(), "Categories");
    bool described = false;
    // The label is found by its text alone, so its place in the dialog does not matter.
    for (const QLabel* label : m_dialog.findChildren<QLabel*>())
        described |= label->text() == "\nThe definitions of basic terms used in the program.";
    EXPECT_TRUE(described);
}

TEST_F(CD_TermsTest, EditsRefuseCharactersBeyondTheirLimit) {
    // Pairs an edit's position with the getter that must return its text, so a swapped pair fails
    // too.
    struct Case {
        int edit; // in the order reader, unit, category; singular before plural
        QString (CD_Terms::*term)() const;
        int limit;
    };
    const Case cases[] = {
        {0, &CD_Terms::Reader, 18}, {1, &CD_Terms::Readers, 21},  {2, &CD_Terms::Unit, 18},
        {3, &CD_Terms::Units, 21},  {4, &CD_Terms::Category, 18}, {5, &CD_Terms::Categories, 21},
    };
    const QList<QLineEdit*> edits = m_dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        edits[c.edit]->clear();
        // Types one character more than fits: for Reader 19 are sent and 18 must remain.
        QTest::keyClicks(edits[c.edit], QString(c.limit + 1, u'w'));
        EXPECT_EQ((m_dialog.*c.term)(), QString(c.limit, u'w'));
    }
    for (QLineEdit* edit : edits)
        edit->clear();
    EXPECT_TRUE(m_dialog.Reader().isEmpty());
    EXPECT_TRUE(m_dialog.Categories().isEmpty());
}
