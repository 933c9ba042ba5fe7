/*
 * Runs the holders dialog against a test database, once for each register kind named at the end.
 * The fixture stores two holders, Ana and Ben, and connects; Open shows a dialog whose log lines
 * and medium readings go through callbacks into the fixture. Click, Select and TypeMedium then act
 * as the user, with queued handlers answering the entry dialogs. Results are checked in the
 * dialog's lists, in the log, and in the tables after OK or Cancel. A refused entry is offered
 * again, so it needs a further handler.
 */
#include "ui/registers/CD_Holders.h"

#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/ModalDialogHandler.h"
#include "support/gui/SerbianTexts.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"
#include "support/registers/HolderTables.h"
#include "ui/CHexEdit.h"
#include "ui/CSortListCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <optional>

using Rows = TestDatabase::Rows;

namespace {

// Fills in the entry dialog and presses OK.
ModalDialogHandler::Handler Enter(const QString& id, const QString& name) {
    // Captures copies, as the handler runs only when the dialog appears. The entry dialog must
    // have exactly two fields, the ID first.
    return [id, name](QWidget* dialog) {
        const auto edits = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        edits[0]->setText(id);
        edits[1]->setText(name);
        PressButton(*qobject_cast<QDialog*>(dialog), QDialogButtonBox::AcceptRole);
    };
}

// Pastes the texts over what the entry dialog offers, as the user does, and presses OK.
ModalDialogHandler::Handler Paste(const QString& id, const QString& name) {
    return [id, name](QWidget* dialog) {
        const auto edits = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        for (const auto& [edit, text] : {std::pair{edits[0], id}, {edits[1], name}}) {
            QApplication::clipboard()->setText(text);
            // Without this the pasted text would be inserted into what an edit offers, such as 2
            // or Ben, instead of replacing it.
            edit->selectAll();
            edit->paste();
        }
        PressButton(*qobject_cast<QDialog*>(dialog), QDialogButtonBox::AcceptRole);
    };
}

// Keeps what the entry dialog offers and cancels it.
ModalDialogHandler::Handler Offered(QString& id, QString* name = nullptr) {
    // id and name are written when the dialog appears, so they have to outlive the click.
    // Cancelling ends the chain of repeated entry dialogs, which is why this handler comes last
    // after refused entries.
    return [&id, name](QWidget* dialog) {
        id = dialog->findChildren<QLineEdit*>().value(0)->text();
        if (name)
            *name = dialog->findChildren<QLineEdit*>().value(1)->text();
        PressButton(*qobject_cast<QDialog*>(dialog), QDialogButtonBox::RejectRole);
    };
}

// The helpers are public because ChangeEverything calls them from outside the class.
class CD_HoldersTest : public ::testing::TestWithParam<const HolderKind*> {
public:
    // The rows are stored before the connection opens. Ana (1) has the medium 0900001234567802
    // from 2026-01-01 08:00:00; Ben (2) has none.
    CD_HoldersTest() {
        AddTwoHolders(db, kind);
        connection->Connect();
    }

    std::unique_ptr<CD_Holders> Open(const DatabasePtr& database) {
        // The callbacks hold this, so the dialog must not outlive the fixture. readResult is
        // looked up at each reading, which lets a test change it while the dialog is open.
        auto dialog = std::make_unique<CD_Holders>(
            kind, database, [this](const QString& line) { log << line; }, "Holders", "Holder",
            [this] { return readResult; });
        dialog->show();
        return dialog;
    }
    std::unique_ptr<CD_Holders> Open() { return Open(connection); }

    // The two lists are told apart by their order in the dialog: holders first, media second.
    static CSortListCtrl& HolderList(CD_Holders& dialog) {
        return *dialog.findChildren<CSortListCtrl*>().at(0);
    }
    static CSortListCtrl& MediaList(CD_Holders& dialog) {
        return *dialog.findChildren<CSortListCtrl*>().at(1);
    }
    static QStringList Listed(const CSortListCtrl& list) {
        QStringList rows;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            rows << list.topLevelItem(row)->text(0) + "|" + list.topLevelItem(row)->text(1);
        return rows;
    }
    static QString Selected(const CSortListCtrl& list) {
        const auto items = list.selectedItems();
        return items.isEmpty() ? QString() : items[0]->text(0);
    }
    // Matches the first column as a whole. The closing ASSERT fails the test when no row has that
    // text, but returns only from this helper.
    static void Select(CSortListCtrl& list, const QString& first) {
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            if (list.topLevelItem(row)->text(0) == first)
                list.setCurrentItem(list.topLevelItem(row));
        ASSERT_EQ(Selected(list), first);
    }
    // Clicks the button of that text as the user would; a dialog it opens is answered.
    static void Click(CD_Holders& dialog, const QString& text,
                      std::deque<ModalDialogHandler::Handler> dialogs = {}) {
        // The text is compared with its ampersand, and that alone separates the panels: &Add and
        // &Remove act on holders, Add and Remove on media.
        QPushButton* found = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text)
                found = button;
        ASSERT_NE(found, nullptr) << text.toStdString();
        RunWithDialogs([found] { found->click(); }, std::move(dialogs));
    }
    static void TypeMedium(CD_Holders& dialog, const QString& mediaId) {
        dialog.findChild<CHexEdit*>()->setText(mediaId);
    }

    // The leading :: picks the free function; the plain name would find this member again.
    Rows StoredHolders() { return ::StoredHolders(db, kind); }
    Rows StoredMedia() { return ::StoredMedia(db, kind); }
    QString Word(const char* rest) const { return QString::fromLatin1(kind.registerWord) + rest; }

    const HolderKind& kind = *GetParam();
    TestEnvironment env;
    TestApplication app;
    TestDatabase db;
    // Its initializer calls db.Path(), so db has to be declared above it. Destruction in reverse
    // order also lets go of the connection before the database.
    DatabasePtr connection = CDatabase::Make(db.Path());
    QStringList log;
    QString readResult;
};

// What the tables must hold again after a cancel or a refused change.
const Rows& kHoldersAtStart = kTwoHolders;
const Rows& kMediaAtStart = kTwoHoldersMedia;

// Adds, edits and removes holders and media the way the user does.
void ChangeEverything(CD_Holders& dialog, CSortListCtrl& holders, CSortListCtrl& media) {
    // Needs a fresh dialog with Ana and Ben, and a recorder that answers Yes, because removing a
    // holder asks first. It makes six changes: a holder added, two media added, one removed, a
    // holder edited, a holder removed.
    CD_HoldersTest::Click(dialog, "&Add", {Enter("3", "Cvijeta")});
    EXPECT_EQ(CD_HoldersTest::Selected(holders), "3") << "the new holder is selected";
    EXPECT_EQ(media.topLevelItemCount(), 0);
    dialog.findChild<QDateEdit*>()->setDate(QDate(2026, 2, 1));
    dialog.findChild<QTimeEdit*>()->setTime(QTime(7, 30, 15));
    // Eight digits are completed to a full ID, 12345678 to 4E00001234567801, while the sixteen
    // digits used below are taken as typed.
    CD_HoldersTest::TypeMedium(dialog, "12345678");
    CD_HoldersTest::Click(dialog, "Add");
    dialog.findChild<QTimeEdit*>()->setTime(QTime(7, 45, 0));
    CD_HoldersTest::TypeMedium(dialog, "0900001234567802");
    CD_HoldersTest::Click(dialog, "Add");
    EXPECT_EQ(CD_HoldersTest::Listed(media), (QStringList{"2026-02-01 07:30:15|4E00001234567801",
                                                          "2026-02-01 07:45:00|0900001234567802"}));
    CD_HoldersTest::Select(media, "2026-02-01 07:45:00");
    CD_HoldersTest::Click(dialog, "Remove");
    EXPECT_EQ(CD_HoldersTest::Listed(media), QStringList{"2026-02-01 07:30:15|4E00001234567801"});

    CD_HoldersTest::Select(holders, "2");
    CD_HoldersTest::Click(dialog, "Edit", {Enter("20", "Benjamin")});
    CD_HoldersTest::Select(holders, "1");
    CD_HoldersTest::Click(dialog, "&Remove");
    // IDs are sorted as text, so 20 stands before 3.
    EXPECT_EQ(CD_HoldersTest::Listed(holders), (QStringList{"20|Benjamin", "3|Cvijeta"}));
}

} // namespace

TEST_P(CD_HoldersTest, OkKeepsEveryChangeAndCancelUndoesIt) {
    // Cancel has to run first: it must leave Ana and Ben in place, which the OK pass expects to
    // find again.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        MessageBoxRecorder boxes(MessageBoxRecorder::Questions::AnswerYes);
        log.clear();
        {
            const auto dialog = Open();
            EXPECT_EQ(dialog->windowTitle(), "Holders");
            EXPECT_EQ(Listed(HolderList(*dialog)), (QStringList{"1|Ana", "2|Ben"}));
            ChangeEverything(*dialog, HolderList(*dialog), MediaList(*dialog));
            PressButton(*dialog, ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
            EXPECT_FALSE(dialog->isVisible());
        }
        ASSERT_EQ(boxes.messages.size(), 1u); // the question before the removal
        EXPECT_EQ(boxes.messages[0].text,
                  "Are you sure you want to remove \"Ana\"\nfrom the database?");
        if (ok) {
            EXPECT_EQ(StoredHolders(), (Rows{{"20", "Benjamin"}, {"3", "Cvijeta"}}));
            // Only Cvijeta's medium is left: removing Ana took hers away too.
            EXPECT_EQ(StoredMedia(), (Rows{{"3", "4E00001234567801", "2026-02-01 07:30:15"}}));
        } else {
            EXPECT_EQ(StoredHolders(), kHoldersAtStart);
            EXPECT_EQ(StoredMedia(), kMediaAtStart);
        }
        // The register's opening line, one line for each of the six changes, and the closing OK or
        // CANCEL.
        ASSERT_EQ(log.size(), 8);
        EXPECT_EQ(log.front(), kind.registerWord);
        EXPECT_EQ(log.back(), Word(ok ? " OK" : " CANCEL"));
    }
}

TEST_P(CD_HoldersTest, AnEntryIsOfferedAgainUntilItIsCompleteAndItsIdFree) {
    db.Execute(kind.addHolder, {"ab", "Lower"});
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    QString offered;
    // Two refusals, one for the empty ID and one for AB, which differs from the stored ab only by
    // case. The third handler sees AB offered again and cancels.
    Click(*dialog, "&Add", {Enter("", "Cvijeta"), Enter("AB", "Cvijeta"), Offered(offered)});
    EXPECT_EQ(offered, "AB");
    Select(HolderList(*dialog), "ab");
    // Ab is refused even for the holder that has ab, while keeping ab exactly, as in the edit
    // below, is accepted.
    Click(*dialog, "Edit", {Enter("Ab", "Lower"), Offered(offered)});
    ASSERT_EQ(boxes.messages.size(), 3u);
    EXPECT_EQ(boxes.messages[0].text, "You didn't filled all the fields.");
    EXPECT_EQ(boxes.messages[1].text, "ID already exists.");
    EXPECT_EQ(boxes.messages[2].text, "ID already exists.");
    EXPECT_EQ(boxes.messages[2].icon, QMessageBox::Critical);

    Click(*dialog, "Edit", {Enter("ab", "Renamed")});
    EXPECT_EQ(Selected(HolderList(*dialog)), "ab");
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(StoredHolders(), (Rows{{"1", "Ana"}, {"2", "Ben"}, {"ab", "Renamed"}}));
}

TEST_P(CD_HoldersTest, AnIdTheDatabaseHoldsIsRefusedInEachLanguageAndItsEntryOfferedAgain) {
    const struct {
        bool serbian;
        const char* add;
        const char* edit;
        const char* taken;
    } languages[] = {
        {false, "&Add", "Edit", "ID already exists."},
        {true, "&Dodaj", "Izmeni", "ID ve\u0107 postoji."},
    };
    // Each typed ID must count as taken: blanks at the end and letter case make no difference, so
    // "aB " meets the stored Ab.
    const struct {
        const char* what;
        bool edit; // of holder 2
        const char* typed;
    } cases[] = {
        {"a blank after a listed ID", false, "1 "},
        {"blanks after a listed ID", true, "1   "},
        {"a blank after a listed ID in other letters", false, "aB "},
        {"an ID stored since the list was read", false, "3"},
        {"an ID stored since the list was read", true, "3"},
    };
    db.Execute(kind.addHolder, {"Ab", "Lower"});
    MessageBoxRecorder boxes;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.serbian ? "Serbian" : "English");
        // Has to be filled before Open, so that the dialog is built with the Serbian texts.
        std::optional<SerbianTexts> texts;
        if (language.serbian)
            texts.emplace();
        log.clear();
        const auto dialog = Open();
        // Stored after the dialog has read its list, so the list cannot reveal that 3 is taken and
        // the refusal has to come from the database.
        db.Execute(kind.addHolder, {"3", "Elsewhere"});
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.edit)
                Select(HolderList(*dialog), "2");
            QString id;
            QString name;
            Click(*dialog, c.edit ? language.edit : language.add,
                  {Enter(c.typed, "Cvijeta"), Offered(id, &name)});
            const auto shown = boxes.Take();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, QString::fromUtf8(language.taken));
            EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
            EXPECT_EQ(id, c.typed);
            EXPECT_EQ(name, "Cvijeta");
            EXPECT_EQ(Listed(HolderList(*dialog)), (QStringList{"1|Ana", "2|Ben", "Ab|Lower"}));
        }
        EXPECT_EQ(log, QStringList{kind.registerWord});
        PressButton(*dialog, QDialogButtonBox::AcceptRole);
        EXPECT_EQ(StoredHolders(),
                  (Rows{{"1", "Ana"}, {"2", "Ben"}, {"3", "Elsewhere"}, {"Ab", "Lower"}}));
        // Frees 3 again for the next language, which adds it anew after opening its dialog.
        db.Execute(kind.deleteHolder, {"3"});
    }
}

TEST_P(CD_HoldersTest, AnIdLongerThanFifteenIsEditedWhole) {
    const std::string longId = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    db.Execute(kind.addHolder, {longId, "Long"});
    const auto dialog = Open();
    Select(HolderList(*dialog), QString::fromStdString(longId));
    QString offered;
    Click(*dialog, "Edit", {Offered(offered)});
    EXPECT_EQ(offered.toStdString(), longId);
    Click(*dialog, "Edit", {Enter(offered, "Longer")});
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(StoredHolders(), (Rows{{"1", "Ana"}, {"2", "Ben"}, {longId, "Longer"}}));
    // Entry 0 is the register's opening line; the edit is logged with the old pair and the new
    // one.
    EXPECT_EQ(log.at(1), QString::fromLatin1(kind.holderWord) + " EDIT (" +
                             QString::fromStdString(longId) + ", Long) => (" +
                             QString::fromStdString(longId) + ", Longer)");
}

TEST_P(CD_HoldersTest, AMediumIsCheckedBeforeItIsStored) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    TypeMedium(*dialog, "12345678");
    Click(*dialog, "Add"); // no holder selected: nothing
    Select(HolderList(*dialog), "2");
    // An empty box text means that no message box is expected.
    struct Case {
        const char* typed;
        const char* box;
    } cases[] = {
        {"1234567", ""},                                      // the field is selected
        {"0800001234567802", "CRC Error"},                    // one off
        {"0900001234567802", "iButton is already in usage."}, // Ana's from that moment
    };
    // The start of Ana's medium, so that the third case meets a moment at which it is already
    // hers.
    dialog->findChild<QDateEdit*>()->setDate(QDate(2026, 1, 1));
    dialog->findChild<QTimeEdit*>()->setTime(QTime(8, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Throws away earlier boxes, so the count below belongs to this case alone.
        boxes.Take();
        TypeMedium(*dialog, c.typed);
        Click(*dialog, "Add");
        const auto shown = boxes.Take();
        // *c.box is the text's first character, which is zero for an empty text.
        EXPECT_EQ(shown.size(), *c.box ? 1u : 0u);
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].text, c.box);
        }
        EXPECT_EQ(dialog->findChild<CHexEdit*>()->text(), c.typed) << "kept as typed";
        EXPECT_EQ(MediaList(*dialog).topLevelItemCount(), 0);
    }
    EXPECT_EQ(log, QStringList{kind.registerWord});
}

TEST_P(CD_HoldersTest, AMediumReadIsShownAndStoredOnlyByAdd) {
    const auto dialog = Open();
    Select(HolderList(*dialog), "2");
    readResult = "EFCDAB8967452301";
    Click(*dialog, "Read");
    EXPECT_EQ(dialog->findChild<CHexEdit*>()->text(), "EFCDAB8967452301");
    readResult.clear(); // a cancelled reading
    Click(*dialog, "Read");
    EXPECT_EQ(dialog->findChild<CHexEdit*>()->text(), "EFCDAB8967452301");
    EXPECT_EQ(MediaList(*dialog).topLevelItemCount(), 0);
}

TEST_P(CD_HoldersTest, SelectingAHolderShowsItsMediaByValidFrom) {
    // Added later but valid earlier, so the order below shows sorting by time and not by
    // insertion.
    db.Execute(kind.addMedium, {"1", "4E00001234567801", "2025-06-01 00:00:00"});
    const auto dialog = Open();
    Select(HolderList(*dialog), "1");
    EXPECT_EQ(Listed(MediaList(*dialog)), (QStringList{"2025-06-01 00:00:00|4E00001234567801",
                                                       "2026-01-01 08:00:00|0900001234567802"}));
    Select(HolderList(*dialog), "2");
    EXPECT_TRUE(Listed(MediaList(*dialog)).isEmpty());
}

TEST_P(CD_HoldersTest, EnterInTheMediaIdFieldAddsTheMedium) {
    const auto dialog = Open();
    Select(HolderList(*dialog), "2");
    auto* field = dialog->findChild<CHexEdit*>();
    field->setFocus();
    QTest::keyClicks(field, "12345678");
    // Return would normally press a dialog's default button; here it must add the medium and leave
    // the dialog open.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(MediaList(*dialog).topLevelItemCount(), 1);
    EXPECT_EQ(MediaList(*dialog).topLevelItem(0)->text(1), "4E00001234567801");
}

TEST_P(CD_HoldersTest, TheTabKeyGoesThroughEachPanelInOrder) {
    const auto dialog = Open();
    // Buttons appear by their text and other widgets by class name: the holders panel, then the
    // media panel ending in its list, then the button row.
    EXPECT_EQ(TabOrder(*dialog), (QStringList{"CSortListCtrl", "&Add", "Edit", "&Remove",
                                              "CHexEdit", "Read", "QDateEdit", "QTimeEdit", "Add",
                                              "Remove", "CSortListCtrl", "OK", "Cancel"}));
}

TEST_P(CD_HoldersTest, TheDatePickerWritesTheYearInFull) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // "M/d/yy"
    const auto dialog = Open();
    // Can be restored before the check, because the picker's format was already set when the
    // dialog was built.
    QLocale::setDefault(before);
    EXPECT_EQ(dialog->findChild<QDateEdit*>()->displayFormat(), "M/d/yyyy");
}

TEST_P(CD_HoldersTest, TheMediaListShowsItsTextsWhole) {
    const auto dialog = Open();
    Select(HolderList(*dialog), "1");
    const CSortListCtrl& media = MediaList(*dialog);
    ASSERT_EQ(media.topLevelItemCount(), 1);
    for (int column = 0; column < 2; ++column) {
        const QString text = media.topLevelItem(0)->text(column);
        EXPECT_LT(media.fontMetrics().horizontalAdvance(text), media.columnWidth(column))
            << text.toStdString();
    }
    // Both columns fit side by side, so no horizontal scrolling is needed.
    EXPECT_GE(media.viewport()->width(), media.columnWidth(0) + media.columnWidth(1));
}

TEST_P(CD_HoldersTest, APastedEntryKeepsWhatItsColumnsHoldAndIsStored) {
    const QString wide = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, four bytes
    const QString longId = QString(300, u'\u017E');
    // 150 letters and 150 wide characters; 255 characters are kept, that is 150 and 105. Each wide
    // one takes two QString units, so the kept name is 360 units long and the limit cannot be a
    // count of 255 units.
    const QString longName = QString(150, u'n') + wide.repeated(150);
    const QString keptId(50, u'\u017E');
    const QString keptName = QString(150, u'n') + wide.repeated(105);
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    Click(*dialog, "&Add", {Paste(longId, longName)});
    EXPECT_EQ(Selected(HolderList(*dialog)), keptId);
    Select(HolderList(*dialog), "2");
    // The leading 2 leaves room for 49 of the long ID's characters, and it keeps the result
    // different from the ID just added.
    Click(*dialog, "Edit", {Paste("2" + longId, longName + "!")});
    EXPECT_TRUE(boxes.Take().empty());
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(StoredHolders(),
              (Rows{{"1", "Ana"},
                    {("2" + keptId.left(49)).toStdString(), keptName.toStdString()},
                    {keptId.toStdString(), keptName.toStdString()}}));
}

TEST_P(CD_HoldersTest, AChangeTheDatabaseRefusesIsShownAndItsEntryOfferedAgain) {
    // From here on the database itself refuses names longer than those stored: Cvijeta and Bena
    // fail where Ana and Ben fit.
    RefuseLongerNames(db, kind);
    struct Case {
        const char* button;
        ModalDialogHandler::Handler entry;
        QStringList typed;
    } cases[] = {
        {"&Add", Enter("3", "Cvijeta"), {"3", "Cvijeta"}},
        {"Edit", Enter("4", "Bena"), {"4", "Bena"}},
    };
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Select(HolderList(*dialog), "2");
        QString id;
        QString name;
        Click(*dialog, c.button, {c.entry, Offered(id, &name)});
        const auto shown = boxes.Take();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains("truncation")) << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_EQ(QStringList({id, name}), c.typed) << "offered again";
        EXPECT_EQ(Listed(HolderList(*dialog)), (QStringList{"1|Ana", "2|Ben"}));
    }
    EXPECT_EQ(log, QStringList{kind.registerWord});
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(StoredHolders(), kHoldersAtStart);
}

TEST_P(CD_HoldersTest, AFailedCommitKeepsTheDialogOpenWithoutAnOkLine) {
    MessageBoxRecorder boxes;
    const auto dialog = Open();
    Click(*dialog, "&Add", {Enter("3", "Cvijeta")});
    // Cuts the connection under the open dialog, so the commit behind OK has to fail.
    connection->Disconnect();
    PressButton(*dialog, QDialogButtonBox::AcceptRole);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(log.contains(Word(" OK")));
    PressButton(*dialog, QDialogButtonBox::RejectRole);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(StoredHolders(), kHoldersAtStart);
}

TEST_P(CD_HoldersTest, ADialogThatCouldNotOpenOffersOnlyCancel) {
    // Has no register tables, so loading the lists fails while the dialog opens.
    TestDatabase empty(TestDatabase::Content::Empty);
    const DatabasePtr other = CDatabase::Make(empty.Path());
    other->Connect();
    MessageBoxRecorder boxes;
    const auto dialog = Open(other);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains("Table unknown"));
    EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(EnabledButtons(*dialog), QStringList{"Cancel"});
    EXPECT_FALSE(dialog->findChild<CHexEdit*>()->isEnabled());
    PressButton(*dialog, QDialogButtonBox::RejectRole);
    EXPECT_EQ(log, (QStringList{kind.registerWord, Word(" CANCEL")}));
}

// Runs each test once per register; the lambda turns the register into the name that ends the
// test's name in reports.
INSTANTIATE_TEST_SUITE_P(Registers, CD_HoldersTest,
                         ::testing::Values(&CategoryRegister, &UnitRegister),
                         [](const auto& info) { return RegisterName(*info.param); });
