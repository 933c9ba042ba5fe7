#include "ui/import/WizardPictures.h"

// Outside any namespace, as the resource macro needs. The pictures live in a static library:
// nothing would pull their resource in otherwise.
static void RegisterPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(wizard);
        return true;
    }();
    (void)registered;
}

QPixmap WizardWatermark() {
    RegisterPictures();
    return QPixmap(QStringLiteral(":/wizard/watermark.png"));
}

QPixmap WizardHeader() {
    RegisterPictures();
    return QPixmap(QStringLiteral(":/wizard/header.png"));
}
