/*
 * Fills a QT71Timing whose 1000 read attempts, 1 ms apart, make one second.
 */
#include "support/reader/FastTiming.h"

QT71Timing FastTiming() {
    QT71Timing timing;
    timing.statusTimeoutMs = 300;
    timing.statusGiveUpPauseMs = 20;
    timing.sendPauseMs = 2;
    timing.readPollMs = 1;
    timing.readAttempts = 1000;
    return timing;
}
