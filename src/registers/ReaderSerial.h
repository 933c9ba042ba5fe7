#pragma once

#include <QString>

class CTerminalLink;
class CTerminalReporter;

// The serial number of the reader on the line, for the reader register: the reader is woken,
// asked for its status and the port closed again; the port-busy flag is clear afterwards on
// every path. The status bar shows the outcome as after the Status command.
struct ReaderSerial {
    int result = 0; // 0, or the code of the failed wake-up or status request
    QString serial;
    QString failure; // the message of a failure, naming the reader by its term

    static ReaderSerial Read(CTerminalLink& link, CTerminalReporter& reporter,
                             const QString& readerTerm);
};
