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

// A place in a page cut in chunks: a chunk and a character position in its document. It
// holds while the chunk's document is dropped and laid out again.
struct PagePosition {
    int chunk = 0;
    int position = 0;

    auto operator<=>(const PagePosition&) const = default;
};

// The text selected in a page cut in chunks: from where the user pressed to where the mouse
// went, in either order.
class CPageSelection {
public:
    // A position past the last character of its chunk, whatever its length.
    static constexpr int ChunkEnd = std::numeric_limits<int>::max();

    void Start(PagePosition at) { m_anchor = m_cursor = at; }
    void Extend(PagePosition to) { m_cursor = to; }
    void Select(PagePosition from, PagePosition to) {
        m_anchor = from;
        m_cursor = to;
    }
    void Clear() { Start({}); }
    bool IsEmpty() const { return m_anchor == m_cursor; }

    // The first and last chunk the selection covers, when it is not empty.
    std::pair<int, int> Chunks() const;
    // The first and past-last position selected in the chunk, whose plain text is that
    // long; equal when none is.
    std::pair<int, int> InChunk(int chunk, int length) const;
    // The selection's look in the blocks of the chunk that the area shows.
    QList<QAbstractTextDocumentLayout::Selection>
    Painted(int chunk, QTextDocument& document, const QRectF& area, const QPalette& palette) const;
    // The selected text, with the plain text of each chunk it covers as the function gives it.
    QString Text(const std::function<QString(int chunk)>& plainText) const;

private:
    std::pair<PagePosition, PagePosition> Ordered() const;

    PagePosition m_anchor;
    PagePosition m_cursor;
};
