#include "ui/reports/PageChunks.h"

#include <QStringDecoder>

namespace {

// Short tables go together into chunks of at least this size: a chunk costs something of its
// own, and a grouped page may hold thousands of tables of a few rows.
constexpr qsizetype LeastChunk = 16 * 1024;

QString Decode(const QByteArray& page, QByteArrayView bytes) {
    QStringDecoder decoder(
        QStringConverter::encodingForHtml(page).value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}

} // namespace

PageChunks CutPage(QByteArray bytes) {
    PageChunks page;
    page.bytes = std::move(bytes);
    const QByteArray& text = page.bytes;
    const qsizetype body = text.indexOf("<body");
    const qsizetype bodyEnd = body < 0 ? -1 : text.indexOf('>', body);
    page.bodyStart = bodyEnd < 0 ? 0 : bodyEnd + 1;
    static const QByteArray tableEnd = QByteArrayLiteral("</table>");
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(tableEnd); end >= 0; end = text.indexOf(tableEnd, end)) {
        end += tableEnd.size();
        if (end - start >= LeastChunk) {
            page.cuts.emplace_back(start, end);
            start = end;
        }
    }
    if (page.cuts.empty())
        page.cuts.emplace_back(0, text.size());
    else
        page.cuts.back().second = text.size(); // what follows the last cut goes with it
    return page;
}

QString ChunkHtml(const PageChunks& page, int chunk) {
    const auto [begin, end] = page.cuts[static_cast<std::size_t>(chunk)];
    const QByteArrayView bytes(page.bytes);
    if (begin == 0)
        return Decode(page.bytes, bytes.first(end));
    return Decode(page.bytes, bytes.first(page.bodyStart)) +
           Decode(page.bytes, bytes.sliced(begin, end - begin));
}

QString PageHtml(const PageChunks& page) {
    return Decode(page.bytes, page.bytes);
}
