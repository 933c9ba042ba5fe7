#pragma once

#include "resources/TextTable.h"

#include <initializer_list>
#include <span>
#include <vector>

// Short makers for the entries of a text table, so that a table reads like a resource file.
namespace TextEntries {

constexpr BriselText S(unsigned id, const char* text) {
    return {BriselStringText, id, 0, text};
}
constexpr BriselText D(unsigned dialog, unsigned control, const char* text) {
    return {BriselDialogText, dialog, control, text};
}
// The label that names a control of a dialog.
constexpr BriselText L(unsigned dialog, unsigned control, const char* text) {
    return {BriselDialogText, dialog, BRISEL_LABEL(control), text};
}
constexpr BriselText M(unsigned menu, unsigned command, const char* text) {
    return {BriselMenuText, menu, command, text};
}
constexpr BriselText P(unsigned menu, unsigned key, const char* text) {
    return {BriselPopupText, menu, key, text};
}
constexpr BriselText End() {
    return {0, 0, 0, nullptr};
}

// One table from the parts each subsystem keeps in a file of its own, in the form a table is
// handed on: ending with End().
inline std::vector<BriselText> JoinParts(std::initializer_list<std::span<const BriselText>> parts) {
    std::vector<BriselText> table;
    for (const auto part : parts)
        table.insert(table.end(), part.begin(), part.end());
    table.push_back(End());
    return table;
}

} // namespace TextEntries
