/*
 * Checks how a report page is split into chunks, each of which can be shown as a page by itself.
 * CutPage yields the page's bytes and a list of cuts, and ChunkHtml and PageHtml turn these back
 * into text. The tests compare that text with the source page, so lost, repeated or misplaced
 * bytes show up.
 */
#include "ui/reports/PageChunks.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Head = "<html><head><style>td { color: red; }</style></head><body class=\"x\">";

QByteArray Joined(const PageChunks& page) {
    QByteArray joined;
    // Each cut is a half-open byte range, so the ranges must be adjacent and in order for the
    // result to equal the page.
    for (const auto& [begin, end] : page.cuts)
        joined += page.bytes.mid(begin, end - begin);
    return joined;
}

// A table long enough to be a chunk of its own.
QByteArray LongTable(char cell) {
    return "<table><tr><td>" + QByteArray(20000, cell) + "</td></tr></table>";
}

TEST(PageChunksTest, APageIsCutAfterItsLongTablesAndTheLastChunkTakesTheRest) {
    const QByteArray bytes = Head + "<h1>T</h1>" + LongTable('a') + "<h2>G</h2>" + LongTable('b') +
                             "<p>n = 2</p></body></html>";
    const PageChunks page = CutPage(bytes);
    ASSERT_EQ(page.cuts.size(), 2u);
    EXPECT_EQ(Joined(page), bytes);
    EXPECT_EQ(ChunkHtml(page, 0), QString::fromUtf8(bytes.left(page.cuts[0].second)));
    // The expected text repeats Head, which lies outside the second cut, so ChunkHtml has to add
    // it.
    EXPECT_EQ(ChunkHtml(page, 1), QString::fromUtf8(Head + "<h2>G</h2>" + LongTable('b') +
                                                    "<p>n = 2</p></body></html>"))
        << "a later chunk has the page's head and styles";
    EXPECT_EQ(PageHtml(page), QString::fromUtf8(bytes));
}

TEST(PageChunksTest, ShortTablesGoTogetherIntoOneChunk) {
    QByteArray groups;
    for (int group = 0; group < 500; ++group)
        groups += "<h2>G</h2><table><tr><td>" + QByteArray::number(group) + "</td></tr></table>";
    const QByteArray bytes = Head + groups + LongTable('c') + "</body></html>";
    const PageChunks page = CutPage(bytes);
    ASSERT_GE(page.cuts.size(), 2u);
    // The 500 groups take 22890 bytes, little more than one long table; a cut after every table
    // would give 501 chunks.
    EXPECT_LE(page.cuts.size(), 3u);
    EXPECT_EQ(Joined(page), bytes);
}

TEST(PageChunksTest, APageWithoutATableIsOneChunk) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<html><body>Please wait</body></html>"), QByteArray("text")}) {
        const PageChunks page = CutPage(bytes);
        ASSERT_EQ(page.cuts.size(), 1u);
        EXPECT_EQ(ChunkHtml(page, 0), QString::fromUtf8(bytes));
    }
}

TEST(PageChunksTest, ChunksAreDecodedInTheCharacterSetThePageDeclares) {
    const QByteArray bytes = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                             "charset=iso-8859-1\"></head><body>" +
                             LongTable('\xe8') + LongTable('\xfc') + "</body></html>";
    const PageChunks page = CutPage(bytes);
    ASSERT_EQ(page.cuts.size(), 2u);
    EXPECT_TRUE(ChunkHtml(page, 0).contains(QString::fromUtf8("è")));
    EXPECT_TRUE(ChunkHtml(page, 1).contains(QString::fromUtf8("ü")));
}

} // namespace
