#pragma once

#include <QString>
#include <QStringList>

// What a command's file dialog asks for. A save dialog asks before replacing a file; an open
// dialog accepts only a file that exists.
struct FileChoice {
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    // Filter entries as the dialog shows them, e.g. "Brisel backup (*.bkp *.BKP)".
    QStringList filters;
    // Added, without its dot, to a name typed without an extension; empty: none.
    QString defaultSuffix;
    QString initialName;
};
