/*
 * Runs the import commands in the whole program, with real wizards, files and databases, and
 * checks the registers, the stored settings and the message boxes. Two tests also look at the
 * window during an import: HeldCategories blocks chosen rows inside the database, and PaintWatcher
 * reports each paint event, so that a row is let go only after the awaited repaint has been seen.
 * Dialog answers, settings and held rows must all be in place before Trigger, because the import
 * has ended when Trigger returns. The last test feeds the record import with things that are not
 * regular files.
 */
#include "support/brisel/BriselAppFixture.h"
#include "support/env/NamedPipe.h"
#include "support/env/TestFiles.h"
#include "support/gui/DialogAnswers.h"
#include "support/import/ImportFiles.h"
#include "support/odbc/SqliteTestSource.h"

#include "core/CDateTimeValue.h"
#include "core/CommandIds.h"
#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"
#include "platform/settings/ProtectedString.h"
#include "platform/settings/SettingsFile.h"
#include "ui/CMainFrame.h"
#include "ui/registers/CD_Info.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QWizard>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr unsigned CategoriesFromText = 32858;
constexpr unsigned CategoriesFromDB = 32859;
constexpr unsigned UnitsFromText = 32861;
constexpr unsigned UnitsFromDB = 32862;

// Categories that transactions of the test hold, inserted and not committed, so that the
// import's call for such an ID waits until the test lets it go. All go after a while in any
// case, also when the GUI thread itself is stuck in that call.
class HeldCategories {
public:
    // Each ID gets its own transaction, so one row can be let go while the others stay blocked.
    // The position in `ids` is the index that IsHeld and Release take.
    HeldCategories(const DatabasePtr& database, const QStringList& ids) {
        for (const QString& id : ids) {
            // Held contains an atomic and cannot be moved, so the vector stores pointers to it.
            auto& held = *m_held.emplace_back(std::make_unique<Held>());
            held.transaction = CTransaction::Make(database);
            held.transaction->Start();
            const StatementPtr insert = CStatement::Make(held.transaction);
            // An uncommitted row with the same ID makes the import's insert wait for the outcome.
            // Release rolls back, so the row vanishes and the import can insert its own; a commit
            // would leave the ID taken.
            insert->Prepare("insert into tbl_category (category_id, name) values (?, 'held')");
            insert->Set(1, id.toStdString());
            insert->Execute();
        }
        // The thread starts after the list is complete, and the list does not change afterwards,
        // so it can walk through it without further locking.
        m_deadline = std::thread([this] {
            std::unique_lock lock(m_mutex);
            // wait_for returns false only when 10 seconds have passed with m_over still false.
            // Then everything is let go from this thread, since the GUI thread may be the one that
            // is blocked.
            if (!m_ended.wait_for(lock, std::chrono::seconds(10), [this] { return m_over; })) {
                for (std::size_t which = 0; which < m_held.size(); ++which)
                    Release(int(which));
            }
        });
    }
    ~HeldCategories() {
        {
            // The flag is set under the mutex, so the change cannot fall between the waiting
            // thread's check and its sleep and go unnoticed.
            const std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_ended.notify_all();
        // The thread uses the members, so it has to end before they are destroyed.
        m_deadline.join();
        // Rows that the test or the deadline has already let go are skipped by Release itself.
        for (std::size_t which = 0; which < m_held.size(); ++which)
            Release(int(which));
    }
    HeldCategories(const HeldCategories&) = delete;
    HeldCategories& operator=(const HeldCategories&) = delete;

    bool IsHeld(int which) const { return !m_held[which]->released; }
    void Release(int which) {
        // The GUI thread and the deadline thread may both get here. exchange hands the old value
        // false to just one of them, so each transaction is rolled back once and repeated calls do
        // nothing.
        if (!m_held[which]->released.exchange(true))
            m_held[which]->transaction->Rollback();
    }

private:
    struct Held {
        TransactionPtr transaction;
        std::atomic<bool> released = false;
    };

    std::vector<std::unique_ptr<Held>> m_held;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_over = false;
    std::thread m_deadline;
};

// Hands every widget that is painted to the call, while it lives.
class PaintWatcher : public QObject {
public:
    // A filter on the application object sees the events of every object in the GUI thread, so no
    // widget has to be known beforehand.
    explicit PaintWatcher(std::function<void(QWidget&)> painted) : m_painted(std::move(painted)) {
        QApplication::instance()->installEventFilter(this);
    }
    // The filter must go before the callback does, because the callback refers to variables of the
    // test.
    ~PaintWatcher() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget check comes before the cast, as other kinds of objects pass through here too.
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            m_painted(*static_cast<QWidget*>(watched));
        // False lets the event travel on, so the widget still paints itself. The callback has run
        // before that painting.
        return false;
    }

private:
    std::function<void(QWidget&)> m_painted;
};

class ImportCommandsTest : public BriselAppFixture {
protected:
    // The wizard proposes the remembered source; on the columns page the user takes the first
    // fields in order, after the table of a database source.
    void FinishWizards(const QString& table = QString()) {
        // The table name is captured by value, since the answer serves every wizard that comes up
        // after this function has returned.
        AnswerDialogs([this, table](QDialog& dialog) {
            auto* wizard = qobject_cast<QWizard*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.metaObject()->className();
            titles << wizard->windowTitle();
            // Two steps lead from the first page over the source to the columns page, with the
            // proposed source left unchanged.
            wizard->next();
            wizard->next();
            QList<QComboBox*> boxes = wizard->currentPage()->findChildren<QComboBox*>();
            // A text source offers three boxes: ID, name and media ID. A database source has the
            // table box in front of them, which makes four.
            ASSERT_EQ(boxes.size(), table.isEmpty() ? 3 : 4);
            if (!table.isEmpty())
                boxes.takeFirst()->setCurrentText(table);
            // With the table box taken off, both kinds of source look alike: box 0 gets field 0,
            // box 1 field 1 and box 2 field 2.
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
        // Both commands were answered by the same callback, so the titles show that each opened
        // its own wizard, in this order.
        EXPECT_EQ(titles, (QStringList{"Categories import wizard", "Units import wizard"}));
        const std::vector<Box> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        for (const Box& box : boxes) {
            EXPECT_EQ(box.text, totals);
            EXPECT_EQ(box.icon, QMessageBox::Information);
        }
        // The program ends here, so callers read the settings as they were left behind.
        Finish();
    }

    QStringList titles;
};

TEST_F(ImportCommandsTest, BothTextImportsRunFromTheFileMenuAndRememberTheFile) {
    const QString path = m_env.root() + "/holders.csv";
    // The letters Đ and ć show whether UTF-16 text is decoded properly on its way into the
    // database. The header line counts as found but is not imported, which gives 2 and 1.
    WriteImportFile(path, TextFileEncoding::Utf16Le,
                    QString::fromUtf8("ID,Name,Media ID\r\nC1,Ana Đorđević,12345678\r\n"));
    PrepareReturningUser();
    // The setting is written before the program starts, so that the wizard can propose this file
    // and the test need not choose one.
    WriteSetting("Settings", "ImportFile", path);
    MakeDatabase();
    ASSERT_TRUE(Start());
    FinishWizards();

    RunBoth(CategoriesFromText, UnitsFromText, "Total found: 2\nImported: 1");

    const std::string holder = QString::fromUtf8("Ana Đorđević").toStdString();
    // The join succeeds only if the media ID was stored along with its holder. The eight digits
    // from the file come back inside the full 16-digit ID.
    EXPECT_EQ(m_database->Query("select c.category_id, c.name, m.button_id from tbl_category c "
                                "join tbl_category_ibutton m on m.category_id = c.category_id"),
              (TestDatabase::Rows{{"C1", holder, "4E00001234567801"}}));
    EXPECT_EQ(m_database->Query("select u.unit_id, u.unit_name, m.button_id from tbl_unit u "
                                "join tbl_unit_ibutton m on m.unit_id = u.unit_id"),
              (TestDatabase::Rows{{"C1", holder, "4E00001234567801"}}));
    SettingsFile settings;
    EXPECT_EQ(settings.ReadString("Settings", "ImportFile"), path);
    // The time is stored as bytes and has to be decoded before it can be compared; untouched by
    // the user, it stands at midnight.
    const std::optional<QByteArray> time = settings.ReadBinary("Settings", "LastFileTime");
    ASSERT_TRUE(time);
    EXPECT_EQ(CDateTimeValue::FromBytes(*time)->ToQDateTime().time(), QTime(0, 0));
}

TEST_F(ImportCommandsTest, BothDatabaseImportsRunFromTheFileMenuAndKeepTheSourceProtected) {
    SqliteTestSource source;
    source.Execute({"CREATE TABLE holders (id TEXT, name TEXT, media TEXT)",
                    "INSERT INTO holders VALUES ('H1', 'Hall A', '12345678')"});
    PrepareReturningUser();
    // The source is given here in plain text, while the check below expects the entry to be
    // protected once the import has kept it.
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

// The run waits for the held rows, each let go once the test has seen what it waits for: what
// it sees does not depend on the speed of the machine.
TEST_F(ImportCommandsTest, TheProgressBoxPaintsTheCountAndTheWindowPaintsWhileADatabaseImportRuns) {
    SqliteTestSource source;
    source.Execute({"CREATE TABLE holders (id TEXT, name TEXT, media TEXT)",
                    "INSERT INTO holders VALUES ('C1', 'A', '00000001'), ('C2', 'B', '00000002'), "
                    "('C3', 'C', '00000003'), ('C4', 'D', '00000004'), ('C5', 'E', '00000005')"});
    PrepareReturningUser();
    WriteSetting("Settings", "ImportDB", source.ConnectionString());
    MakeDatabase();
    ASSERT_TRUE(Start());
    FinishWizards("holders");
    // C3 becomes index 0 and C4 index 1. The object is declared before the watcher and so outlives
    // it, which matters because the watcher's callback uses it.
    HeldCategories held(m_database->Database(), {"C3", "C4"});

    QStringList painted;
    bool windowAsked = false;
    bool windowPainted = false;
    // The callback runs inside Trigger and moves the import along: the count 3/5 asks for a
    // repaint of the window, that repaint lets C3 go, the import goes on to C4, and the count 4/5
    // lets C4 go.
    const PaintWatcher watcher([&](QWidget& widget) {
        // Only a repaint that was asked for while C3 is blocked counts; earlier paints of the
        // window prove nothing about the running import.
        if (&widget == &Frame() && windowAsked && held.IsHeld(0)) {
            windowPainted = true;
            held.Release(0);
        }
        auto* label = qobject_cast<QLabel*>(&widget);
        // Labels in other windows are ignored; only those in the progress box carry the count.
        if (!label || !qobject_cast<CD_Info*>(widget.window()))
            return;
        // A label may be painted several times with the same text, so repeats in a row are
        // dropped.
        if (painted.isEmpty() || painted.last() != label->text())
            painted << label->text();
        // Waiting for C3: the window repaints too. Waiting for C4: the count has moved on.
        if (label->text().endsWith(": 3/5") && held.IsHeld(0)) {
            windowAsked = true;
            Frame().update();
        } else if (label->text().endsWith(": 4/5")) {
            // Further paints of the same count call this again, which has no effect after the
            // first time.
            held.Release(1);
        }
    });
    Frame().Trigger(CategoriesFromDB);

    EXPECT_TRUE(windowPainted);
    // The label alone, unless a count came before the first paint; then the counts in order.
    const QString shown = painted.join(" / ");
    if (!painted.isEmpty() && painted.first() == "Importing categories")
        painted.removeFirst();
    const QRegularExpression count("^Importing categories: (\\d)/5$");
    // Counts may be skipped when the import outruns the painting, such as 1/5 followed by 3/5, but
    // they must rise each time.
    int last = 0;
    for (const QString& text : painted) {
        const QRegularExpressionMatch match = count.match(text);
        ASSERT_TRUE(match.hasMatch()) << shown.toStdString();
        EXPECT_GT(match.captured(1).toInt(), last) << shown.toStdString();
        last = match.captured(1).toInt();
    }
    // These two counts cannot be skipped, because the import stands still at C3 and at C4 until
    // they have been painted.
    EXPECT_TRUE(painted.contains("Importing categories: 3/5")) << shown.toStdString();
    EXPECT_TRUE(painted.contains("Importing categories: 4/5")) << shown.toStdString();
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Total found: 5\nImported: 5");
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<CD_Info*>(window), nullptr) << "the box is still there";
    Finish();
}

TEST_F(ImportCommandsTest, TheWindowPaintsAndRefusesCommandsWhileATextImportRuns) {
    const QString path = m_env.root() + "/holders.csv";
    // Two lines without a header, so both are found and both imported.
    WriteImportFile(path, TextFileEncoding::Ansi, "C1,A,00000001\r\nC2,B,00000002\r\n");
    PrepareReturningUser();
    WriteSetting("Settings", "ImportFile", path);
    MakeDatabase();
    ASSERT_TRUE(Start());
    FinishWizards();
    // C1 goes through at once and C2 keeps the import busy until the window has painted.
    HeldCategories held(m_database->Database(), {"C2"});

    // The command is refused only while the run is busy, the wizard done.
    bool windowAsked = false;
    bool windowPainted = false;
    // With no progress count to react to, a timer looks every 10 ms whether the import is running.
    // It can only fire if the event loop keeps turning during the import.
    QTimer ask;
    ask.callOnTimeout([&] {
        if (!Frame().Action(CategoriesFromText)->isEnabled() && held.IsHeld(0)) {
            windowAsked = true;
            Frame().update();
        }
    });
    ask.start(10);
    const PaintWatcher watcher([&](QWidget& widget) {
        // The repaint must come after the timer's request and before C2 is let go. If it fails to
        // come, the deadline in HeldCategories ends the wait and windowPainted stays false.
        if (&widget == &Frame() && windowAsked && held.IsHeld(0)) {
            windowPainted = true;
            held.Release(0);
        }
    });
    Frame().Trigger(CategoriesFromText);

    EXPECT_TRUE(windowPainted);
    // The command has to be available again once the run is over.
    EXPECT_TRUE(Frame().Action(CategoriesFromText)->isEnabled());
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Total found: 2\nImported: 2");
    Finish();
}

// A named pipe is never opened: it would hold the window until something wrote into it.
TEST_F(ImportCommandsTest, ImportRecordsRefusesWhatIsNoRegularFileAndGoesOn) {
    const NamedPipe pipe(m_env.root() + "/pipe.txt");
    // 10 January at 08:00:01 of this year, from terminal 0007.
    const QString records = m_env.root() + "/Brisel-01.txt";
    // The top two bits hold the year modulo 4 and the rest the day as hex digits that read as
    // decimal: 0x10 is day 10. For 2025 this gives 1 << 6 | 0x10 = 0x50, for 2027 it gives 0xD0.
    // Two bits cannot name a full year, so the current one is used.
    const int dayByte = (QDate::currentDate().year() % 4) << 6 | 0x10;
    WriteFileBytes(
        records,
        QString::asprintf("0123456789abcdef010008%02X6100A5C3 0007\r\n", dayByte).toLatin1());
    PrepareReturningUser();
    MakeDatabase();
    ASSERT_TRUE(Start());
    // The refused paths come first, so the regular file at the end shows that the command still
    // works after them.
    const std::pair<QString, QString> runs[] = {
        {pipe.Path(), pipe.Path() + "\nOperation not supported"},
        {QStringLiteral("/dev/null"), "/dev/null\nOperation not supported"},
        {records, "1 records imported."},
    };
    for (const auto& [path, message] : runs) {
        // The answer is installed anew for each path, as each run must choose a different file.
        AnswerDialogs([path](QDialog& dialog) { ChooseFile(path)(&dialog); });
        Frame().Trigger(CommandId::ImportRecords);
        const std::vector<Box> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u) << path.toStdString();
        EXPECT_EQ(boxes[0].text, message);
        EXPECT_EQ(boxes[0].icon,
                  path == records ? QMessageBox::Information : QMessageBox::Critical);
    }
    // Nothing may have the pipe open for reading after the refusal.
    EXPECT_EQ(pipe.Readers(), 0);
    // Only the regular file has left a registration; the two refused paths added none.
    EXPECT_EQ(m_database->Query("select count(*) from tbl_reg"), (TestDatabase::Rows{{"1"}}));
    Finish();
}

} // namespace
