#pragma once

#include "ui/CMessageBox.h"

#include <utility>
#include <vector>

// Answers every message box while it lives and keeps what each one said.
class MessageBoxRecorder {
public:
    struct Message {
        QString text;
        QMessageBox::Icon icon;
    };
    // A question is answered with OK, which is no Yes, or with Yes.
    enum class Questions { AnswerOk, AnswerYes };

    explicit MessageBoxRecorder(Questions questions = Questions::AnswerOk) {
        CMessageBox::SetHook([this, questions](QWidget*, const QString& text,
                                               QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons) {
            messages.push_back({text, icon});
            const bool yes =
                questions == Questions::AnswerYes && buttons.testFlag(QMessageBox::Yes);
            return yes ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }
    ~MessageBoxRecorder() { CMessageBox::SetHook({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // The messages recorded so far; the record starts again empty.
    std::vector<Message> Take() { return std::exchange(messages, {}); }

    std::vector<Message> messages;
};
