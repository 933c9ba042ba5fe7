/*
 * Completes an entered media ID and writes it back only when it is accepted. A CRC error is
 * explained in a message box, while malformed text just returns the focus to the field.
 */
#include "ui/CompleteMediaID.h"

#include "common/MediaIdEntry.h"
#include "core/CoreTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"

#include <QLineEdit>

bool CompleteMediaID(QLineEdit& field, QString& mediaId) {
    const MediaIdEntry entry = MediaIdEntry::Complete(mediaId);
    switch (entry.outcome) {
    case MediaIdEntry::Outcome::Accepted:
        mediaId = entry.mediaId;
        return true;
    case MediaIdEntry::Outcome::CrcError:
        CMessageBox::Show(field.window(), LoadString(CoreTexts::CrcError), QMessageBox::Critical);
        return false;
    case MediaIdEntry::Outcome::Malformed:
        break;
    }
    field.setFocus();
    // Selecting the whole text lets the next keystroke replace it.
    field.selectAll();
    return false;
}
