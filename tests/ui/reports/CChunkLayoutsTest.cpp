#include "ui/reports/CChunkLayouts.h"

#include "support/gui/TestApplication.h"
#include "ui/reports/PageChunks.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFont>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <map>

namespace {

// Tables long enough to be chunks of their own, with cells that wrap at a narrow width.
QByteArray Page() {
    QByteArray page = "<html><body><h1>Chunks</h1>";
    for (int table = 0; table < 4; ++table) {
        page += "<table border=\"1\">";
        for (int row = 0; row < 250; ++row)
            page += "<tr><td>" + QByteArray::number(row) +
                    "</td><td>Checkpoint at the north gate of the yard, round " +
                    QByteArray::number(table) + "</td></tr>";
        page += "</table>";
    }
    return page + "</body></html>";
}

// The workers lay the chunks out with a font they make from the one given: the heights they
// measure are those the window's own layout gives, in that font.
TEST(CChunkLayoutsTest, WorkersMeasureEachChunkAsTheCallingThreadLaysItOut) {
    const TestApplication qt;
    const auto page = std::make_shared<const PageChunks>(CutPage(Page()));
    ASSERT_GE(page->cuts.size(), 3u);
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setItalic(true);
    constexpr int Width = 300;
    std::map<int, QSizeF> measured;
    CChunkLayouts layouts(page, font, [&](int chunk, int width, QSizeF size) {
        EXPECT_EQ(width, Width);
        measured[chunk] = size;
    });
    const int chunks = static_cast<int>(page->cuts.size());
    for (int chunk = 0; chunk < chunks; ++chunk)
        layouts.Start(chunk, Width);
    ASSERT_TRUE(QTest::qWaitFor([&] { return layouts.Pending() == 0; }, 30000));
    ASSERT_EQ(measured.size(), page->cuts.size());
    for (int chunk = 0; chunk < chunks; ++chunk)
        EXPECT_EQ(
            measured[chunk],
            CChunkLayouts::LayOut(*page, chunk, Width, font)->documentLayout()->documentSize())
            << "chunk " << chunk;
    EXPECT_GT(measured[0].height(), CChunkLayouts::LayOut(*page, 0, Width, QApplication::font())
                                        ->documentLayout()
                                        ->documentSize()
                                        .height())
        << "measured in the font given";
}

} // namespace
