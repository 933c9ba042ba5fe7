#pragma once

#include "import/MediaType.h"

#include <QString>

#include <optional>

// The media ID an import stores for a row's media field, taken in upper case: 16 digits when
// their CRC pair agrees, 14 digits with the CRC pair put in front, 8 digits widened with the
// family code of the medium type and then completed. Nothing for any other length, and nothing
// for a field holding anything but hexadecimal digits: a title line's "Media ID" is no medium.
std::optional<QString> ImportMediaId(const QString& field, MediaType type);
