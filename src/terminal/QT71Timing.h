#pragma once

// Time-outs of the terminal protocol. The defaults are the terminal's; tests shorten them.
struct QT71Timing {
    int statusTimeoutMs = 10000; // how long an incomplete status answer is asked for again
    int statusGiveUpPauseMs = 100;
    int sendPauseMs = 40;    // after each write, so the terminal keeps up
    int readPollMs = 2;      // one byte read waits this long
    int readAttempts = 1000; // byte reads per answer
};
