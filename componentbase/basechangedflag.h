// The base-changed flag: a one-byte shared-memory segment through which Pellmark tells a running
// Tarrow that it has saved the component base.
#pragma once

#include <QScopedPointer>
#include <QString>

#include <functional>

class QSharedMemory;

class BaseChangedFlag
{
public:
    enum class Status {
        Ok,
        // The owner could not create the segment.
        CreateFailed,
        // No segment to attach to (Tarrow is not running).
        AttachFailed,
        // The segment's lock could not be taken; nothing was read or written.
        LockFailed,
    };

    // The key both programs of one user use: Tarrow creates the flag under it, Pellmark raises it.
    // It is derived from the user's runtime folder, the folder of Tarrow's single-instance lock, so
    // that each user who runs Tarrow has a flag of their own. Tests give a key of their own.
    static QString defaultKey();

    explicit BaseChangedFlag(const QString &key);
    ~BaseChangedFlag();

    // Owner side (Tarrow's main window): removes a segment left behind by a crashed process,
    // creates the segment and writes 0. The segment lives as long as this object.
    Status create();
    bool isCreated() const;

    // Writer side (Pellmark after each save): attach, lock, write 1, unlock, detach.
    Status raise() const;

    // Reader side (Tarrow's dialogs): attach and lock; when the byte is set, run reload while the
    // lock is held and write 0; unlock and detach. reload may be empty.
    Status checkAndClear(const std::function<void()> &reload) const;

    // The box for a CreateFailed or AttachFailed status, through the Prompter; nothing for the others.
    static void report(Status status);

private:
    QString m_key;
    QScopedPointer<QSharedMemory> m_owned;
};
