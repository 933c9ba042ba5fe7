/*
 * Checks where the database password comes from: the tool's own ini file if it has the key,
 * otherwise a built-in default. The files are written into a test settings folder before the
 * password is read.
 */
#include "script/CScriptProfile.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using BriselScript::CScriptProfile;

namespace {

TEST(ScriptProfileTest, DbPasswordComesFromTheToolsOwnFile) {
    struct Case {
        const char* file; // nullptr: no file
        const char* password;
    };
    // Section and key match without regard to case; the right key in another section does not
    // count.
    const Case cases[] = {
        {nullptr, "quillbox"},
        {"[Settings]\nDbPassword=masterkey\n", "masterkey"},
        {"[settings]\ndbpassword=Other\n", "Other"},
        {"[Settings]\nBackupPassword=x\n", "quillbox"},
        {"[Columns]\nDbPassword=x\n", "quillbox"},
    };
    for (const Case& c : cases) {
        // A new environment for each case keeps the file of one case from answering in the next.
        TestEnvironment env;
        const QString path = env.settingsFolder() + QStringLiteral("/BriselScript.ini");
        if (c.file) {
            ASSERT_TRUE(QDir().mkpath(env.settingsFolder()));
            WriteFileBytes(path, c.file);
        }
        EXPECT_EQ(CScriptProfile::DbPassword(), c.password) << (c.file ? c.file : "no file");
        // Only read: a missing file stays missing.
        EXPECT_EQ(QFile::exists(path), c.file != nullptr);
    }
}

TEST(ScriptProfileTest, BriselsFileIsNotTheToolsFile) {
    TestEnvironment env;
    ASSERT_TRUE(QDir().mkpath(env.settingsFolder()));
    WriteFileBytes(env.settingsFolder() + QStringLiteral("/Brisel.ini"),
                   "[Settings]\nDbPassword=brisel\n");
    EXPECT_EQ(CScriptProfile::DbPassword(), "quillbox");
}

} // namespace
