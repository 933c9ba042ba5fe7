#pragma once

#include <QString>

#include <sqltypes.h>

#include <algorithm>
#include <cstddef>

// unixODBC's SQLWCHAR is a 16-bit unit holding UTF-16, the same units as QString's.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

inline SQLWCHAR* SqlText(const QString& text) {
    // The W functions take non-const pointers but only read their input texts.
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

inline QString FromSqlText(const SQLWCHAR* text, qsizetype units) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), units);
}

// The text a call put into a buffer of N units, `units` being the length it reported (which
// is the whole text's length when the text did not fit).
template <std::size_t N> QString FromSqlBuffer(const SQLWCHAR (&buffer)[N], qsizetype units) {
    return FromSqlText(buffer, std::clamp<qsizetype>(units, 0, N - 1));
}
