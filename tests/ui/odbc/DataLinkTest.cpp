/*
 * Checks that the connection dialog takes a connection string apart into fields, puts it together
 * again and tries it out, and that the locator passes the dialog's result on. The DataLinkDialog
 * tests build the dialog themselves and reach its fields by object name. The DataSourceLocator
 * tests reuse that fixture, but the locator opens its own modal dialog, so they fill it in through
 * handlers and then compare the returned flag and the stored string.
 */
#include "ui/odbc/CD_DataLink.h"
#include "ui/odbc/CDataSourceLocator.h"

#include "support/env/QtPrinters.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"
#include "support/odbc/SqliteTestSource.h"
#include "support/odbc/TestDrivers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DataLinkDialog : public ::testing::Test {
protected:
    // name is the object name the dialog gave the field. EXPECT is used because ASSERT works only
    // in functions that return void.
    template <typename T> static T* Child(QWidget& dialog, const char* name) {
        T* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The dialog passed in is built but not shown, so isVisible would be false for each field.
    // isVisibleTo tells whether the field would appear along with the dialog.
    static bool Shown(QWidget& dialog, const char* name) {
        return Child<QLineEdit>(dialog, name)->isVisibleTo(&dialog);
    }

    TestApplication qt;
};

TEST_F(DataLinkDialog, OpensOnTheValuesAndShowsTheFieldsOfTheDriver) {
    // A=1 belongs to no field of its own and so lands in the options.
    CD_DataLink dialog("DRIVER=PostgreSQL Unicode;SERVER=db;DATABASE=hr;UID=me;PWD=secret;A=1");
    EXPECT_EQ(dialog.windowTitle(), "Connection Properties");
    EXPECT_EQ(Child<QLineEdit>(dialog, "server")->text(), "db");
    EXPECT_EQ(Child<QLineEdit>(dialog, "options")->text(), "A=1");
    QLineEdit* password = Child<QLineEdit>(dialog, "password");
    EXPECT_EQ(password->text(), "secret");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Shown(dialog, "server"));
    EXPECT_FALSE(Shown(dialog, "file"));

    auto* drivers = dialog.findChildren<QComboBox*>().at(0);
    drivers->setEditText("SQLite3");
    EXPECT_TRUE(Shown(dialog, "file"));
    EXPECT_FALSE(Shown(dialog, "server"));
    EXPECT_FALSE(Shown(dialog, "password"));
    // The path now supplies DATABASE in place of hr, and SERVER=db drops out with its hidden
    // field, while UID and PWD are kept.
    Child<QLineEdit>(dialog, "file")->setText("/tmp/x.db");
    // What the hidden fields hold stays out of the string, but for the login.
    EXPECT_EQ(dialog.ConnectionString(), "DRIVER=SQLite3;DATABASE=/tmp/x.db;UID=me;PWD=secret;A=1");

    dialog.findChildren<QRadioButton*>().at(1)->click();
    EXPECT_FALSE(Shown(dialog, "file"));
    EXPECT_TRUE(Shown(dialog, "user"));
}

TEST_F(DataLinkDialog, TestConnectionSaysWhetherTheSourceOpens) {
    SqliteTestSource source;
    // Stays empty, so the driver path built from it names no file and the connection must fail.
    QTemporaryDir missing;
    struct {
        QString connectionString;
        QString options; // as typed
        QMessageBox::Icon icon;
        QString text;
    } cases[] = {
        {source.ConnectionString(), {}, QMessageBox::Information, "Test connection succeeded."},
        {"DRIVER=" + missing.filePath("gone.so"),
         {},
         QMessageBox::Critical,
         "Test connection failed.\n\n"},
        // The source would open: the option's value takes in the rest.
        {source.ConnectionString(), "Opt={x;y=z", QMessageBox::Critical,
         "Test connection failed.\n\nThe connection string is incomplete: a value that begins "
         "with \"{\" has no closing \"}\"."},
    };
    for (const auto& c : cases) {
        CD_DataLink dialog(c.connectionString);
        // An empty entry leaves the options as the connection string filled them.
        if (!c.options.isEmpty())
            Child<QLineEdit>(dialog, "options")->setText(c.options);
        MessageBoxRecorder boxes;
        ClickButton(dialog, "&Test Connection");
        const auto messages = boxes.Take();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].icon, c.icon);
        // Only the beginning is compared, as the driver's own reason may follow the blank line.
        EXPECT_TRUE(messages[0].text.startsWith(c.text)) << messages[0].text.toStdString();
    }
}

TEST_F(DataLinkDialog, BrowseFillsTheDatabaseFile) {
    SqliteTestSource source;
    // SQLite puts a database on disk with its first change, so this makes sure that there is a
    // file to choose.
    source.Execute({"CREATE TABLE t (n INTEGER)"});
    CD_DataLink dialog("DRIVER=SQLite3");
    RunWithDialogs([&] { ClickButton(dialog, "&Browse..."); }, {ChooseFile(source.Path())});
    EXPECT_EQ(dialog.ConnectionString(), "DRIVER=SQLite3;DATABASE=" + source.Path());
}

class DataSourceLocator : public DataLinkDialog {
protected:
    // Types the database file into the dialog and presses OK.
    static ModalDialogHandler::Handler ChooseDatabase(const QString& file,
                                                      QString* shownOptions = nullptr) {
        // file is copied into the handler, but shownOptions points into the test and has to live
        // until the dialog has been answered.
        return [file, shownOptions](QWidget* widget) {
            auto* dialog = qobject_cast<CD_DataLink*>(widget);
            ASSERT_NE(dialog, nullptr);
            // Read before anything is changed, so it shows what the dialog opened with.
            if (shownOptions)
                *shownOptions = Child<QLineEdit>(*dialog, "options")->text();
            dialog->findChildren<QComboBox*>().at(0)->setEditText("SQLite3");
            Child<QLineEdit>(*dialog, "file")->setText(file);
            PressButton(*dialog, QDialogButtonBox::AcceptRole);
        };
    }
};

TEST_F(DataSourceLocator, PromptNewGivesTheBuiltStringOrNothing) {
    CDataSourceLocator locator(nullptr);
    bool chosen = false;
    RunWithDialogs([&] { chosen = locator.PromptNew(); }, {ChooseDatabase("/data/a.db")});
    EXPECT_TRUE(chosen);
    EXPECT_EQ(locator.GetConnectionString(), "DRIVER=SQLite3;DATABASE=/data/a.db");

    // A cancelled PromptNew also drops the earlier string, where a cancelled PromptEdit keeps it.
    RunWithDialogs([&] { chosen = locator.PromptNew(); }, {Cancel()});
    EXPECT_FALSE(chosen);
    EXPECT_EQ(locator.GetConnectionString(), "");
}

TEST_F(DataSourceLocator, PromptEditOpensOnTheStringAndCancelKeepsTheChoice) {
    CDataSourceLocator locator(nullptr);
    QString options;
    bool chosen = false;
    // Characters outside any 8-bit code page come back as they were.
    const QString file = QString::fromUtf8("/data/Čačak ☃.db");
    RunWithDialogs([&] { chosen = locator.PromptEdit("DRIVER=SQLite3;DATABASE=/x.db;Q=1"); },
                   {ChooseDatabase(file, &options)});
    EXPECT_TRUE(chosen);
    EXPECT_EQ(options, "Q=1");
    EXPECT_EQ(locator.GetConnectionString(), "DRIVER=SQLite3;DATABASE=" + file + ";Q=1");

    // The string kept is the one from the last OK, not the DSN=Other the dialog opened on.
    RunWithDialogs([&] { chosen = locator.PromptEdit("DSN=Other"); }, {Cancel()});
    EXPECT_FALSE(chosen);
    EXPECT_EQ(locator.GetConnectionString(), "DRIVER=SQLite3;DATABASE=" + file + ";Q=1");
}

} // namespace
