/*
 * Plays the import wizards as a user would and checks page texts, previews and the choices that
 * come back. Tests that walk through the pages call Run, which opens the modal text wizard on
 * params and hands control to a queue of handlers, the first for the wizard and the next ones for
 * the dialogs it opens. Finish writes the choices into params; Cancel leaves it as it was. Message
 * boxes gather in boxes, and Take empties it, so a call yields just the boxes since the last one.
 * The preview tests build the file and columns pages without a wizard.
 */
#include "import/TextImportParams.h"
#include "resources/Texts.h"
#include "support/env/NamedPipe.h"
#include "support/env/TestFiles.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/ModalDialogHandler.h"
#include "support/gui/SerbianTexts.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"
#include "support/import/ImportFiles.h"
#include "ui/CTitleLabel.h"
#include "ui/import/CPP_ImportTxtColumns.h"
#include "ui/import/CPP_ImportTxtFile.h"
#include "ui/import/CPS_Import.h"
#include "ui/import/RunTextImportWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QDate StartDate(2026, 3, 1);
const QTime StartTime(7, 30, 15);

// The ID, name and media-ID boxes of the columns page, in this order.
QList<QComboBox*> Boxes(QWizard& wizard) {
    // The roles are told apart by position alone, so the columns page has to be current and has to
    // create its boxes in that order.
    return wizard.currentPage()->findChildren<QComboBox*>();
}

QList<int> Chosen(QWizard& wizard) {
    QList<int> chosen;
    for (const QComboBox* box : Boxes(wizard))
        chosen << box->currentIndex();
    return chosen;
}

// Takes zero-based column indexes, with -1 to clear a box: Choose(wizard, 2, 0, 1) makes Column 2
// the ID, Column 0 the name and Column 1 the media ID. The boxes are indexed unchecked, so call it
// only while the columns page is current.
void Choose(QWizard& wizard, int id, int name, int mediaId) {
    const QList<QComboBox*> boxes = Boxes(wizard);
    boxes[0]->setCurrentIndex(id);
    boxes[1]->setCurrentIndex(name);
    boxes[2]->setCurrentIndex(mediaId);
}

// The labels of the wizard's buttons that the user sees, in the order of the button row.
QStringList ShownButtons(QWizard& wizard) {
    QStringList labels;
    for (const QWizard::WizardButton which :
         {QWizard::BackButton, QWizard::NextButton, QWizard::CommitButton, QWizard::FinishButton,
          QWizard::CancelButton, QWizard::HelpButton}) {
        // isVisible is true only while the wizard itself is on the screen, so this works inside a
        // handler, not on a wizard that was merely built.
        if (wizard.button(which)->isVisible())
            labels << wizard.button(which)->text();
    }
    return labels;
}

// Each test gets its own folder with a four-column file and params that point to it. Fields not
// chosen yet are -1 in params, which shows as an empty selection on the columns page.
class ImportWizardTest : public ::testing::Test {
protected:
    ImportWizardTest() {
        // The empty third field must survive as an empty cell, and the second line must stay out
        // of the preview, so this file previews as A|B||D.
        params.filePath = File("holders.csv", TextFileEncoding::Utf8, "A,B,,D\r\nx,y,z,w\r\n");
        // Date and time are kept as two values. The wizard is expected to show the date of the
        // first and the time of the second, 2026-03-01 and 07:30:15, and neither the noon nor the
        // 1899 day that fill the other halves.
        params.validFromDate = CDateTimeValue::FromQDateTime(QDateTime(StartDate, QTime(12, 0)));
        params.validFromTime =
            CDateTimeValue::FromQDateTime(QDateTime(QDate(1899, 12, 30), StartTime));
    }

    QString File(const QString& name, TextFileEncoding encoding, const QString& text) {
        const QString path = folder.filePath(name);
        WriteImportFile(path, encoding, text);
        return path;
    }

    // The text wizard of the target, played by the handlers: the first gets the wizard, the
    // others the dialogs it opens.
    bool Run(std::deque<ModalDialogHandler::Handler> handlers,
             ImportTarget target = ImportTarget::Units) {
        bool finished = false;
        RunWithDialogs(
            [this, &finished, target] {
                const char* term = target == ImportTarget::Units ? "Units" : "Categories";
                // params goes in as the starting values and comes back changed only after Finish,
                // so a test reads the outcome from the member once Run returns.
                finished = RunTextImportWizard(target, term, params, nullptr);
            },
            std::move(handlers));
        return finished;
    }

    // Comes first among the members, since widgets need an application object: members are built
    // in this order and destroyed in reverse, so it outlives the rest.
    TestApplication qt;
    QTemporaryDir folder;
    MessageBoxRecorder boxes;
    TextImportParams params;
};

// The window title keeps the term as written, while the welcome line puts it in lower case: HALLS
// of Fame gives "Welcome to halls of fame import wizard".
TEST_F(ImportWizardTest, TitlesAndWelcomeFollowThePluralTerm) {
    // body is a fragment that one label of the welcome page has to contain; boldTitle tells
    // whether the welcome line is a CTitleLabel rather than another label.
    struct Case {
        ImportSource source;
        ImportTarget target;
        const char* term;
        const char* title;
        const char* welcome;
        const char* body;
        bool boldTitle;
    };
    const Case cases[] = {
        {ImportSource::Text, ImportTarget::Units, "Units", "Units import wizard",
         "Welcome to units import wizard",
         "comma separated text file containing names and media "
         "IDs of units you wish",
         true},
        {ImportSource::Text, ImportTarget::Categories, "HALLS of Fame",
         "HALLS of Fame import wizard", "Welcome to halls of fame import wizard",
         "comma separated text file", true},
        {ImportSource::Database, ImportTarget::Categories, "Categories", "Categories import wizard",
         "Welcome to categories import wizard",
         "choose database, table and columns containing names and media IDs of categories", true},
        {ImportSource::Database, ImportTarget::Units, "Units", "Units import wizard",
         "Welcome to units import wizard", "choose database, table and columns", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        CPS_Import sheet(WizardKindOf(test.source, test.target), test.term, nullptr);
        EXPECT_EQ(sheet.windowTitle(), test.title);
        QWizardPage* welcome = sheet.page(0);
        ASSERT_NE(welcome, nullptr);
        const QStringList texts = LabelTexts(*welcome);
        EXPECT_TRUE(texts.contains(test.welcome)) << texts.join("; ").toStdString();
        EXPECT_TRUE(texts.filter(test.body).size() == 1) << texts.join("; ").toStdString();
        EXPECT_TRUE(texts.contains("To continue click Next."));
        // The loop looks for the welcome text among the title labels alone, so the flag stays
        // false where the text sits in a different kind of label, as for the units import from a
        // database.
        bool bold = false;
        for (const CTitleLabel* label : welcome->findChildren<CTitleLabel*>())
            bold |= label->text() == test.welcome;
        EXPECT_EQ(bold, test.boldTitle);
        // A picture that failed to load would be a null pixmap of size 0 by 0, so the exact size
        // also proves that it was found.
        EXPECT_EQ(welcome->pixmap(QWizard::WatermarkPixmap).size(), QSize(164, 314));
        EXPECT_EQ(sheet.pixmap(QWizard::LogoPixmap).size(), QSize(50, 50));
        EXPECT_FALSE(sheet.testOption(QWizard::HaveHelpButton));
    }
}

// Qt labels the buttons, in the language of the translation beside the language library.
TEST_F(ImportWizardTest, TheButtonsSpeakTheLanguageOfTheTexts) {
    struct Case {
        bool serbian;
        QStringList welcome;
        QStringList file;
        QStringList overview;
    };
    const Case cases[] = {
        {false,
         {"&Next >", "Cancel"},
         {"< &Back", "&Next >", "Cancel"},
         {"< &Back", "&Finish", "Cancel"}},
        {true,
         {"&Dalje >", QString::fromUtf8("Otkaži")},
         {"< &Nazad", "&Dalje >", QString::fromUtf8("Otkaži")},
         {"< &Nazad", QString::fromUtf8("&Završi"), QString::fromUtf8("Otkaži")}},
    };
    for (const Case& test : cases) {
        // Made anew in each pass and filled before Run, so the Serbian texts are in place when the
        // wizard is built and last until it has closed.
        std::optional<SerbianTexts> serbian;
        if (test.serbian)
            serbian.emplace();
        Run({PlayWizard([&test](QWizard& wizard) {
            EXPECT_EQ(ShownButtons(wizard), test.welcome);
            wizard.next();
            EXPECT_EQ(ShownButtons(wizard), test.file);
            wizard.next();
            // Without a full choice Next would show a message and stay on the columns page, and
            // the overview would not be reached.
            Choose(wizard, 0, 1, 2);
            wizard.next();
            EXPECT_EQ(ShownButtons(wizard), test.overview);
            wizard.reject();
        })});
    }
}

TEST_F(ImportWizardTest, BackAndNextKeepTheChoicesAndTheOverviewIsBuiltAnew) {
    const bool finished = Run({PlayWizard([this](QWizard& wizard) {
        EXPECT_FALSE(wizard.button(QWizard::BackButton)->isVisible());
        wizard.next();
        EXPECT_EQ(wizard.currentPage()->findChild<QLineEdit*>()->text(), params.filePath);
        wizard.next();
        auto* preview = wizard.currentPage()->findChild<QTreeView*>();
        // Inside a handler an ASSERT leaves only the lambda, not the test, so the checks after Run
        // are still made.
        ASSERT_NE(preview, nullptr);
        // ListRows gives the captions as its first entry and one entry per row after it, with the
        // cells joined by a bar.
        EXPECT_EQ(ListRows(*preview),
                  (QStringList{"Column 0|Column 1|Column 2|Column 3", "A|B||D"}));
        for (const QComboBox* box : Boxes(wizard)) {
            ASSERT_EQ(box->count(), 4);
            EXPECT_EQ(box->itemText(3), "Column 3");
            EXPECT_EQ(box->currentIndex(), -1);
        }
        EXPECT_EQ(wizard.currentPage()->findChild<QDateEdit*>()->date(), StartDate);
        EXPECT_EQ(wizard.currentPage()->findChild<QTimeEdit*>()->time(), StartTime);
        // Three different indexes, none equal to the position of its box, so swapped roles would
        // show up.
        Choose(wizard, 2, 0, 1);
        ClickButton(*wizard.currentPage(), "&RF card");

        const QStringList overview{"File|Database", "Column 2|ID", "Column 0|Last Name",
                                   "Column 1|MediaID"};
        // Two visits, because a page that added to its list on entry instead of rebuilding it
        // would be right the first time and hold doubled rows the second.
        for (int visit = 0; visit < 2; ++visit) {
            wizard.next();
            QWizardPage* last = wizard.currentPage();
            EXPECT_EQ(ListRows(*last->findChild<QTreeWidget*>()), overview);
            EXPECT_EQ(last->findChild<QLineEdit*>()->text(), params.filePath);
            EXPECT_TRUE(LabelTexts(*last).contains("RF card"));
            EXPECT_TRUE(wizard.button(QWizard::FinishButton)->isVisible());
            wizard.back();
            EXPECT_EQ(Chosen(wizard), (QList<int>{2, 0, 1}));
        }
        // Through the file page and back: the same file, the same choices.
        wizard.back();
        wizard.next();
        EXPECT_EQ(Chosen(wizard), (QList<int>{2, 0, 1}));
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    })});
    EXPECT_TRUE(finished);
    EXPECT_EQ(params.idField, 2);
    EXPECT_EQ(params.nameField, 0);
    EXPECT_EQ(params.mediaIdField, 1);
    EXPECT_EQ(params.mediaType, MediaType::RfCard);
    EXPECT_EQ(params.validFromDate.ToQDateTime().date(), StartDate);
    EXPECT_EQ(params.validFromTime.ToQDateTime().time(), StartTime);
    EXPECT_TRUE(boxes.Take().empty());
}

// Goes as far as the overview with changed fields before cancelling, so that a page which wrote
// its values into params on the way would be caught.
TEST_F(ImportWizardTest, CancelHandsNothingOver) {
    const TextImportParams before = params;
    const bool finished = Run({PlayWizard([](QWizard& wizard) {
        wizard.next();
        wizard.next();
        Choose(wizard, 0, 1, 2);
        wizard.currentPage()->findChild<QDateEdit*>()->setDate(QDate(2020, 1, 1));
        wizard.next();
        wizard.reject();
    })});
    EXPECT_FALSE(finished);
    EXPECT_EQ(params.filePath, before.filePath);
    EXPECT_EQ(params.idField, -1);
    EXPECT_EQ(params.validFromDate, before.validFromDate);
    EXPECT_EQ(params.validFromTime, before.validFromTime);
}

TEST_F(ImportWizardTest, TheFilePageNeedsAFileChosenWithBrowse) {
    params.filePath.clear();
    // Three columns against the four of holders.csv, so the count in the boxes tells which file
    // was read.
    const QString chosen = File("chosen.TXT", TextFileEncoding::Ansi, "a,b,c\n");
    QStringList filters;
    // The handlers are used in turn: the wizard script, the first Browse dialog, which is
    // cancelled, and the second, which chooses the file.
    const bool finished = Run({PlayWizard([this](QWizard& wizard) {
                                   wizard.next();
                                   QWizardPage* page = wizard.currentPage();
                                   wizard.next();
                                   EXPECT_EQ(wizard.currentPage(), page);
                                   const auto shown = boxes.Take();
                                   ASSERT_EQ(shown.size(), 1u);
                                   EXPECT_EQ(shown[0].text, "No file specified.");
                                   EXPECT_EQ(shown[0].icon, QMessageBox::Critical);

                                   ClickButton(*page, "B&rowse"); // cancelled
                                   EXPECT_EQ(page->findChild<QLineEdit*>()->text(), "");
                                   ClickButton(*page, "B&rowse");
                                   wizard.next();
                                   EXPECT_EQ(Boxes(wizard).size(), 3);
                                   EXPECT_EQ(Boxes(wizard)[0]->count(), 3);
                                   wizard.reject();
                               }),
                               Cancel(), [&filters, chosen](QWidget* dialog) {
                                   // Reads the name filters first, since ChooseFile accepts the
                                   // dialog. ChooseFile only makes a handler, so it is called at
                                   // once with this dialog.
                                   auto* files = qobject_cast<QFileDialog*>(dialog);
                                   ASSERT_NE(files, nullptr);
                                   filters = files->nameFilters();
                                   ChooseFile(chosen)(dialog);
                               }});
    EXPECT_FALSE(finished);
    EXPECT_EQ(filters, QStringList{"Text files (*.txt *.csv *.TXT *.CSV)"});
}

TEST_F(ImportWizardTest, NextNeedsAllThreeFields) {
    Run({PlayWizard([this](QWizard& wizard) {
        wizard.next();
        wizard.next();
        QWizardPage* columns = wizard.currentPage();
        // Each triple leaves a different role open. Choose sets the three boxes together, so
        // nothing chosen in an earlier pass fills the gap.
        for (const QList<int>& chosen :
             {QList<int>{-1, 0, 0}, QList<int>{0, -1, 0}, QList<int>{0, 0, -1}}) {
            Choose(wizard, chosen[0], chosen[1], chosen[2]);
            wizard.next();
            EXPECT_EQ(wizard.currentPage(), columns);
            const auto shown = boxes.Take();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "Incomplete selection. Please fill in all fields.");
            EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        }
        // One field may serve more than one role.
        Choose(wizard, 0, 0, 0);
        wizard.next();
        EXPECT_NE(wizard.currentPage(), columns);
        wizard.reject();
    })});
}

TEST_F(ImportWizardTest, AnotherFileKeepsOnlyTheFieldsItHasAndAFileGoneKeepsTheLastPreview) {
    const QString shorter = File("short.csv", TextFileEncoding::Ansi, "p,q\r\n");
    Run({PlayWizard([this](QWizard& wizard) {
             wizard.next();
             wizard.next();
             Choose(wizard, 3, 1, 0);
             wizard.back();
             ClickButton(*wizard.currentPage(), "B&rowse");
             wizard.next();
             // short.csv has columns 0 and 1 only, so the ID's 3 falls back to -1 and the other
             // two choices stay.
             EXPECT_EQ(Chosen(wizard), (QList<int>{-1, 1, 0}));
             EXPECT_EQ(ListRows(*wizard.currentPage()->findChild<QTreeView*>()),
                       (QStringList{"Column 0|Column 1", "p|q"}));

             wizard.back();
             QFile::remove(params.filePath);
             QFile::remove(folder.filePath("short.csv"));
             wizard.next();
             const auto shown = boxes.Take();
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_TRUE(shown[0].text.startsWith(folder.filePath("short.csv") + "\n"))
                 << shown[0].text.toStdString();
             EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
             auto* preview = wizard.currentPage()->findChild<QTreeView*>();
             // After a failed read the captions and the choices of the last file remain, while its
             // row of cells is gone.
             EXPECT_EQ(ListRows(*preview), QStringList{"Column 0|Column 1"});
             EXPECT_EQ(Chosen(wizard), (QList<int>{-1, 1, 0}));
             wizard.reject();
         }),
         ChooseFile(shorter)});
}

// A named pipe is never opened: it would hold the window until something wrote into it.
TEST_F(ImportWizardTest, WhatIsNoRegularFileIsRefusedAndTheWizardGoesOn) {
    const QString holders = params.filePath;
    const NamedPipe pipe(folder.filePath("pipe.csv"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.csv"));
    const std::pair<QString, QString> refused[] = {
        {pipe.Path(), pipe.Path() + "\nOperation not supported"},
        {folder.filePath("folder.csv"), folder.filePath("folder.csv") + "\nIs a directory"},
        {QStringLiteral("/dev/null"), QStringLiteral("/dev/null\nOperation not supported")},
    };
    // Next shows the message and the columns page without fields, as often as it is asked.
    const auto expectRefused = [this](QWizard& wizard, const QString& message) {
        // Starts on the file page and returns to it, so a caller can go on with Browse afterwards.
        // Two rounds show that the refusal is repeated on each Next.
        for (int visit = 0; visit < 2; ++visit) {
            wizard.next();
            const auto shown = boxes.Take();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, message);
            EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
            auto* preview = wizard.currentPage()->findChild<QTreeView*>();
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(ListRows(*preview), QStringList{""});
            wizard.back();
        }
    };
    for (const ImportTarget target : {ImportTarget::Categories, ImportTarget::Units}) {
        for (const auto& [path, message] : refused) {
            SCOPED_TRACE(message.toStdString());
            params.filePath = path;
            EXPECT_FALSE(Run({PlayWizard([&expectRefused, &message](QWizard& wizard) {
                                 wizard.next();
                                 expectRefused(wizard, message);
                                 wizard.reject();
                             })},
                             target));
        }
        // Another file chosen after the pipe goes through to Finish.
        params.filePath = pipe.Path();
        const QString message = refused[0].second;
        EXPECT_TRUE(Run({PlayWizard([&expectRefused, &message](QWizard& wizard) {
                             wizard.next();
                             expectRefused(wizard, message);
                             ClickButton(*wizard.currentPage(), "B&rowse");
                             wizard.next();
                             auto* preview = wizard.currentPage()->findChild<QTreeView*>();
                             ASSERT_NE(preview, nullptr);
                             EXPECT_EQ(
                                 ListRows(*preview),
                                 (QStringList{"Column 0|Column 1|Column 2|Column 3", "A|B||D"}));
                             Choose(wizard, 0, 1, 2);
                             wizard.next();
                             wizard.button(QWizard::FinishButton)->click();
                         }),
                         ChooseFile(holders)},
                        target));
        EXPECT_EQ(params.filePath, holders);
    }
    EXPECT_EQ(pipe.Readers(), 0);
    EXPECT_TRUE(boxes.Take().empty());
}

struct PreviewCase {
    const char* name;
    QByteArray bytes;
    QStringList rows;
};

TEST_F(ImportWizardTest, ThePreviewSplitsTheFirstLineAtEveryComma) {
    using enum TextFileEncoding;
    // Where the first line ends depends on the encoding. In the 8-bit file LF ends it, giving a
    // and b. In the UTF-8 file LF is ordinary text, so the whole content splits at its three-field
    // boundaries, the two commas, and the LF stays inside the cells. An empty file still gives one
    // column with an empty cell.
    const PreviewCase cases[] = {
        {"empty file", "", {"Column 0", ""}},
        {"quotes do not protect a comma",
         "\"Doe, John\",7\r\n",
         {"Column 0|Column 1|Column 2", "\"Doe| John\"|7"}},
        {"8-bit LF", "a,b\nc,d\n", {"Column 0|Column 1", "a|b"}},
        {"UTF-8 LF is no line end",
         ImportFileBytes(Utf8, "a,b\nc,d\n"),
         {"Column 0|Column 1|Column 2", "a|b\nc|d\n"}},
        {"UTF-16 single line",
         ImportFileBytes(Utf16Le, QString::fromUtf8("Čitač,1")),
         {"Column 0|Column 1", QString::fromUtf8("Čitač|1")}},
    };
    for (const PreviewCase& test : cases) {
        WriteFileBytes(params.filePath, test.bytes);
        // The columns page is built on the file page, which has to be created first and, being
        // declared first, is destroyed last.
        CPP_ImportTxtFile file(202, params.filePath);
        CPP_ImportTxtColumns columns(203, file, params);
        // QWizard calls this when it enters a page; without a wizard the test has to do it.
        columns.initializePage();
        EXPECT_EQ(ListRows(*columns.findChild<QTreeView*>()), test.rows) << test.name;
    }
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(ImportWizardTest, AWideLineGivesAColumnAndABoxEntryPerField) {
    constexpr int Fields = 3000;
    QStringList fields;
    for (int j = 0; j < Fields; ++j)
        fields << QString("f%1").arg(j);
    WriteImportFile(params.filePath, TextFileEncoding::Ansi, fields.join(',') + "\r\nx\r\n");
    CPP_ImportTxtFile file(202, params.filePath);
    CPP_ImportTxtColumns columns(203, file, params);
    columns.initializePage();

    const auto* preview = columns.findChild<QTreeView*>();
    const QStringList rows = ListRows(*preview);
    ASSERT_EQ(rows.size(), 2);
    const QStringList captions = rows[0].split('|');
    ASSERT_EQ(captions.size(), Fields);
    EXPECT_EQ(captions.first(), "Column 0");
    EXPECT_EQ(captions.last(), "Column 2999");
    EXPECT_EQ(rows[1].split('|'), fields);
    // Checks the last section, because a width set for only some of the columns would miss it.
    EXPECT_EQ(preview->header()->sectionSize(Fields - 1), 100);
    for (const QComboBox* box : columns.findChildren<QComboBox*>()) {
        ASSERT_EQ(box->count(), Fields);
        EXPECT_EQ(box->itemText(1234), "Column 1234");
        EXPECT_EQ(box->itemText(Fields - 1), "Column 2999");
        EXPECT_EQ(box->currentIndex(), -1);
    }
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(ImportWizardTest, AFileThatCannotBeReadFirstLeavesThePreviewEmpty) {
    // The path is in the temporary folder but no file was written there, so the very first read
    // fails and there is no earlier preview to keep.
    CPP_ImportTxtFile file(202, folder.filePath("missing.csv"));
    CPP_ImportTxtColumns columns(203, file, params);
    columns.initializePage();
    const auto shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    const auto* preview = columns.findChild<QTreeView*>();
    EXPECT_EQ(ListRows(*preview), QStringList{""});
    // Tells a header without columns apart from one column with an empty caption, which would give
    // the same text in ListRows.
    EXPECT_EQ(preview->header()->count(), 0);
    for (const QComboBox* box : columns.findChildren<QComboBox*>())
        EXPECT_EQ(box->count(), 0);
}

} // namespace
