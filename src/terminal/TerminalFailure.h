#pragma once

#include <QString>

// What a failed terminal command shows: the text of the status bar's first pane and the
// message of its box.
struct TerminalFailure {
    QString pane;
    QString box;

    // A wake-up or status request that failed with this code; the reader is named by its term.
    static TerminalFailure OfStatus(int result, const QString& readerTerm);
};
