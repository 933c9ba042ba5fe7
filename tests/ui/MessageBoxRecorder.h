#pragma once

#include "ui/CMessageBox.h"

#include <utility>
#include <vector>

// Answers every message box with OK while it lives and keeps what each one said.
class MessageBoxRecorder {
public:
    MessageBoxRecorder() {
        CMessageBox::SetHook([this](QWidget*, const QString& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons) {
            messages.emplace_back(text, icon);
            return QMessageBox::Ok;
        });
    }
    ~MessageBoxRecorder() { CMessageBox::SetHook({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<std::pair<QString, QMessageBox::Icon>> messages;
};
