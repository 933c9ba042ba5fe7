#pragma once

#include "ui/reports/CPageSelection.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QSizeF>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class CChunkLayouts;
class QMenu;
class QPrinter;
class QTextDocument;
struct PageChunks;

// The page of a report window: a status page, the finished report or the page of a failed
// one. A long page is laid out in chunks, a table at a time: the chunks near the screen here,
// one at a time between the window's other work, and the height of every other chunk measured
// on worker threads, so that its first screen shows at once and the rest follows while the
// window stays free to use. Only the chunks near the screen are kept; the others keep just
// their height and are laid out again when they come into view. It prints, previews and saves the
// whole page on the printer it is given, which every report window shares. Its text is selected
// with the mouse and copied.
class C_RepView : public QAbstractScrollArea {
    Q_OBJECT
public:
    C_RepView(QPrinter& printer, QWidget* parent = nullptr);
    ~C_RepView() override;

    void ShowPage(const QString& html);
    // The bytes the stylesheet wrote, in the character set their page declares.
    void ShowReport(const QByteArray& html);
    // The bytes of the page shown, as Save as writes them.
    const QByteArray& Page() const;
    // Every chunk of the page laid out at the view's width.
    bool LaidOut() const;
    // The text of the chunks the view holds, in order: the whole page when it is short.
    QString ShownText() const;

    // The selected text, as plain text, to the clipboard; nothing when none is selected.
    void Copy();
    void SelectAll();
    // The menu the view shows on a right click, for the caller to show and delete.
    QMenu* CreateContextMenu();

    void OnFileSaveAs();
    void OnFilePageSetup();
    void OnFilePrintPreview();
    void OnFilePrint();
    // The whole page on the printer as it is set up.
    void PrintPage(QPrinter& printer);

signals:
    // The page's first screen painted, once for each page.
    void FirstScreenPainted();
    // The whole page laid out at the view's width.
    void PageLaidOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Chunk {
        int width = 0;        // the width its height is for; 0 before it is measured
        int height = 0;       // at that width
        int contentWidth = 0; // at that width, wider when cells do not wrap
        int asked = 0;        // the width it is being measured at, 0 when none
        std::unique_ptr<QTextDocument> document; // laid out here, kept while near the screen
    };
    // A chunk near the screen made at the width, to be laid out at the next turn.
    struct Made {
        int chunk = -1;
        int width = 0;
        std::unique_ptr<QTextDocument> document;
    };

    void Show(QByteArray bytes);
    // The width changed: the page is laid out again.
    void Relayout();
    // Every chunk laid out at once, for a page that is short.
    void LayOutHere();
    // The next chunk wanted near the screen made, then laid out, each at a turn of the
    // window's own: both take a while.
    void LayOutNearSoon();
    void LayOutNear();
    // The chunk near the screen to lay out next, those on it first; -1 when none.
    int NextNear() const;
    void AskForChunks();
    // The next chunk for the workers to measure; -1 when none.
    int NextToMeasure();
    void Take(int chunk, int width, QSizeF size);
    void LayOut(int chunk, std::unique_ptr<QTextDocument> document);
    void Place(int chunk, int width, QSizeF size, std::unique_ptr<QTextDocument> document);
    // Offsets of the chunks shown: the leading ones laid out.
    void Measure();
    void UpdateScrollBars();
    // The range of chunks shown on the screen, widened by the margin on each side.
    std::pair<int, int> OnScreen(int margin) const;
    void DropFarChunks();
    void CheckLaidOut();
    // The place of the page under a point of the viewport, when its chunk is held.
    std::optional<PagePosition> At(QPoint point) const;
    // Extends the selection to the point the mouse is dragged to, scrolling the page when
    // the point is above or below the screen.
    void DragTo(QPoint point);

    QPrinter& m_printer;
    std::shared_ptr<const PageChunks> m_page;
    std::vector<Chunk> m_chunks;
    std::vector<int> m_offsets; // top of each chunk shown, then the bottom of the last
    std::unique_ptr<CChunkLayouts> m_layouts;
    int m_width = 0; // the width the chunks are laid out at
    int m_sweep = 0; // chunks before it are measured at the width, or asked for
    bool m_painted = false;
    bool m_laidOut = false;
    QTimer m_resized;    // settles a width that changes while the window is resized
    QTimer m_layOutNear; // lays out the chunks near the screen, one a turn
    Made m_made;
    CPageSelection m_selection;
    bool m_selecting = false; // the left button went down on the page and is held
    QPoint m_dragPoint;
    QTimer m_dragScroll; // scrolls while the mouse is held above or below the screen
};
