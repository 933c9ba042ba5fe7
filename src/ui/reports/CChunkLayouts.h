#pragma once

#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTextDocument;
struct PageChunks;

// Lays out the chunks of one page on worker threads that every report window shares, and
// hands each document, laid out, to the thread of its owner. Deleting it stops the work at
// once: a chunk being laid out is dropped when it is done, and nothing more is started.
class CChunkLayouts : public QObject {
    Q_OBJECT
public:
    // Called on the owner's thread for each chunk laid out at the width asked for, with its
    // size there and, when it was asked to be kept, its document.
    using Done = std::function<void(int chunk, int width, QSizeF size,
                                    std::shared_ptr<QTextDocument> document)>;

    CChunkLayouts(std::shared_ptr<const PageChunks> page, QFont font, Done done,
                  QObject* parent = nullptr);
    ~CChunkLayouts() override;

    // Lays out the chunk at the width, ahead of those asked for without hurry when urgent.
    // A chunk not kept is only measured: its document goes on the worker thread, which is
    // where freeing it costs nothing to the window.
    void Start(int chunk, int width, bool urgent, bool keep);
    // Chunks asked for and not yet handed back.
    int Pending() const { return m_pending; }
    // How many chunks to ask for at a time, so that the worker threads stay busy.
    static int Capacity();
    // Chunks being laid out right now, in every window, and memory being given back.
    static int Running();
    // Gives the memory the process has freed back to the system on a worker thread: it can
    // take a while after a large page.
    static void ReturnFreedMemoryAside();

    // The margin a page has all round; chunks have it at the sides, the first at the top and
    // the last at the bottom, so that one after the other they look as the page would.
    static constexpr qreal PageMargin = 4;

    // The plain text of each of the chunks, taken from their HTML on the worker threads while
    // the calling thread waits.
    static std::vector<QString> PlainTexts(const PageChunks& page, const std::vector<int>& chunks);

    // A chunk laid out as its own page at the width, on any thread.
    static std::shared_ptr<QTextDocument> LayOut(const PageChunks& page, int chunk, int width,
                                                 const QFont& font);

private:
    struct Shared;

    void Deliver(int chunk, int width, QSizeF size, std::shared_ptr<QTextDocument> document);

    const std::shared_ptr<const PageChunks> m_page;
    const QFont m_font;
    const Done m_done;
    const std::shared_ptr<Shared> m_shared;
    int m_pending = 0;
};
