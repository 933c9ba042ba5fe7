#pragma once

#include <functional>
#include <stdexcept>
#include <string>

struct zip;

// A ZIP archive of the backup kind: entries deflated at the default level and, once a
// password is set, encrypted with the traditional PKWARE scheme. Every failure, while
// opening as well as while reading an entry, raises CZipArchive::Error: the traditional
// scheme's check byte lets some wrong passwords through, so only a whole read proves one.
class CZipArchive {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Mode {
        Create, // a new, empty archive; an existing file is replaced on Close
        Open    // an existing archive, read only
    };

    // Asked again and again while an entry is written or read: true breaks the work off.
    using StopCheck = std::function<bool()>;

    CZipArchive() = default;
    virtual ~CZipArchive();

    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    void Open(const std::string& path, Mode mode);
    void SetPassword(const std::string& password);
    // A stopped Close or ExtractFile raises Error and leaves no file behind.
    void SetStopCheck(StopCheck stop);

    // Adds the file at `path` as the entry `entryName` (no folder part).
    void AddNewFile(const std::string& path, const std::string& entryName);

    // Index of the entry named `name`, or -1.
    int FindFile(const std::string& name, bool caseSensitive) const;

    // Writes the entry to `targetPath`, a file that must not exist yet; it is created
    // owner-only and removed again when the entry cannot be read whole.
    void ExtractFile(int index, const std::string& targetPath) const;

    // Writes a created archive to disk; a failure here is a failed archive.
    void Close();

    // Drops the archive without writing anything.
    void Discard();

    bool IsOpen() const { return m_zip != nullptr; }

private:
    [[noreturn]] void Fail(const std::string& what) const;
    bool Stopped() const { return m_stop && m_stop(); }

    zip* m_zip = nullptr;
    std::string m_path;
    std::string m_password;
    StopCheck m_stop;
};
