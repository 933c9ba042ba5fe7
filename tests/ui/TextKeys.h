#pragma once

#include "resources/Texts.h"

#include <set>
#include <tuple>

// The key of a text table entry: kind, resource, item.
using TextKey = std::tuple<unsigned, unsigned, unsigned>;

// The keys of a table; a key given twice fails the test.
std::set<TextKey> KeysOf(const BriselText* table);
