/*
 * Walks a table up to the entry whose text is null, which must therefore exist, and reports each
 * repeated key.
 */
#include "TextKeys.h"

#include <gtest/gtest.h>

std::set<TextKey> KeysOf(const BriselText* table) {
    std::set<TextKey> keys;
    for (const BriselText* entry = table; entry->text; ++entry) {
        EXPECT_TRUE(keys.emplace(entry->kind, entry->resource, entry->item).second)
            << "duplicate key " << entry->kind << "/" << entry->resource << "/" << entry->item;
    }
    return keys;
}
