#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

class CReportListener;
class CReportStop;
class C_RepView;
class QPrinter;
struct ReportJob;

// "Brisel Report": a window of its own for one report or listing, with the page its run
// shows, printing and saving. Any number may be open at once. Closing one stops its run,
// which ends within moments without touching the window.
class C_RepFrame : public QMainWindow {
    Q_OBJECT
public:
    // Starts a job's run on a thread of its own; a request of the stop returned ends it.
    using Starter = std::function<std::shared_ptr<CReportStop>(
        const ReportJob& job, std::shared_ptr<CReportListener> listener)>;

    // The window goes when it is closed. The printer is the one every report window shares.
    C_RepFrame(QPrinter& printer, Starter starter);
    ~C_RepFrame() override;

    // Runs the report or the listing of the job and shows its pages as they come.
    void StartReport(const ReportJob& job);

    C_RepView* View() const { return m_view; }

    // The command of a menu item, as the menu triggers it.
    void Trigger(unsigned command);
    // One printer choice for the whole program, kept while it runs.
    void OnFilePrintSetup();
    void OnFileClose();

private:
    void CreateMenu();

    QPrinter& m_printer;
    Starter m_starter;
    C_RepView* m_view;
    std::shared_ptr<CReportStop> m_stop;
};
