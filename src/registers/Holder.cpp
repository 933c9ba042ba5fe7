#include "registers/Holder.h"

QString HolderMedium::ValidFromText() const {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", validFrom.Year(), validFrom.Month(),
                             validFrom.Day(), validFrom.Hours(), validFrom.Minutes(),
                             validFrom.Seconds());
}
