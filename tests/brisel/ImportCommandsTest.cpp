#include "support/brisel/BriselAppFixture.h"
#include "support/import/ImportFiles.h"
#include "support/odbc/SqliteTestSource.h"

#include "core/CDateTimeValue.h"
#include "platform/settings/ProtectedString.h"
#include "platform/settings/SettingsFile.h"
#include "ui/CMainFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

constexpr unsigned CategoriesFromText = 32858;
constexpr unsigned CategoriesFromDB = 32859;
constexpr unsigned UnitsFromText = 32861;
constexpr unsigned UnitsFromDB = 32862;

class ImportCommandsTest : public BriselAppFixture {
protected:
    // The wizard proposes the remembered source; on the columns page the user takes the first
    // fields in order, after the table of a database source.
    void FinishWizards(const QString& table = QString()) {
        AnswerDialogs([this, table](QDialog& dialog) {
            auto* wizard = qobject_cast<QWizard*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.metaObject()->className();
            titles << wizard->windowTitle();
            wizard->next();
            wizard->next();
            QList<QComboBox*> boxes = wizard->currentPage()->findChildren<QComboBox*>();
            ASSERT_EQ(boxes.size(), table.isEmpty() ? 3 : 4);
            if (!table.isEmpty())
                boxes.takeFirst()->setCurrentText(table);
            for (int role = 0; role < 3; ++role)
                boxes[role]->setCurrentIndex(role);
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        });
    }

    // The categories and the units import, each ending with the totals; then the program ends.
    void RunBoth(unsigned categoriesCommand, unsigned unitsCommand, const QString& totals) {
        Frame().Trigger(categoriesCommand);
        Frame().Trigger(unitsCommand);
        EXPECT_EQ(titles, (QStringList{"Categories import wizard", "Units import wizard"}));
        const std::vector<Box> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        for (const Box& box : boxes) {
            EXPECT_EQ(box.text, totals);
            EXPECT_EQ(box.icon, QMessageBox::Information);
        }
        Finish();
    }

    QStringList titles;
};

TEST_F(ImportCommandsTest, BothTextImportsRunFromTheFileMenuAndRememberTheFile) {
    const QString path = m_env.root() + "/holders.csv";
    WriteImportFile(path, TextFileEncoding::Utf16Le,
                    QString::fromUtf8("ID,Name,Media ID\r\nC1,Ana Đorđević,12345678\r\n"));
    PrepareReturningUser();
    WriteSetting("Settings", "ImportFile", path);
    MakeDatabase();
    ASSERT_TRUE(Start());
    FinishWizards();

    RunBoth(CategoriesFromText, UnitsFromText, "Total found: 2\nImported: 1");

    const std::string holder = QString::fromUtf8("Ana Đorđević").toStdString();
    EXPECT_EQ(m_database->Query("select c.category_id, c.name, m.button_id from tbl_category c "
                                "join tbl_category_ibutton m on m.category_id = c.category_id"),
              (TestDatabase::Rows{{"C1", holder, "4E00001234567801"}}));
    EXPECT_EQ(m_database->Query("select u.unit_id, u.unit_name, m.button_id from tbl_unit u "
                                "join tbl_unit_ibutton m on m.unit_id = u.unit_id"),
              (TestDatabase::Rows{{"C1", holder, "4E00001234567801"}}));
    SettingsFile settings;
    EXPECT_EQ(settings.ReadString("Settings", "ImportFile"), path);
    const std::optional<QByteArray> time = settings.ReadBinary("Settings", "LastFileTime");
    ASSERT_TRUE(time);
    EXPECT_EQ(CDateTimeValue::FromBytes(*time)->ToQDateTime().time(), QTime(0, 0));
}

TEST_F(ImportCommandsTest, BothDatabaseImportsRunFromTheFileMenuAndKeepTheSourceProtected) {
    SqliteTestSource source;
    source.Execute({"CREATE TABLE holders (id TEXT, name TEXT, media TEXT)",
                    "INSERT INTO holders VALUES ('H1', 'Hall A', '12345678')"});
    PrepareReturningUser();
    WriteSetting("Settings", "ImportDB", source.ConnectionString());
    MakeDatabase();
    ASSERT_TRUE(Start());
    FinishWizards("holders");

    RunBoth(CategoriesFromDB, UnitsFromDB, "Total found: 1\nImported: 1");

    EXPECT_EQ(m_database->Query("select category_id, name from tbl_category"),
              (TestDatabase::Rows{{"H1", "Hall A"}}));
    EXPECT_EQ(m_database->Query("select unit_id, unit_name from tbl_unit"),
              (TestDatabase::Rows{{"H1", "Hall A"}}));
    const std::optional<QString> stored = SettingsFile().ReadString("Settings", "ImportDB");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(IsProtectedString(*stored)) << stored->toStdString();
    EXPECT_EQ(UnprotectString(*stored), source.ConnectionString());
}

} // namespace
