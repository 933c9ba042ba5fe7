#pragma once

#include "core/CDocUi.h"
#include "support/core/CRecordingReporter.h"
#include "terminal/PortSettings.h"
#include "terminal/StatusTexts.h"

#include <functional>
#include <thread>

// The main window as the document's tests see it: records what is shown and answers the
// questions and dialogs as the test says. "ask:<question>", "wait:on", "wait:off",
// "file-dialog", "status-dialog", "port-dialog", "medium-dialog" besides the reporter's entries.
class CRecordingDocUi : public CRecordingReporter, public CDocUi {
public:
    bool confirm = true;
    std::function<void()> onConfirm; // runs while the question is up
    std::function<bool(PortSettings&)> editPort = [](PortSettings&) { return false; };
    std::function<QString()> readMedium = [] { return QString(); };
    std::function<QString(const FileChoice&)> chooseFile = [](const FileChoice&) {
        return QString();
    };
    StatusTexts shownStatus;

    void SetStatusText(const QString& text) override { CRecordingReporter::SetStatusText(text); }
    void SetReaderState(ReaderState state) override { CRecordingReporter::SetReaderState(state); }
    void ShowProgress(int count) override { CRecordingReporter::ShowProgress(count); }
    void StepProgress() override { CRecordingReporter::StepProgress(); }
    void HideProgress() override { CRecordingReporter::HideProgress(); }
    void ShowMessage(const QString& text, MessageIcon icon) override {
        CRecordingReporter::ShowMessage(text, icon);
    }
    void CommandsChanged() override { CRecordingReporter::CommandsChanged(); }
    void RecordsFileChanged() override { CRecordingReporter::RecordsFileChanged(); }
    void AddRow(const RegRecord& record, const QString& terminalId) override {
        CRecordingReporter::AddRow(record, terminalId);
    }
    void LogChanged() override { CRecordingReporter::LogChanged(); }

    bool Confirm(const QString& question) override {
        Add("ask:" + question);
        if (onConfirm)
            onConfirm();
        return confirm;
    }
    void SetWaitCursor(bool wait) override { Add(wait ? "wait:on" : "wait:off"); }
    QString ChooseFile(const FileChoice& choice) override {
        Add("file-dialog");
        return chooseFile(choice);
    }
    void ShowStatusDialog(const StatusTexts& texts) override {
        Add("status-dialog");
        shownStatus = texts;
    }
    bool EditSerialPort(PortSettings& settings) override {
        Add("port-dialog");
        return editPort(settings);
    }
    QString RunReadMediaDialog() override {
        Add("medium-dialog");
        return readMedium();
    }
    // On a thread of its own, as the window runs it.
    void RunBusy(const std::function<void()>& work) override {
        Add("busy:on");
        std::thread(work).join();
        Add("busy:off");
    }
};
