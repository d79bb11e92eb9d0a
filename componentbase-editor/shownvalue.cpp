#include "shownvalue.h"

namespace ShownValue {

double number(const QString &text, double fallback)
{
    QString plain = text.trimmed();
    plain.remove(QChar(0x00a0));
    plain.remove(QLatin1Char(' '));
    // The browser shows at most one decimal separator and no grouping.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : fallback;
}

int integer(const QString &text, int fallback)
{
    QString plain = text.trimmed();
    plain.remove(QChar(0x00a0));
    plain.remove(QLatin1Char(' '));
    bool ok = false;
    const int value = plain.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace ShownValue
