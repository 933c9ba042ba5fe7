/*
 * Loads a text library for the object's life and puts its texts in force. A failed step is
 * recorded as a test failure without throwing, so the destructor still runs after a partial start.
 */
#include "support/gui/SerbianTexts.h"

#include "resources/Texts.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

SerbianTexts::SerbianTexts() {
    m_library = dlopen(SRPSKI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!m_library) {
        ADD_FAILURE() << dlerror();
        return;
    }
    const auto table =
        reinterpret_cast<BriselTextTableFunction>(dlsym(m_library, BRISEL_TEXT_TABLE_EXPORT));
    if (!table) {
        ADD_FAILURE() << "no text table in " << SRPSKI_LIBRARY;
        return;
    }
    SetLanguageTexts(table());
    if (!m_toolkitTexts.Use(SRPSKI_LIBRARY))
        ADD_FAILURE() << "no Qt translation beside " << SRPSKI_LIBRARY;
}

SerbianTexts::~SerbianTexts() {
    m_toolkitTexts.Remove();
    // Must come before dlclose, since the table came from the library and may lie in its memory.
    SetLanguageTexts(nullptr);
    if (m_library)
        dlclose(m_library);
}
