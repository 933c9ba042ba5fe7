/*
 * Diverts libxml2's messages on the calling thread into a string for as long as an object lives.
 * The constructor saves the earlier target and handlers before installing its own, and the
 * destructor restores them, so collectors may be nested if they end in reverse order on the thread
 * that made them. Structured errors and printf-style messages both reach the string through tText.
 */
#include "platform/xslt/CXmlErrorCollector.h"

#include <libxml/globals.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// The collector of this thread; libxml2 keeps its handlers per thread as well.
thread_local std::string* tText = nullptr;

void EndLine(std::string& text) {
    if (!text.empty() && text.back() != '\n')
        text += '\n';
}

// One message a line: libxml2 ends some of its messages with a line end and some without.
void CollectStructured(void*, xmlErrorPtr error) {
    if (!tText || !error || !error->message)
        return;
    // Ends a line that an earlier printf-style message may have left open.
    EndLine(*tText);
    if (error->file) {
        *tText += error->file;
        *tText += ':' + std::to_string(error->line) + ": ";
    }
    *tText += error->message;
    EndLine(*tText);
}

} // namespace

CXmlErrorCollector::CXmlErrorCollector(std::string& text)
    : m_previousText(tText), m_previousStructuredContext(xmlStructuredErrorContext),
      m_previousStructuredHandler(xmlStructuredError),
      m_previousGenericContext(xmlGenericErrorContext), m_previousGenericHandler(xmlGenericError) {
    tText = &text;
    xmlSetStructuredErrorFunc(nullptr, CollectStructured);
    xmlSetGenericErrorFunc(nullptr, Collect);
}

CXmlErrorCollector::~CXmlErrorCollector() {
    xmlSetGenericErrorFunc(m_previousGenericContext, m_previousGenericHandler);
    xmlSetStructuredErrorFunc(m_previousStructuredContext, m_previousStructuredHandler);
    tText = m_previousText;
}

void CXmlErrorCollector::Collect(void*, const char* format, ...) {
    // libxslt calls this handler process-wide, so a message can come from a thread that has no
    // collector; it is dropped.
    if (!tText)
        return;
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // Measuring uses up an argument list, so it works on a copy and the original is left for the
    // formatting.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0) {
        // One extra byte takes the terminating null, which is not appended: "abc" needs 4 bytes
        // and adds 3.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
        tText->append(buffer.data(), static_cast<size_t>(length));
    }
    va_end(arguments);
}
