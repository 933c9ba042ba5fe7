#pragma once

// What differs between the two registers of media holders, categories and units: their
// tables and procedures, the columns of the holder list, the words of their log lines and the
// ids of their dialog and media list. Everything else they do alike.
struct HolderKind {
    unsigned dialogId;
    unsigned mediaListId;

    const char* selectHolders;
    const char* selectMedia;  // parameter: holder ID
    const char* addHolder;    // ID, name
    const char* updateHolder; // new ID, new name, old ID
    const char* deleteHolder; // ID
    const char* addMedium;    // holder ID, media ID, valid-from; output "result"
    const char* deleteMedium; // holder ID, valid-from, media ID

    const char* idColumn;
    const char* nameColumn;

    const char* registerWord; // "CATEGORIES": the dialog's own lines
    const char* holderWord;   // "CATEGORY": the lines of a change
};

extern const HolderKind CategoryRegister;
extern const HolderKind UnitRegister;
