/*
 * Checks that DatabaseVersion::Read takes the two version numbers from tbl_version and that
 * IsSupported accepts only the version this program knows, 2.3. The tests change the table in a
 * fresh test database and read it again.
 */
#include "core/DatabaseVersion.h"

#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DatabaseVersion, ReadsTheStoredVersionAndKnowsTheSupportedOne) {
    TestEnvironment env;
    TestDatabase database;
    const DatabaseVersion current = DatabaseVersion::Read(database.Database());
    EXPECT_EQ(current.major, 2);
    EXPECT_EQ(current.minor, 3);
    EXPECT_TRUE(current.IsSupported());

    // Each pair misses 2.3 in one part only, so both parts must be compared. A higher minor
    // version is refused just like a lower one.
    const DatabaseVersion others[] = {{2, 2}, {2, 4}, {3, 3}};
    for (const DatabaseVersion& stored : others) {
        SCOPED_TRACE(testing::Message() << stored.major << "." << stored.minor);
        database.Execute("update tbl_version set ver_major = ?, ver_minor = ?",
                         {std::to_string(stored.major), std::to_string(stored.minor)});
        const DatabaseVersion read = DatabaseVersion::Read(database.Database());
        EXPECT_EQ(read.major, stored.major);
        EXPECT_EQ(read.minor, stored.minor);
        EXPECT_FALSE(read.IsSupported());
    }
}

TEST(DatabaseVersion, AnEmptyVersionTableIsAnError) {
    TestEnvironment env;
    TestDatabase database;
    database.Execute("delete from tbl_version");
    // With no row to read there is an exception, not a made-up version that would merely look
    // unsupported.
    EXPECT_THROW(DatabaseVersion::Read(database.Database()), CDbException);
}

} // namespace
