#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A report page as its reader sees it: its headings and tables in order, as plain text.
struct ReportPage {
    struct Block {
        QString heading;               // "h1: Title", "h2: ..." or "p: ..."; empty for a table
        std::vector<QStringList> rows; // a table's rows, its header row first
        bool operator==(const Block&) const = default;
    };
    std::vector<Block> blocks;

    static ReportPage Parse(const QByteArray& html);
    // The tables alone.
    std::vector<std::vector<QStringList>> Tables() const;
    // The headings alone, without their level.
    QStringList Headings(const QString& level) const;
};
