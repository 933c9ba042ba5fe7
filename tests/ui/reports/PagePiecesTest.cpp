/*
 * Checks the splitting of a page into pieces where even a short table ends a piece. CutPage
 * records byte ranges over the page, PieceHtml gives one range as text that stands as a page, and
 * PageHtml gives the whole page. The expected values come from the source bytes.
 */
#include "ui/reports/PagePieces.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Head = "<html><head><style>td { color: red; }</style></head><body class=\"x\">";

QByteArray Joined(const PagePieces& page) {
    QByteArray joined;
    for (const auto& [begin, end] : page.cuts)
        joined += page.bytes.mid(begin, end - begin);
    return joined;
}

TEST(PagePiecesTest, APageIsCutAfterEachTableAndTheLastPieceTakesTheRest) {
    const QByteArray bytes = Head + "<h1>T</h1><table><tr><td>1</td></tr></table><h2>G</h2>"
                                    "<table><tr><td>2</td></tr></table><p>n = 2</p></body></html>";
    const PagePieces page = CutPage(bytes);
    // Head is 68 bytes, the heading 10 and the table 34, so the cuts are 0 to 112 and 112 to 182.
    // The closing paragraph joins the second piece instead of forming a third.
    ASSERT_EQ(page.cuts.size(), 2u);
    EXPECT_EQ(Joined(page), bytes);
    EXPECT_EQ(PieceHtml(page, 0), QString::fromUtf8(bytes.left(page.cuts[0].second)));
    EXPECT_EQ(PieceHtml(page, 1),
              QString::fromUtf8(Head + "<h2>G</h2><table><tr><td>2</td></tr></table>"
                                       "<p>n = 2</p></body></html>"))
        << "a later piece has the page's head and styles";
    EXPECT_EQ(PageHtml(page), QString::fromUtf8(bytes));
}

TEST(PagePiecesTest, APageWithoutATableIsOnePiece) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<html><body>Please wait</body></html>"), QByteArray("text")}) {
        const PagePieces page = CutPage(bytes);
        // Empty input must also give one cut, so that piece 0 exists; the assertion stops the test
        // before a missing one is indexed.
        ASSERT_EQ(page.cuts.size(), 1u);
        EXPECT_EQ(PieceHtml(page, 0), QString::fromUtf8(bytes));
    }
}

TEST(PagePiecesTest, PiecesAreDecodedInTheCharacterSetThePageDeclares) {
    const QByteArray bytes = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                             "charset=iso-8859-1\"></head><body><table><tr><td>\xe8</td></tr>"
                             "</table><table><tr><td>\xfc</td></tr></table></body></html>";
    const PagePieces page = CutPage(bytes);
    ASSERT_EQ(page.cuts.size(), 2u);
    EXPECT_TRUE(PieceHtml(page, 0).contains(QString::fromUtf8("è")));
    EXPECT_TRUE(PieceHtml(page, 1).contains(QString::fromUtf8("ü")));
}

} // namespace
