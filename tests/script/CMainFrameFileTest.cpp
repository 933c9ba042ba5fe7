#include "MainFrameFixture.h"
#include "script/ui/CScriptEditor.h"
#include "support/env/NamedPipe.h"

#include <QDir>
#include <QLineEdit>

namespace {

using MainFrameFileTest = MainFrameFixture;

// Bytes a script may hold: CR LF and lone line ends, tabs, letters of an 8-bit code page
// and sequences that are no UTF-8.
const QByteArray MixedScript("create table t (n varchar(10))^\r\n"
                             "insert into t values ('\xe8\x9a\xbe\xc6')^\r"
                             "\tinsert into t values ('\xc3\xa8\x80\xff')^\n"
                             "-- end\r\n\r\n",
                             96);

TEST_F(MainFrameFileTest, OpenAndSaveKeepEveryByte) {
    WriteFileBytes(Path("in.sql"), MixedScript);
    ASSERT_TRUE(frame.OpenScript(Path("in.sql")));
    EXPECT_EQ(frame.Editor()->Text(), MixedScript);
    EXPECT_EQ(frame.CurrentFileName(), QStringLiteral("in.sql"));

    ASSERT_TRUE(frame.SaveScript(Path("out.sql")));
    EXPECT_EQ(FileBytes(Path("out.sql")), MixedScript);
    // A save under another name makes that the current name, while the window title does not show
    // it.
    EXPECT_EQ(frame.CurrentFileName(), QStringLiteral("out.sql"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("BriselScript"));
}

TEST_F(MainFrameFileTest, SavingOverALongerFileLeavesNothingOfIt) {
    // The new text has 26 bytes; without truncation 3974 of the old 4000 would stay behind it.
    WriteFileBytes(Path("old.sql"), QByteArray(4000, 'x'));
    frame.Editor()->SetText("select 1 from rdb$database");
    ASSERT_TRUE(frame.SaveScript(Path("old.sql")));
    EXPECT_EQ(FileBytes(Path("old.sql")), QByteArray("select 1 from rdb$database"));
}

TEST_F(MainFrameFileTest, ABinaryFileOpensUpToItsFirstZeroByte) {
    struct Case {
        QByteArray file;
        QByteArray text;
    };
    // The lengths are given because a QByteArray built from a literal alone would stop at the
    // first zero byte. In the PNG case the 8 bytes before it survive, among them the control byte
    // 0x1a; a zero at the start leaves an empty text.
    const Case cases[] = {
        {QByteArray("select 1\r\n\0drop table t\xff\0x", 25), "select 1\r\n"},
        {QByteArray("\0\x01\x02\x89PNG", 7), ""},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "\x89PNG\r\n\x1a\n"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("binary.sql"), c.file);
        ASSERT_TRUE(frame.OpenScript(Path("binary.sql")));
        EXPECT_EQ(frame.Editor()->Text(), c.text);
        ASSERT_TRUE(frame.SaveScript(Path("again.sql")));
        EXPECT_EQ(FileBytes(Path("again.sql")), c.text);
    }
}

TEST_F(MainFrameFileTest, AFileThatCannotBeOpenedShowsTheErrorBoxAndKeepsTheTextAndItsName) {
    ASSERT_TRUE(QDir(env.root()).mkdir("folder.sql"));
    // Never opened: a named pipe would hold the window until something wrote into it.
    const NamedPipe pipe(Path("pipe.sql"));
    WriteFileBytes(Path("shown.sql"), "select 1 from rdb$database");
    ASSERT_TRUE(frame.OpenScript(Path("shown.sql")));
    frame.Editor()->SetText("select 2 from rdb$database");
    for (const QString& path :
         {Path("missing.sql"), Path("folder.sql"), pipe.Path(), QStringLiteral("/dev/null")}) {
        SeenMessage seen;
        RunWithDialogs([&] { EXPECT_FALSE(frame.OpenScript(path)); }, {AnswerMessage(seen)});
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_TRUE(seen.text.contains(path)) << seen.text.toStdString();
        EXPECT_EQ(frame.Editor()->Text(), QByteArray("select 2 from rdb$database"));
    }
    EXPECT_EQ(pipe.Readers(), 0);

    // The question and Save name the script that is shown, not the one that failed.
    SeenMessage question;
    QString proposed;
    RunWithDialogs([&] { frame.OnFileOpen(); },
                   {AnswerMessage(question, QMessageBox::Yes), [&proposed](QWidget* dialog) {
                        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                        ASSERT_NE(name, nullptr);
                        proposed = name->text();
                        Cancel()(dialog);
                    }});
    EXPECT_EQ(question.text, "Save changes to shown.sql?");
    EXPECT_EQ(proposed, "shown.sql");
}

TEST_F(MainFrameFileTest, AFileThatCannotBeSavedShowsTheErrorBoxAndKeepsTheEdits) {
    ASSERT_TRUE(QDir(env.root()).mkdir("folder.sql"));
    // Set once, outside the loop, so the modified mark has to outlast both failed saves.
    frame.Editor()->SetText("select 3 from rdb$database");
    for (const QString& name :
         {QStringLiteral("no/such/folder/x.sql"), QStringLiteral("folder.sql")}) {
        SeenMessage seen;
        RunWithDialogs([&] { EXPECT_FALSE(frame.SaveScript(Path(name))); }, {AnswerMessage(seen)});
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_TRUE(seen.text.contains(Path(name))) << seen.text.toStdString();
        EXPECT_TRUE(frame.Editor()->IsModified());
    }
}

} // namespace
