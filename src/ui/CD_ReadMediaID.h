#pragma once

#include "terminal/CReadMediaIDWorker.h"
#include "ui/CResourceDialog.h"

#include <chrono>
#include <memory>

class CTerminalLink;
class QLabel;
class QPushButton;

// Reads one medium through the reader while the user waits: OK with the media ID when a
// medium was touched, Cancel otherwise. The caller has waited for the port to be free; when
// the dialog is gone its worker has ended, and the caller closes the port.
class CD_ReadMediaID : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_ReadMediaID(
        CTerminalLink& link, const QString& readerTerm, QWidget* parent = nullptr,
        std::chrono::milliseconds pollInterval = CReadMediaIDWorker::DefaultPollInterval);
    ~CD_ReadMediaID() override;

    // The media ID read; empty unless the dialog ended with OK.
    const QString& Result() const { return m_result; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnWaitForTouch();
    void OnMediaRead(const QString& mediaId);
    void OnReadFailed(int emptyResult);

    QString m_readerTerm;
    QString m_result;
    QLabel* m_text;
    QPushButton* m_cancel;
    bool m_started = false;
    // Ended in the destructor, while the dialog its events go to is still whole.
    std::unique_ptr<CReadMediaIDWorker> m_worker;
};
