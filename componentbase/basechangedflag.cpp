#include "basechangedflag.h"

#include "apppaths.h"
#include "prompter.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QSharedMemory>

namespace {

// A locked, attached segment for the span of one access.
class Access
{
public:
    explicit Access(const QString &key)
        : m_memory(key)
    {
    }

    BaseChangedFlag::Status open()
    {
        if (!m_memory.attach(QSharedMemory::ReadWrite) || m_memory.size() < 1)
            return BaseChangedFlag::Status::AttachFailed;
        if (!m_memory.lock())
            return BaseChangedFlag::Status::LockFailed;
        m_locked = true;
        return BaseChangedFlag::Status::Ok;
    }

    ~Access()
    {
        if (m_locked)
            m_memory.unlock();
    }

    char *byte() { return static_cast<char *>(m_memory.data()); }

private:
    QSharedMemory m_memory;
    bool m_locked = false;
};

} // namespace

QString BaseChangedFlag::defaultKey()
{
    // Qt turns the key into a file name in the machine's temporary folder: the runtime folder enters
    // it as a short digest, so that any path gives a name of one length.
    const QByteArray digest
        = QCryptographicHash::hash(AppPaths::runtimeFolder().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("PellmarkShared-") + QString::fromLatin1(digest);
}

BaseChangedFlag::BaseChangedFlag(const QString &key)
    : m_key(key)
{
}

BaseChangedFlag::~BaseChangedFlag() = default;

BaseChangedFlag::Status BaseChangedFlag::create()
{
    if (m_owned)
        return Status::Ok;
    {
        // On Unix a segment outlives a process that crashed while holding it; attaching and
        // detaching removes it when nobody else is attached, so that it can be created anew.
        QSharedMemory orphan(m_key);
        if (orphan.attach())
            orphan.detach();
    }
    QScopedPointer<QSharedMemory> memory(new QSharedMemory(m_key));
    if (!memory->create(1, QSharedMemory::ReadWrite)) {
        qWarning().noquote() << "Base-changed flag not created:" << memory->errorString();
        return Status::CreateFailed;
    }
    if (memory->lock()) {
        *static_cast<char *>(memory->data()) = 0;
        memory->unlock();
    }
    m_owned.swap(memory);
    return Status::Ok;
}

bool BaseChangedFlag::isCreated() const
{
    return !m_owned.isNull();
}

BaseChangedFlag::Status BaseChangedFlag::raise() const
{
    Access access(m_key);
    const Status status = access.open();
    if (status != Status::Ok)
        return status;
    *access.byte() = 1;
    qDebug() << "new value shared memmory: " << int(*access.byte());
    return Status::Ok;
}

BaseChangedFlag::Status BaseChangedFlag::checkAndClear(const std::function<void()> &reload) const
{
    Access access(m_key);
    const Status status = access.open();
    if (status != Status::Ok)
        return status;
    // The lock is held across the reload, so a save that ends meanwhile sets the byte again afterwards.
    if (*access.byte() != 0) {
        if (reload)
            reload();
        *access.byte() = 0;
    }
    return Status::Ok;
}

void BaseChangedFlag::report(Status status)
{
    // These texts are fixed: they are not translated.
    switch (status) {
    case Status::CreateFailed:
        Prompter::show(Prompter::Icon::Critical, nullptr, QStringLiteral("Error creating shred"),
            QStringLiteral("Shared is not create. Application association Pellmark is not installed."),
            QStringLiteral("Ok"));
        break;
    case Status::AttachFailed:
        Prompter::show(Prompter::Icon::Critical, nullptr, QStringLiteral("Error attach shared"),
            QStringLiteral("Shared is not attach. Application association Pellmark is not installed."),
            QStringLiteral("Ok"));
        break;
    case Status::Ok:
    case Status::LockFailed:
        break;
    }
}
