#include "support/reports/ReportLayouts.h"
#include "support/env/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Where two pages part, with a little of each from there.
std::string FirstDifference(const QByteArray& made, const QByteArray& kept) {
    const auto [at, _] = std::mismatch(made.begin(), made.end(), kept.begin(), kept.end());
    const qsizetype offset = at - made.begin();
    return "byte " + std::to_string(offset) + ": made \"" + made.mid(offset, 80).toStdString() +
           "\", kept \"" + kept.mid(offset, 80).toStdString() + "\"";
}

} // namespace

// The kept pages were made by the layouts that grouped each row against the first of its
// group; the layouts must go on making them byte for byte. "tour" is the guard tour's XML as
// a report run writes it; "crowd" has odd and empty names and IDs, the same name on
// different IDs and groups of more than one table.
TEST(ReportLayoutsTest, EveryLayoutMakesTheKeptPageOfEachXml) {
    const QString kept = QStringLiteral(BRISEL_SOURCE_DIR "/tests/reports/layouts/");
    QTemporaryDir dir;
    for (const QString source : {"tour", "crowd"})
        for (const QString& layout : ReportLayouts()) {
            SCOPED_TRACE((source + " through " + layout).toStdString());
            const QString page = dir.filePath(source + "-" + layout + ".htm");
            ASSERT_EQ(TransformReport(BRISEL_SOURCE_DIR "/rpt/" + layout + ".xsl",
                                      kept + source + ".xml", page),
                      "");
            const QByteArray made = FileBytes(page);
            const QByteArray expected = FileBytes(kept + source + "-" + layout + ".htm");
            ASSERT_FALSE(expected.isEmpty());
            EXPECT_TRUE(made == expected) << FirstDifference(made, expected);
        }
}
