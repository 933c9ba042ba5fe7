// A small language library for the tests; the build gives it its name and its texts.

#include "resources/TextEntries.h"

#define FIXTURE_EXPORT extern "C" __attribute__((visibility("default")))

#ifdef FIXTURE_NAME
FIXTURE_EXPORT const char* GetLanguageNameForBrisel() {
    return FIXTURE_NAME;
}
#endif

namespace {
using namespace TextEntries;
const BriselText texts[] = {
    S(32779, FIXTURE_ERROR_TEXT),
    M(128, 32864, FIXTURE_MENU_TEXT),
    End(),
};
} // namespace

FIXTURE_EXPORT const BriselText* GetTextTableForBrisel() {
    return texts;
}
