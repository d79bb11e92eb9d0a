// The guard that lets one Tarrow run at a time: a lock file that a crashed owner cannot leave
// behind for good, since a lock whose process is gone is taken over.
#pragma once

#include <QScopedPointer>
#include <QString>

class QLockFile;

class SingleInstance
{
public:
    // The per-user lock file of the program; tests give a path of their own.
    static QString defaultLockPath();

    explicit SingleInstance(const QString &lockPath = defaultLockPath());
    ~SingleInstance();

    // Takes the lock without waiting. False while another living process holds it, or when the
    // lock file cannot be written (errorText() then says why).
    bool tryLock();
    bool isLocked() const;
    // Empty unless the last tryLock() failed for another reason than a running owner.
    QString errorText() const;

    QString lockPath() const { return m_lockPath; }

private:
    QString m_lockPath;
    QScopedPointer<QLockFile> m_lock;
    QString m_errorText;
};
