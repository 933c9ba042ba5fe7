#pragma once

#include "core/CTerminalReporter.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class C_ViewRaw;
struct Terms;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedLayout;
class QToolBar;

// Brisel's main window: menu, toolbar with the Status drop-down, the raw registration view,
// and the status bar with the result text, the command prompts and the reader-state pane.
// Every command has one action, shared by the menu, the toolbar and the accelerator; the
// owner gives it a handler and an enabling rule.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The frame takes the view as its client area.
    void SetView(C_ViewRaw* view);
    C_ViewRaw* View() const { return m_view; }

    // A command without a handler stays disabled; one without a rule is always enabled.
    void SetCommand(unsigned id, Handler handler, Rule enabled = {});
    // Null for an id the frame does not know.
    QAction* Action(unsigned id) const;
    // Runs the command as its menu entry would: only when it is enabled.
    void Trigger(unsigned id);
    // Shows each command's enabled state anew.
    void UpdateCommands();
    // Prompts and tooltips from the terms in use.
    void RefreshPrompts(const Terms& terms);

    // While this answers true the window refuses to close.
    void SetCloseGuard(Rule busy) { m_closeGuard = std::move(busy); }
    // While busy with a terminal command or an import every command is disabled and closing
    // is refused.
    void SetBusy(bool busy);

    // Pane 0: the result of the last terminal command, download or import.
    void SetStatusText(const QString& text);
    QString StatusText() const;
    // Pane 1: the prompt of the command under the mouse.
    QString PromptText() const;
    // Pane 2: the reader-state icon and the serial port.
    void SetReaderState(ReaderState state);
    ReaderState GetReaderState() const { return m_readerState; }
    void SetPortIndicator(int port);
    QString PortIndicator() const;

    // The progress bar over pane 0: range 0..count (at most 65535), position 0.
    void ShowProgress(int count);
    void StepProgress();
    void HideProgress();
    QProgressBar* Progress() const { return m_progress; }

    QToolBar* ToolBar() const { return m_toolBar; }
    QMenu* StatusDropDown() const { return m_dropDown; }

    // Stores the placement and the state of the bars; once, when the frame goes.
    void SavePlacement();

signals:
    // The user closed the window and it agreed: the program ends.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Command {
        QAction* action = nullptr;
        Handler handler;
        Rule enabled;
    };

    QAction* MakeCommand(unsigned id, const QString& text);
    void AddCommand(QMenu* menu, unsigned id);
    QMenu* AddPopup(QMenu* parent, unsigned key);
    void CreateMenus();
    void CreateDropDown();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateFrameworkCommands();
    void RestoreBarState();
    bool IsEnabled(const Command& command) const;

    std::map<unsigned, Command> m_commands;
    // The drop-down's own entries, which run the main commands.
    std::vector<std::pair<unsigned, QAction*>> m_dropDownEntries;

    C_ViewRaw* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_dropDown = nullptr;
    QLabel* m_resultPane = nullptr;
    QProgressBar* m_progress = nullptr;
    QStackedLayout* m_resultStack = nullptr;
    QLabel* m_promptPane = nullptr;
    QLabel* m_stateIcon = nullptr;
    QLabel* m_portPane = nullptr;
    ReaderState m_readerState = ReaderState::Idle;
    Rule m_closeGuard;
    bool m_busy = false;
    bool m_firstShow = true;
};
