#include "platform/xslt/CXslTransformation.h"

#include "platform/xslt/CXmlErrorCollector.h"

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

// Set up once per process: libxslt's own messages go to the collector of the thread that
// causes them, stylesheets, also those they import, never write or reach the network, and
// they have the set functions (set:distinct finds a report's groups in linear time).
xsltSecurityPrefsPtr SecurityPrefs() {
    static xsltSecurityPrefsPtr prefs = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xsltInit();
        exsltSetsRegister();
        xsltSetGenericErrorFunc(nullptr, CXmlErrorCollector::Collect);
        prefs = xsltNewSecurityPrefs();
        for (const xsltSecurityOption option :
             {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
              XSLT_SECPREF_WRITE_NETWORK})
            xsltSetSecurityPrefs(prefs, option, xsltSecurityForbid);
        xsltSetDefaultSecurityPrefs(prefs);
    });
    return prefs;
}

template <typename T, void (*Free)(T*)> struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Document = std::unique_ptr<xmlDoc, Deleter<xmlDoc, xmlFreeDoc>>;
using Context =
    std::unique_ptr<xsltTransformContext, Deleter<xsltTransformContext, xsltFreeTransformContext>>;

void FreeXmlChars(xmlChar* text) {
    xmlFree(text);
}
using Text = std::unique_ptr<xmlChar, Deleter<xmlChar, FreeXmlChars>>;

// Every byte written, or the reason why not.
std::string WriteFile(const std::string& path, const char* data, size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::strerror(errno);
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::close(fd);
            return std::strerror(error);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    if (::close(fd) != 0)
        return std::strerror(errno);
    return {};
}

// libxslt counts an instruction it does not know as a warning. XSLT 1.0 makes it an error,
// except in a stylesheet of a later version, whose unknown parts are passed over.
bool HasWarnings(xsltStylesheetPtr style) {
    for (; style; style = style->next) {
        if (style->warnings > 0 && !style->forwards_compatible)
            return true;
        if (HasWarnings(style->imports))
            return true;
    }
    return false;
}

} // namespace

struct CXslTransformation::Stylesheet {
    explicit Stylesheet(xsltStylesheetPtr compiled) : style(compiled) {}
    ~Stylesheet() { xsltFreeStylesheet(style); }
    Stylesheet(const Stylesheet&) = delete;
    Stylesheet& operator=(const Stylesheet&) = delete;

    xsltStylesheetPtr style;
};

CXslTransformation::CXslTransformation() = default;
CXslTransformation::~CXslTransformation() = default;

bool CXslTransformation::Fail(const std::string& message) {
    if (!m_errors.empty() && m_errors.back() != '\n')
        m_errors += '\n';
    m_errors += message;
    m_errors += '\n';
    return false;
}

bool CXslTransformation::LoadStylesheet(const std::string& path) {
    SecurityPrefs();
    m_stylesheet.reset();
    CXmlErrorCollector collector(m_errors);
    Document document(xmlReadFile(path.c_str(), nullptr, XSLT_PARSE_OPTIONS | XML_PARSE_NONET));
    if (!document)
        return Fail("The stylesheet " + path + " cannot be read.");
    // A compiled stylesheet owns its document, also one compiled with errors; a stylesheet
    // that could not be compiled at all leaves it to us.
    const xsltStylesheetPtr style = xsltParseStylesheetDoc(document.get());
    if (style)
        document.release();
    auto compiled = style ? std::make_unique<Stylesheet>(style) : nullptr;
    if (!style || style->errors > 0 || HasWarnings(style))
        return Fail("The stylesheet " + path + " is not valid.");
    m_stylesheet = std::move(compiled);
    return true;
}

void CXslTransformation::AddParameter(const std::string& name, const std::string& value) {
    m_parameters.emplace_back(name, value);
}

bool CXslTransformation::Transform(const std::string& xmlPath, const std::string& outputPath) {
    const xsltSecurityPrefsPtr prefs = SecurityPrefs();
    if (!m_stylesheet)
        return Fail("No stylesheet is loaded.");
    CXmlErrorCollector collector(m_errors);
    Document input(xmlReadFile(xmlPath.c_str(), nullptr, XML_PARSE_NONET));
    if (!input)
        return Fail("The XML file " + xmlPath + " cannot be read.");

    xsltStylesheetPtr style = m_stylesheet->style;
    Context context(xsltNewTransformContext(style, input.get()));
    if (!context)
        return Fail("The transformation cannot be started.");
    xsltSetCtxtSecurityPrefs(prefs, context.get());
    xsltSetTransformErrorFunc(context.get(), nullptr, CXmlErrorCollector::Collect);

    std::vector<const char*> parameters;
    for (const auto& [name, value] : m_parameters) {
        parameters.push_back(name.c_str());
        parameters.push_back(value.c_str());
    }
    parameters.push_back(nullptr);
    if (xsltQuoteUserParams(context.get(), parameters.data()) != 0)
        return Fail("The stylesheet parameters cannot be passed.");

    const Document result(
        xsltApplyStylesheetUser(style, input.get(), nullptr, nullptr, nullptr, context.get()));
    if (!result || context->state == XSLT_STATE_ERROR || context->state == XSLT_STATE_STOPPED)
        return Fail("The transformation failed.");

    xmlChar* bytes = nullptr;
    int size = 0;
    if (xsltSaveResultToString(&bytes, &size, result.get(), style) != 0)
        return Fail("The result of the transformation cannot be written.");
    const Text text(bytes);
    const std::string error =
        WriteFile(outputPath, reinterpret_cast<const char*>(text.get()), static_cast<size_t>(size));
    if (!error.empty())
        return Fail("The file " + outputPath + " cannot be written: " + error);
    return true;
}
