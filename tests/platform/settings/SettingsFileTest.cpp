/*
 * Checks that the ini settings keep numbers, texts and bytes apart, match names in any letter case
 * and create a private file only when something is written. Most tests write through one
 * SettingsFile, let it go out of scope and read through a second, so the values have to pass
 * through the file. Others read the file's bytes directly or write them by hand.
 */
#include "platform/settings/SettingsFile.h"

#include "support/env/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    TestEnvironment env;
    QString iniPath() const { return env.settingsFolder() + "/Brisel.ini"; }
};

TEST_F(SettingsFileTest, KeepsEachKindOfValue) {
    {
        SettingsFile file;
        file.WriteInt("Settings", "Port", -3);
        // Comma, quotes and equals sign have a meaning in ini files, so they must be escaped on
        // writing and restored on reading.
        file.WriteString("Settings", "Language", QString::fromUtf16(u"Čitač, \"x\" = 1"));
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end.
        file.WriteBinary("Settings", "Placement", QByteArray("\0\1\2@", 4));
    }
    SettingsFile file;
    EXPECT_EQ(file.Path(), iniPath());
    EXPECT_EQ(file.ReadInt("Settings", "Port"), -3);
    EXPECT_EQ(file.ReadString("Settings", "Language"), QString::fromUtf16(u"Čitač, \"x\" = 1"));
    EXPECT_EQ(file.ReadBinary("Settings", "Placement"), QByteArray("\0\1\2@", 4));
    // A value of another kind counts as missing.
    EXPECT_FALSE(file.ReadInt("Settings", "Language").has_value());
    EXPECT_FALSE(file.ReadBinary("Settings", "Language").has_value());
    EXPECT_FALSE(file.ReadString("Settings", "Placement").has_value());
    EXPECT_FALSE(file.ReadInt("Settings", "Missing").has_value());
    EXPECT_FALSE(file.ReadInt("Other", "Port").has_value());
}

TEST_F(SettingsFileTest, NamesMatchInAnyLetterCaseAndKeepTheirSpelling) {
    {
        SettingsFile file;
        file.WriteInt("Settings", "MaxItems", 5);
    }
    {
        SettingsFile file;
        EXPECT_EQ(file.ReadInt("SETTINGS", "maxitems"), 5);
        // Another spelling must change the existing entry, not add a second one; the file then
        // still says MaxItems, now with 7.
        file.WriteInt("settings", "MAXITEMS", 7);
    }
    QFile ini(iniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("[Settings]\nMaxItems=7\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("MAXITEMS"));
}

TEST_F(SettingsFileTest, CreatesNothingUntilWrittenThenAPrivateFile) {
    {
        SettingsFile file;
        EXPECT_FALSE(file.ReadInt("Settings", "Port").has_value());
        // With nothing to write Sync succeeds and leaves even the folder unmade.
        EXPECT_TRUE(file.Sync());
    }
    EXPECT_FALSE(QFileInfo::exists(env.settingsFolder()));

    SettingsFile file;
    file.WriteString("Settings", "ImportFile", "/tmp/a.csv");
    ASSERT_TRUE(file.Sync());
    EXPECT_EQ(TestEnvironment::FileMode(iniPath()), 0600);
    EXPECT_EQ(TestEnvironment::FileMode(env.settingsFolder()), 0700);
}

TEST_F(SettingsFileTest, ReadsHandWrittenValues) {
    ASSERT_TRUE(QDir().mkpath(env.settingsFolder()));
    QFile ini(iniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Each line is a trap for a parser: a comma that could split the text into a list, spaces
    // around a number, and a word where ReadInt wants a number.
    ini.write("[Settings]\nDbPassword=se,cret\nBaud= 19200 \nParity=odd\n");
    ini.close();

    SettingsFile file;
    EXPECT_EQ(file.ReadString("Settings", "DbPassword"), "se,cret");
    EXPECT_EQ(file.ReadInt("Settings", "Baud"), 19200);
    EXPECT_FALSE(file.ReadInt("Settings", "Parity").has_value());
}

} // namespace
