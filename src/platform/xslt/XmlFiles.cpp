/*
 * Connects libxml2's input and output callbacks to file descriptors, so that the stop flag is
 * looked at before each block. A File on the stack of the outer function travels through the
 * library as the callback context, carrying the descriptor, the flag and the reason of a failure.
 * The callbacks can only answer -1, so the outer function takes the reason from that File once the
 * library returns.
 */
#include "platform/xslt/XmlFiles.h"

#include <libxml/parser.h>
#include <libxslt/imports.h>
#include <libxslt/xsltutils.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct File {
    int fd = -1;
    const std::atomic<bool>* stop = nullptr;
    std::string error;

    // Also records the reason, so a callback that sees true needs only to return -1.
    bool IsStopped() {
        if (!stop || !*stop)
            return false;
        error = "stopped";
        return true;
    }
};

int ReadBlock(void* context, char* buffer, int size) {
    auto* file = static_cast<File*>(context);
    if (file->IsStopped())
        return -1;
    for (;;) {
        const ssize_t count = ::read(file->fd, buffer, static_cast<size_t>(size));
        // A count of 0 is passed on as the end of the file.
        if (count >= 0)
            return static_cast<int>(count);
        if (errno != EINTR)
            return -1;
    }
}

int WriteBlock(void* context, const char* data, int size) {
    auto* file = static_cast<File*>(context);
    if (file->IsStopped())
        return -1;
    // write may take only part of a block: if 1000 of 4096 bytes go out, the loop continues with
    // the remaining 3096.
    for (int left = size; left > 0;) {
        const ssize_t written = ::write(file->fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full device.
            file->error = std::strerror(written < 0 ? errno : ENOSPC);
            return -1;
        }
        data += written;
        left -= static_cast<int>(written);
    }
    return size;
}

// The file is closed by its owner, which wants to know whether the close failed.
int LeaveOpen(void*) {
    return 0;
}

} // namespace

xmlDocPtr ReadXmlFile(const std::string& path, int options, const std::atomic<bool>* stop,
                      std::string& reason) {
    File file{::open(path.c_str(), O_RDONLY | O_CLOEXEC), stop, {}};
    if (file.fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    xmlDocPtr document = xmlReadIO(ReadBlock, LeaveOpen, &file, path.c_str(), nullptr, options);
    ::close(file.fd);
    // Set only by a stop; it stays empty for a parse error, whose message went to the thread's
    // error handler.
    reason = file.error;
    return document;
}

std::string WriteResultFile(xmlDocPtr result, xsltStylesheetPtr style, const std::string& path,
                            const std::atomic<bool>* stop) {
    File file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666), stop, {}};
    if (file.fd < 0)
        return std::strerror(errno);
    // The encoder chosen as libxslt's own writers choose it; UTF-8 needs none.
    const xmlChar* encoding = nullptr;
    // The macro searches the stylesheet and then its imports for the encoding that takes
    // precedence.
    XSLT_GET_IMPORT_PTR(encoding, style, encoding)
    xmlCharEncodingHandlerPtr encoder =
        encoding ? xmlFindCharEncodingHandler(reinterpret_cast<const char*>(encoding)) : nullptr;
    // libxml2 holds text as UTF-8 internally, so without an encoder the bytes go out unchanged.
    if (encoder && xmlStrEqual(reinterpret_cast<const xmlChar*>(encoder->name),
                               reinterpret_cast<const xmlChar*>("UTF-8")))
        encoder = nullptr;
    bool saved = false;
    if (xmlOutputBufferPtr output =
            xmlOutputBufferCreateIO(WriteBlock, LeaveOpen, &file, encoder)) {
        const bool serialised = xsltSaveResultTo(output, result, style) >= 0;
        // The close flushes what is still buffered, so a write error may show only here. It stands
        // before the && because it must run, and free the buffer, even when serialising failed.
        saved = xmlOutputBufferClose(output) >= 0 && serialised;
    }
    // A reason already noted by WriteBlock says more and is kept.
    if (!saved && file.error.empty())
        file.error = "the result cannot be serialised";
    // Half a page is emptied; the path may name a device, which is left alone.
    struct stat status {};
    if (!file.error.empty() && ::fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode))
        static_cast<void>(::ftruncate(file.fd, 0));
    // close is called first in the condition, so the descriptor is released in every case; its own
    // error is reported only when nothing failed earlier.
    if (::close(file.fd) != 0 && file.error.empty())
        file.error = std::strerror(errno);
    return file.error;
}
