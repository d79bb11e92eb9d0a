// Guards the user's base file against silent loss: notices when another program rewrote it since it
// was read, and keeps a copy of a file that could not be read before anything is saved over it.
#pragma once

#include <QByteArray>
#include <QString>

class BaseFileGuard
{
public:
    // Remembers the file at path as it is now (also when there is none).
    void remember(const QString &path);
    // True when the remembered file has been created, removed or rewritten since.
    bool changedOnDisk() const;
    QString path() const { return m_path; }

    // Copies the file aside as path + ".damaged" (or with the date and time when an older, different
    // copy has that name) through the safe writer; returns the copy's path, or an empty text and the
    // reason when it could not be made.
    static QString keepDamagedCopy(const QString &path, QString *reason);

private:
    struct State
    {
        bool exists = false;
        QByteArray hash;
        bool operator==(const State &other) const { return exists == other.exists && hash == other.hash; }
    };
    static State stateOf(const QString &path);

    QString m_path;
    State m_state;
};
