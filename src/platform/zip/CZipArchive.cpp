#include "platform/zip/CZipArchive.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace {

// Serves a failed zip_open, which leaves no handle to ask: the text is built from the bare code
// and copied before zip_error_fini releases the storage behind it.
std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Closes a descriptor and, unless told the file is complete, removes it.
class PartialFile {
public:
    PartialFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    ~PartialFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        // A failed close ends here too: Finish leaves m_complete false, so a file whose last bytes
        // may be lost is removed.
        if (!m_complete)
            ::unlink(m_path.c_str());
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    int Fd() const { return m_fd; }
    bool Finish() {
        const int fd = m_fd;
        // Cleared before closing so the destructor does not close the same number again, which
        // another open could have been given by then.
        m_fd = -1;
        m_complete = ::close(fd) == 0;
        return m_complete;
    }

private:
    int m_fd;
    std::string m_path;
    bool m_complete = false;
};

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write may take less than asked: 40000 of 65536 bytes moves data on by 40000 and leaves
        // 25536 for the next turn.
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

CZipArchive::~CZipArchive() {
    Discard();
}

void CZipArchive::Fail(const std::string& what) const {
    std::string text = what;
    if (m_zip)
        text += ": " + std::string(zip_strerror(m_zip));
    throw Error(text);
}

void CZipArchive::Open(const std::string& path, Mode mode) {
    Discard();
    int code = 0;
    const int flags =
        mode == Mode::Create ? (ZIP_CREATE | ZIP_TRUNCATE) : ZIP_RDONLY | ZIP_CHECKCONS;
    m_stop = {};
    m_zip = zip_open(path.c_str(), flags, &code);
    if (!m_zip)
        throw Error(path + ": " + ErrorText(code));
    m_path = path;
}

void CZipArchive::SetPassword(const std::string& password) {
    if (!m_zip)
        Fail("No archive is open");
    m_password = password;
    if (zip_set_default_password(m_zip, password.c_str()) != 0)
        Fail("Cannot set the password");
}

void CZipArchive::SetStopCheck(StopCheck stop) {
    if (!m_zip)
        Fail("No archive is open");
    m_stop = std::move(stop);
    // Asked by libzip while it writes the archive; it then removes its temporary file.
    const auto cancel = [](zip_t*, void* archive) -> int {
        return static_cast<const CZipArchive*>(archive)->Stopped() ? 1 : 0;
    };
    zip_register_cancel_callback_with_state(m_zip, cancel, nullptr, this);
}

void CZipArchive::AddNewFile(const std::string& path, const std::string& entryName) {
    if (!m_zip)
        Fail("No archive is open");
    // Length -1 means up to the end of the file. libzip reads the contents only in zip_close, so
    // the file must stay in place until Close.
    zip_source_t* source = zip_source_file(m_zip, path.c_str(), 0, -1);
    if (!source)
        Fail(path);
    const zip_int64_t index = zip_file_add(m_zip, entryName.c_str(), source, ZIP_FL_OVERWRITE);
    if (index < 0) {
        // Only a successful zip_file_add takes over the source; after a failure it still has to be
        // freed here.
        zip_source_free(source);
        Fail(path);
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(m_zip, entry, ZIP_CM_DEFLATE, 0) != 0)
        Fail(path);
    if (!m_password.empty() &&
        zip_file_set_encryption(m_zip, entry, ZIP_EM_TRAD_PKWARE, m_password.c_str()) != 0)
        Fail(path);
}

int CZipArchive::FindFile(const std::string& name, bool caseSensitive) const {
    if (!m_zip)
        return -1;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), 0);
        if (!entry)
            continue;
        const bool same = caseSensitive ? name == entry : ::strcasecmp(name.c_str(), entry) == 0;
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

void CZipArchive::ExtractFile(int index, const std::string& targetPath) const {
    if (!m_zip || index < 0)
        Fail("No such entry");
    zip_file_t* entry = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (!entry)
        Fail("Cannot open the entry");
    struct EntryCloser {
        zip_file_t* file;
        ~EntryCloser() { zip_fclose(file); }
    } closer{entry};

    const int fd = ::open(targetPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Error(targetPath + ": cannot create the file");
    PartialFile target(fd, targetPath);

    char buffer[64 * 1024];
    for (;;) {
        if (Stopped())
            throw Error(targetPath + ": stopped");
        const zip_int64_t got = zip_fread(entry, buffer, sizeof buffer);
        if (got < 0)
            throw Error(std::string("Cannot read the entry: ") + zip_file_strerror(entry));
        if (got == 0)
            break;
        if (!WriteAll(target.Fd(), buffer, static_cast<size_t>(got)))
            throw Error(targetPath + ": cannot write the file");
    }
    if (!target.Finish())
        throw Error(targetPath + ": cannot write the file");
}

void CZipArchive::Close() {
    if (!m_zip)
        return;
    zip_t* archive = m_zip;
    if (zip_close(archive) != 0) {
        // The text is copied first because zip_discard frees the handle it comes from. A failed
        // zip_close leaves that handle allocated, so it has to be discarded.
        const std::string text = m_path + ": " + zip_strerror(archive);
        zip_discard(archive);
        m_zip = nullptr;
        throw Error(text);
    }
    m_zip = nullptr;
}

void CZipArchive::Discard() {
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
}
