/*
 * Builds the main window and routes its commands through one table, m_commands, keyed by command
 * ID. The menus create the actions; the toolbar reuses them, while the drop-down has entries of
 * its own that run the same commands. A click or accelerator reaches Trigger, which checks
 * IsEnabled, runs the handler and refreshes the enabled states. Owners plug in handlers and rules
 * with SetCommand, and SetBusy blocks the whole table at once. The status bar shows results or
 * progress, prompts, and the reader state with its port.
 */
#include "ui/CMainFrame.h"

#include "core/CommandIds.h"
#include "core/CommandPrompts.h"
#include "core/CoreTexts.h"
#include "core/PortName.h"
#include "core/Profile.h"
#include "core/Settings.h"
#include "resources/Texts.h"
#include "ui/BriselIcons.h"
#include "ui/CChevBar.h"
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
constexpr unsigned ToolBarButtons[] = {CommandId::Status,
                                       CommandId::SerialPort,
                                       CommandId::SetTime,
                                       0,
                                       CommandId::Download,
                                       CommandId::Stop,
                                       0,
                                       CommandId::Clear,
                                       0,
                                       CommandId::CreateReport,
                                       0,
                                       CommandId::Readers,
                                       CommandId::Units,
                                       CommandId::Categories};
constexpr unsigned DropDownEntries[] = {
    CommandId::SerialPort, 0, CommandId::Status, CommandId::SetTime, CommandId::Download,
    CommandId::Stop,       0, CommandId::Reset,  CommandId::Pack};

// An ID without an accelerator yields an empty sequence, which MakeCommand takes as a sign not to
// add the action to the window.
QKeySequence Accelerator(unsigned id) {
    switch (id) {
    case CommandId::Copy:
        return QKeySequence(Qt::CTRL | Qt::Key_C);
    case CommandId::Download:
        return QKeySequence(Qt::CTRL | Qt::Key_D);
    case CommandId::Status:
        return QKeySequence(Qt::CTRL | Qt::Key_S);
    case CommandId::SetTime:
        return QKeySequence(Qt::CTRL | Qt::Key_T);
    case CommandId::Clear:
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

    // The order matters. The menus fill m_commands, from which the drop-down takes its icons and
    // the toolbar its actions; the toolbar also needs the finished drop-down. The framework
    // commands and the restored state need both bars to exist.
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
    // QMainWindow owns its central widget and deletes the previous one when another is set, so
    // pointers to an earlier view must not be kept.
    setCentralWidget(view);
}

// Creates the action for an ID and enters it in m_commands. Until SetCommand supplies a handler,
// IsEnabled answers false for it.
QAction* CMainFrame::MakeCommand(unsigned id, const QString& text) {
    auto* action = new QAction(text, this);
    action->setShortcut(Accelerator(id));
    if (!action->shortcut().isEmpty())
        addAction(action); // the accelerator works wherever the focus is in the window
    if (const QIcon icon = BriselIcon(static_cast<int>(id)); !icon.isNull())
        action->setIcon(icon);
    // Only the ID is captured. Trigger looks the command up at each click, so a handler set or
    // replaced later takes effect without a new connection.
    connect(action, &QAction::triggered, this, [this, id] { Trigger(id); });
    m_commands[id].action = action;
    return action;
}

void CMainFrame::AddCommand(QMenu* menu, unsigned id) {
    menu->addAction(MakeCommand(id, MenuText(CoreTexts::MainMenu, id)));
}

QMenu* CMainFrame::AddPopup(QMenu* parent, unsigned key) {
    QMenu* popup = parent ? parent->addMenu(PopupText(CoreTexts::MainMenu, key))
                          : menuBar()->addMenu(PopupText(CoreTexts::MainMenu, key));
    // Rules may depend on state that changed since the last refresh, so they are asked again just
    // before the menu appears.
    connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    // Only a top-level menu clears the prompt. A closing submenu leaves it alone, as its parent
    // may still be open.
    if (!parent)
        connect(popup, &QMenu::aboutToHide, this, [this] { m_promptPane->clear(); });
    return popup;
}

void CMainFrame::CreateMenus() {
    QMenu* file = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(0));
    AddCommand(file, CommandId::Terms);
    QMenu* employees = AddPopup(file, BRISEL_POPUP_KEY(0, 1));
    AddCommand(employees, CommandId::ImportCategoriesFromText);
    AddCommand(employees, CommandId::ImportCategoriesFromDB);
    QMenu* units = AddPopup(file, BRISEL_POPUP_KEY(0, 2));
    AddCommand(units, CommandId::ImportUnitsFromText);
    AddCommand(units, CommandId::ImportUnitsFromDB);
    QMenu* records = AddPopup(file, BRISEL_POPUP_KEY(0, 3));
    AddCommand(records, CommandId::ViewRecords);
    AddCommand(records, CommandId::ImportRecords);
    AddCommand(file, CommandId::ShowLog);
    file->addSeparator();
    AddCommand(file, CommandId::ChangePassword);
    file->addSeparator();
    AddCommand(file, CommandId::Exit);

    QMenu* view = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(1));
    AddCommand(view, CommandId::ViewSettings);
    view->addSeparator();
    AddCommand(view, CommandId::Toolbar);
    AddCommand(view, CommandId::StatusBar);
    view->addSeparator();
    AddCommand(view, CommandId::Clear);
    AddCommand(view, CommandId::Language);

    QMenu* reader = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(2));
    AddCommand(reader, CommandId::SerialPort);
    reader->addSeparator();
    AddCommand(reader, CommandId::Status);
    AddCommand(reader, CommandId::SetTime);
    AddCommand(reader, CommandId::Download);
    AddCommand(reader, CommandId::Stop);
    reader->addSeparator();
    // The second number of a popup key is the popup's position in its parent menu, separators
    // included. Here five commands and two separators come before it, at positions 0 to 6, so it
    // is 7. Inserting an entry above a popup therefore shifts its key.
    QMenu* readerMisc = AddPopup(reader, BRISEL_POPUP_KEY(2, 7));
    AddCommand(readerMisc, CommandId::Reset);
    readerMisc->addSeparator();
    AddCommand(readerMisc, CommandId::Pack);

    QMenu* database = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(3));
    AddCommand(database, CommandId::Readers);
    AddCommand(database, CommandId::Categories);
    AddCommand(database, CommandId::Units);
    database->addSeparator();
    AddCommand(database, CommandId::CreateReport);
    AddCommand(database, CommandId::Registrations);
    database->addSeparator();
    QMenu* zentra = AddPopup(database, BRISEL_POPUP_KEY(3, 7));
    AddCommand(zentra, CommandId::ZRTerminals);
    AddCommand(zentra, CommandId::ZRActions);
    zentra->addSeparator();
    AddCommand(zentra, CommandId::ZRDownload);
    QMenu* databaseMisc = AddPopup(database, BRISEL_POPUP_KEY(3, 8));
    AddCommand(databaseMisc, CommandId::Backup);
    AddCommand(databaseMisc, CommandId::Restore);
    databaseMisc->addSeparator();
    AddCommand(databaseMisc, CommandId::DeleteRecords);

    QMenu* help = AddPopup(nullptr, BRISEL_TOP_POPUP_KEY(4));
    AddCommand(help, CommandId::About);

    // Copy has no menu entry, only its accelerator.
    MakeCommand(CommandId::Copy, QString());
}

// Builds the menu behind the toolbar's Status button. Its texts come from a different menu
// resource than the main menu's, so it needs separate actions, whose enabled state and prompts are
// copied in UpdateCommands and RefreshPrompts.
void CMainFrame::CreateDropDown() {
    m_dropDown = new QMenu(PopupText(CoreTexts::StatusMenu, BRISEL_TOP_POPUP_KEY(0)), this);
    connect(m_dropDown, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    for (const unsigned id : DropDownEntries) {
        if (id == 0) {
            m_dropDown->addSeparator();
            continue;
        }
        // With the icon the same command has in the Reader menu.
        QAction* entry =
            m_dropDown->addAction(Action(id)->icon(), MenuText(CoreTexts::StatusMenu, id));
        connect(entry, &QAction::triggered, this, [this, id] { Trigger(id); });
        m_dropDownEntries.emplace_back(id, entry);
    }
}

void CMainFrame::CreateToolBar() {
    m_toolBar = new QToolBar(QStringLiteral("Brisel"), this);
    // saveState and restoreState identify a toolbar by its object name; changing it makes the
    // stored layout no longer apply.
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
            qobject_cast<QToolButton*>(m_toolBar->widgetForAction(Action(CommandId::Status)))) {
        status->setMenu(m_dropDown);
        // The button itself still runs Status; only the arrow beside it opens the drop-down.
        status->setPopupMode(QToolButton::MenuButtonPopup);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    new CChevBar(*m_toolBar);
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setMinimumHeight(StatusBarHeight);
    bar->setSizeGripEnabled(true);

    auto* result = new QWidget(bar);
    // Widens for a longer result, which the frame's fonts would otherwise cut off.
    result->setMinimumWidth(ResultPaneWidth);
    // The result text and the progress bar share one place. The stack shows one of them at a time,
    // and ShowProgress and HideProgress switch between them.
    m_resultStack = new QStackedLayout(result);
    m_resultStack->setContentsMargins(0, 0, 0, 0);
    m_resultPane = MakePane(result);
    m_resultPane->setText(LoadString(CoreTexts::ResultOk));
    m_progress = new QProgressBar(result);
    m_progress->setTextVisible(false);
    // Not 0..0, which Qt draws as a moving busy indicator.
    m_progress->setRange(0, 1);
    m_resultStack->addWidget(m_resultPane);
    m_resultStack->addWidget(m_progress);
    bar->addWidget(result);

    m_promptPane = MakePane(bar);
    // The stretch factor gives this pane the width the other two leave over.
    bar->addWidget(m_promptPane, 1);

    auto* port = new QFrame(bar);
    port->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    port->setFixedWidth(PortPaneWidth);
    auto* portLayout = new QHBoxLayout(port);
    portLayout->setContentsMargins(3, 0, 3, 0);
    portLayout->setSpacing(4);
    m_stateIcon = new QLabel(port);
    m_portPane = new QLabel(LoadString(CoreTexts::FirstPort), port);
    portLayout->addWidget(m_stateIcon);
    portLayout->addWidget(m_portPane, 1);
    bar->addWidget(port);
    SetReaderState(ReaderState::Idle);
}

void CMainFrame::CreateFrameworkCommands() {
    SetCommand(CommandId::Exit, [this] { close(); });

    QAction* toolbar = Action(CommandId::Toolbar);
    toolbar->setCheckable(true);
    // isHidden tells whether the bar itself was hidden, even while the frame is not yet on screen;
    // isVisible would be false then, and the toggle would go wrong.
    SetCommand(CommandId::Toolbar, [this] { m_toolBar->setVisible(m_toolBar->isHidden()); });
    // Keeps the check mark right when the toolbar is shown or hidden by other means, such as Qt's
    // context menu. The signal's own argument is left unused, because it also turns false when the
    // whole window is hidden.
    connect(m_toolBar, &QToolBar::visibilityChanged, toolbar,
            [this, toolbar] { toolbar->setChecked(!m_toolBar->isHidden()); });

    QAction* statusBarAction = Action(CommandId::StatusBar);
    statusBarAction->setCheckable(true);
    SetCommand(CommandId::StatusBar, [this, statusBarAction] {
        statusBar()->setVisible(statusBar()->isHidden());
        statusBarAction->setChecked(!statusBar()->isHidden());
    });
}

void CMainFrame::RestoreBarState() {
    const QByteArray state = GetProfileBinary(BarSection, BarStateKey);
    // Without a stored state, as on a first start, the layout built by the constructor stays.
    if (!state.isEmpty())
        restoreState(state);
    statusBar()->setVisible(GetProfileInt(BarSection, StatusBarKey, 1) != 0);
    // The check marks are set from the bars themselves, since restoring may have changed either of
    // them.
    Action(CommandId::Toolbar)->setChecked(!m_toolBar->isHidden());
    Action(CommandId::StatusBar)->setChecked(!statusBar()->isHidden());
}

void CMainFrame::SavePlacement() {
    Settings::Instance().SavePlacement(PlacementKey, *this);
    WriteProfileBinary(BarSection, BarStateKey, saveState());
    WriteProfileInt(BarSection, StatusBarKey, statusBar()->isHidden() ? 0 : 1);
}

// Replaces handler and rule together: leaving the rule out removes an earlier one. An unknown ID
// is ignored. The refresh at the end makes the change visible at once.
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
    // The order spares the rules: while the frame is busy or the handler is missing, the rule is
    // not called. An empty rule counts as true.
    return !m_busy && command.handler && (!command.enabled || command.enabled());
}

void CMainFrame::SetBusy(bool busy) {
    m_busy = busy;
    UpdateCommands();
}

void CMainFrame::Trigger(unsigned id) {
    const auto command = m_commands.find(id);
    // Checked again here because Trigger can be called directly, and because the state shown by
    // the action may be older than what the rule answers now.
    if (command == m_commands.end() || !IsEnabled(command->second))
        return;
    // A copy: the handler may replace the command's entry.
    const Handler handler = command->second.handler;
    handler();
    // The command may have changed what the rules depend on.
    UpdateCommands();
}

// The main actions are updated first, because the drop-down entries copy their state from them.
void CMainFrame::UpdateCommands() {
    for (const auto& [id, command] : m_commands)
        command.action->setEnabled(IsEnabled(command));
    for (const auto& [id, entry] : m_dropDownEntries)
        entry->setEnabled(Action(id)->isEnabled());
}

// Must run again when the terms change, as the texts are stored in the actions. Drop-down entries
// get the prompt only, not the tooltip.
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
    m_portPane->setText(PortName(port));
}

QString CMainFrame::PortIndicator() const {
    return m_portPane->text();
}

void CMainFrame::ShowProgress(int count) {
    // The count is clamped to 0..65535. With 70000 the bar ends at 65535, and StepProgress ignores
    // the remaining 4465 steps. A count of 0 gives the range 0..0, Qt's busy indicator.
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
        // Reporting the event as handled keeps QMainWindow from showing the tip in the status bar.
        // An empty tip, sent when the mouse leaves an entry, clears the pane the same way.
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The placement is restored on the first show only; on a later one it would undo the user's
    // moving and resizing.
    if (!m_firstShow || event->spontaneous())
        return;
    m_firstShow = false;
    Settings::Instance().RestorePlacement(PlacementKey, *this);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The command in hand ends within its time-outs; the user can close then.
    if (m_busy) {
        event->ignore();
        return;
    }
    // A guard that was not set does not block closing. Unlike the busy case above, the refusal
    // here is explained to the user.
    if (m_closeGuard && m_closeGuard()) {
        CMessageBox::Show(this, LoadString(CoreTexts::CannotClose));
        event->ignore();
        return;
    }
    event->accept();
    // Emitted only after both checks have passed. The Exit command calls close() and so takes this
    // same path.
    emit Closed();
}
