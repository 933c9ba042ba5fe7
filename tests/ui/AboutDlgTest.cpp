/*
 * Checks that the About box shows the program's version and build and joins the two numbers it is
 * given, 2 and 3, into the database version 2.3.
 */
#include "ui/CAboutDlg.h"

#include "support/gui/TestApplication.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(AboutDlg, ShowsVersionBuildAndDatabaseVersion) {
    TestApplication app;
    CAboutDlg dialog(2, 3);

    EXPECT_EQ(dialog.windowTitle(), "About Brisel");
    EXPECT_EQ(dialog.VersionText(), "2.6.1");
    EXPECT_EQ(dialog.BuildText(), "(Build 1007)");
    EXPECT_EQ(dialog.DatabaseText(), "2.3");
    // The lookup goes by object name: if a label is renamed, findChild returns null and there is
    // no text to read.
    EXPECT_EQ(dialog.findChild<QLabel*>("version")->text(), "2.6.1");
    EXPECT_EQ(dialog.findChild<QLabel*>("build")->text(), "(Build 1007)");
    EXPECT_EQ(dialog.findChild<QLabel*>("database")->text(), "2.3");

    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    EXPECT_TRUE(labels.contains("Version:"));
    EXPECT_TRUE(labels.contains("Database:"));
}

} // namespace
