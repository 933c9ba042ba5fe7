/*
 * Tests Settings, a shared store that keeps values in memory and writes them to the settings file
 * when it is released. The tests work in rounds: Instance gives the store, ReleaseInstance writes
 * and ends it, and then a SettingsFile or a new Instance shows what was stored. The Profile
 * functions reach the same file without going through that memory.
 */
#include "core/Settings.h"

#include "core/Profile.h"
#include "platform/settings/SettingsFile.h"
#include "support/env/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A window stand-in with the two geometry calls the store uses.
struct FakeWindow {
    QByteArray geometry = "as created";
    QByteArray restored;
    // Takes over the placement as the current geometry, so a saveGeometry right after it returns
    // what was restored.
    bool restoreGeometry(const QByteArray& placement) {
        restored = placement;
        geometry = placement;
        return true;
    }
    QByteArray saveGeometry() const { return geometry; }
};

class SettingsTest : public ::testing::Test {
protected:
    // Members are destroyed after this body, so a store still open writes its file while the
    // test's settings folder exists.
    ~SettingsTest() override { Settings::ReleaseInstance(); }

    QString iniPath() const { return env.settingsFolder() + "/Brisel.ini"; }
    // Reads the raw file, so that tests can see the spelling of names and the stored form of
    // values, which SettingsFile hides.
    QByteArray iniText() const {
        QFile ini(iniPath());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

    TestEnvironment env;
};

// Reading is enough to store a value: Port, Unit_SR and LastFileTime are never set, yet their
// defaults are in the file after the release.
TEST_F(SettingsTest, ReadValuesAreWrittenBackWithTheirDefaults) {
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetInt("Port", 1), 1);
    EXPECT_EQ(settings.GetString("Unit_SR", QString::fromUtf16(u"Jedinka")), "Jedinka");
    EXPECT_EQ(settings.GetDateTime("LastFileTime", CDateTimeValue()), CDateTimeValue());
    settings.SetInt("Baud", 19200);
    Settings::ReleaseInstance();

    // Only the owner may read or write the file.
    EXPECT_EQ(TestEnvironment::FileMode(iniPath()), 0600);
    SettingsFile file;
    EXPECT_EQ(file.ReadInt("Settings", "Port"), 1);
    EXPECT_EQ(file.ReadInt("Settings", "Baud"), 19200);
    EXPECT_EQ(file.ReadString("Settings", "Unit_SR"), "Jedinka");
    EXPECT_EQ(file.ReadBinary("Settings", "LastFileTime"), CDateTimeValue().ToBytes());
}

// The first read fixes the value in memory, whichever default it came from. Later defaults are
// ignored, by the Get and Read calls alike, until a Set replaces the value.
TEST_F(SettingsTest, FirstReadWinsOverLaterDefaults) {
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetInt("MaxItems", 100), 100);
    EXPECT_EQ(settings.GetInt("MaxItems", 5), 100);
    EXPECT_EQ(settings.GetString("Language", "English"), "English");
    EXPECT_EQ(settings.ReadString("Language", "Srpski"), "English");
    const CDateTimeValue first(40000.5);
    EXPECT_EQ(settings.GetDateTime("ZRDateFrom", first), first);
    EXPECT_EQ(settings.ReadDateTime("ZRDateFrom", CDateTimeValue(1.0)), first);
    EXPECT_EQ(settings.SetInt("MaxItems", 7), 7);
    EXPECT_EQ(settings.GetInt("MaxItems", 100), 7);
}

TEST_F(SettingsTest, StoredValuesWinOverDefaults) {
    {
        // The block closes this file before the store reads it.
        SettingsFile file;
        file.WriteInt("Settings", "port", 4);
        file.WriteString("Settings", "RepTitle_EN", "Monthly");
        file.WriteBinary("Settings", "LastDBDate", CDateTimeValue(45000.25).ToBytes());
    }
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetInt("Port", 1), 4); // names match in any letter case
    EXPECT_EQ(settings.GetString("RepTitle_EN", "Brisel Report"), "Monthly");
    EXPECT_EQ(settings.GetDateTime("LastDBDate", CDateTimeValue()), CDateTimeValue(45000.25));
    settings.SetInt("Port", 5);
    Settings::ReleaseInstance();

    EXPECT_EQ(SettingsFile().ReadInt("Settings", "Port"), 5);
    // The entry keeps the spelling already in the file, "port", though the program asks for
    // "Port".
    EXPECT_FALSE(iniText().contains("Port=")) << "a second spelling of the name was written";
}

TEST_F(SettingsTest, KeysDifferingInCaseAreKeptApartAndTheLaterWriteWins) {
    Settings& settings = Settings::Instance();
    settings.SetInt("Baud", 1);
    settings.SetInt("BAUD", 2); // sorts before "Baud", so it is written first
    EXPECT_EQ(settings.GetInt("Baud", 0), 1);
    EXPECT_EQ(settings.GetInt("BAUD", 0), 2);
    Settings::ReleaseInstance();
    // In the file names match in any letter case, so both values go to one entry. "Later" means
    // later in sort order, not in call order: "Baud" is written last and leaves 1, though BAUD was
    // set after it.
    EXPECT_EQ(SettingsFile().ReadInt("Settings", "baud"), 1);
}

TEST_F(SettingsTest, AStoreNeverUsedWritesNothing) {
    Settings::Instance();
    Settings::ReleaseInstance();
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
}

TEST_F(SettingsTest, ShortOrForeignDateTimesCountAsMissing) {
    {
        SettingsFile file;
        // A stored date has 12 bytes; 11 are one too few. The other entry is text where bytes are
        // expected.
        file.WriteBinary("Settings", "ZRDateTo", CDateTimeValue(45000.0).ToBytes().left(11));
        file.WriteString("Settings", "ZRTimeTo", "12:00");
    }
    const CDateTimeValue fallback(46000.5);
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetDateTime("ZRDateTo", fallback), fallback);
    EXPECT_EQ(settings.GetDateTime("ZRTimeTo", fallback), fallback);
    Settings::ReleaseInstance();
    // The fallback replaces the unusable entry in the file, as any default does.
    EXPECT_EQ(SettingsFile().ReadBinary("Settings", "ZRDateTo"), fallback.ToBytes());
}

TEST_F(SettingsTest, ConnectionStringsAreWrittenProtected) {
    const QString connection = "Driver=PostgreSQL;Server=db;UID=ana;PWD=tajna;";
    SettingsFile().WriteString("Settings", "ZRConnStr", connection); // from an earlier version
    // The unprotected value from the file is still understood. Reading it is enough to have it
    // written back in protected form on release.
    EXPECT_EQ(Settings::Instance().GetString("ZRConnStr", ""), connection);
    Settings::Instance().SetString("ImportDB", "DSN=old;PWD=x");
    Settings::Instance().GetString("ImportFile", "");
    Settings::ReleaseInstance();

    const QByteArray text = iniText();
    // In base64 nothing but "=" follows an "=", so these pieces cannot turn up in a protected value
    // by chance, as a short one such as "PWD" now and then does.
    EXPECT_FALSE(text.contains("PWD=tajna")) << text.toStdString();
    EXPECT_FALSE(text.contains("PWD=x"));
    EXPECT_TRUE(text.contains("ImportFile=\n"));
    EXPECT_TRUE(SettingsFile().ReadString("Settings", "ImportDB")->startsWith("protected:"));

    // A new store has to open the protected values again and return the plain text, so callers
    // never handle the stored form.
    EXPECT_EQ(Settings::Instance().GetString("ZRConnStr", ""), connection);
    EXPECT_EQ(Settings::Instance().GetString("ImportDB", ""), "DSN=old;PWD=x");
}

TEST_F(SettingsTest, AProtectedValueThatCannotBeOpenedGivesTheDefault) {
    Settings::Instance().SetString("ImportDB", "DSN=a;PWD=b");
    Settings::ReleaseInstance();
    // Without the key file the stored value cannot be opened. The caller must then get its
    // default, not the protected text.
    ASSERT_TRUE(QFile::remove(env.settingsFolder() + "/brisel.key"));
    EXPECT_EQ(Settings::Instance().GetString("ImportDB", "none"), "none");
}

TEST_F(SettingsTest, RestoringAPlacementKeepsThePlacementRightAfter) {
    FakeWindow fresh;
    // Nothing is stored yet, so the window is left alone and the call returns false. The geometry
    // of this moment is kept as the value to store, which is why the later move does not reach the
    // file.
    EXPECT_FALSE(Settings::Instance().RestorePlacement("PlacementLog", fresh));
    EXPECT_TRUE(fresh.restored.isEmpty());
    fresh.geometry = "moved later, never saved";
    Settings::ReleaseInstance();
    EXPECT_EQ(SettingsFile().ReadBinary("Settings", "PlacementLog"), QByteArray("as created"));

    FakeWindow window;
    EXPECT_TRUE(Settings::Instance().RestorePlacement("PlacementLog", window));
    EXPECT_EQ(window.restored, "as created");
    window.geometry = "maximised";
    Settings::Instance().SavePlacement("PlacementLog", window);
    FakeWindow again;
    // The saved placement is given back by the same store, with no release in between.
    EXPECT_TRUE(Settings::Instance().RestorePlacement("PlacementLog", again));
    EXPECT_EQ(again.restored, "maximised");
}

// Direct reads do not write their defaults back, unlike reads through the store. The last check
// proves it: DbPassword was read with one default at the start and still gives the new default at
// the end.
TEST_F(SettingsTest, DirectProfileAccessBypassesTheStore) {
    EXPECT_EQ(GetProfileString("Settings", "DbPassword", "quillbox"), "quillbox");
    EXPECT_EQ(GetProfileInt("Columns", "Raw1", 140), 140);
    WriteProfileInt("Columns", "Raw1", 150);
    WriteProfileString("Settings", "BackupPassword", "b");
    WriteProfileBinary("Settings", "Toolbar", "state");
    EXPECT_EQ(GetProfileInt("columns", "raw1", 140), 150);
    EXPECT_EQ(GetProfileString("Settings", "backuppassword"), "b");
    EXPECT_EQ(GetProfileBinary("Settings", "Toolbar"), "state");

    // Direct reads are not kept, so the store still gets its own default.
    EXPECT_EQ(GetProfileString("Settings", "Category_EN"), "");
    EXPECT_EQ(Settings::Instance().GetString("Category_EN", "Category"), "Category");
    Settings::ReleaseInstance();
    EXPECT_EQ(GetProfileString("Settings", "DbPassword", "unset"), "unset");
}

} // namespace
