/*
 * A table cell whose kind chooses how it sorts. Number cells compare by value, and text that holds
 * no number sorts after them. The tooltip falls back to the shown text.
 */
#include "baseitem.h"

#include <QLocale>

namespace {

bool isNumber(const QVariant &value)
{
    // Only Double, Float and Int values count as numbers; anything else goes through its text.
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
        return true;
    default:
        return false;
    }
}

// The value of a cell as a number; false for a text that holds none.
bool numberOf(const QVariant &value, double &number)
{
    bool ok = false;
    // Text is trimmed and read with the C locale, so " 2.5 " gives 2.5 while "2,5" is no number.
    number = isNumber(value) ? value.toDouble(&ok) : value.toString().trimmed().toDouble(&ok);
    return ok;
}

} // namespace

BaseItem::BaseItem(Kind kind, const QVariant &value)
    : m_kind(kind)
{
    setData(value, Qt::DisplayRole);
}

BaseItem::BaseItem(const QIcon &icon, const QString &text)
    : QStandardItem(icon, text)
    , m_kind(Text)
{
}

int BaseItem::type() const
{
    // The type id that marks these items apart from plain QStandardItems.
    return QStandardItem::UserType + 1;
}

QStandardItem *BaseItem::clone() const
{
    return new BaseItem(*this);
}

QVariant BaseItem::data(int role) const
{
    if (role == Qt::ToolTipRole) {
        const QVariant own = QStandardItem::data(role);
        // A tooltip set on the item wins. Otherwise the display value is shown in the same form as
        // the cell.
        return own.isValid() ? own : QVariant(shownText(QStandardItem::data(Qt::DisplayRole)));
    }
    return QStandardItem::data(role);
}

bool BaseItem::operator<(const QStandardItem &other) const
{
    const QVariant left = data(Qt::DisplayRole);
    const QVariant right = other.data(Qt::DisplayRole);
    // For example "1.5" < "10" by value although "10" < "1.5" as text, and "abc" sorts after both.
    // Text cells and two non-numbers compare as strings.
    if (m_kind == Number) {
        double a = 0.0;
        double b = 0.0;
        const bool leftIsNumber = numberOf(left, a);
        const bool rightIsNumber = numberOf(right, b);
        if (leftIsNumber && rightIsNumber)
            return a < b;
        // A hand-edited text that is no number goes after the numbers.
        if (leftIsNumber != rightIsNumber)
            return leftIsNumber;
    }
    return left.toString() < right.toString();
}

QString BaseItem::shownText(const QVariant &value)
{
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}
