/*
 * Checks the validator that limits a line edit by characters, a UTF-16 surrogate pair counting as
 * one, and that cuts text over the limit instead of refusing it.
 */
#include "ui/CCharacterLimit.h"

#include "support/gui/TestApplication.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString Wide = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

} // namespace

TEST(CCharacterLimit, CutsWhatGoesOverFromWhatWasInsertedAndCountsCharacters) {
    TestApplication app;
    // The limit is 5, so WXYZ pasted between a and b has room for three: Z is lost and b stays.
    // abcd plus one wide letter is 6 UTF-16 units but 5 characters, and fits.
    const struct {
        const char* what;
        QString start;
        int cursor;
        QString inserted;
        QString expected;
    } cases[] = {
        {"a long paste", "", 0, "abcdefgh", "abcde"},
        {"a paste between", "ab", 1, "WXYZ", "aWXYb"},
        {"a letter into a full field", "abcde", 5, "f", "abcde"},
        {"letters beyond U+FFFF", "", 0, Wide.repeated(7), Wide.repeated(5)},
        {"no half of such a letter", "abcd", 4, Wide + Wide, "abcd" + Wide},
        {"a paste that fits", "ab", 2, Wide + "c", "ab" + Wide + "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit edit;
        edit.setValidator(new CCharacterLimit(5, &edit));
        edit.setText(c.start);
        edit.setCursorPosition(c.cursor);
        edit.insert(c.inserted);
        EXPECT_EQ(edit.text(), c.expected);
        EXPECT_LE(CCharacterLimit::Characters(edit.text()), 5);
    }
}

TEST(CCharacterLimit, ATextSetAsAWholeLosesItsEnd) {
    TestApplication app;
    QLineEdit edit;
    edit.setValidator(new CCharacterLimit(4, &edit));
    // Six characters in nine UTF-16 units: the limit of 4 leaves the three wide ones and x.
    edit.setText(Wide.repeated(3) + "xyz");
    EXPECT_EQ(edit.text(), Wide.repeated(3) + "x");
    EXPECT_EQ(CCharacterLimit::Characters(Wide.repeated(3) + "x"), 4);
}
