/*
 * Loads a whole text file into a read-only control and scrolls to its end. The menu, the first
 * showing and posted requests all lead to Reload, whose flag decides whether a failed open is
 * reported to the user. SetFileName only stores the path, so a reload has to follow before text
 * and title match it. Reload sets the title only when it succeeds.
 */
#include "ui/CTextFileWnd.h"

#include "ui/GuiHandoff.h"

#include "common/CStdioFileEx.h"
#include "core/Settings.h"
#include "resources/Texts.h"
#include "ui/BriselIcons.h"
#include "ui/CMessageBox.h"
#include "ui/FileDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

// Qt::Window makes this a separate top-level window even when it has a parent.
CTextFileWnd::CTextFileWnd(const Kind& kind, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_kind(kind), m_text(new QPlainTextEdit(this)) {
    setWindowTitle(m_kind.caption);
    setWindowIcon(BriselIcon(128));

    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(14);
    m_text->setFont(font);
    setCentralWidget(m_text);

    QMenu* menu = menuBar()->addMenu(PopupText(m_kind.menuId, BRISEL_TOP_POPUP_KEY(0)));
    connect(menu->addAction(MenuText(m_kind.menuId, m_kind.openId)), &QAction::triggered, this,
            &CTextFileWnd::OnOpen);
    connect(menu->addAction(MenuText(m_kind.menuId, m_kind.refreshId)), &QAction::triggered, this,
            &CTextFileWnd::Refresh);
    menu->addSeparator();
    connect(menu->addAction(MenuText(m_kind.menuId, m_kind.closeId)), &QAction::triggered, this,
            &QWidget::hide);

    resize(500, 400);
    // Centres the window as a default, which the placement restored at the first showing can
    // replace. On an available area of 1920 by 1040 at the origin the centres are (959, 519) and
    // (249, 199), so the window moves to (710, 320).
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void CTextFileWnd::SetFileName(const QString& path) {
    m_path = path;
}

QString CTextFileWnd::GetFileName(const QString& path) {
    // Without a slash lastIndexOf returns -1, so the slice starts at 0 and the whole path is
    // returned; "a/b.log" gives "b.log".
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

bool CTextFileWnd::Refresh() {
    return Reload(true);
}

void CTextFileWnd::RequestRefresh() {
    const QPointer<CTextFileWnd> self(this);
    PostToWindow(self, [self] {
        if (self->isVisible())
            self->Reload(false);
    });
}

void CTextFileWnd::UpdateTitle() {
    setWindowTitle(LoadString(m_kind.titleId) + QStringLiteral(": ") + GetFileName(m_path));
}

void CTextFileWnd::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from closing the window, so its text and path are still there
    // when it is shown again.
    event->ignore();
    hide();
}

void CTextFileWnd::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored, and do not count as the first showing. Later showings keep the text last loaded.
    if (!m_firstShow || event->spontaneous())
        return;
    m_firstShow = false;
    Settings::Instance().RestorePlacement(m_kind.placementKey, *this);
    Reload(true);
}

// Opened for reading only: showing a file must never create or change it.
bool CTextFileWnd::Reload(bool report) {
    // Cleared before the open, so that a failure cannot leave the previous file's text under the
    // new path.
    m_text->clear();
    QStringList lines;
    // A missing file counts as success: no lines are read, but the title is still updated and the
    // result is true.
    if (QFileInfo::exists(m_path)) {
        CStdioFileEx file;
        QString error;
        if (!file.Open(m_path, CStdioFileEx::modeRead | CStdioFileEx::typeText, &error)) {
            if (report)
                CMessageBox::Show(this, m_path + QStringLiteral("\n\n") + error,
                                  QMessageBox::Warning);
            return false;
        }
        QString line;
        while (file.ReadString(line))
            lines << line;
    }
    m_text->setPlainText(lines.join(u'\n'));
    m_text->horizontalScrollBar()->setValue(0);
    // setPlainText leaves the view at the top; the last lines of the file are the ones to show.
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
    UpdateTitle();
    return true;
}

void CTextFileWnd::OnOpen() {
    FileChoice choice;
    choice.filters = m_kind.filter.split(QStringLiteral(";;"));
    const QString path = RunFileDialog(choice, this);
    if (path.isEmpty())
        return;
    SetFileName(path);
    Refresh();
}
