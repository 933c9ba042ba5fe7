/*
 * Checks how texts are found by string, dialog, menu and popup key, how a language table is laid
 * over the built-in English ones, and how printf-style formats are filled in. The language table
 * is state shared by the whole program, so the fixture removes it after each test.
 */
#include "resources/Texts.h"
#include "resources/TextEntries.h"

#include "TextKeys.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using namespace TextEntries;

class TextsTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so no later test meets a language table left behind by
    // this one.
    void TearDown() override { SetLanguageTexts(nullptr); }
};

TEST_F(TextsTest, BuiltInTextsAreFoundUnderEveryKindOfKey) {
    EXPECT_EQ(LoadString(32779), "Error");
    EXPECT_EQ(LoadString(172), "Database error:\n\n%s");
    EXPECT_EQ(DialogText(172, 0), "New Password");
    EXPECT_EQ(DialogText(173, BRISEL_LABEL(1041)), "&Old Password");
    EXPECT_EQ(MenuText(128, 32776), "&Status...\tCtrl+S");
    EXPECT_EQ(PopupText(128, BRISEL_POPUP_KEY(2, 7)), "Miscellaneous");
    EXPECT_EQ(PopupText(160, BRISEL_TOP_POPUP_KEY(0)), "&Terminal");
}

TEST_F(TextsTest, UnknownIdsGiveEmptyTexts) {
    EXPECT_TRUE(LoadString(1).isEmpty());
    EXPECT_TRUE(DialogText(172, 4711).isEmpty());
    // The same number in another kind of key is another text.
    EXPECT_TRUE(MenuText(32779, 0).isEmpty());
}

TEST_F(TextsTest, LanguageTextsComeFirstAndTheRestFallsBackToEnglish) {
    // The first of the two entries for 32779 must win. Ids 32806 and 174/0 are absent on purpose,
    // to show the fallback to English, and End() closes the table.
    const BriselText table[] = {
        S(32779, "Greška"),
        M(128, 32864, "Jezik..."),
        S(32779, "a second entry for the same id is ignored"),
        End(),
    };
    SetLanguageTexts(table);
    EXPECT_EQ(LoadString(32779), QString::fromUtf8("Greška"));
    EXPECT_EQ(MenuText(128, 32864), "Jezik...");
    EXPECT_EQ(LoadString(32806), "Write error");
    EXPECT_EQ(DialogText(174, 0), "Password");

    // Null takes the language table away, and the same ids give English again.
    SetLanguageTexts(nullptr);
    EXPECT_EQ(LoadString(32779), "Error");
    EXPECT_EQ(MenuText(128, 32864), "Language...");
}

struct FormatCase {
    const char* format;
    std::initializer_list<TextArg> args;
    const char* expected;
};

TEST_F(TextsTest, FormatsPrintfStyleTexts) {
    // A width is a minimum, so -1 under "%02X" shows all eight digits of its 32 bits. A precision
    // cuts a text, "efgh" to "ef", and rounds a number, 12.3456 to 12.35. "%*d" uses up two
    // arguments, 4 as the width and 7 as the value.
    const FormatCase cases[] = {
        {"%d records imported.", {42}, "42 records imported."},
        {"The current database version is %d.%d.", {2, 4}, "The current database version is 2.4."},
        {"START PORT:%03d PASSWORD:%s", {1, "YES"}, "START PORT:001 PASSWORD:YES"},
        {"COM %02d", {7}, "COM 07"},
        {"%02X", {0x5a}, "5A"},
        {"%02X", {-1}, "FFFFFFFF"},
        {"%05d", {123}, "00123"},
        {"%d (0x%s)", {8193, "2001"}, "8193 (0x2001)"},
        {"Name:\t%s %s", {" ", "Hall A"}, "Name:\t  Hall A"},
        {"%s is busy or not connected.",
         {QString::fromUtf8("Čitač")},
         "Čitač is busy or not connected."},
        {"[%-6s|%6s|%.2s]", {"ab", "cd", "efgh"}, "[ab    |    cd|ef]"},
        {"%ld / %lu / %lld", {5L, 6UL, 7LL}, "5 / 6 / 7"},
        {"%.2f%%", {12.3456}, "12.35%"},
        {"%c%c", {'O', 'K'}, "OK"},
        {"%*d", {4, 7}, "   7"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatText(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.expected))
            << c.format;
    }
}

TEST_F(TextsTest, FormatSurvivesTextsThatDoNotMatchTheirArguments) {
    // Translated texts may name more, fewer or other conversions than the caller passes.
    EXPECT_EQ(FormatText("%s and %s", {"one"}), "one and ");
    // The argument's own type decides: a text under %d is written as it is, and a number under %s
    // as its digits.
    EXPECT_EQ(FormatText("%d", {"text"}), "text");
    EXPECT_EQ(FormatText("%s", {17}), "17");
    // The surplus arguments 2 and 3 are ignored.
    EXPECT_EQ(FormatText("%d items", {1, 2, 3}), "1 items");
    // An unknown conversion and a lone percent sign at the end are copied unchanged.
    EXPECT_EQ(FormatText("%y and 100%", {}), "%y and 100%");
}

TEST_F(TextsTest, FormatStringUsesTheTextOfItsId) {
    // The id selects the format first, here "%d records imported.", and the arguments are then
    // filled into it.
    EXPECT_EQ(FormatString(32839, 3), "3 records imported.");
    EXPECT_EQ(FormatString(152, QStringLiteral("Units")), "Manage Units");
}

TEST_F(TextsTest, BuiltInTableHasOneEntryPerKey) {
    KeysOf(BuiltInTexts()); // fails on a key given twice
}

} // namespace
