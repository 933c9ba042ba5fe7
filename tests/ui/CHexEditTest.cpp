/*
 * Drives one hexadecimal entry field by keys, clipboard, drop and direct calls, and checks that it
 * ends up with capital digits only, sixteen at most. The table-driven tests reuse the fixture's
 * one field from case to case, so each case first clears or sets it. The last test passes the
 * field to CompleteMediaID and checks the resulting ID, the selection and the message box.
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

#include <cstring>

namespace {

class CHexEditTest : public ::testing::Test {
protected:
    // Declared before the field, since a widget can only be made once the application object
    // exists and must be gone before it.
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
    struct Case {
        const char* clipboard;
        const char* text;
    } cases[] = {
        {"4e 00 00 12 34 56 78 01\n", "4E00001234567801"}, // 23 characters, 16 digits
        {"12-34:56.78", "12345678"},
        {"xyz", ""},
    };
    // Cutting the first case to sixteen characters before filtering would leave "4e 00 00 12 34
    // 5", only eleven digits.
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

// What is already there stays, on both sides of the cursor: "ABCD" leaves room for twelve digits,
// so a paste at position 2 puts 0123456789AB between AB and CD. A full field takes nothing.
TEST_F(CHexEditTest, WhatGoesOverSixteenDigitsIsCutFromWhatCameIn) {
    const struct {
        const char* what;
        const char* start;
        int cursor;
        const char* clipboard;
        const char* text;
    } cases[] = {
        {"eighteen digits", "", 0, "4E00001234567801AB", "4E00001234567801"},
        {"with blanks", "", 0, "4e 00 00 12 34 56 78 01 ab", "4E00001234567801"},
        {"into digits", "ABCD", 2, "0123456789abcdef", "AB0123456789ABCD"},
        {"at the end", "ABCD", 4, "0123456789abcdef", "ABCD0123456789AB"},
        {"over a full field", "4E00001234567801", 16, "99", "4E00001234567801"},
    };
    // Dragged in from elsewhere and dropped behind the text.
    const auto drop = [this](const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint end(edit.width() - 1, edit.height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        QDropEvent event(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &event);
        // A failed ASSERT leaves only this lambda; the caller's text comparison still runs.
        ASSERT_TRUE(event.isAccepted());
    };
    edit.resize(400, edit.sizeHint().height());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        edit.setText(QString::fromLatin1(c.start));
        // Must follow setText, which moves the cursor to the end.
        edit.setCursorPosition(c.cursor);
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), c.text) << "pasted";
        // The drop lands behind the text, so it can only repeat cases whose cursor is at the end;
        // "into digits" (2 of 4) is pasted only.
        if (c.cursor == static_cast<int>(std::strlen(c.start))) {
            edit.setText(QString::fromLatin1(c.start));
            drop(QString::fromLatin1(c.clipboard)); // at the end of the text
            EXPECT_EQ(edit.text(), c.text) << "dropped";
        }
    }
    edit.setText("0123456789abcdef01");
    EXPECT_EQ(edit.text(), "0123456789ABCDEF") << "set";
    EXPECT_EQ(edit.cursorPosition(), 16);
}

TEST_F(CHexEditTest, TheSixteenthDigitIsTheLast) {
    QTest::keyClicks(&edit, "4E00001234567801");
    edit.setCursorPosition(3);
    // Typed in the middle of a full field, the digit must neither push out the last one nor
    // overwrite its neighbour.
    QTest::keyClicks(&edit, "F");
    EXPECT_EQ(edit.text(), "4E00001234567801");
}

// Eight digits are completed, here with 4E0000 in front and 01 behind; sixteen are checked as they
// stand. Other lengths are refused without a box, and an empty field without a selection either.
TEST_F(CHexEditTest, TheEntryRuleCompletesOrRefusesWhatTheFieldHolds) {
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
        // Starts without a selection, so that one found afterwards comes from the call.
        edit.deselect();
        QString mediaId = edit.text();
        EXPECT_EQ(CompleteMediaID(edit, mediaId), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(mediaId, c.mediaId);
        }
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed).toUpper()); // as typed
        EXPECT_EQ(edit.hasSelectedText(), c.selected);
        if (*c.box) {
            // Stops the test on a wrong count, as messages[0] must exist for the checks below.
            ASSERT_EQ(boxes.messages.size(), 1u);
            EXPECT_EQ(boxes.messages[0].text, c.box);
            EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
        } else {
            EXPECT_TRUE(boxes.messages.empty());
        }
    }
}
