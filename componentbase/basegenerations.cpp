/*
 * Counts generations of the base: check reads the shared flag under its key and adds one while the
 * flag's lock is held, whenever the byte is set.
 */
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

bool BaseGenerations::check(bool report)
{
    const BaseChangedFlag flag(m_key);
    const BaseChangedFlag::Status status = flag.checkAndClear([this] { ++m_generation; });
    if (report)
        BaseChangedFlag::report(status);
    return status == BaseChangedFlag::Status::Ok;
}
