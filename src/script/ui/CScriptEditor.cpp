/*
 * Sets up a Scintilla widget by messages and gives the frame its text and its modified state. The
 * constructor applies styles, margins and folding, then connects two notifications: a margin click
 * toggles a fold, and a changed line count refits the number margin. The class keeps no copy of
 * the text or of the modified state; both are asked from Scintilla at each call.
 */
#include "script/ui/CScriptEditor.h"

#include <algorithm>

namespace BriselScript {

namespace {

// Colours as the editor takes them: red in the low byte.
constexpr long Rgb(int red, int green, int blue) {
    // Each part must lie in 0 to 255, or it runs into its neighbour. Rgb(0, 128, 0) gives 128 <<
    // 8, which is 32768.
    return red | (green << 8) | (blue << 16);
}

constexpr long Black = Rgb(0, 0, 0);
constexpr long White = Rgb(255, 255, 255);

// The style numbers below hold for this lexer only; another lexer gives them other meanings.
constexpr unsigned long MsSqlLexer = 55;
constexpr unsigned long StatementStyle = 9;
constexpr unsigned long CommentStyle = 1;
constexpr unsigned long LineCommentStyle = 2;
constexpr unsigned long NumberStyle = 3;
constexpr unsigned long StringStyle = 4;

constexpr unsigned long LineNumberMargin = 0;
constexpr long LineNumberMarginMinimum = 32;
constexpr unsigned long FoldMargin = 2;

// The literals are joined with nothing between them, so each line but the last must end in a
// blank, or two keywords would merge into one. The words stay in lower case, as the lexer lowers a
// word before it looks it up.
constexpr char StatementKeywords[] =
    "add after all alter and array as asc at as before block begin binary bit blob boolean "
    "both breadth by call cascade cascaded case cast catalog char character check class clob "
    "close collate collation column commit completion connect connection constraint "
    "constraints constructor continue corresponding create cross cube current current_date "
    "current_path current_role current_time current_timestamp current_user cursor cycle data "
    "database date day dbcc deallocate dec decimal declare default delete desc describe "
    "descriptor disconnect distinct domain double drop each else end end-exec equals every "
    "except exists exception exec execute external false fetch first float for foreign found "
    "from free full function general get global go goto grant group grouping having host hour "
    "identity if ignore immediate in indicator initialize initially inner inout input insert "
    "int integer intersect interval into is isolation iterate join key last left less like "
    "match month natural nchar new next no none not null object of off old on only open or "
    "order out outer output procedure read real references referencing restrict result return "
    "returns revoke right role rollback row rows select set size smallint space sql start "
    "statement table than then time timestamp to transaction trigger true union update use "
    "user using upper value values varchar variable view when where";

} // namespace

CScriptEditor::CScriptEditor(QWidget* parent) : QsciScintillaBase(parent) {
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, "Courier New");
    // The L and UL suffixes matter: SendScintilla is overloaded, and the argument types choose the
    // overload.
    SendScintilla(SCI_STYLESETSIZE, STYLE_DEFAULT, 9L);
    // Tab width and indent are both 4, so one indent step is one tab character. Changing only one
    // of them would mix tabs and blanks.
    SendScintilla(SCI_SETUSETABS, 1UL);
    SendScintilla(SCI_SETTABWIDTH, 4UL);
    SendScintilla(SCI_SETINDENT, 4UL);
    SendScintilla(SCI_SETTABINDENTS, 1UL);
    SendScintilla(SCI_SETINDENTATIONGUIDES, 1UL);
    SendScintilla(SCI_SETBACKSPACEUNINDENTS, 1UL);
    SetUpStyles();
    SetUpMargins();
    SetUpFolding();
    // The width in pixels that the horizontal scroll bar covers, a fixed value here and not
    // measured from the text.
    SendScintilla(SCI_SETSCROLLWIDTH, 1280UL);

    connect(this, &QsciScintillaBase::SCN_MARGINCLICK, this, &CScriptEditor::OnMarginClick);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int, const char*, int, int linesAdded) {
                // The count is negative when lines are deleted, so the margin can shrink as well
                // as grow. Edits within a line skip the measuring.
                if (linesAdded != 0)
                    FitLineNumberMargin();
            });
}

void CScriptEditor::SetUpStyles() {
    // The lexer is chosen first, since the keywords are meant for the lexer in use.
    SendScintilla(SCI_SETLEXER, MsSqlLexer);
    SendScintilla(SCI_STYLESETFORE, StatementStyle, Rgb(0, 0, 255));
    SendScintilla(SCI_STYLESETFORE, CommentStyle, Rgb(128, 128, 128));
    SendScintilla(SCI_STYLESETFORE, LineCommentStyle, Rgb(128, 128, 128));
    SendScintilla(SCI_STYLESETFORE, StringStyle, Rgb(0, 128, 0));
    SendScintilla(SCI_STYLESETFORE, NumberStyle, Rgb(255, 0, 0));
    // List 0 holds the words this lexer shows in StatementStyle.
    SendScintilla(SCI_SETKEYWORDS, 0UL, StatementKeywords);
}

void CScriptEditor::SetUpMargins() {
    // Only the starting width; FitLineNumberMargin widens it as lines are added.
    SendScintilla(SCI_SETMARGINWIDTHN, LineNumberMargin, LineNumberMarginMinimum);
    // Scintilla gives margin 1 a width by default; zero hides it.
    SendScintilla(SCI_SETMARGINWIDTHN, 1UL, 0L);
    SendScintilla(SCI_SETEDGEMODE, static_cast<unsigned long>(EDGE_LINE));
    // Draws a guide line at column 80; longer lines are not wrapped or cut.
    SendScintilla(SCI_SETEDGECOLUMN, 80UL);
    SendScintilla(SCI_SETMARGINWIDTHN, FoldMargin, 16L);
    // Without this a click in the margin sends no SCN_MARGINCLICK, and folding by mouse would stop
    // working.
    SendScintilla(SCI_SETMARGINSENSITIVEN, FoldMargin, 1L);
    SendScintilla(SCI_SETMARGINTYPEN, FoldMargin, static_cast<long>(SC_MARGIN_SYMBOL));
    // Limits the margin to the folding markers, so other markers do not show in it.
    SendScintilla(SCI_SETMARGINMASKN, FoldMargin, static_cast<long>(SC_MASK_FOLDERS));
}

// As wide as the largest line number and a digit more, for the margin's own spacing.
void CScriptEditor::FitLineNumberMargin() {
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    // For 120 lines the number has three digits, so "9999" is measured in the line number style.
    // The result changes only when the count gains or loses a digit, and it never goes below the
    // minimum.
    const QByteArray widest = QByteArray(QByteArray::number(qlonglong(lines)).size() + 1, '9');
    const long width = SendScintilla(SCI_TEXTWIDTH, static_cast<unsigned long>(STYLE_LINENUMBER),
                                     widest.constData());
    SendScintilla(SCI_SETMARGINWIDTHN, LineNumberMargin, std::max(width, LineNumberMarginMinimum));
}

void CScriptEditor::SetUpFolding() {
    // Tells the lexer to compute fold levels; without them the fold margin would have no blocks to
    // show.
    SendScintilla(SCI_SETPROPERTY, "fold", "1");
    // Each marker number stands for a place in the fold tree, such as a closed block, an open one
    // or the line beside its body. Scintilla picks the number itself; only the symbol is chosen
    // here.
    SendScintilla(SCI_MARKERDEFINE, SC_MARKNUM_FOLDER, static_cast<long>(SC_MARK_BOXPLUS));
    SendScintilla(SCI_MARKERDEFINE, SC_MARKNUM_FOLDEROPEN, static_cast<long>(SC_MARK_BOXMINUS));
    SendScintilla(SCI_MARKERDEFINE, SC_MARKNUM_FOLDERSUB, static_cast<long>(SC_MARK_VLINE));
    SendScintilla(SCI_MARKERDEFINE, SC_MARKNUM_FOLDERTAIL, static_cast<long>(SC_MARK_LCORNER));
    SendScintilla(SCI_MARKERDEFINE, SC_MARKNUM_FOLDEREND,
                  static_cast<long>(SC_MARK_CIRCLEPLUSCONNECTED));
    SendScintilla(SCI_MARKERDEFINE, SC_MARKNUM_FOLDEROPENMID,
                  static_cast<long>(SC_MARK_CIRCLEMINUSCONNECTED));
    SendScintilla(SCI_MARKERDEFINE, SC_MARKNUM_FOLDERMIDTAIL, static_cast<long>(SC_MARK_TCORNER));
    // For the box and circle symbols the back colour draws the outline and the sign, and the fore
    // colour fills them, giving black on white.
    for (const unsigned long marker :
         {SC_MARKNUM_FOLDER, SC_MARKNUM_FOLDEREND, SC_MARKNUM_FOLDEROPEN}) {
        SendScintilla(SCI_MARKERSETBACK, marker, Black);
        SendScintilla(SCI_MARKERSETFORE, marker, White);
    }
    // Plain lines and corners are drawn in the back colour alone, so no fore colour is set.
    for (const unsigned long marker :
         {SC_MARKNUM_FOLDERSUB, SC_MARKNUM_FOLDERTAIL, SC_MARKNUM_FOLDERMIDTAIL}) {
        SendScintilla(SCI_MARKERSETBACK, marker, Black);
    }
    SendScintilla(SCI_MARKERSETBACK, SC_MARKNUM_FOLDEROPENMID, Black);
    SendScintilla(SCI_MARKERSETFORE, SC_MARKNUM_FOLDEROPENMID, White);
}

QByteArray CScriptEditor::Text() const {
    // The length counts bytes, not characters, which is what the buffer needs.
    const long length = SendScintilla(SCI_GETLENGTH);
    // Room for the terminating zero the editor writes.
    QByteArray text(length + 1, '\0');
    SendScintilla(SCI_GETTEXT, static_cast<unsigned long>(length + 1), text.data());
    // Removes the terminator again, so that the size is that of the script and a save writes no
    // extra byte.
    text.truncate(length);
    return text;
}

// Replaces the whole text, which leaves it marked as modified; a caller that loads a file has to
// call MarkSaved afterwards.
void CScriptEditor::SetText(const QByteArray& bytes) {
    SendScintilla(SCI_SETTEXT, 0UL, bytes.constData());
}

// Compares with the save point, so undoing back to the last saved state makes the text unmodified
// again.
bool CScriptEditor::IsModified() const {
    return SendScintilla(SCI_GETMODIFY) != 0;
}

void CScriptEditor::MarkSaved() {
    SendScintilla(SCI_SETSAVEPOINT);
}

// The margin number needs no check, because only the fold margin was made sensitive to clicks. The
// position is turned into a line first, since folds are toggled by line.
void CScriptEditor::OnMarginClick(int position, int, int) {
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    SendScintilla(SCI_TOGGLEFOLD, static_cast<unsigned long>(line));
}

} // namespace BriselScript
