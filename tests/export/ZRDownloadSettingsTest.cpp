/*
 * Covers the stored settings of a download: their defaults on a first run, the joining of separate
 * date and time values into From and To, and the round trip through the settings file. The tests
 * share the Settings singleton, which is released after each one so that no values carry over into
 * the next environment.
 */
#include "export/ZRDownloadSettings.h"
#include "core/Settings.h"
#include "platform/db/CDbException.h"
#include "support/env/QtPrinters.h"
#include "support/env/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

CDateTimeValue At(int year, int month, int day, int hour, int minute, int second) {
    return CDateTimeValue::FromQDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

class ZRDownloadSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings::ReleaseInstance(); }

    TestEnvironment m_env;
};

TEST_F(ZRDownloadSettingsTest, TheFirstRunProposesNowAndNoDatabase) {
    // The second of slack on both sides allows for values that differ slightly from the clock, for
    // example by losing their milliseconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const ZRDownloadSettings settings = ZRDownloadSettings::Load(Settings::Instance());
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_EQ(settings.connectionString, "");
    for (const CDateTimeValue& value :
         {settings.dateFrom, settings.dateTo, settings.timeFrom, settings.timeTo}) {
        EXPECT_GE(value.ToQDateTime(), before);
        EXPECT_LE(value.ToQDateTime(), after);
    }
}

TEST_F(ZRDownloadSettingsTest, ThePeriodTakesTheDatesOfOneValueAndTheTimesOfTheOther) {
    ZRDownloadSettings settings;
    // Each value carries a half that must be ignored: the 23:59:59 here and the year 2020 below do
    // not show up in From, which is 2024-01-31 07:00:00.
    settings.dateFrom = At(2024, 1, 31, 23, 59, 59);
    settings.timeFrom = At(2020, 5, 5, 7, 0, 0);
    settings.dateTo = At(2024, 2, 29, 0, 0, 0);
    settings.timeTo = At(1999, 12, 31, 18, 30, 15);
    EXPECT_EQ(settings.From(), CTimestamp(2024, 1, 31, 7, 0, 0));
    EXPECT_EQ(settings.To(), CTimestamp(2024, 2, 29, 18, 30, 15));

    // An invalid half makes To throw; it does not fall back to midnight or to the date alone.
    settings.timeTo = CDateTimeValue(0.0, CDateTimeValue::Invalid);
    EXPECT_THROW(settings.To(), CDbException);
}

TEST_F(ZRDownloadSettingsTest, StoredValuesComeBackAndTheConnectionStringIsKeptProtected) {
    const QString secret = "DRIVER=PostgreSQL;SERVER=zr;UID=brisel;PWD=s3cret";
    ZRDownloadSettings stored;
    stored.connectionString = secret;
    stored.dateFrom = At(2024, 1, 1, 0, 0, 0);
    stored.dateTo = At(2024, 1, 31, 0, 0, 0);
    stored.timeFrom = At(2000, 1, 1, 6, 0, 0);
    stored.timeTo = At(2000, 1, 1, 22, 0, 0);
    stored.Store(Settings::Instance());
    // Without this release, Load could be answered from the instance that Store has just filled
    // and would prove nothing about the file.
    Settings::ReleaseInstance();

    QFile file(m_env.settingsFolder() + "/Brisel.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searching the raw bytes for the password shows that it is not written as plain text.
    EXPECT_FALSE(file.readAll().contains("s3cret"));

    const ZRDownloadSettings loaded = ZRDownloadSettings::Load(Settings::Instance());
    EXPECT_EQ(loaded.connectionString, secret);
    EXPECT_EQ(loaded.From(), CTimestamp(2024, 1, 1, 6, 0, 0));
    EXPECT_EQ(loaded.To(), CTimestamp(2024, 1, 31, 22, 0, 0));
}

} // namespace
