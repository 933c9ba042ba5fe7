/*
 * Runs a report stylesheet outside the program with parameters that do not change between runs.
 * The stylesheet is loaded first, then the parameters are added, then the XML is transformed; the
 * first step that fails ends the run with the engine's messages.
 */
#include "support/reports/ReportLayouts.h"

#include "platform/xslt/CXslTransformation.h"

const QStringList& ReportLayouts() {
    static const QStringList layouts = {"default", "byCategories", "byTimeCategories", "byUnits",
                                        "byTerminals"};
    return layouts;
}

std::vector<std::pair<std::string, std::string>> FixedReportParameters() {
    // The literal is split after each hex escape because the "a" that follows is itself a hex
    // digit and would be read as part of the escape. The title also carries &, <, > and both kinds
    // of quotes, to exercise escaping.
    return {{"RepTitle", "Tour & <Co> \"\xc4\x8c"
                         "a\xc4\x8d"
                         "ak\" 'x'"},
            {"RepDateTime", "01.06.2026 12:00:00"},
            {"RepDateFrom", "01.01.2026."},
            {"RepDateTo", "03.01.2026."},
            {"ColumnSN", "SN"},
            {"ColumnCategory", "Category"},
            {"ColumnUnit", "Unit"},
            {"ColumnTerminal", "Reader"},
            {"ColumnTime", "Time"},
            {"ColumnDelta", "Difference"},
            {"ColumnDeparture", "Departure"},
            {"ColumnArrival", "Arrival"}};
}

std::string TransformReport(const QString& stylesheet, const QString& xml, const QString& html) {
    CXslTransformation transformation;
    if (!transformation.LoadStylesheet(stylesheet.toStdString()))
        return transformation.Errors();
    for (const auto& [name, value] : FixedReportParameters())
        transformation.AddParameter(name, value);
    return transformation.Transform(xml.toStdString(), html.toStdString())
               ? std::string()
               : transformation.Errors();
}
