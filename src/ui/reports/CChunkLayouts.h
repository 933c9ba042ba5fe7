#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFont;
class QTextDocument;
struct PageChunks;

// Measures the chunks of one page on worker threads that every report window shares, and
// hands each chunk's size to the thread of its owner. A worker lays a chunk out in a document
// and with a font of its own, which never leave its thread: Qt's font engines, and the layouts
// that use them, belong to the thread that made them and go when it ends. Deleting it stops
// the work at once: a chunk being measured is dropped when it is done, and nothing more starts.
class CChunkLayouts : public QObject {
    Q_OBJECT
public:
    // Called on the owner's thread for each chunk measured at the width asked for.
    using Done = std::function<void(int chunk, int width, QSizeF size)>;

    CChunkLayouts(std::shared_ptr<const PageChunks> page, const QFont& font, Done done,
                  QObject* parent = nullptr);
    ~CChunkLayouts() override;

    // Measures the chunk laid out at the width.
    void Start(int chunk, int width);
    // Chunks asked for and not yet handed back.
    int Pending() const { return m_pending; }
    // How many chunks to ask for at a time, so that the worker threads stay busy.
    static int Capacity();
    // Chunks being measured or read right now, in every window, and memory being given back.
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

    // A chunk as a page of its own at the width, for the calling thread alone to use; Qt lays
    // it out when it is first asked for its size.
    static std::unique_ptr<QTextDocument> Make(const PageChunks& page, int chunk, int width,
                                               const QFont& font);
    // The same, laid out.
    static std::unique_ptr<QTextDocument> LayOut(const PageChunks& page, int chunk, int width,
                                                 const QFont& font);

private:
    struct Shared;

    void Deliver(int chunk, int width, QSizeF size);

    const std::shared_ptr<const PageChunks> m_page;
    const QString m_font; // described: each worker makes the font anew on its own thread
    const Done m_done;
    const std::shared_ptr<Shared> m_shared;
    int m_pending = 0;
};
