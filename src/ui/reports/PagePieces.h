#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// A report page cut where one of its tables ends, so that its pieces can be laid out apart
// and shown one after the other. The bytes stay as the stylesheet wrote them.
struct PagePieces {
    QByteArray bytes;
    qsizetype bodyStart = 0;                           // past the "<body ...>" tag; 0 if none
    std::vector<std::pair<qsizetype, qsizetype>> cuts; // each piece's first and past-last byte
};

// The page cut after a "</table>" where the piece has grown long enough; a page without
// one is a single piece.
PagePieces CutPage(QByteArray bytes);
// A piece as a page of its own: the head and the start of the body, then the piece.
QString PieceHtml(const PagePieces& page, int piece);
// The whole page, decoded.
QString PageHtml(const PagePieces& page);
