#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// A report page cut where one of its tables ends, so that its chunks can be laid out apart
// and shown one after the other. The bytes stay as the stylesheet wrote them.
struct PageChunks {
    QByteArray bytes;
    qsizetype bodyStart = 0;                           // past the "<body ...>" tag; 0 if none
    std::vector<std::pair<qsizetype, qsizetype>> cuts; // each chunk's first and past-last byte
};

// The page cut after a "</table>" where the chunk has grown long enough; a page without
// one is a single chunk.
PageChunks CutPage(QByteArray bytes);
// A chunk as a page of its own: the head and the start of the body, then the chunk.
QString ChunkHtml(const PageChunks& page, int chunk);
// The whole page, decoded.
QString PageHtml(const PageChunks& page);
