#pragma once

#include <string>

// A file that holds a whole database for a moment (the engine's backup, a restored copy): it
// is removed when the object goes, on every path. Create makes it empty and owner-only, so
// whoever writes into it later keeps that mode.
class CPrivateFile {
public:
    explicit CPrivateFile(std::string path) : m_path(std::move(path)) {}
    ~CPrivateFile();
    CPrivateFile(const CPrivateFile&) = delete;
    CPrivateFile& operator=(const CPrivateFile&) = delete;

    const std::string& Path() const { return m_path; }

    // Removes a file left at the path; raises std::system_error when it stays.
    void RemoveStale() const;
    // A new empty file, mode 0600, in place of any stale one; raises std::system_error.
    void Create() const;

private:
    const std::string m_path;
};
