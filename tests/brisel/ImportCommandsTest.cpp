#include "support/brisel/BriselAppFixture.h"
#include "support/import/ImportFiles.h"

#include "core/CDateTimeValue.h"
#include "platform/settings/SettingsFile.h"
#include "ui/CMainFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

constexpr unsigned CategoriesFromText = 32858;
constexpr unsigned UnitsFromText = 32861;

class ImportCommandsTest : public BriselAppFixture {
protected:
    // The wizard proposes the remembered file; the user takes its fields in order.
    void FinishWizards() {
        AnswerDialogs([this](QDialog& dialog) {
            auto* wizard = qobject_cast<QWizard*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.metaObject()->className();
            titles << wizard->windowTitle();
            wizard->next();
            wizard->next();
            const QList<QComboBox*> boxes = wizard->currentPage()->findChildren<QComboBox*>();
            ASSERT_EQ(boxes.size(), 3);
            for (int role = 0; role < 3; ++role)
                boxes[role]->setCurrentIndex(role);
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        });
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

    Frame().Trigger(CategoriesFromText);
    Frame().Trigger(UnitsFromText);
    EXPECT_EQ(titles, (QStringList{"Categories import wizard", "Units import wizard"}));
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& box : boxes) {
        EXPECT_EQ(box.text, "Total found: 2\nImported: 1");
        EXPECT_EQ(box.icon, QMessageBox::Information);
    }
    Finish();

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

} // namespace
