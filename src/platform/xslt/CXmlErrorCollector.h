#pragma once

#include <libxml/xmlerror.h>

#include <string>

// Gathers, while it lives, every message that libxml2 and libxslt give on the calling thread,
// so that each transformation reports its own errors even when several run at once. The
// messages are added to the text given, as the libraries wrote them.
class CXmlErrorCollector {
public:
    explicit CXmlErrorCollector(std::string& text);
    ~CXmlErrorCollector();

    CXmlErrorCollector(const CXmlErrorCollector&) = delete;
    CXmlErrorCollector& operator=(const CXmlErrorCollector&) = delete;

    // The printf-style handler the libraries call; it adds to the collector of its thread.
    static void Collect(void* context, const char* format, ...);

private:
    std::string* const m_previousText;
    void* const m_previousStructuredContext;
    const xmlStructuredErrorFunc m_previousStructuredHandler;
    void* const m_previousGenericContext;
    const xmlGenericErrorFunc m_previousGenericHandler;
};
