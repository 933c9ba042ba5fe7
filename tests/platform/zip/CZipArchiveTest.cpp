/*
 * Writes password-protected archives into a fresh temporary folder and reads them back with
 * CZipArchive or the unzip command. MakeArchive goes through create, password, add and close;
 * Restore goes through open, find, password, extract and close, and turns an archive error into
 * false. The tests change one of these steps, such as the password, the target or the moment of a
 * stop, and then check the bytes and which files are left.
 */
#include "platform/zip/CZipArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kPassword = "3C71E0D5-B2A9-4e16-8D4B-7A25C9F0E6B1";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char pattern[] = "/tmp/brisel-zip-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        // The fixed seed gives the same bytes on every run. One byte in three is random and the
        // rest are letters from a to g, so the content can be deflated but does not shrink to
        // almost nothing.
        std::mt19937 random(7);
        m_content.resize(300000);
        for (size_t i = 0; i < m_content.size(); ++i)
            m_content[i] = static_cast<char>(i % 3 == 0 ? random() : 'a' + i % 7);
        WriteFile(m_dir / "backup.tmp", m_content);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path MakeArchive(const std::string& entryName, const std::string& password) {
        const fs::path archivePath = m_dir / "test.bkp";
        CZipArchive archive;
        archive.Open(archivePath, CZipArchive::Mode::Create);
        archive.SetPassword(password);
        archive.AddNewFile(m_dir / "backup.tmp", entryName);
        archive.Close();
        return archivePath;
    }

    // Opens, finds and extracts as a restore does; true when the entry came out whole.
    bool Restore(const fs::path& archivePath, const std::string& password, fs::path target) {
        try {
            CZipArchive archive;
            archive.Open(archivePath, CZipArchive::Mode::Open);
            const int index = archive.FindFile("backup.tmp", false);
            if (index < 0)
                return false;
            archive.SetPassword(password);
            archive.ExtractFile(index, target);
            archive.Close();
            return true;
        } catch (const CZipArchive::Error&) {
            // Only the archive's own error counts as a failed restore; another exception goes on
            // and fails the test.
            return false;
        }
    }

    fs::path m_dir;
    std::string m_content;
};

TEST_F(ZipArchiveTest, RoundTripGivesTheSameBytesOwnerOnly) {
    const fs::path archivePath = MakeArchive("backup.tmp", kPassword);
    const fs::path target = m_dir / "out.tmp";
    ASSERT_TRUE(Restore(archivePath, kPassword, target));
    EXPECT_EQ(ReadFile(target), m_content);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // Owner read and write only, so other accounts on the machine cannot read a restored backup.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_LT(fs::file_size(archivePath), m_content.size()); // deflated
}

TEST_F(ZipArchiveTest, AnIndependentReaderOpensTheArchiveWithThePassword) {
    const fs::path archivePath = MakeArchive("backup.tmp", kPassword);
    const fs::path outDir = m_dir / "unzipped";
    // The shell splits this line, hence the single quotes. The unzip command must be installed, or
    // the assertion below fails.
    const std::string command = "unzip -qq -P '" + kPassword + "' '" + archivePath.string() +
                                "' -d '" + outDir.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(outDir / "backup.tmp"), m_content);
    const std::string wrong = "unzip -qq -P wrong '" + archivePath.string() + "' -d '" +
                              (m_dir / "wrong").string() + "' 2>/dev/null";
    EXPECT_NE(std::system(wrong.c_str()), 0);
}

TEST_F(ZipArchiveTest, EntryNameIsFoundWithoutRegardToCase) {
    const fs::path archivePath = MakeArchive("BACKUP.TMP", kPassword);
    CZipArchive archive;
    archive.Open(archivePath, CZipArchive::Mode::Open);
    EXPECT_EQ(archive.FindFile("backup.tmp", false), 0);
    // With true the letter case must match, and -1 is the answer for no such entry.
    EXPECT_EQ(archive.FindFile("backup.tmp", true), -1);
}

TEST_F(ZipArchiveTest, BadArchivesFailAndLeaveNoFileBehind) {
    struct Case {
        const char* name;
        // Called inside the loop, not while the table is built: three cases write the same
        // test.bkp, and made in advance they would all find the last one, cut in half.
        std::function<fs::path()> make;
        std::string password;
    };
    const std::vector<Case> cases = {
        {"not a zip",
         [&] {
             WriteFile(m_dir / "plain.bkp", "just some text");
             return m_dir / "plain.bkp";
         },
         kPassword},
        {"other entry only", [&] { return MakeArchive("other.dat", kPassword); }, kPassword},
        {"wrong password", [&] { return MakeArchive("backup.tmp", "another password"); },
         kPassword},
        {"truncated",
         [&] {
             const fs::path path = MakeArchive("backup.tmp", kPassword);
             // A zip file keeps its directory of entries at the end, so the first half has lost
             // it.
             fs::resize_file(path, fs::file_size(path) / 2);
             return path;
         },
         kPassword},
        {"missing file", [&] { return m_dir / "nowhere.bkp"; }, kPassword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = m_dir / "restored.tmp";
        EXPECT_FALSE(Restore(c.make(), c.password, target));
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_F(ZipArchiveTest, ManyWrongPasswordsNeverYieldAFile) {
    // The traditional scheme's one check byte passes about one wrong password in 256.
    const fs::path archivePath = MakeArchive("backup.tmp", kPassword);
    // At one in 256, about two of the 600 guesses get past the check byte. Those have to be
    // refused later, by what the decrypted data turns out to be, and whatever was written by then
    // has to be removed.
    for (int i = 0; i < 600; ++i) {
        const fs::path target = m_dir / "restored.tmp";
        ASSERT_FALSE(Restore(archivePath, "guess-" + std::to_string(i), target)) << i;
        ASSERT_FALSE(fs::exists(target));
    }
}

TEST_F(ZipArchiveTest, ExtractionNeverOverwritesAnExistingFile) {
    const fs::path archivePath = MakeArchive("backup.tmp", kPassword);
    const fs::path target = m_dir / "stale.tmp";
    WriteFile(target, "stale");
    EXPECT_FALSE(Restore(archivePath, kPassword, target));
    // A failed extraction may clean up only what it wrote itself, so the file that stood in the
    // way must survive with its content.
    EXPECT_EQ(ReadFile(target), "stale");
}

TEST_F(ZipArchiveTest, AddingAMissingFileFailsTheArchive) {
    const fs::path archivePath = m_dir / "broken.bkp";
    CZipArchive archive;
    archive.Open(archivePath, CZipArchive::Mode::Create);
    archive.SetPassword(kPassword);
    // Either call may throw: the missing file can be noticed when it is added or when the archive
    // is written.
    EXPECT_THROW(
        {
            archive.AddNewFile(m_dir / "no-such-file", "backup.tmp");
            archive.Close();
        },
        CZipArchive::Error);
    EXPECT_FALSE(fs::exists(archivePath));
}

} // namespace

TEST_F(ZipArchiveTest, AStopBreaksOffWritingAndReadingAndLeavesNoFileBehind) {
    const auto folderFiles = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    // Asked a few times, then true: the work is under way when it stops.
    const auto stopAfter = [](int asked) {
        // The count lives in the lambda and changes with each call, hence mutable. With asked = 2
        // the answers are false, false, true.
        return [asked, count = 0]() mutable { return ++count > asked; };
    };
    {
        CZipArchive archive;
        archive.Open(m_dir / "stopped.bkp", CZipArchive::Mode::Create);
        archive.SetPassword(kPassword);
        archive.SetStopCheck(stopAfter(2));
        archive.AddNewFile(m_dir / "backup.tmp", "backup.tmp");
        // AddNewFile stands outside the check, where a throw would fail the test, so the stop has
        // to come during Close.
        EXPECT_THROW(archive.Close(), CZipArchive::Error);
    }
    // The whole folder is compared, so a leftover under a temporary name would be noticed too.
    EXPECT_EQ(folderFiles(), std::vector<std::string>{"backup.tmp"});

    const fs::path archivePath = MakeArchive("backup.tmp", kPassword);
    CZipArchive archive;
    archive.Open(archivePath, CZipArchive::Mode::Open);
    archive.SetPassword(kPassword);
    archive.SetStopCheck(stopAfter(2));
    EXPECT_THROW(archive.ExtractFile(0, m_dir / "restored.tmp"), CZipArchive::Error);
    EXPECT_EQ(folderFiles(), (std::vector<std::string>{"backup.tmp", "test.bkp"}));
}
