#pragma once

#include <QDate>
#include <QString>
#include <functional>

class CTerminalLink;
class CTerminalReporter;
class CTH_RegThread;

// What one download needs; made by the download's start, owned by its worker.
struct DownloadParams {
    CTerminalLink* link = nullptr;
    CTerminalReporter* reporter = nullptr;
    CTH_RegThread* writer = nullptr;
    QString recordsFolder;        // the program folder, with its trailing "/"
    QString readerTerm;           // the user's word for a reader, for the messages
    std::function<QDate()> today; // the month of the records file
    bool silent = false;          // no message boxes
};
