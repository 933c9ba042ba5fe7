/*
 * Checks that a version text is split at its last separator, comma or point, into version and
 * build. Blanks are dropped and commas become points; with no separator the whole text is the
 * version and the build is empty.
 */
#include "common/VersionText.h"

#include <gtest/gtest.h>

TEST(VersionText, SplitsAtLastPoint) {
    struct Case {
        const char* text;
        const char* version;
        const char* build;
    } cases[] = {
        {"2, 6, 1, 1007", "2.6.1", "1007"},
        {"2.6.1.1007", "2.6.1", "1007"},
        {" 3 , 0 ", "3", "0"},
        {"1007", "1007", ""},
        {"", "", ""},
        {"2,", "2", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractVersion(QLatin1String(c.text)), QLatin1String(c.version)) << c.text;
        EXPECT_EQ(ExtractBuild(QLatin1String(c.text)), QLatin1String(c.build)) << c.text;
    }
}
