/*
 * Keeps one bool per property in a map, false at first, and gives the browser its text and a
 * check-box icon. The two icons are drawn once, in the constructor, with the current widget style
 * and shared by all properties. setValue acts only on this manager's properties and only on a real
 * change, emitting the generic propertyChanged before valueChanged.
 */
#include "qtboolpropertymanager.h"

#include <QApplication>
#include <QMap>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// Paints the style's check-box indicator, at the size the style gives for it, into a transparent
// pixmap.
QIcon drawCheckBox(bool checked)
{
    // Icons need a widget style; a program without widgets gets none.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QIcon();
    QStyleOptionButton option;
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    option.state |= QStyle::State_Enabled;
    QStyle *style = QApplication::style();
    const int indicatorWidth = style->pixelMetric(QStyle::PM_IndicatorWidth, &option);
    const int indicatorHeight = style->pixelMetric(QStyle::PM_IndicatorHeight, &option);
    option.rect = QRect(0, 0, indicatorWidth, indicatorHeight);
    QPixmap pixmap(indicatorWidth, indicatorHeight);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    // Painting is ended before the pixmap is handed to the icon, so the icon gets the finished
    // drawing.
    painter.end();
    return QIcon(pixmap);
}
} // namespace

class QtBoolPropertyManagerPrivate
{
public:
    // Holds a key for each initialized property; a property missing here is not this manager's.
    QMap<const QtProperty *, bool> m_values;
    QIcon m_checkedIcon;
    QIcon m_uncheckedIcon;
};

QtBoolPropertyManager::QtBoolPropertyManager(QObject *parent)
    : QtAbstractPropertyManager(parent)
    , d_ptr(new QtBoolPropertyManagerPrivate)
{
    // Drawn with the style in use now; a later change of style does not redraw them.
    d_ptr->m_checkedIcon = drawCheckBox(true);
    d_ptr->m_uncheckedIcon = drawCheckBox(false);
}

QtBoolPropertyManager::~QtBoolPropertyManager()
{
    clear();
}

bool QtBoolPropertyManager::value(const QtProperty *property) const
{
    // An unknown property reads as false, the same as a new one.
    return d_func()->m_values.value(property, false);
}

void QtBoolPropertyManager::setValue(QtProperty *property, bool value)
{
    Q_D(QtBoolPropertyManager);
    const auto it = d->m_values.find(property);
    // Setting true twice emits once: the second call finds the same value and returns early, as
    // does a call for an unknown property.
    if (it == d->m_values.end() || it.value() == value)
        return;
    it.value() = value;
    emit propertyChanged(property);
    emit valueChanged(property, value);
}

QString QtBoolPropertyManager::valueText(const QtProperty *property) const
{
    Q_D(const QtBoolPropertyManager);
    const auto it = d->m_values.constFind(property);
    if (it == d->m_values.constEnd())
        return QString();
    // Translated text from boolText, so it follows the interface language.
    return boolText(it.value());
}

QString QtBoolPropertyManager::boolText(bool value)
{
    return value ? tr("True") : tr("False");
}

QIcon QtBoolPropertyManager::valueIcon(const QtProperty *property) const
{
    Q_D(const QtBoolPropertyManager);
    const auto it = d->m_values.constFind(property);
    if (it == d->m_values.constEnd())
        return QIcon();
    // Both icons are shared by every property of this manager.
    return it.value() ? d->m_checkedIcon : d->m_uncheckedIcon;
}

void QtBoolPropertyManager::initializeProperty(QtProperty *property)
{
    d_func()->m_values.insert(property, false);
}

void QtBoolPropertyManager::uninitializeProperty(QtProperty *property)
{
    d_func()->m_values.remove(property);
}
