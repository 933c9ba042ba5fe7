#include "platform/xslt/CXslTransformation.h"

#include "platform/xslt/CXmlErrorCollector.h"
#include "platform/xslt/XmlFiles.h"

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <mutex>

namespace {

// Called by libxslt before each instruction of a transformation whose debug status is set:
// the one place where a long transformation can be ended on its own thread.
void StopWhenAsked(xmlNodePtr, xmlNodePtr, xsltTemplatePtr, xsltTransformContextPtr context) {
    const auto* stop = context ? static_cast<const std::atomic<bool>*>(context->_private) : nullptr;
    if (stop && *stop)
        context->state = XSLT_STATE_STOPPED;
}
int EnterTemplate(xsltTemplatePtr, xmlNodePtr) {
    return 1;
}
void LeaveTemplate() {}

// Set up once per process: libxslt's own messages go to the collector of the thread that
// causes them, stylesheets, also those they import, never write or reach the network, they
// have the set functions (set:distinct finds a report's groups in linear time), and a
// transformation given a stop flag looks at it before each instruction.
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
        struct {
            xsltHandleDebuggerCallback handler;
            xsltAddCallCallback enter;
            xsltDropCallCallback leave;
        } hooks = {StopWhenAsked, EnterTemplate, LeaveTemplate};
        xsltSetDebuggerCallbacks(3, &hooks);
    });
    return prefs;
}

template <typename T, void (*Free)(T*)> struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Document = std::unique_ptr<xmlDoc, Deleter<xmlDoc, xmlFreeDoc>>;
using Context =
    std::unique_ptr<xsltTransformContext, Deleter<xsltTransformContext, xsltFreeTransformContext>>;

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

void CXslTransformation::StopWhen(const std::atomic<bool>& stop) {
    m_stop = &stop;
}

bool CXslTransformation::Stopped() const {
    return m_stop && *m_stop;
}

bool CXslTransformation::Transform(const std::string& xmlPath, const std::string& outputPath) {
    const xsltSecurityPrefsPtr prefs = SecurityPrefs();
    if (!m_stylesheet)
        return Fail("No stylesheet is loaded.");
    CXmlErrorCollector collector(m_errors);
    std::string reason;
    Document input(ReadXmlFile(xmlPath, XML_PARSE_NONET, m_stop, reason));
    if (!input)
        return Fail("The XML file " + xmlPath + " cannot be read" +
                    (reason.empty() ? "." : ": " + reason + "."));

    xsltStylesheetPtr style = m_stylesheet->style;
    Context context(xsltNewTransformContext(style, input.get()));
    if (!context)
        return Fail("The transformation cannot be started.");
    xsltSetCtxtSecurityPrefs(prefs, context.get());
    xsltSetTransformErrorFunc(context.get(), nullptr, CXmlErrorCollector::Collect);
    if (m_stop) {
        context->_private = const_cast<std::atomic<bool>*>(m_stop);
        context->debugStatus = XSLT_DEBUG_CONT;
    }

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
    if (Stopped())
        return Fail("The transformation was stopped.");
    if (!result || context->state == XSLT_STATE_ERROR || context->state == XSLT_STATE_STOPPED)
        return Fail("The transformation failed.");

    const std::string error = WriteResultFile(result.get(), style, outputPath, m_stop);
    if (!error.empty())
        return Fail("The file " + outputPath + " cannot be written: " + error);
    return true;
}
