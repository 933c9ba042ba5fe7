#pragma once

#include "support/xserver/XvfbServer.h"

#include <QDateTime>
#include <QProcess>
#include <QString>

#include <functional>
#include <vector>

// The ways a session's end reaches a program: its X server goes away, a signal comes, or both
// at once, as a logout does; and a run killed outright, which leaves the engine's locks behind
// for the next start.
struct SessionEnd {
    const char* name;
    int serverSignal;  // 0: the server stays
    int programSignal; // 0: none
    // From the program's signal to the server's; below 0 the server's comes first.
    int serverAfterMs = 0;
};
const std::vector<SessionEnd>& SessionEnds();
// A signal and the server's end one after the other, each while the program is ending by the
// other.
const std::vector<SessionEnd>& SessionEndsInTurn();

struct EndedRun {
    bool ready = false; // came up as far as the test wanted before the end
    bool gone = false;  // ended within the limit
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QDateTime endSent; // just before the first signal went
    QString output;    // what the program wrote, for the failure message
};

// Starts the program on a server of its own, waits until `ready` holds and settleMs more (the
// engine's own threads are busy for a while after an attach), ends the run as `end` says and
// waits up to limitMs from the first signal for the program to be gone. A program still there
// is killed.
using RunReady = std::function<bool(const QProcess& program, const XvfbServer& server)>;
EndedRun RunAndEnd(const QString& program, const SessionEnd& end, const RunReady& ready,
                   int settleMs, int limitMs);

// What /proc tells of a running process.
bool HasFileOpen(qint64 pid, const QString& path);
bool HasLibraryLoaded(qint64 pid, const QString& fileName);
