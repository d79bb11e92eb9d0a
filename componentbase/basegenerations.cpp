#include "basegenerations.h"

#include "basechangedflag.h"

BaseGenerations &BaseGenerations::shared()
{
    static BaseGenerations generations(BaseChangedFlag::defaultKey());
    return generations;
}

BaseGenerations::BaseGenerations(const QString &key)
    : m_key(key)
{
}

bool BaseGenerations::check()
{
    const BaseChangedFlag flag(m_key);
    const BaseChangedFlag::Status status = flag.checkAndClear([this] { ++m_generation; });
    BaseChangedFlag::report(status);
    return status == BaseChangedFlag::Status::Ok;
}
