/*
 * Fills a database with a small set of registrations whose reports can be worked out by hand, and
 * supplies the stylesheets to run over them. Holders are added before their media, and the media
 * before the registrations that use them.
 */
#include "support/reports/GuardTour.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

void FillGuardTour(TestDatabase& db) {
    db.Execute("execute procedure sp_add_term( ?, ? )", {"0001", "Gate"});
    db.Execute("execute procedure sp_add_category( ?, ? )", {"C1", "Ana"});
    db.Execute("execute procedure sp_add_category( ?, ? )", {"C2", "Ben"});
    // The name goes in as a bound parameter, so its quotes need no SQL escaping.
    db.Execute("execute procedure sp_add_category( ?, ? )", {"C3", GuardTourC3().toStdString()});
    db.Execute("execute procedure SP_ADD_UNIT( ?, ? )", {"U1", "North"});
    db.Execute("execute procedure SP_ADD_UNIT( ?, ? )", {"U2", "South"});
    const std::string category = "execute procedure sp_add_category_mediaid( ?, ?, ? )";
    db.Query(category, {"C1", "G1", "2026-01-01 00:00:00"});
    db.Query(category, {"C2", "G2", "2026-01-01 00:00:00"});
    db.Query(category, {"C3", "G3", "2026-01-01 12:00:00"});
    const std::string unit = "execute procedure SP_ADD_UNIT_MEDIAID( ?, ?, ? )";
    db.Query(unit, {"U1", "P1", "2026-01-01 00:00:00"});
    // P1 now has two valid-from times: its registration at 08:30 falls to U1, the one at 09:30 to
    // U2.
    db.Query(unit, {"U2", "P1", "2026-01-01 09:00:00"});
    // Edge cases among these rows: P2 is given to no unit, reader 0002 has no name, and G3 at
    // 09:45 on the first day comes before C3's start at 12:00, while G3 at 07:00 on the second day
    // comes after it.
    db.AddRegistrations({
        {"0001", "2026-01-01 08:00:00", "P1"},
        {"0001", "2026-01-01 08:10:00", "G1"},
        {"0001", "2026-01-01 08:25:30", "P1"},
        {"0001", "2026-01-01 09:40:31", "P2"},
        {"0001", "2026-01-01 10:00:00", "G2"},
        {"0001", "2026-01-01 10:05:00", "G1"},
        {"0001", "2026-01-02 07:00:00", "G3"},
        {"0001", "2026-01-02 07:20:00", "P1"},
        {"0002", "2026-01-01 08:30:00", "P1"},
        {"0002", "2026-01-01 09:30:00", "P1"},
        {"0002", "2026-01-01 09:45:00", "G3"},
    });
    // A totaliser as a download stores it.
    db.Execute("execute procedure sp_add_reg( ?, ?, ?, ? )",
               {"2026-01-03 00:00:00", "G1", "0001", "0"});
}

QString GuardTourC3() {
    return QStringLiteral("Čačak & <Co> 'x'");
}

// Five nested loops over the same n attributes make n to the fifth steps: 100 attributes already
// give 10,000,000,000. The test is false each time, so the loops write nothing. An input without
// attributes would end at once.
QByteArray EndlessStylesheet() {
    return "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
           "<xsl:template match='/'><html><body>"
           "<xsl:for-each select='//@*'><xsl:for-each select='//@*'><xsl:for-each select='//@*'>"
           "<xsl:for-each select='//@*'><xsl:for-each select='//@*'>"
           "<xsl:if test='false()'>never</xsl:if>"
           "</xsl:for-each></xsl:for-each></xsl:for-each></xsl:for-each></xsl:for-each>"
           "</body></html></xsl:template></xsl:stylesheet>";
}

// The folder must come with its trailing "/", as "rpt/" is simply appended. A failed step is
// recorded as a test failure, but the path is still returned.
QString InstallStylesheets(const QString& programFolder) {
    const QString source = QStringLiteral(BRISEL_SOURCE_DIR "/rpt/");
    const QString target = programFolder + QStringLiteral("rpt/");
    EXPECT_TRUE(QDir().mkpath(target));
    for (const QString& name : QDir(source).entryList({QStringLiteral("*.xsl")}, QDir::Files)) {
        // QFile::copy does not overwrite, so a stylesheet left from an earlier call has to go
        // first.
        QFile::remove(target + name);
        EXPECT_TRUE(QFile::copy(source + name, target + name)) << name.toStdString();
    }
    return target;
}
