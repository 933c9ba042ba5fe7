/*
 * Answers text lookups from two maps built with the same packed key. The language library's map is
 * asked first, under a shared lock; the built-in map answers what it lacks. SetLanguageTexts
 * replaces the first map as a whole, so a reader sees the old language or the new one, never a
 * mixture.
 */
#include "resources/Texts.h"

#include <QHash>

#include <mutex>
#include <shared_mutex>

namespace {

using TextMap = QHash<quint64, QString>;

// Dialog 0x81 (kind 2) with label item 0x10005 gives 0x2000081010005; ids above 24 bits would lose
// their high bits.
quint64 Key(unsigned kind, unsigned resource, unsigned item) {
    return (quint64(kind) << 48) | (quint64(resource & 0xFFFFFF) << 24) | (item & 0xFFFFFF);
}

TextMap MakeMap(const BriselText* table) {
    TextMap map;
    for (const BriselText* entry = table; entry && entry->text; ++entry) {
        // The first entry for a key wins, as in a resource file.
        const quint64 key = Key(entry->kind, entry->resource, entry->item);
        if (!map.contains(key)) {
            map.insert(key, QString::fromUtf8(entry->text));
        }
    }
    return map;
}

const TextMap& BuiltInMap() {
    static const TextMap map = MakeMap(BuiltInTexts());
    return map;
}

std::shared_mutex languageMutex;
TextMap languageMap;

QString Lookup(unsigned kind, unsigned resource, unsigned item) {
    const quint64 key = Key(kind, resource, item);
    {
        std::shared_lock lock(languageMutex);
        const auto found = languageMap.constFind(key);
        if (found != languageMap.cend()) {
            return *found;
        }
    }
    return BuiltInMap().value(key);
}

} // namespace

QString LoadString(unsigned id) {
    return Lookup(BriselStringText, id, 0);
}

QString DialogText(unsigned dialogId, unsigned controlId) {
    return Lookup(BriselDialogText, dialogId, controlId);
}

QString MenuText(unsigned menuId, unsigned commandId) {
    return Lookup(BriselMenuText, menuId, commandId);
}

QString PopupText(unsigned menuId, unsigned popupKey) {
    return Lookup(BriselPopupText, menuId, popupKey);
}

void SetLanguageTexts(const BriselText* table) {
    // Built before locking, and declared before the lock, so the old texts are freed after readers
    // may continue.
    TextMap map = MakeMap(table);
    std::unique_lock lock(languageMutex);
    languageMap.swap(map);
}
