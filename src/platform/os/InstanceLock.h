#pragma once

#include <QString>

// Marks the one running instance of a program: an exclusive flock on
// $XDG_RUNTIME_DIR/<name>.lock, or on the file of that name in the settings folder when the
// runtime folder cannot be used. Held until the object goes or the process ends.
class InstanceLock {
public:
    enum class Result {
        Acquired,
        HeldElsewhere, // another instance runs
        Unavailable,   // no lock file could be used; the program runs unguarded
    };

    explicit InstanceLock(const QString& name = QStringLiteral("BriselMutex"));
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Result Acquire();
    bool IsHeld() const { return m_fd >= 0; }
    // The lock file held, empty when none is.
    const QString& Path() const { return m_path; }

private:
    enum class Attempt { Acquired, Held, Unusable };
    Attempt TryFile(const QString& path);

    QString m_name;
    QString m_path;
    int m_fd = -1;
};
