/*
 * Formats a medium's valid-from through TimestampText, for list and log alike.
 */
#include "registers/Holder.h"

#include "platform/db/TimestampText.h"

QString HolderMedium::ValidFromText() const {
    return TimestampText(validFrom);
}
