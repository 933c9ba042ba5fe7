/*
 * Tests CHolderRegister on CategoryRegister and UnitRegister, each test with a new database that
 * starts with two holders and one medium. Changes go through the register's connection and show in
 * its own reads at once, while StoredHolders and StoredMedia look from outside and see them only
 * after Commit. Commit or Rollback ends the work with a closing log line. The log lines are
 * collected in a list, so the tests can also check that a refused change writes none.
 */
#include "registers/CHolderRegister.h"

#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"
#include "support/registers/HolderTables.h"

#include <gtest/gtest.h>

#include <QStringList>

using Rows = TestDatabase::Rows;
using Refusal = CHolderRegister::Refusal;

namespace {

class CHolderRegisterTest : public ::testing::TestWithParam<const HolderKind*> {
protected:
    CHolderRegisterTest() {
        AddTwoHolders(db, kind);
        connection->Connect();
    }

    std::unique_ptr<CHolderRegister> Open() {
        auto reg = std::make_unique<CHolderRegister>(kind, connection,
                                                     [this](const QString& line) { log << line; });
        // CheckNew and CheckEdit compare with the list as it was read, not with the database, so
        // it is read before a test uses them.
        reg->ReadHolders();
        return reg;
    }

    // Without the :: the name would find this method, which takes no arguments, and the call would
    // not compile.
    Rows StoredHolders() { return ::StoredHolders(db, kind); }
    Rows StoredMedia() { return ::StoredMedia(db, kind); }
    QString Word(const char* rest) const { return QString::fromLatin1(kind.holderWord) + rest; }

    // The order of these members matters: the connection is made from the path of db, so db has to
    // come first. They are destroyed in reverse, which lets go of the connection before the
    // database.
    const HolderKind& kind = *GetParam();
    TestDatabase db;
    DatabasePtr connection = CDatabase::Make(db.Path());
    QStringList log;
};

const Rows& kHoldersAtStart = kTwoHolders;
const Rows& kMediaAtStart = kTwoHoldersMedia;

} // namespace

TEST_P(CHolderRegisterTest, ChangesShowAtOnceAndOnlyCommitKeepsThem) {
    // Rollback comes first and leaves the starting rows for the second pass; after a commit they
    // would be gone.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        log.clear();
        auto reg = Open();
        reg->LogOpened();
        ASSERT_EQ(reg->Add({"3", "Cvijeta"}), Refusal::None);
        ASSERT_EQ(reg->Edit({"2", "Ben"}, {"20", "Benjamin"}), Refusal::None);
        // The medium is added under the new ID 20, which exists so far only in the uncommitted
        // edit.
        ASSERT_TRUE(reg->AddMedium({"20", "Benjamin"}, "0900001234567802",
                                   CTimestamp(2026, 2, 1, 7, 30, 15)));
        ASSERT_TRUE(reg->Remove({"1", "Ana"}));
        // IDs are sorted as text, so 20 comes before 3.
        EXPECT_EQ(reg->ReadHolders(), (std::vector<Holder>{{"20", "Benjamin"}, {"3", "Cvijeta"}}));
        EXPECT_EQ(
            reg->ReadMedia("20"),
            (std::vector<HolderMedium>{{CTimestamp(2026, 2, 1, 7, 30, 15), "0900001234567802"}}));
        EXPECT_TRUE(reg->ReadMedia("1").empty()); // the holder's media went with it
        EXPECT_EQ(StoredHolders(), kHoldersAtStart) << "seen before the end";

        commit ? reg->Commit() : reg->Rollback();
        reg.reset();
        if (commit) {
            EXPECT_EQ(StoredHolders(), (Rows{{"20", "Benjamin"}, {"3", "Cvijeta"}}));
            EXPECT_EQ(StoredMedia(), (Rows{{"20", "0900001234567802", "2026-02-01 07:30:15"}}));
        } else {
            EXPECT_EQ(StoredHolders(), kHoldersAtStart);
            EXPECT_EQ(StoredMedia(), kMediaAtStart);
        }
        const QString end = QString::fromLatin1(kind.registerWord) + (commit ? " OK" : " CANCEL");
        // One line for each change, in the order made, between the opening and the closing line;
        // the reads in between write nothing.
        EXPECT_EQ(log, (QStringList{
                           kind.registerWord,
                           Word(" ADD ID=3 NAME=Cvijeta"),
                           Word(" EDIT (2, Ben) => (20, Benjamin)"),
                           Word(" IBUTTON ADD ID=20 NAME=Benjamin MEDIAID=0900001234567802 "
                                "DATETIME=2026-02-01 07:30:15"),
                           Word(" REMOVE ID=1 NAME=Ana"),
                           end,
                       }));
    }
}

TEST_P(CHolderRegisterTest, EnteredHoldersAreCheckedAgainstTheList) {
    const auto reg = Open();
    // The list holds 1 and 2, so 3 is free. An edit that keeps ID 1 does not clash with itself,
    // while a move to 2 does. The checks store nothing, so ID 3 is still free after the first
    // case.
    struct Case {
        const char* name;
        Holder old; // empty: a new holder
        Holder entered;
        Refusal refusal;
    } cases[] = {
        {"new", {}, {"3", "Cvijeta"}, Refusal::None},
        {"no ID", {}, {"", "Cvijeta"}, Refusal::Incomplete},
        {"no name", {}, {"3", ""}, Refusal::Incomplete},
        {"taken ID", {}, {"2", "Other"}, Refusal::IdExists},
        {"renamed", {"1", "Ana"}, {"1", "Ana Marija"}, Refusal::None},
        {"moved to a free ID", {"1", "Ana"}, {"3", "Ana"}, Refusal::None},
        {"moved to a taken ID", {"1", "Ana"}, {"2", "Ana"}, Refusal::IdExists},
        {"emptied", {"1", "Ana"}, {"1", ""}, Refusal::Incomplete},
    };
    for (const Case& c : cases) {
        const Refusal refusal =
            c.old.id.isEmpty() ? reg->CheckNew(c.entered) : reg->CheckEdit(c.old, c.entered);
        EXPECT_EQ(refusal, c.refusal) << c.name;
    }
}

TEST_P(CHolderRegisterTest, IdsDifferingOnlyInLetterCaseAreOneId) {
    db.Execute(kind.addHolder, {"ab", "Lower"});
    const auto reg = Open();
    EXPECT_EQ(reg->CheckNew({"AB", "Upper"}), Refusal::IdExists);
    // Refused although ab is the holder's own ID: a change of letter case alone is not taken as
    // keeping it, and the search for a taken ID ignores case.
    EXPECT_EQ(reg->CheckEdit({"ab", "Lower"}, {"Ab", "Lower"}), Refusal::IdExists);
    EXPECT_EQ(reg->CheckEdit({"ab", "Lower"}, {"ab", "Renamed"}), Refusal::None);
}

TEST_P(CHolderRegisterTest, ALongIdIsEditedWhole) {
    const std::string longId = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    db.Execute(kind.addHolder, {longId, "Long"});
    // This ID is the first 15 characters of the 36 in the long one. An edit that cut the ID to
    // that length would change this row and leave the long one as it was.
    db.Execute(kind.addHolder, {longId.substr(0, 15), "Its first fifteen"});
    const auto reg = Open();
    const Holder old{QString::fromStdString(longId), "Long"};
    ASSERT_EQ(reg->Edit(old, {old.id, "Longer"}), Refusal::None);
    reg->Commit();
    EXPECT_EQ(StoredHolders(), (Rows{{"1", "Ana"},
                                     {"2", "Ben"},
                                     {longId.substr(0, 15), "Its first fifteen"},
                                     {longId, "Longer"}}));
}

TEST_P(CHolderRegisterTest, AChangeOfARowNoLongerThereChangesNothingAndIsNotLogged) {
    const auto reg = Open();
    const Holder ana{"1", "Ana"};
    const HolderMedium medium{CTimestamp(2026, 1, 1, 8), "0900001234567802"};
    ASSERT_TRUE(reg->Remove(ana));
    // Drops the line of the removal that worked, so whatever is in the log at the end comes from
    // the refused calls.
    log.clear();
    EXPECT_EQ(reg->Edit(ana, {"1", "Ana B."}), Refusal::Gone);
    EXPECT_FALSE(reg->Remove(ana));
    // Ana's medium was removed together with her, so this row is gone as well.
    EXPECT_FALSE(reg->RemoveMedium(ana, medium));
    EXPECT_TRUE(log.isEmpty()) << log.join("|").toStdString();
}

TEST_P(CHolderRegisterTest, RemovingAMediumRemovesExactlyThatRow) {
    // Each of these rows is close to the one to be removed: the first is a second later, the
    // second has another medium, the third another holder and date. A match on holder and medium
    // alone, or on holder and time alone, would take one of them too.
    db.Execute(kind.addMedium, {"1", "0900001234567802", "2026-01-01 08:00:01"});
    db.Execute(kind.addMedium, {"1", "4E00001234567801", "2026-01-01 08:00:00"});
    db.Execute(kind.addMedium, {"2", "0900001234567802", "2026-03-01 08:00:00"});
    const auto reg = Open();
    ASSERT_TRUE(reg->RemoveMedium({"1", "Ana"}, {CTimestamp(2026, 1, 1, 8), "0900001234567802"}));
    reg->Commit();
    EXPECT_EQ(StoredMedia(), (Rows{{"1", "0900001234567802", "2026-01-01 08:00:01"},
                                   {"1", "4E00001234567801", "2026-01-01 08:00:00"},
                                   {"2", "0900001234567802", "2026-03-01 08:00:00"}}));
    // The opening was not logged here, so the removal is the first line.
    EXPECT_EQ(log.front(), Word(" IBUTTON REMOVE ID=1 NAME=Ana MEDIAID=0900001234567802 "
                                "DATETIME=2026-01-01 08:00:00"));
}

TEST_P(CHolderRegisterTest, AMediumIsRemovedByTheValidFromItWasReadWith) {
    // Stored with a fraction of a second, which the listed text does not show.
    db.Execute(kind.addMedium, {"2", "4E00001234567801", "2026-01-01 08:00:00.5"});
    const auto reg = Open();
    const std::vector<HolderMedium> media = reg->ReadMedia("2");
    ASSERT_EQ(media.size(), 1u);
    EXPECT_EQ(media[0].ValidFromText(), "2026-01-01 08:00:00");
    // The medium read from the list still carries the half second. A time made from the shown
    // text, 08:00:00, would not equal the stored one, and the row would stay.
    ASSERT_TRUE(reg->RemoveMedium({"2", "Ben"}, media[0]));
    reg->Commit();
    EXPECT_EQ(StoredMedia(), kMediaAtStart);
}

TEST_P(CHolderRegisterTest, AMediumInUseFromThatMomentIsRefusedWithoutALogLine) {
    const auto reg = Open();
    // Ana has this medium from the same moment, so it is refused for Ben too, with false and not
    // an exception.
    EXPECT_FALSE(reg->AddMedium({"2", "Ben"}, "0900001234567802", CTimestamp(2026, 1, 1, 8, 0, 0)));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(reg->ReadMedia("2").empty());
}

// Spaces at the end do not count, so "2 " is the taken ID 2. A space in front, a tab or a no-break
// space does count and makes a new ID. The additions that succeed stay in the open transaction and
// turn up in the final list.
TEST_P(CHolderRegisterTest, IdsAreComparedAsTheDatabaseComparesThem) {
    db.Execute(kind.addHolder, {"ab", "Lower"});
    const auto reg = Open();
    // What the check says, and what the database says when it is asked all the same.
    struct Case {
        const char* typed;
        Refusal checked;
        Refusal stored;
    } cases[] = {
        {"2 ", Refusal::IdExists, Refusal::IdExists},
        {"2   ", Refusal::IdExists, Refusal::IdExists},
        {"ab ", Refusal::IdExists, Refusal::IdExists},
        {" 2", Refusal::None, Refusal::None},
        {"2\t", Refusal::None, Refusal::None},
        {"2\u00A0", Refusal::None, Refusal::None},
        {"AB", Refusal::IdExists, Refusal::None}, // letter case counts for the database only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Holder entered{QString::fromUtf8(c.typed), "Typed"};
        EXPECT_EQ(reg->CheckNew(entered), c.checked);
        EXPECT_EQ(reg->CheckEdit({"1", "Ana"}, entered), c.checked);
        EXPECT_EQ(reg->Add(entered), c.stored);
    }
    EXPECT_EQ(reg->CheckEdit({"1", "Ana"}, {"1 ", "Ana"}), Refusal::None) << "its own ID";
    EXPECT_EQ(reg->CheckEdit({"2 ", "Ben"}, {"2", "Ben"}), Refusal::None) << "its own ID";
    // Ending spaces are ignored when comparing but not when storing: the edit is no clash with the
    // holder's own ID, and the row then holds "1 " with its space.
    ASSERT_EQ(reg->Edit({"1", "Ana"}, {"1 ", "Ana"}), Refusal::None);
    reg->Commit();
    EXPECT_EQ(StoredHolders(), (Rows{{" 2", "Typed"},
                                     {"1 ", "Ana"}, // kept as typed
                                     {"2", "Ben"},
                                     {"2\t", "Typed"},
                                     {"2\u00A0", "Typed"},
                                     {"AB", "Typed"},
                                     {"ab", "Lower"}}));
}

TEST_P(CHolderRegisterTest, AnIdStoredSinceTheListWasReadIsRefusedByTheDatabase) {
    const auto reg = Open();
    // Stored past the register after its list was read, so both checks below still find ID 3 free
    // and only the database can refuse it.
    db.Execute(kind.addHolder, {"3", "Elsewhere"});
    const Holder entered{"3", "Cvijeta"};
    ASSERT_EQ(reg->CheckNew(entered), Refusal::None);
    EXPECT_EQ(reg->Add(entered), Refusal::IdExists);
    ASSERT_EQ(reg->CheckEdit({"2", "Ben"}, entered), Refusal::None);
    EXPECT_EQ(reg->Edit({"2", "Ben"}, entered), Refusal::IdExists);
    EXPECT_TRUE(log.isEmpty()) << log.join("|").toStdString();
    // The two refusals have not spoilt the transaction: it can still be committed, and it changes
    // nothing.
    reg->Commit();
    EXPECT_EQ(StoredHolders(), (Rows{{"1", "Ana"}, {"2", "Ben"}, {"3", "Elsewhere"}}));
}

TEST_P(CHolderRegisterTest, OtherDatabaseRefusalsCarryTheEnginesText) {
    const auto reg = Open();
    try {
        // Only a duplicate ID comes back as a Refusal; a value too long for its column is thrown
        // as an exception with the engine's message.
        reg->Add({QString(51, u'x'), "Too long"});
        FAIL() << "added an ID longer than its column";
    } catch (const CDbException& error) {
        EXPECT_NE(std::string(error.what()).find("truncation"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(log.isEmpty());
    // After the failed addition the same register can still read its list, which is unchanged.
    EXPECT_EQ(reg->ReadHolders(), (std::vector<Holder>{{"1", "Ana"}, {"2", "Ben"}}));
}

TEST_P(CHolderRegisterTest, AFailedCommitWritesNoOkLineAndLeavesTheRegisterToCancel) {
    const auto reg = Open();
    reg->Add({"3", "Cvijeta"});
    log.clear();
    // With the connection gone the commit must fail. The OK line may be written only after a
    // commit that worked, and the caller can still end the register with Rollback, which writes
    // CANCEL.
    connection->Disconnect();
    EXPECT_THROW(reg->Commit(), CDbException);
    EXPECT_TRUE(log.isEmpty());
    reg->Rollback();
    EXPECT_EQ(log, QStringList{QString::fromLatin1(kind.registerWord) + " CANCEL"});
    EXPECT_EQ(StoredHolders(), kHoldersAtStart);
}

TEST_P(CHolderRegisterTest, ARegisterThatCouldNotOpenSaysWhy) {
    TestDatabase empty(TestDatabase::Content::Empty);
    const DatabasePtr other = CDatabase::Make(empty.Path());
    other->Connect();
    // The constructor does not throw when the tables are missing; the reason waits in OpenError.
    // The last argument is empty, so Rollback also has to manage without a log function.
    CHolderRegister reg(kind, other, {});
    EXPECT_FALSE(reg.IsOpen());
    EXPECT_TRUE(reg.OpenError().contains("Table unknown")) << reg.OpenError().toStdString();
    reg.Rollback();

    // Here Connect was never called, so opening fails before any table is looked for, and the
    // reason must still be given.
    CHolderRegister unconnected(kind, CDatabase::Make(empty.Path()), {});
    EXPECT_FALSE(unconnected.IsOpen());
    EXPECT_FALSE(unconnected.OpenError().isEmpty());
}

// The last argument names each run after its register instead of 0 and 1. Googletest accepts only
// letters, digits and underscores there, and each name must be different.
INSTANTIATE_TEST_SUITE_P(Registers, CHolderRegisterTest,
                         ::testing::Values(&CategoryRegister, &UnitRegister),
                         [](const auto& info) { return RegisterName(*info.param); });
