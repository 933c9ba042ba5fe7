#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

// Answers the modal dialogs that the code under test opens, one handler per dialog in the
// order they appear. A dialog beyond the handlers is rejected and counted, so a test fails
// instead of hanging.
class ModalDialogHandler : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(QWidget*)>;

    explicit ModalDialogHandler(std::deque<Handler> handlers);

    int handled() const { return m_handled; }
    int unexpected() const { return m_unexpected; }

private:
    void Poll();

    std::deque<Handler> m_handlers;
    QPointer<QWidget> m_last;
    int m_handled = 0;
    int m_unexpected = 0;
};

// What a message box showed.
struct SeenMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// Records the message box and presses the given button.
ModalDialogHandler::Handler AnswerMessage(SeenMessage& seen,
                                          QMessageBox::StandardButton button = QMessageBox::Ok);
// Chooses the path in a file dialog; the proposed file name is stored in *proposed if given.
ModalDialogHandler::Handler ChooseFile(const QString& path, QString* proposed = nullptr);
// Closes a dialog with Cancel or with OK; Accept stores its caption in *caption if given.
ModalDialogHandler::Handler Cancel();
ModalDialogHandler::Handler Accept(QString* caption = nullptr);
