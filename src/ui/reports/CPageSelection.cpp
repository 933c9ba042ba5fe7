#include "ui/reports/CPageSelection.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

std::pair<PagePosition, PagePosition> CPageSelection::Ordered() const {
    return std::minmax(m_anchor, m_cursor);
}

std::pair<int, int> CPageSelection::Pieces() const {
    const auto [from, to] = Ordered();
    return {from.piece, to.piece};
}

std::pair<int, int> CPageSelection::InPiece(int piece, int length) const {
    const auto [from, to] = Ordered();
    if (piece < from.piece || piece > to.piece || IsEmpty())
        return {0, 0};
    const int first = piece == from.piece ? std::min(from.position, length) : 0;
    const int last = piece == to.piece ? std::min(to.position, length) : length;
    return {first, std::max(first, last)};
}

QList<QAbstractTextDocumentLayout::Selection>
CPageSelection::Painted(int piece, QTextDocument& document, const QRectF& area,
                        const QPalette& palette) const {
    // Block by block: a cursor that leaves a table takes in the whole table, where the page
    // selects from cell to cell as it reads.
    QList<QAbstractTextDocumentLayout::Selection> painted;
    const auto [from, to] = InPiece(piece, document.characterCount() - 1);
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

QString CPageSelection::Text(const std::function<QString(int piece)>& plainText) const {
    if (IsEmpty())
        return {};
    const auto [from, to] = Ordered();
    // A piece ends with the paragraph that follows its last table, which the next piece
    // begins: the texts follow one another as they stand. Positions are those of the plain
    // text, where a cursor that leaves a table would take in the whole table.
    QString text;
    for (int piece = from.piece; piece <= to.piece; ++piece) {
        const QString pieceText = plainText(piece);
        const auto [first, last] = InPiece(piece, static_cast<int>(pieceText.size()));
        text += QStringView(pieceText).sliced(first, last - first);
    }
    return text;
}
