#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

// The report layouts of rpt/, the plain one first, by the names of their stylesheets.
const QStringList& ReportLayouts();

// A report's stylesheet parameters with fixed texts and a fixed time made, so that the same
// XML always gives the same page.
std::vector<std::pair<std::string, std::string>> FixedReportParameters();

// Transforms the XML through the stylesheet with the fixed parameters into the HTML file;
// the engine's messages when it fails, empty when it succeeds.
std::string TransformReport(const QString& stylesheet, const QString& xml, const QString& html);
