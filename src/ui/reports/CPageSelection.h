#pragma once

#include <QAbstractTextDocumentLayout>
#include <QString>

#include <compare>
#include <functional>
#include <limits>
#include <utility>

class QPalette;
class QRectF;
class QTextDocument;

// A place in a page cut in pieces: a piece and a character position in its document. It
// holds while the piece's document is dropped and laid out again.
struct PagePosition {
    int piece = 0;
    int position = 0;

    auto operator<=>(const PagePosition&) const = default;
};

// The text selected in a page cut in pieces: from where the user pressed to where the mouse
// went, in either order.
class CPageSelection {
public:
    // A position past the last character of its piece, whatever its length.
    static constexpr int PieceEnd = std::numeric_limits<int>::max();

    void Start(PagePosition at) { m_anchor = m_cursor = at; }
    void Extend(PagePosition to) { m_cursor = to; }
    void Select(PagePosition from, PagePosition to) {
        m_anchor = from;
        m_cursor = to;
    }
    void Clear() { Start({}); }
    bool IsEmpty() const { return m_anchor == m_cursor; }

    // The first and last piece the selection covers, when it is not empty.
    std::pair<int, int> Pieces() const;
    // The first and past-last position selected in the piece, whose plain text is that
    // long; equal when none is.
    std::pair<int, int> InPiece(int piece, int length) const;
    // The selection's look in the blocks of the piece that the area shows.
    QList<QAbstractTextDocumentLayout::Selection>
    Painted(int piece, QTextDocument& document, const QRectF& area, const QPalette& palette) const;
    // The selected text, with the plain text of each piece it covers as the function gives it.
    QString Text(const std::function<QString(int piece)>& plainText) const;

private:
    std::pair<PagePosition, PagePosition> Ordered() const;

    PagePosition m_anchor;
    PagePosition m_cursor;
};
