#include "singleinstance.h"

#include "apppaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

QString SingleInstance::defaultLockPath()
{
    // The runtime folder is the user's own, so two users on one machine do not block each other.
    return AppPaths::runtimeFolder() + QStringLiteral("/3FDAE14B-5317-c-BC97-E078242A1EB0.lock");
}

SingleInstance::SingleInstance(const QString &lockPath)
    : m_lockPath(lockPath)
    , m_lock(new QLockFile(lockPath))
{
    // The lock is held for the whole run and never refreshed: only a dead owner makes it stale,
    // never its age.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryLock()
{
    m_errorText.clear();
    if (m_lock->isLocked())
        return true;
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    if (m_lock->tryLock(0))
        return true;
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        break;
    case QLockFile::PermissionError:
        m_errorText = QStringLiteral("cannot create the lock file %1").arg(QDir::toNativeSeparators(m_lockPath));
        break;
    default:
        m_errorText = QStringLiteral("cannot use the lock file %1").arg(QDir::toNativeSeparators(m_lockPath));
        break;
    }
    return false;
}

bool SingleInstance::isLocked() const
{
    return m_lock->isLocked();
}

QString SingleInstance::errorText() const
{
    return m_errorText;
}
