#include "registers/Holder.h"

#include "platform/db/TimestampText.h"

namespace {

QStringView WithoutEndBlanks(QStringView id) {
    while (id.endsWith(u' '))
        id.chop(1);
    return id;
}

} // namespace

bool SameHolderId(const QString& a, const QString& b, Qt::CaseSensitivity letterCase) {
    return WithoutEndBlanks(a).compare(WithoutEndBlanks(b), letterCase) == 0;
}

QString HolderMedium::ValidFromText() const {
    return TimestampText(validFrom);
}
