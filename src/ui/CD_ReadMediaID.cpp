/*
 * Shows the progress of a worker that reads a medium's ID through the terminal link. The first
 * show starts the worker, whose events are posted back to the window: a wait for the touch changes
 * the text, a reading accepts the dialog, and a failure rejects it and shows a message.
 */
#include "ui/CD_ReadMediaID.h"

#include "core/CoreTexts.h"
#include "ui/GuiHandoff.h"

#include "resources/Texts.h"
#include "terminal/QT71Codes.h"
#include "ui/CMessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

CD_ReadMediaID::CD_ReadMediaID(CTerminalLink& link, const QString& readerTerm, QWidget* parent,
                               std::chrono::milliseconds pollInterval)
    : CResourceDialog(CoreTexts::ReadMediaIdDialog::Id, parent), m_readerTerm(readerTerm),
      m_text(new QLabel(ControlText(CoreTexts::ReadMediaIdDialog::Text), this)),
      m_cancel(new QPushButton(ControlText(CoreTexts::ReadMediaIdDialog::Cancel), this)) {
    // No system menu: the dialog ends by a reading, by Cancel or by Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_cancel, 0, Qt::AlignCenter);
    connect(m_cancel, &QPushButton::clicked, this, &CD_ReadMediaID::reject);

    // The worker's events come from its thread and are carried over to this one.
    CReadMediaIDWorker::Events events;
    // The QPointer turns null once the dialog is destroyed, so a late event does not carry a
    // dangling pointer.
    const QPointer<CD_ReadMediaID> self(this);
    events.touch = [self] { PostToWindow(self, [self] { self->OnWaitForTouch(); }); };
    events.read = [self](QString mediaId) {
        PostToWindow(self, [self, mediaId] { self->OnMediaRead(mediaId); });
    };
    events.failed = [self](int emptyResult) {
        PostToWindow(self, [self, emptyResult] { self->OnReadFailed(emptyResult); });
    };
    m_worker = std::make_unique<CReadMediaIDWorker>(link, std::move(events), pollInterval);
}

// The worker goes first, while the widgets and members its events refer to still exist.
CD_ReadMediaID::~CD_ReadMediaID() {
    m_worker.reset();
}

// The Cancel button, Escape and a failed reading all come through here, so the worker is told to
// stop in each case.
void CD_ReadMediaID::reject() {
    m_worker->Cancel();
    CResourceDialog::reject();
}

void CD_ReadMediaID::showEvent(QShowEvent* event) {
    CResourceDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; neither these nor a second show may start the worker again.
    if (m_started || event->spontaneous())
        return;
    m_started = true;
    m_result.clear();
    // The button stays hidden during the buffer check and returns in OnWaitForTouch.
    m_cancel->hide();
    m_text->setText(FormatString(CoreTexts::CheckingBuffer, m_readerTerm));
    m_worker->Start();
}

void CD_ReadMediaID::OnWaitForTouch() {
    m_text->setText(LoadString(CoreTexts::TouchMedium));
    m_cancel->show();
}

void CD_ReadMediaID::OnMediaRead(const QString& mediaId) {
    // Stored before accept(), so the ID is in place when the dialog ends.
    m_result = mediaId;
    accept();
}

void CD_ReadMediaID::OnReadFailed(int emptyResult) {
    // The dialog closes before the box opens, which is why the box belongs to the parent.
    // m_readerTerm is still read afterwards, so the dialog must survive reject().
    reject();
    const unsigned id = emptyResult == QT71Code::Empty::HasRecords ? CoreTexts::ReaderBufferNotEmpty
                                                                   : CoreTexts::ReaderBusy;
    CMessageBox::Show(parentWidget(), FormatString(id, m_readerTerm), QMessageBox::Critical);
}
