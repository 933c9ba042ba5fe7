/*
 * Shows an HTML page cut into chunks, holding documents only for those near the screen. Show and
 * Relayout start the work: LayOutNear lays out near chunks on this thread, one per few timer
 * turns, while AskForChunks has workers measure the others, whose sizes return through Take. Both
 * ways end in Place, which stores the size, rebuilds the offsets and scroll bars and drops far
 * documents. A chunk is up to date when its width equals m_width, so changing m_width alone makes
 * them all stale. Scrolling, painting and hit tests work from m_offsets, which covers the unbroken
 * run of measured chunks from the first.
 */
#include "ui/reports/C_RepView.h"

#include "reports/ReportTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/CWaitCursor.h"
#include "ui/FileDialog.h"
#include "ui/reports/CChunkLayouts.h"
#include "ui/reports/PageChunks.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A page this short is laid out at once on the window's thread: it takes less time than
// handing it over.
constexpr qsizetype ShortPage = 16 * 1024;
// Chunks kept on each side of the screen, so that scrolling a little shows them at once.
constexpr int KeptAround = 2;
// Each new size restarts this wait, so dragging the window's edge lays a long page out once, after
// the size has held still.
constexpr int ResizeSettleMs = 150;
constexpr int ScrollStep = 20;
constexpr int BorderSlack = 2;
// With the step of 20 pixels, holding the mouse still outside the view scrolls about 400 pixels a
// second.
constexpr int DragScrollMs = 50;

} // namespace

C_RepView::C_RepView(QPrinter& printer, QWidget* parent)
    : QAbstractScrollArea(parent), m_printer(printer) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    m_resized.setSingleShot(true);
    m_resized.setInterval(ResizeSettleMs);
    connect(&m_resized, &QTimer::timeout, this, &C_RepView::Relayout);
    m_layOutNear.setSingleShot(true);
    // Zero lets the event loop run between two turns, so painting and input are not held up by a
    // whole series of layouts.
    m_layOutNear.setInterval(0);
    connect(&m_layOutNear, &QTimer::timeout, this, &C_RepView::LayOutNear);
    m_dragScroll.setInterval(DragScrollMs);
    // No move events come while the mouse is held still outside the view, so the last point is
    // used again.
    connect(&m_dragScroll, &QTimer::timeout, this, [this] { DragTo(m_dragPoint); });
    // Sets m_page, which Page, Relayout and resizeEvent use without a check.
    Show({});
}

C_RepView::~C_RepView() {
    // The workers' deliveries end first, while the chunks they would change still exist. The rest
    // is freed by hand because members are otherwise destroyed after this body, which would be
    // after the memory return is asked for. A worker in the middle of a chunk keeps its own share
    // of the page.
    m_layouts.reset();
    m_made = {};
    m_chunks.clear();
    m_page.reset();
    CChunkLayouts::ReturnFreedMemoryAside();
}

void C_RepView::ShowPage(const QString& html) {
    Show(html.toUtf8());
}

void C_RepView::ShowReport(const QByteArray& html) {
    Show(html);
}

const QByteArray& C_RepView::Page() const {
    // The reference holds only until the next Show, which replaces the page.
    return m_page->bytes;
}

bool C_RepView::LaidOut() const {
    return m_laidOut;
}

QString C_RepView::ShownText() const {
    QStringList texts;
    // Only chunks with a document count, so this is the text near the screen and not the whole
    // page.
    for (const Chunk& chunk : m_chunks)
        if (chunk.document)
            texts.append(chunk.document->toPlainText());
    return texts.join(u'\n');
}

// Starts a page from nothing. The layouts go before the chunks are cleared: deleting them also
// removes deliveries still queued, so Take is not called with a chunk number of the page before.
void C_RepView::Show(QByteArray bytes) {
    m_layouts.reset(); // what is still laid out for the page before is dropped
    m_made = {};
    m_chunks.clear();
    m_page = std::make_shared<const PageChunks>(CutPage(std::move(bytes)));
    m_chunks.resize(m_page->cuts.size());
    m_offsets = {0};
    UpdateScrollBars(); // back to the top
    // A page in chunks is long: its scroll bar comes at once, not once its first chunk is
    // placed, which would narrow the page and have it laid out again.
    setVerticalScrollBarPolicy(m_chunks.size() > 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // Read after the scroll bar policy is set, as the bar narrows the viewport. At least 1,
    // because a width of 0 marks a chunk that has not been measured.
    m_width = std::max(1, viewport()->width());
    m_sweep = 0;
    m_painted = false;
    m_laidOut = false;
    m_selection.Clear();
    m_selecting = false;
    m_dragScroll.stop();
    m_layouts = std::make_unique<CChunkLayouts>(
        m_page, font(), [this](int chunk, int width, QSizeF size) { Take(chunk, width, size); });
    if (m_page->bytes.size() <= ShortPage) {
        LayOutHere();
    } else {
        LayOutNearSoon();
        AskForChunks();
    }
    UpdateScrollBars();
    viewport()->update();
}

// Old sizes and documents stay in use until new ones replace them, so the page remains visible
// meanwhile. A window dragged wider and back before the timer fires ends with the same width, and
// nothing is done.
void C_RepView::Relayout() {
    const int width = std::max(1, viewport()->width());
    if (width == m_width)
        return;
    m_width = width;
    m_sweep = 0;
    m_laidOut = false;
    if (m_page->bytes.size() <= ShortPage) {
        LayOutHere();
    } else {
        LayOutNearSoon();
        AskForChunks();
    }
}

void C_RepView::LayOutHere() {
    // m_width is read anew on each turn: placing a chunk can bring up the scroll bar, and the
    // resize that follows may change the width midway.
    for (int chunk = 0; chunk < static_cast<int>(m_chunks.size()); ++chunk)
        LayOut(chunk, CChunkLayouts::Make(*m_page, chunk, m_width, font()));
    CheckLaidOut();
}

void C_RepView::LayOutNearSoon() {
    if (!m_layOutNear.isActive() && NextNear() >= 0)
        m_layOutNear.start();
}

void C_RepView::LayOutNear() {
    const int chunk = NextNear();
    // Taken out first, so a document made for a chunk no longer wanted is freed whichever way this
    // ends.
    Made made = std::exchange(m_made, {});
    if (chunk < 0)
        return;
    // A chunk takes two turns of the timer, one to read its HTML and one to lay it out. If chunk 3
    // was made but the user has scrolled and chunk 9 is wanted now, 3 is dropped and 9 is made
    // instead.
    if (made.chunk != chunk || made.width != m_width) {
        m_made = {chunk, m_width, CChunkLayouts::Make(*m_page, chunk, m_width, font())};
        m_layOutNear.start();
        return;
    }
    LayOut(chunk, std::move(made.document)); // which asks for the next one
    AskForChunks();
    CheckLaidOut();
}

// Gives -1 when nothing is wanted. A chunk that a worker has measured is still wanted here, as it
// has a size but no document. With 4 and 5 on the screen and both ready, the order is 2, 3, 6, 7.
int C_RepView::NextNear() const {
    const auto wanted = [this](int first, int last) {
        for (int index = first; index <= last; ++index) {
            const Chunk& chunk = m_chunks[static_cast<std::size_t>(index)];
            if (chunk.width != m_width || !chunk.document)
                return index;
        }
        return -1;
    };
    const auto [first, last] = OnScreen(0);
    const int onScreen = wanted(first, last);
    if (onScreen >= 0)
        return onScreen;
    const auto [before, after] = OnScreen(KeptAround);
    return wanted(before, after);
}

// Keeps up to Capacity chunks with the workers. There are no layouts while Show changes pages, and
// resetting the scroll bar can lead here at that moment.
void C_RepView::AskForChunks() {
    // Nothing more is measured while chunks near the screen wait to be laid out here: the
    // workers' layouts slow this thread's down two or three times.
    while (m_layouts && m_layouts->Pending() < CChunkLayouts::Capacity() && NextNear() < 0) {
        const int chunk = NextToMeasure();
        if (chunk < 0)
            return;
        m_chunks[static_cast<std::size_t>(chunk)].asked = m_width;
        m_layouts->Start(chunk, m_width);
    }
}

// m_sweep skips the finished chunks at the start, so that later calls need not pass over them
// again; a new page or width sets it back to 0. With chunks 0 and 1 on the screen, 2 and 3 are
// left to this thread and the workers begin at 4.
int C_RepView::NextToMeasure() {
    const auto done = [this](int index) {
        const Chunk& chunk = m_chunks[static_cast<std::size_t>(index)];
        return chunk.width == m_width || chunk.asked == m_width;
    };
    const int count = static_cast<int>(m_chunks.size());
    while (m_sweep < count && done(m_sweep))
        ++m_sweep;
    // The chunks near the screen are laid out here, which measures them too.
    const auto [first, last] = OnScreen(KeptAround);
    for (int index = m_sweep; index < count; ++index)
        if ((index < first || index > last) && !done(index))
            return index;
    return -1;
}

void C_RepView::Take(int chunk, int width, QSizeF size) {
    Chunk& taken = m_chunks[static_cast<std::size_t>(chunk)];
    // A resize may have led to a newer request. If the chunk was asked for at 780 and then at 600,
    // the late answer for 780 must leave the 600 standing, or it would be asked for again.
    if (taken.asked == width)
        taken.asked = 0;
    if (taken.width != width) // not laid out here meanwhile
        Place(chunk, width, size, nullptr);
    AskForChunks();
    CheckLaidOut();
}

void C_RepView::LayOut(int chunk, std::unique_ptr<QTextDocument> document) {
    // Asking for the size is what makes Qt lay out the whole document.
    const QSizeF size = document->documentLayout()->documentSize();
    Place(chunk, m_width, size, std::move(document));
}

// A size from a worker comes without a document and also replaces a document held for another
// width; LayOutNearSoon then has a new one made if the chunk is near the screen.
void C_RepView::Place(int chunk, int width, QSizeF size, std::unique_ptr<QTextDocument> document) {
    Chunk& placed = m_chunks[static_cast<std::size_t>(chunk)];
    // A size for an old width is still taken while the chunk has none for the current width.
    if (placed.width == m_width && width != m_width)
        return; // laid out for a width the view no longer has
    // What is at the top of the screen stays there while the chunks above change height.
    const int top = verticalScrollBar()->value();
    const auto shown = static_cast<int>(m_offsets.size()) - 1;
    const auto above = std::upper_bound(m_offsets.begin(), m_offsets.end(), top);
    // With offsets 0, 300, 800 and the top at 350, the anchor is chunk 1 and the view is 50 pixels
    // into it. If chunk 0 then grows from 300 to 400, the top moves to 450.
    const int anchor = std::clamp(static_cast<int>(above - m_offsets.begin()) - 1, 0, shown);
    const int intoAnchor = top - m_offsets[static_cast<std::size_t>(anchor)];

    placed.width = width;
    placed.height = static_cast<int>(std::ceil(size.height()));
    // A table's border stands a pixel past the width: only wider content is scrolled to.
    placed.contentWidth =
        size.width() > width + BorderSlack ? static_cast<int>(std::ceil(size.width())) : width;
    placed.document = std::move(document);
    Measure();
    // The range must be renewed before the value is set, since a scroll bar cuts a value to its
    // range.
    UpdateScrollBars();
    // There is nothing to scroll to while the anchor's chunk has no offset, as when a worker
    // measures chunk 6 before chunk 0 is placed. The distance is limited to the anchor's height,
    // which may have shrunk.
    if (anchor < static_cast<int>(m_offsets.size()) - 1)
        verticalScrollBar()->setValue(
            m_offsets[static_cast<std::size_t>(anchor)] +
            std::min(intoAnchor, m_chunks[static_cast<std::size_t>(anchor)].height));
    DropFarChunks();
    LayOutNearSoon();
    // Painting takes time: only a chunk on the screen calls for it.
    const auto [first, last] = OnScreen(0);
    if (chunk >= first && chunk <= last)
        viewport()->update();
}

// The list has one entry more than there are placed chunks, and its last entry is the height shown
// so far. Heights of 300 and 500 followed by an unmeasured chunk give 0, 300, 800; chunks measured
// after that gap wait until it is filled.
void C_RepView::Measure() {
    m_offsets.assign(1, 0);
    for (const Chunk& chunk : m_chunks) {
        if (chunk.width == 0)
            break;
        m_offsets.push_back(m_offsets.back() + chunk.height);
    }
}

void C_RepView::UpdateScrollBars() {
    const QSize area = viewport()->size();
    int contentWidth = 0;
    for (std::size_t chunk = 0; chunk + 1 < m_offsets.size(); ++chunk)
        contentWidth = std::max(contentWidth, m_chunks[chunk].contentWidth);
    // A height of 800 in a viewport of 600 gives a range of 0 to 200.
    verticalScrollBar()->setRange(0, std::max(0, m_offsets.back() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(ScrollStep);
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(ScrollStep);
}

std::pair<int, int> C_RepView::OnScreen(int margin) const {
    const int count = static_cast<int>(m_chunks.size());
    const int shown = static_cast<int>(m_offsets.size()) - 1;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    // Edges that only touch do not count. With offsets 0, 300, 800, 1200 and the screen from 300
    // to 800, both searches give chunk 1: chunk 0 ends at the top and chunk 2 starts at the
    // bottom.
    int first = static_cast<int>(std::upper_bound(m_offsets.begin(), m_offsets.end(), top) -
                                 m_offsets.begin()) -
                1;
    int last = static_cast<int>(std::lower_bound(m_offsets.begin(), m_offsets.end(), bottom) -
                                m_offsets.begin()) -
               1;
    first = std::clamp(first, 0, std::max(0, shown - 1));
    last = std::min(last, shown - 1);
    // This also gets the first chunk wanted when nothing has been placed yet.
    if (shown < count && m_offsets.back() < bottom)
        last = shown; // the next chunk to show is wanted on the screen
    // A page without chunks gives 0 and -1, so loops from first to last do not run.
    return {std::max(0, first - margin), std::min(count - 1, last + margin)};
}

// Only the documents go. Sizes stay, so the offsets and the scroll position do not move.
void C_RepView::DropFarChunks() {
    const auto [first, last] = OnScreen(KeptAround);
    for (int index = 0; index < static_cast<int>(m_chunks.size()); ++index)
        if (index < first || index > last)
            m_chunks[static_cast<std::size_t>(index)].document.reset();
}

// Sizes are enough, documents are not needed. The flag makes the signal come once for each page
// and again after each change of width.
void C_RepView::CheckLaidOut() {
    if (m_laidOut || std::any_of(m_chunks.begin(), m_chunks.end(),
                                 [this](const Chunk& chunk) { return chunk.width != m_width; }))
        return;
    m_laidOut = true;
    emit PageLaidOut();
}

void C_RepView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    const auto [first, last] = OnScreen(0);
    bool whole = true;
    for (int index = first; index <= last; ++index) {
        const Chunk& chunk = m_chunks[static_cast<std::size_t>(index)];
        // A chunk may have a document and still no offset while one before it is unmeasured. Its
        // place stays blank until it is placed and the view is updated.
        if (!chunk.document || index + 1 >= static_cast<int>(m_offsets.size())) {
            whole = false;
            continue;
        }
        const int offset = m_offsets[static_cast<std::size_t>(index)];
        painter.save();
        // From here on the painter uses the chunk's own coordinates. A chunk at 800 with the top
        // at 900 is moved up by 100, and row 0 of the viewport is row 100 of its document; the
        // clip is shifted the other way to match.
        painter.translate(-left, offset - top);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        context.clip = QRectF(area.translated(left, top - offset));
        painter.setClipRect(context.clip);
        context.selections = m_selection.Painted(index, *chunk.document, context.clip, palette());
        chunk.document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    // Signalled once for each page shown: Relayout does not reset m_painted.
    if (whole && !m_painted) {
        m_painted = true;
        emit FirstScreenPainted();
    }
}

void C_RepView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    // A short page follows the size at once, a long one when the timer runs out.
    if (m_page->bytes.size() <= ShortPage)
        Relayout();
    else
        m_resized.start();
}

// The distances are not needed, since every user of the position reads it from the scroll bars.
void C_RepView::scrollContentsBy(int, int) {
    DropFarChunks();
    LayOutNearSoon();
    AskForChunks();
    viewport()->update();
}

void C_RepView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        return Copy();
    if (event->matches(QKeySequence::SelectAll))
        return SelectAll();
    if (event->key() == Qt::Key_Home)
        return verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    // This is the end of what has been placed so far, which may lie before the end of the page
    // while chunks are still being measured.
    if (event->key() == Qt::Key_End)
        return verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QAbstractScrollArea::keyPressEvent(event);
}

void C_RepView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const auto at = At(event->position().toPoint());
    if (!at)
        return;
    // Shift keeps the old anchor. After Clear that is the start of the page, so the selection then
    // runs from there to the click.
    if (event->modifiers() & Qt::ShiftModifier)
        m_selection.Extend(*at);
    else
        m_selection.Start(*at);
    m_selecting = true;
    m_dragPoint = event->position().toPoint();
    viewport()->update();
}

void C_RepView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_selecting)
        return QAbstractScrollArea::mouseMoveEvent(event);
    m_dragPoint = event->position().toPoint();
    DragTo(m_dragPoint);
}

void C_RepView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    m_selecting = false;
    // Without this the view would go on scrolling after the button is up.
    m_dragScroll.stop();
}

void C_RepView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    const auto at = At(event->position().toPoint());
    QTextDocument* const document =
        at ? m_chunks[static_cast<std::size_t>(at->chunk)].document.get() : nullptr;
    if (!document)
        return;
    QTextCursor word(document);
    // A double click below the last chunk gives ChunkEnd, the largest int, which must be cut to
    // the last position a cursor can take.
    word.setPosition(std::min(at->position, document->characterCount() - 1));
    word.select(QTextCursor::WordUnderCursor);
    m_selection.Select({at->chunk, word.anchor()}, {at->chunk, word.position()});
    viewport()->update();
}

void C_RepView::contextMenuEvent(QContextMenuEvent* event) {
    // The caller owns the menu. Its parent is the view, so without the deletion here each one
    // would stay until the view goes.
    const std::unique_ptr<QMenu> menu(CreateContextMenu());
    menu->exec(event->globalPos());
}

QMenu* C_RepView::CreateContextMenu() {
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"),
                                    this, &C_RepView::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!m_selection.IsEmpty());
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                    &C_RepView::SelectAll)
        ->setShortcut(QKeySequence::SelectAll);
    return menu;
}

void C_RepView::Copy() {
    if (m_selection.IsEmpty())
        return;
    const CWaitCursor wait;
    // The chunks not held are read from their HTML, all at once on the worker threads.
    const auto [first, last] = m_selection.Chunks();
    std::vector<int> dropped;
    for (int chunk = first; chunk <= last; ++chunk)
        if (!m_chunks[static_cast<std::size_t>(chunk)].document)
            dropped.push_back(chunk);
    const std::vector<QString> read = CChunkLayouts::PlainTexts(*m_page, dropped);
    QGuiApplication::clipboard()->setText(m_selection.Text([&](int chunk) {
        if (const auto& held = m_chunks[static_cast<std::size_t>(chunk)].document)
            return held->toPlainText();
        // The list was filled in ascending order and matches the texts index by index. With 2, 3
        // and 7 dropped, chunk 7 is found at index 2.
        return read[static_cast<std::size_t>(
            std::lower_bound(dropped.begin(), dropped.end(), chunk) - dropped.begin())];
    }));
}

void C_RepView::SelectAll() {
    // Only positions are stored, so chunks that are not laid out or measured yet are included;
    // ChunkEnd is cut to the real length when the text is known.
    m_selection.Select({}, {static_cast<int>(m_chunks.size()) - 1, CPageSelection::ChunkEnd});
    viewport()->update();
}

// Gives no position when nothing is placed, when the chunk hit has no document at the moment, or
// when the layout finds no character. Below the last placed chunk it gives that chunk's end.
std::optional<PagePosition> C_RepView::At(QPoint point) const {
    const int shown = static_cast<int>(m_offsets.size()) - 1;
    if (shown == 0)
        return std::nullopt;
    const QPoint content =
        point + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (content.y() >= m_offsets.back())
        return PagePosition{shown - 1, CPageSelection::ChunkEnd};
    const int index = std::clamp(
        static_cast<int>(std::upper_bound(m_offsets.begin(), m_offsets.end(), content.y()) -
                         m_offsets.begin()) -
            1,
        0, shown - 1);
    const Chunk& chunk = m_chunks[static_cast<std::size_t>(index)];
    if (!chunk.document)
        return std::nullopt;
    // Beside a table, in the page's margin, a hit would fall on the table's first cell.
    const qreal margin = CChunkLayouts::PageMargin;
    // For a width of 600 and a margin of 4, x is kept between 4 and 595.
    const qreal x =
        std::clamp<qreal>(content.x(), margin, std::max(margin, chunk.width - margin - 1));
    const int position = chunk.document->documentLayout()->hitTest(
        QPointF(x, content.y() - m_offsets[static_cast<std::size_t>(index)]), Qt::FuzzyHit);
    if (position < 0)
        return std::nullopt;
    return PagePosition{index, position};
}

void C_RepView::DragTo(QPoint point) {
    const int height = viewport()->height();
    if (point.y() < 0 || point.y() >= height) {
        verticalScrollBar()->triggerAction(point.y() < 0 ? QAbstractSlider::SliderSingleStepSub
                                                         : QAbstractSlider::SliderSingleStepAdd);
        if (!m_dragScroll.isActive())
            m_dragScroll.start();
    } else {
        m_dragScroll.stop();
    }
    // Looked up after the scroll step, with y brought back to the nearest visible row, so the
    // selection grows along with the scrolling. The inner limit keeps the bounds in order for a
    // viewport of height 0.
    if (const auto at = At({point.x(), std::clamp(point.y(), 0, std::max(0, height - 1))})) {
        m_selection.Extend(*at);
        viewport()->update();
    }
}

void C_RepView::OnFileSaveAs() {
    FileChoice choice;
    choice.kind = FileChoice::Kind::Save;
    choice.filters = QStringList{LoadString(ReportTextIds::PageFilter)};
    choice.defaultSuffix = QStringLiteral("htm");
    const QString path = RunFileDialog(choice, this);
    if (path.isEmpty())
        return;
    // Taken after the dialog has closed: its event loop lets a new page arrive, which would end a
    // reference taken earlier.
    const QByteArray& page = Page();
    QSaveFile file(path);
    // QSaveFile replaces the file only on commit, so a failed or short write leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        CMessageBox::Show(this, FormatString(ReportTextIds::CannotWrite, path, file.errorString()),
                          QMessageBox::Critical);
}

void C_RepView::OnFilePageSetup() {
    QPageSetupDialog(&m_printer, this).exec();
}

void C_RepView::OnFilePrintPreview() {
    QPrintPreviewDialog preview(&m_printer, this);
    // The preview asks again when its settings change, and each time the page is laid out anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintPage(*printer); });
    preview.exec();
}

void C_RepView::OnFilePrint() {
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintPage(m_printer);
}

void C_RepView::PrintPage(QPrinter& printer) {
    // The whole page in one document, which paginates it as a whole, however much of it
    // the screen has laid out yet.
    const CWaitCursor wait;
    QTextDocument document;
    document.setDefaultFont(font());
    document.setHtml(PageHtml(*m_page));
    document.print(&printer);
}
