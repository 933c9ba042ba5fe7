#include "ui/reports/CPageSelection.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

std::pair<PagePosition, PagePosition> CPageSelection::Ordered() const {
    return std::minmax(m_anchor, m_cursor);
}

std::pair<int, int> CPageSelection::Chunks() const {
    const auto [from, to] = Ordered();
    return {from.chunk, to.chunk};
}

std::pair<int, int> CPageSelection::InChunk(int chunk, int length) const {
    const auto [from, to] = Ordered();
    if (chunk < from.chunk || chunk > to.chunk || IsEmpty())
        return {0, 0};
    const int first = chunk == from.chunk ? std::min(from.position, length) : 0;
    const int last = chunk == to.chunk ? std::min(to.position, length) : length;
    return {first, std::max(first, last)};
}

QList<QAbstractTextDocumentLayout::Selection>
CPageSelection::Painted(int chunk, QTextDocument& document, const QRectF& area,
                        const QPalette& palette) const {
    // Block by block: a cursor that leaves a table takes in the whole table, where the page
    // selects from cell to cell as it reads.
    QList<QAbstractTextDocumentLayout::Selection> painted;
    const auto [from, to] = InChunk(chunk, document.characterCount() - 1);
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        if (!area.intersects(layout.blockBoundingRect(block)))
            continue;
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = QTextCursor(&document);
        selection.cursor.setPosition(std::max(from, block.position()));
        selection.cursor.setPosition(std::min(to, block.position() + block.length() - 1),
                                     QTextCursor::KeepAnchor);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        painted.append(selection);
    }
    return painted;
}

QString CPageSelection::Text(const std::function<QString(int chunk)>& plainText) const {
    if (IsEmpty())
        return {};
    const auto [from, to] = Ordered();
    // A chunk ends with the paragraph that follows its last table, which the next chunk
    // begins: the texts follow one another as they stand. Positions are those of the plain
    // text, where a cursor that leaves a table would take in the whole table.
    QString text;
    for (int chunk = from.chunk; chunk <= to.chunk; ++chunk) {
        const QString chunkText = plainText(chunk);
        const auto [first, last] = InChunk(chunk, static_cast<int>(chunkText.size()));
        text += QStringView(chunkText).sliced(first, last - first);
    }
    return text;
}
