#include "ui/CMainFrame.h"

#include "core/CommandPrompts.h"
#include "core/Profile.h"
#include "core/Settings.h"
#include "resources/Texts.h"
#include "ui/BriselIcons.h"
#include "ui/CMessageBox.h"
#include "ui/C_ViewRaw.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr unsigned MainMenu = 128;
constexpr unsigned StatusMenu = 160;

constexpr unsigned ExitCommand = 57665;
constexpr unsigned ToolbarCommand = 59392;
constexpr unsigned StatusBarCommand = 59393;
constexpr unsigned StatusCommand = 32776;

constexpr int ResultPaneWidth = 140;
constexpr int PortPaneWidth = 80;
constexpr int StatusBarHeight = 21;
constexpr int ToolBarIconSize = 24;
constexpr int StateIconSize = 16;
constexpr int MaxProgress = 65535;

const QString BarSection = QStringLiteral("Toolbar");
const QString BarStateKey = QStringLiteral("State");
const QString StatusBarKey = QStringLiteral("StatusBar");
const QString PlacementKey = QStringLiteral("Placement");

// 0 stands for a separator.
constexpr unsigned ToolBarButtons[] = {32776, 32785, 32775, 0, 32781, 32782, 0,
                                       32784, 0,     32792, 0, 32790, 32789, 32788};
constexpr unsigned DropDownEntries[] = {32785, 0, 32776, 32775, 32781, 32782, 0, 32796, 32787};

QKeySequence Accelerator(unsigned id) {
    switch (id) {
    case CMainFrame::CopyCommand:
        return QKeySequence(Qt::CTRL | Qt::Key_C);
    case 32781:
        return QKeySequence(Qt::CTRL | Qt::Key_D);
    case StatusCommand:
        return QKeySequence(Qt::CTRL | Qt::Key_S);
    case 32775:
        return QKeySequence(Qt::CTRL | Qt::Key_T);
    case 32784:
        return QKeySequence(Qt::CTRL | Qt::Key_X);
    default:
        return {};
    }
}

QLabel* MakePane(QWidget* parent) {
    auto* pane = new QLabel(parent);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setContentsMargins(2, 0, 2, 0);
    return pane;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Brisel"));
    setWindowIcon(BriselIcon(128));
    resize(780, 500);

    CreateMenus();
    CreateDropDown();
    CreateToolBar();
    CreateStatusBar();
    CreateFrameworkCommands();
    RefreshPrompts({});
    RestoreBarState();
    UpdateCommands();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::SetView(C_ViewRaw* view) {
    m_view = view;
    setCentralWidget(view);
}

QAction* CMainFrame::MakeCommand(unsigned id, const QString& text) {
    auto* action = new QAction(text, this);
    action->setShortcut(Accelerator(id));
    if (!action->shortcut().isEmpty())
        addAction(action); // the accelerator works wherever the focus is in the window
    if (const QIcon icon = BriselIcon(static_cast<int>(id)); !icon.isNull())
        action->setIcon(icon);
    connect(action, &QAction::triggered, this, [this, id] { Trigger(id); });
    m_commands[id].action = action;
    return action;
}

void CMainFrame::AddCommand(QMenu* menu, unsigned id) {
    menu->addAction(MakeCommand(id, MenuText(MainMenu, id)));
}

QMenu* CMainFrame::AddPopup(QMenu* parent, unsigned key) {
    QMenu* popup = parent ? parent->addMenu(PopupText(MainMenu, key))
                          : menuBar()->addMenu(PopupText(MainMenu, key));
    connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    if (!parent)
        connect(popup, &QMenu::aboutToHide, this, [this] { m_promptPane->clear(); });
    return popup;
}

void CMainFrame::CreateMenus() {
    QMenu* file = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(0));
    AddCommand(file, 32863);
    QMenu* employees = AddPopup(file, BRISEL_POPUP_KEY(0, 1));
    AddCommand(employees, 32858);
    AddCommand(employees, 32859);
    QMenu* units = AddPopup(file, BRISEL_POPUP_KEY(0, 2));
    AddCommand(units, 32861);
    AddCommand(units, 32862);
    QMenu* records = AddPopup(file, BRISEL_POPUP_KEY(0, 3));
    AddCommand(records, 32794);
    AddCommand(records, 32795);
    AddCommand(file, 32843);
    file->addSeparator();
    AddCommand(file, 32842);
    file->addSeparator();
    AddCommand(file, ExitCommand);

    QMenu* view = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(1));
    AddCommand(view, 32803);
    view->addSeparator();
    AddCommand(view, ToolbarCommand);
    AddCommand(view, StatusBarCommand);
    view->addSeparator();
    AddCommand(view, 32784);
    AddCommand(view, 32864);

    QMenu* reader = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(2));
    AddCommand(reader, 32785);
    reader->addSeparator();
    AddCommand(reader, StatusCommand);
    AddCommand(reader, 32775);
    AddCommand(reader, 32781);
    AddCommand(reader, 32782);
    reader->addSeparator();
    QMenu* readerMisc = AddPopup(reader, BRISEL_POPUP_KEY(2, 7));
    AddCommand(readerMisc, 32796);
    readerMisc->addSeparator();
    AddCommand(readerMisc, 32787);

    QMenu* database = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(3));
    AddCommand(database, 32790);
    AddCommand(database, 32788);
    AddCommand(database, 32789);
    database->addSeparator();
    AddCommand(database, 32792);
    AddCommand(database, 32872);
    database->addSeparator();
    QMenu* zentra = AddPopup(database, BRISEL_POPUP_KEY(3, 7));
    AddCommand(zentra, 32857);
    AddCommand(zentra, 32855);
    zentra->addSeparator();
    AddCommand(zentra, 32856);
    QMenu* databaseMisc = AddPopup(database, BRISEL_POPUP_KEY(3, 8));
    AddCommand(databaseMisc, 32851);
    AddCommand(databaseMisc, 32852);
    databaseMisc->addSeparator();
    AddCommand(databaseMisc, 32791);

    QMenu* help = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(4));
    AddCommand(help, 57664);

    // Copy has no menu entry, only its accelerator.
    MakeCommand(CopyCommand, QString());
}

void CMainFrame::CreateDropDown() {
    m_dropDown = new QMenu(PopupText(StatusMenu, BRISEL_TOP_POPUP_KEY(0)), this);
    connect(m_dropDown, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    for (const unsigned id : DropDownEntries) {
        if (id == 0) {
            m_dropDown->addSeparator();
            continue;
        }
        QAction* entry = m_dropDown->addAction(MenuText(StatusMenu, id));
        connect(entry, &QAction::triggered, this, [this, id] { Trigger(id); });
        m_dropDownEntries.emplace_back(id, entry);
    }
}

void CMainFrame::CreateToolBar() {
    m_toolBar = new QToolBar(QStringLiteral("Brisel"), this);
    m_toolBar->setObjectName(QStringLiteral("Toolbar"));
    m_toolBar->setIconSize(QSize(ToolBarIconSize, ToolBarIconSize));
    m_toolBar->setFloatable(false);
    for (const unsigned id : ToolBarButtons) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(Action(id));
    }
    if (auto* status =
            qobject_cast<QToolButton*>(m_toolBar->widgetForAction(Action(StatusCommand)))) {
        status->setMenu(m_dropDown);
        status->setPopupMode(QToolButton::MenuButtonPopup);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setMinimumHeight(StatusBarHeight);
    bar->setSizeGripEnabled(true);

    auto* result = new QWidget(bar);
    // Widens for a longer result, which the frame's fonts would otherwise cut off.
    result->setMinimumWidth(ResultPaneWidth);
    m_resultStack = new QStackedLayout(result);
    m_resultStack->setContentsMargins(0, 0, 0, 0);
    m_resultPane = MakePane(result);
    m_resultPane->setText(LoadString(101));
    m_progress = new QProgressBar(result);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_resultStack->addWidget(m_resultPane);
    m_resultStack->addWidget(m_progress);
    bar->addWidget(result);

    m_promptPane = MakePane(bar);
    bar->addWidget(m_promptPane, 1);

    auto* port = new QFrame(bar);
    port->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    port->setFixedWidth(PortPaneWidth);
    auto* portLayout = new QHBoxLayout(port);
    portLayout->setContentsMargins(3, 0, 3, 0);
    portLayout->setSpacing(4);
    m_stateIcon = new QLabel(port);
    m_portPane = new QLabel(LoadString(105), port);
    portLayout->addWidget(m_stateIcon);
    portLayout->addWidget(m_portPane, 1);
    bar->addWidget(port);
    SetReaderState(ReaderState::Idle);
}

void CMainFrame::CreateFrameworkCommands() {
    SetCommand(ExitCommand, [this] { close(); });

    QAction* toolbar = Action(ToolbarCommand);
    toolbar->setCheckable(true);
    SetCommand(ToolbarCommand, [this] { m_toolBar->setVisible(m_toolBar->isHidden()); });
    connect(m_toolBar, &QToolBar::visibilityChanged, toolbar,
            [this, toolbar] { toolbar->setChecked(!m_toolBar->isHidden()); });

    QAction* statusBarAction = Action(StatusBarCommand);
    statusBarAction->setCheckable(true);
    SetCommand(StatusBarCommand, [this, statusBarAction] {
        statusBar()->setVisible(statusBar()->isHidden());
        statusBarAction->setChecked(!statusBar()->isHidden());
    });
}

void CMainFrame::RestoreBarState() {
    const QByteArray state = GetProfileBinary(BarSection, BarStateKey);
    if (!state.isEmpty())
        restoreState(state);
    statusBar()->setVisible(GetProfileInt(BarSection, StatusBarKey, 1) != 0);
    Action(ToolbarCommand)->setChecked(!m_toolBar->isHidden());
    Action(StatusBarCommand)->setChecked(!statusBar()->isHidden());
}

void CMainFrame::SavePlacement() {
    Settings::Instance().SavePlacement(PlacementKey, *this);
    WriteProfileBinary(BarSection, BarStateKey, saveState());
    WriteProfileInt(BarSection, StatusBarKey, statusBar()->isHidden() ? 0 : 1);
}

void CMainFrame::SetCommand(unsigned id, Handler handler, Rule enabled) {
    const auto command = m_commands.find(id);
    if (command == m_commands.end())
        return;
    command->second.handler = std::move(handler);
    command->second.enabled = std::move(enabled);
    UpdateCommands();
}

QAction* CMainFrame::Action(unsigned id) const {
    const auto command = m_commands.find(id);
    return command == m_commands.end() ? nullptr : command->second.action;
}

bool CMainFrame::IsEnabled(const Command& command) const {
    return command.handler && (!command.enabled || command.enabled());
}

void CMainFrame::Trigger(unsigned id) {
    const auto command = m_commands.find(id);
    if (command == m_commands.end() || !IsEnabled(command->second))
        return;
    // A copy: the handler may replace the command's entry.
    const Handler handler = command->second.handler;
    handler();
    UpdateCommands();
}

void CMainFrame::UpdateCommands() {
    for (const auto& [id, command] : m_commands)
        command.action->setEnabled(IsEnabled(command));
    for (const auto& [id, entry] : m_dropDownEntries)
        entry->setEnabled(Action(id)->isEnabled());
}

void CMainFrame::RefreshPrompts(const Terms& terms) {
    for (const auto& [id, command] : m_commands) {
        command.action->setStatusTip(CommandPrompt(id, terms));
        command.action->setToolTip(CommandToolTip(id, terms));
    }
    for (const auto& [id, entry] : m_dropDownEntries)
        entry->setStatusTip(CommandPrompt(id, terms));
}

void CMainFrame::SetStatusText(const QString& text) {
    m_resultPane->setText(text);
}

QString CMainFrame::StatusText() const {
    return m_resultPane->text();
}

QString CMainFrame::PromptText() const {
    return m_promptPane->text();
}

void CMainFrame::SetReaderState(ReaderState state) {
    m_readerState = state;
    m_stateIcon->setPixmap(ReaderStateIcon(state).pixmap(StateIconSize, StateIconSize));
}

void CMainFrame::SetPortIndicator(int port) {
    m_portPane->setText(QString::asprintf("COM %02d", port));
}

QString CMainFrame::PortIndicator() const {
    return m_portPane->text();
}

void CMainFrame::ShowProgress(int count) {
    m_progress->setRange(0, qBound(0, count, MaxProgress));
    m_progress->setValue(0);
    m_resultStack->setCurrentWidget(m_progress);
}

void CMainFrame::StepProgress() {
    if (m_progress->value() < m_progress->maximum())
        m_progress->setValue(m_progress->value() + 1);
}

void CMainFrame::HideProgress() {
    m_resultStack->setCurrentWidget(m_resultPane);
}

bool CMainFrame::event(QEvent* event) {
    // Prompts go to their own pane; the bar's temporary message would hide the other panes.
    if (event->type() == QEvent::StatusTip) {
        m_promptPane->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_firstShow || event->spontaneous())
        return;
    m_firstShow = false;
    Settings::Instance().RestorePlacement(PlacementKey, *this);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_closeGuard && m_closeGuard()) {
        CMessageBox::Show(this, LoadString(32840));
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}
