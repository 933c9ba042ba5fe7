/*
 * Cuts a report's HTML into headings and tables with regular expressions, so that tests compare
 * text instead of markup. Parse finds the blocks in page order, then rows within a table and cells
 * within a row; Tables and Headings filter the result.
 */
#include "support/reports/ReportPage.h"

#include <QRegularExpression>

namespace {

// The text of an HTML fragment: tags dropped, the entities a stylesheet writes read back.
QString PlainText(QString html) {
    // Tags go before the entities are read back; otherwise the text "&lt;Co&gt;" would turn into
    // "<Co>" and be dropped as a tag.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // Last on purpose: "&amp;lt;" has to end as "&lt;", and would become "<" if the ampersand were
    // read back first.
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

} // namespace

ReportPage ReportPage::Parse(const QByteArray& bytes) {
    // Groups 1 and 2 hold a heading's tag and content, group 3 a table's content. The lazy matches
    // stop at the first closing tag, so tables must not be nested, and \b keeps "<p" from matching
    // "<pre>".
    static const QRegularExpression block(
        QStringLiteral("<(h1|h2|h3|p)\\b[^>]*>(.*?)</\\1>|<table\\b[^>]*>(.*?)</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral("<tr\\b[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t[dh]\\b[^>]*>(.*?)</t[dh]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QString html = QString::fromUtf8(bytes);
    ReportPage page;
    for (const QRegularExpressionMatch& match : block.globalMatch(html)) {
        Block found;
        // Group 1 is empty exactly when the table alternative matched.
        if (!match.captured(1).isEmpty()) {
            found.heading = match.captured(1) + QStringLiteral(": ") + PlainText(match.captured(2));
        } else {
            for (const QRegularExpressionMatch& r : row.globalMatch(match.captured(3))) {
                QStringList cells;
                for (const QRegularExpressionMatch& c : cell.globalMatch(r.captured(1)))
                    cells.append(PlainText(c.captured(1)));
                found.rows.push_back(cells);
            }
        }
        page.blocks.push_back(found);
    }
    return page;
}

std::vector<std::vector<QStringList>> ReportPage::Tables() const {
    std::vector<std::vector<QStringList>> tables;
    // A parsed heading has at least its "h1: " prefix, even without text, so an empty one marks a
    // table.
    for (const Block& block : blocks)
        if (block.heading.isEmpty())
            tables.push_back(block.rows);
    return tables;
}

// For "h2" the prefix is "h2: ", and its four characters are cut from each match.
QStringList ReportPage::Headings(const QString& level) const {
    QStringList headings;
    const QString prefix = level + QStringLiteral(": ");
    for (const Block& block : blocks)
        if (block.heading.startsWith(prefix))
            headings.append(block.heading.mid(prefix.size()));
    return headings;
}
