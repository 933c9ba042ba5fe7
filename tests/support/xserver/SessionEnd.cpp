#include "support/xserver/SessionEnd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>

namespace {

// A start under load attaches the engine in a few seconds at most.
constexpr int ReadyTimeoutMs = 60000;

// The condition is checked before the clock, so it is tried at least once even with a timeout of
// 0.
bool PollUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A pid of 0 or below would make kill signal a whole group of processes, so it is skipped.
void Send(qint64 pid, int signal) {
    if (signal != 0 && pid > 0)
        ::kill(static_cast<pid_t>(pid), signal);
}

} // namespace

const std::vector<SessionEnd>& SessionEnds() {
    static const std::vector<SessionEnd> ends = {
        {"killed outright", 0, SIGKILL},
        {"server ended", SIGTERM, 0},
        {"server ended with SIGTERM", SIGTERM, SIGTERM},
        {"server killed with SIGTERM", SIGKILL, SIGTERM},
        {"server ended with SIGHUP", SIGTERM, SIGHUP},
        {"SIGTERM alone", 0, SIGTERM},
    };
    return ends;
}

const std::vector<SessionEnd>& SessionEndsInTurn() {
    static const std::vector<SessionEnd> ends = {
        {"SIGTERM, then the server ended", SIGTERM, SIGTERM, 100},
        {"server ended, then SIGHUP", SIGTERM, SIGHUP, -100},
    };
    return ends;
}

EndedRun RunAndEnd(const QString& program, const SessionEnd& end, const RunReady& ready,
                   int settleMs, int limitMs) {
    EndedRun run;
    XvfbServer server;
    if (!server.Running()) {
        run.output = server.Failure();
        return run;
    }
    // A program killed, or ended by its deadline, while its engine holds a lock of the lock
    // folder's shared memory leaves that lock held for ever: every later engine of that folder
    // would wait on it. So each program has a lock folder of its own; the database file itself
    // still admits one process at a time.
    const QTemporaryDir lockFolder;
    QProcess process;
    QProcessEnvironment environment = server.ProgramEnvironment();
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder.path());
    // Memory is overwritten as it is freed, so that anything used after the end freed it
    // fails at once instead of now and then.
    environment.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    run.ready = process.waitForStarted(ReadyTimeoutMs) &&
                PollUntil([&] { return process.waitForFinished(0) || ready(process, server); },
                          ReadyTimeoutMs) &&
                process.state() == QProcess::Running;
    if (run.ready) {
        QThread::msleep(static_cast<unsigned long>(settleMs));
        run.endSent = QDateTime::currentDateTime();
        const bool serverFirst = end.serverAfterMs < 0;
        const int gap = std::abs(end.serverAfterMs);
        Send(serverFirst ? server.Pid() : process.processId(),
             serverFirst ? end.serverSignal : end.programSignal);
        // The program may be gone before the second comes.
        run.gone = gap > 0 && process.waitForFinished(gap);
        if (!run.gone) {
            Send(serverFirst ? process.processId() : server.Pid(),
                 serverFirst ? end.programSignal : end.serverSignal);
            run.gone = process.waitForFinished(limitMs - gap);
        }
    }
    if (!run.gone) {
        process.kill();
        process.waitForFinished(ReadyTimeoutMs);
    }
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    if (!run.ready)
        run.output += server.State();
    return run;
}

bool HasFileOpen(qint64 pid, const QString& path) {
    // The links in /proc show resolved paths, so the path is resolved too before comparing.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QDir folder(QStringLiteral("/proc/%1/fd").arg(pid));
    // QDir::System is needed to list descriptors whose link leads to no ordinary file, such as
    // sockets and pipes.
    const QStringList descriptors =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(descriptors.begin(), descriptors.end(), [&](const QString& descriptor) {
        return QFile::symLinkTarget(folder.filePath(descriptor)) == canonical;
    });
}

bool HasLibraryLoaded(qint64 pid, const QString& fileName) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // The slash and the line end make the whole file name match: "libx.so" is not found in a line
    // ending in "libx.so.2".
    return maps.readAll().contains(("/" + fileName + "\n").toUtf8());
}
