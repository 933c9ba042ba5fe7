/*
 * Checks how CScriptEditor sets up the Scintilla control, mostly by asking the control itself
 * through its message interface. The tests cover SQL colouring, fixed settings, the line-number
 * margin that widens with the line count, and folding by mouse. The expected values are therefore
 * plain numbers in Scintilla's own terms.
 */
#include "script/ui/CScriptEditor.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/TestApplication.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using BriselScript::CScriptEditor;
using Sci = QsciScintillaBase;

namespace {

class ScriptEditorTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The editors are local to the
    // tests, so they go before the application does.
    TestEnvironment env;
    TestApplication app;
};

long Send(const CScriptEditor& editor, unsigned int message, unsigned long wParam = 0) {
    return editor.SendScintilla(message, wParam);
}

TEST_F(ScriptEditorTest, ColoursSqlWithTheStatementKeywords) {
    CScriptEditor editor;
    ASSERT_EQ(Send(editor, Sci::SCI_GETLEXER), 55);
    const QByteArray text = "Select name As n from t -- note\n"
                            "/* block */ 'it''s' 125 selected ENDX end-exec";
    editor.SetText(text);
    // Styles the whole text at once, -1 meaning its end. Scintilla otherwise styles on demand, and
    // this editor is never shown.
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);

    // 9 statement keyword, 6 other word.
    struct Case {
        const char* word;
        int style;
    };
    const Case cases[] = {
        {"Select", 9}, {"As", 9},  {"from", 9},     {"-- note", 2}, {"/* block */", 1},
        {"'it", 4},    {"125", 3}, {"selected", 6}, {"ENDX", 6},    {"end-exec", 9},
    };
    for (const Case& c : cases) {
        // The style is read at the first byte of the first match; "As" is found at 12, because
        // this search minds case. The colouring does not, as "Select" is a keyword, but it takes
        // whole words, so "selected" and "ENDX" are not.
        const auto at = static_cast<unsigned long>(text.indexOf(c.word));
        EXPECT_EQ(Send(editor, Sci::SCI_GETSTYLEAT, at), c.style) << c.word;
    }

    // Colours as the editor holds them: red in the low byte.
    const std::pair<unsigned long, long> colours[] = {
        {9, 0xFF0000}, {1, 0x808080}, {2, 0x808080}, {4, 0x008000}, {3, 0x0000FF}};
    for (const auto& [style, colour] : colours) {
        EXPECT_EQ(Send(editor, Sci::SCI_STYLEGETFORE, style), colour) << style;
    }
}

TEST_F(ScriptEditorTest, MarginsEdgeAndIndentation) {
    CScriptEditor editor;
    struct Case {
        unsigned int message;
        unsigned long wParam;
        long expected;
    };
    // For margin, style and marker messages wParam is the index asked about; elsewhere it is
    // unused. The folder mask has its top bit set, so the cast makes it the negative number that
    // the control returns as a signed value.
    const Case cases[] = {
        {Sci::SCI_GETMARGINWIDTHN, 0, 32},
        {Sci::SCI_GETMARGINWIDTHN, 1, 0},
        {Sci::SCI_GETMARGINWIDTHN, 2, 16},
        {Sci::SCI_GETMARGINTYPEN, 0, Sci::SC_MARGIN_NUMBER},
        {Sci::SCI_GETMARGINTYPEN, 2, Sci::SC_MARGIN_SYMBOL},
        {Sci::SCI_GETMARGINSENSITIVEN, 2, 1},
        {Sci::SCI_GETMARGINMASKN, 2, static_cast<int>(Sci::SC_MASK_FOLDERS)},
        {Sci::SCI_GETEDGEMODE, 0, Sci::EDGE_LINE},
        {Sci::SCI_GETEDGECOLUMN, 0, 80},
        {Sci::SCI_GETUSETABS, 0, 1},
        {Sci::SCI_GETTABWIDTH, 0, 4},
        {Sci::SCI_GETINDENT, 0, 4},
        {Sci::SCI_GETSCROLLWIDTH, 0, 1280},
        {Sci::SCI_STYLEGETSIZE, Sci::STYLE_DEFAULT, 9},
        {Sci::SCI_MARKERSYMBOLDEFINED, Sci::SC_MARKNUM_FOLDER, Sci::SC_MARK_BOXPLUS},
        {Sci::SCI_MARKERSYMBOLDEFINED, Sci::SC_MARKNUM_FOLDEROPEN, Sci::SC_MARK_BOXMINUS},
        {Sci::SCI_MARKERSYMBOLDEFINED, Sci::SC_MARKNUM_FOLDEREND, Sci::SC_MARK_CIRCLEPLUSCONNECTED},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(editor, c.message, c.wParam), c.expected)
            << "message " << c.message << " " << c.wParam;
    }
    char font[64] = {};
    editor.SendScintilla(Sci::SCI_STYLEGETFONT, Sci::STYLE_DEFAULT, font);
    EXPECT_STREQ(font, "Courier New");
}

TEST_F(ScriptEditorTest, TheLineNumberMarginHoldsTheLargestNumberWhole) {
    CScriptEditor editor;
    const auto numberWidth = [&editor](int number) {
        return editor.SendScintilla(Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER,
                                    QByteArray::number(number).constData());
    };
    // The order matters: 3 comes last to show that a margin widened for 123456 shrinks again, to
    // at most 32 or twice the width of "3".
    for (const int lines : {9999, 10000, 123456, 3}) {
        SCOPED_TRACE(lines);
        // Line ends separate lines, so two of them already give the count of 3.
        editor.SetText(QByteArray(lines - 1, '\n'));
        ASSERT_EQ(Send(editor, Sci::SCI_GETLINECOUNT), lines);
        const long width = Send(editor, Sci::SCI_GETMARGINWIDTHN, 0);
        EXPECT_GT(width, numberWidth(lines));
        // Never narrower than before; no wider than the number needs.
        EXPECT_GE(width, 32);
        EXPECT_LE(width, std::max(32L, 2 * numberWidth(lines)));
    }
}

TEST_F(ScriptEditorTest, AClickInTheFoldMarginFoldsAndUnfoldsTheBlock) {
    CScriptEditor editor;
    editor.resize(400, 300);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.SetText("begin\n  select 1 from t;\n  select 2 from t;\nend\nselect 3 from t\n");
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    ASSERT_TRUE(Send(editor, Sci::SCI_GETFOLDLEVEL, 0) & Sci::SC_FOLDLEVELHEADERFLAG);

    // Margin 2 lies right of the 32-pixel line numbers; margin 1 is hidden.
    const int lineHeight = static_cast<int>(Send(editor, Sci::SCI_TEXTHEIGHT, 0));
    // An x of 40 is the middle of the fold margin, which spans 32 to 48; y is the middle of the
    // first line.
    const QPoint inFoldMargin(32 + 8, lineHeight / 2);
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, inFoldMargin);
    EXPECT_EQ(Send(editor, Sci::SCI_GETFOLDEXPANDED, 0), 0);
    EXPECT_EQ(Send(editor, Sci::SCI_GETLINEVISIBLE, 1), 0);
    EXPECT_EQ(Send(editor, Sci::SCI_GETLINEVISIBLE, 4), 1);

    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, inFoldMargin);
    EXPECT_NE(Send(editor, Sci::SCI_GETFOLDEXPANDED, 0), 0);
    EXPECT_EQ(Send(editor, Sci::SCI_GETLINEVISIBLE, 1), 1);
}

} // namespace
