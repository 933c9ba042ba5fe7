/*
 * Keeps the remaining wait from going negative, which Qt's waits take as endless.
 */
#include "WaitBudget.h"

#include <algorithm>

int WaitBudget::Left() const {
    return static_cast<int>(std::max<qint64>(0, m_deadline.remainingTime()));
}
