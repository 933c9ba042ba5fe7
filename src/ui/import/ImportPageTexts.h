#pragma once

// The fixed lines of the import wizard pages, which have no control ids of their own: the text
// table keeps them under these.
namespace ImportPageTexts {

inline constexpr unsigned NextHint = 1300;   // "To continue click Next."
inline constexpr unsigned FinishHint = 1301; // "If you wish to proceed ..., click Finish."
inline constexpr unsigned BackHint = 1302;   // "If you wish to change settings, click Back."

} // namespace ImportPageTexts
