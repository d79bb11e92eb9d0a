/*
 * Tells whether a remembered file changed on disk, and copies an unreadable file aside. remember
 * stores the path and a state: whether the file exists, plus a SHA-256 of its bytes, or its size
 * and modification time when it cannot be read. changedOnDisk builds the state again and compares
 * it.
 */
#include "basefileguard.h"

#include "xmlfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

BaseFileGuard::State BaseFileGuard::stateOf(const QString &path)
{
    State state;
    const QFileInfo info(path);
    // A symbolic link counts as existing even when its target is missing.
    state.exists = info.exists() || info.isSymLink();
    if (!state.exists)
        return state;
    QByteArray bytes;
    QString reason;
    // A file that cannot be read is told apart by its size and time alone.
    if (XmlFile::readFile(path, bytes, &reason))
        state.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    else
        state.hash
            = QByteArray::number(info.size()) + ' ' + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
    return state;
}

void BaseFileGuard::remember(const QString &path)
{
    m_path = path;
    m_state = stateOf(path);
}

bool BaseFileGuard::changedOnDisk() const
{
    // With no path remembered, nothing ever counts as changed.
    return !m_path.isEmpty() && !(stateOf(m_path) == m_state);
}

QString BaseFileGuard::keepDamagedCopy(const QString &path, QString *reason)
{
    QByteArray bytes;
    if (!XmlFile::readFile(path, bytes, reason))
        return QString();
    QString copy = path + QStringLiteral(".damaged");
    if (QFileInfo::exists(copy)) {
        QByteArray older;
        // An existing copy with the same bytes is reused, so repeated saves add no new copies.
        if (XmlFile::readFile(copy, older) && older == bytes)
            return copy;
        // A different older copy is kept: the new one gets a date-and-time suffix, to the second.
        copy += QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    }
    if (!XmlFile::saveFile(copy, bytes, reason))
        return QString();
    return copy;
}
