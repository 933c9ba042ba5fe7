#pragma once

#include <QDeadlineTimer>

// What is left of a test's time for its waits: every wait of a test together stays well within
// ctest's minute, so that a test that waits in vain fails with its own message.
class WaitBudget {
public:
    // Milliseconds left, none once the time is over.
    int Left() const;

private:
    QDeadlineTimer m_deadline{40000};
};
