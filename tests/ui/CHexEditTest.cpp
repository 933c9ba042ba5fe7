/*
 * Checks the entry field for media IDs and the rule applied to what it holds. The field filters
 * typed, pasted and inserted text down to at most 16 capital hexadecimal digits. CompleteMediaID
 * then judges length and checksum, and either completes the ID or refuses it.
 */
#include "ui/CHexEdit.h"
#include "ui/CompleteMediaID.h"

#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/TestApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CHexEditTest : public ::testing::Test {
protected:
    // Declared before the field because a widget needs an existing QApplication; destruction in
    // reverse order takes the field down first.
    TestApplication app;
    CHexEdit edit;
};

} // namespace

TEST_F(CHexEditTest, TakesHexadecimalDigitsOnlyAndShowsCapitals) {
    QTest::keyClicks(&edit, "1a g-2 F.");
    EXPECT_EQ(edit.text(), "1A2F");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1A2");
    edit.setText("ab");
    EXPECT_EQ(edit.text(), "AB");
    // Nor does another character replace a selection.
    edit.selectAll();
    QTest::keyClicks(&edit, "g -");
    EXPECT_EQ(edit.text(), "AB");
    EXPECT_EQ(edit.selectedText(), "AB");
}

TEST_F(CHexEditTest, PastedTextIsFilteredAlikeBeforeItsLengthCounts) {
    // Spaces, signs and line ends are dropped first and only then are the digits counted. 17
    // digits are refused whole, not cut to 16.
    struct Case {
        const char* clipboard;
        const char* text;
    } cases[] = {
        {"4e 00 00 12 34 56 78 01\n", "4E00001234567801"}, // 23 characters, 16 digits
        {"12-34:56.78", "12345678"},
        {"xyz", ""},
        {"4E000012345678011", ""}, // one digit too many: nothing pasted
    };
    for (const Case& c : cases) {
        edit.clear();
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), c.text) << c.clipboard;
    }
    // Dropped or inserted by the program, the text takes the same way.
    edit.clear();
    edit.insert("0000 1234");
    EXPECT_EQ(edit.text(), "00001234");
}

TEST_F(CHexEditTest, TheSixteenthDigitIsTheLast) {
    QTest::keyClicks(&edit, "4E00001234567801");
    edit.setCursorPosition(3);
    // A full field takes no digit in the middle either: nothing is pushed out or overwritten.
    QTest::keyClicks(&edit, "F");
    EXPECT_EQ(edit.text(), "4E00001234567801");
}

TEST_F(CHexEditTest, TheEntryRuleCompletesOrRefusesWhatTheFieldHolds) {
    // Here eight digits are completed with 4E0000 in front and 01 behind. Sixteen are taken if
    // their checksum fits, which 4F in place of 4E breaks. An empty field is refused with neither
    // a box nor a selection.
    struct Case {
        const char* typed;
        bool accepted;
        const char* mediaId; // accepted: what is stored
        bool selected;       // refused for its length: the whole field selected
        const char* box;     // refused for its checksum
    } cases[] = {
        {"12345678", true, "4E00001234567801", false, ""},
        {"4e00001234567801", true, "4E00001234567801", false, ""},
        {"4F00001234567801", false, "", false, "CRC Error"},
        {"1234567", false, "", true, ""},
        {"123456789", false, "", true, ""},
        {"", false, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageBoxRecorder boxes;
        edit.setText(QString::fromLatin1(c.typed));
        // Clears the selection so that one found after the call was made by it.
        edit.deselect();
        QString mediaId = edit.text();
        EXPECT_EQ(CompleteMediaID(edit, mediaId), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(mediaId, c.mediaId);
        }
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed).toUpper()); // as typed
        EXPECT_EQ(edit.hasSelectedText(), c.selected);
        if (*c.box) {
            ASSERT_EQ(boxes.messages.size(), 1u);
            EXPECT_EQ(boxes.messages[0].text, c.box);
            EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
        } else {
            EXPECT_TRUE(boxes.messages.empty());
        }
    }
}
