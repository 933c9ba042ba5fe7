#pragma once

#include "core/CToolkitTexts.h"

// The shipped Serbian library's texts in force for the object's life, with Qt's own texts from
// the translation beside it, as after a start in Serbian; the built-in English ones again
// afterwards.
class SerbianTexts {
public:
    SerbianTexts();
    ~SerbianTexts();

    SerbianTexts(const SerbianTexts&) = delete;
    SerbianTexts& operator=(const SerbianTexts&) = delete;

private:
    void* m_library = nullptr;
    CToolkitTexts m_toolkitTexts;
};
