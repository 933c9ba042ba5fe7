#include "ui/reports/CChunkLayouts.h"

#include "platform/os/FreedMemory.h"
#include "ui/reports/PageChunks.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QPointer>
#include <QSemaphore>
#include <QTextDocument>
#include <QTextFrame>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

std::atomic<int> s_running{0};

// One pool for every window, so that two reports share the processors. It goes with the
// application, after waiting for what it still runs; a program that leaves its application
// to the exit handlers has it waited for there, before the fonts its work uses are gone.
QThreadPool& Pool() {
    static QPointer<QThreadPool> pool;
    static const struct AtExit {
        ~AtExit() {
            if (pool)
                pool->waitForDone();
        }
    } atExit;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 8));
    }
    return *pool;
}

} // namespace

// What a window and its work share: whether the window still wants the chunks. Handing a
// chunk back and stopping take the lock, so no chunk is sent to a window that has gone.
struct CChunkLayouts::Shared {
    std::mutex lock;
    bool stopped = false;
};

CChunkLayouts::CChunkLayouts(std::shared_ptr<const PageChunks> page, const QFont& font, Done done,
                             QObject* parent)
    : QObject(parent), m_page(std::move(page)), m_font(font.toString()), m_done(std::move(done)),
      m_shared(std::make_shared<Shared>()) {}

CChunkLayouts::~CChunkLayouts() {
    const std::lock_guard guard(m_shared->lock);
    m_shared->stopped = true;
}

int CChunkLayouts::Capacity() {
    return Pool().maxThreadCount();
}

int CChunkLayouts::Running() {
    return s_running;
}

void CChunkLayouts::ReturnFreedMemoryAside() {
    ++s_running;
    Pool().start([] {
        ReturnFreedMemory();
        --s_running;
    });
}

void CChunkLayouts::Start(int chunk, int width) {
    ++m_pending;
    Pool().start([this, shared = m_shared, page = m_page, description = m_font, chunk, width] {
        ++s_running;
        const auto stopped = [&shared] {
            const std::lock_guard guard(shared->lock);
            return shared->stopped;
        };
        if (!stopped()) {
            QFont font;
            font.fromString(description);
            const QSizeF size = LayOut(*page, chunk, width, font)->documentLayout()->documentSize();
            const std::lock_guard guard(shared->lock);
            if (!shared->stopped)
                QMetaObject::invokeMethod(
                    this, [this, chunk, width, size] { Deliver(chunk, width, size); },
                    Qt::QueuedConnection);
        }
        --s_running;
    });
}

void CChunkLayouts::Deliver(int chunk, int width, QSizeF size) {
    --m_pending;
    m_done(chunk, width, size);
}

std::vector<QString> CChunkLayouts::PlainTexts(const PageChunks& page,
                                               const std::vector<int>& chunks) {
    std::vector<QString> texts(chunks.size());
    QSemaphore done;
    for (std::size_t index = 0; index < chunks.size(); ++index)
        Pool().start(
            [&page, &done, chunk = chunks[index], &text = texts[index]] {
                ++s_running;
                QTextDocument document;
                document.setHtml(ChunkHtml(page, chunk));
                text = document.toPlainText();
                --s_running;
                done.release();
            },
            1);
    done.acquire(static_cast<int>(chunks.size()));
    return texts;
}

std::unique_ptr<QTextDocument> CChunkLayouts::Make(const PageChunks& page, int chunk, int width,
                                                   const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setHtml(ChunkHtml(page, chunk));
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setLeftMargin(PageMargin);
    frame.setRightMargin(PageMargin);
    frame.setTopMargin(chunk == 0 ? PageMargin : 0);
    frame.setBottomMargin(chunk + 1 == static_cast<int>(page.cuts.size()) ? PageMargin : 0);
    document->rootFrame()->setFrameFormat(frame);
    document->setTextWidth(width);
    return document;
}

std::unique_ptr<QTextDocument> CChunkLayouts::LayOut(const PageChunks& page, int chunk, int width,
                                                     const QFont& font) {
    std::unique_ptr<QTextDocument> document = Make(page, chunk, width, font);
    document->documentLayout()->documentSize(); // lays out the whole chunk
    return document;
}
