#pragma once

#include <QString>

struct TerminalStatus;

// The texts of the status dialog, made from the reader's status answer.
struct StatusTexts {
    QString date;       // "07.03.2024."
    QString time;       // "09:05:00"
    QString records;    // "0025"
    QString totalling;  // "00007"
    QString version;    // "V12"
    QString serial;     // "419 (0x01A3)"
    QString terminalId; // "01A3", for the reader's name in the database

    static StatusTexts From(const TerminalStatus& status);
};
