/*
 * Makes a spin box for each double property being edited and follows the manager's value, range,
 * single step and decimals signals. Each change is applied to every open box of the property while
 * its signals are blocked. The box uses the C locale and takes a comma as the decimal point. With
 * keyboard tracking off, a box emits valueChanged only when editing ends; slotSetValue passes that
 * to the manager, whose own valueChanged then reaches the other boxes.
 */
#include "qtdoublespinboxfactory.h"

#include "qteditorfactoryprivate.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSignalBlocker>

namespace {

// Shows a decimal point in every language, and takes a comma as one too: under the C locale a
// comma is a group separator, so a Russian user's "0,75" would silently become 75.
class DecimalSpinBox : public QDoubleSpinBox
{
public:
    explicit DecimalSpinBox(QWidget *parent)
        : QDoubleSpinBox(parent)
    {
        // Set once, so the shown text and the parsing agree whatever the application's default
        // locale is.
        setLocale(QLocale::c());
    }

    QValidator::State validate(QString &input, int &pos) const override
    {
        // Runs on each keystroke, so "0,75" becomes "0.75" as it is typed; the swap keeps the
        // length, so pos still points at the same place.
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(input, pos);
    }

    double valueFromText(const QString &text) const override
    {
        // The text is const, so the swap is made on a copy.
        QString decimal = text;
        decimal.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::valueFromText(decimal);
    }

    void fixup(QString &input) const override
    {
        // Runs on text the validator left unfinished; the same swap keeps a decimal point before
        // the base handling.
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        QDoubleSpinBox::fixup(input);
    }
};

} // namespace

class QtDoubleSpinBoxFactoryPrivate : public EditorFactoryPrivate<QDoubleSpinBox>
{
public:
    void slotPropertyChanged(QtProperty *property, double value)
    {
        const EditorList list = editors(property);
        for (QDoubleSpinBox *editor : list) {
            // Boxes already showing the value are skipped. A box rounds to its decimals, so a
            // stored 0.123 and a two-decimal box holding 0.12 differ, and that box is set again,
            // rounding back to 0.12.
            if (editor->value() == value)
                continue;
            const QSignalBlocker blocker(editor);
            editor->setValue(value);
        }
    }

    void slotRangeChanged(QtProperty *property, double minimum, double maximum)
    {
        QtDoublePropertyManager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const EditorList list = editors(property);
        for (QDoubleSpinBox *editor : list) {
            const QSignalBlocker blocker(editor);
            // Narrowing the range may clamp the box's own value, from 5 to 1 for a range of 0 to
            // 1, so the manager's value is put back afterwards.
            editor->setRange(minimum, maximum);
            editor->setValue(manager->value(property));
        }
    }

    void slotSingleStepChanged(QtProperty *property, double step)
    {
        const EditorList list = editors(property);
        for (QDoubleSpinBox *editor : list) {
            const QSignalBlocker blocker(editor);
            editor->setSingleStep(step);
        }
    }

    void slotDecimalsChanged(QtProperty *property, int decimals)
    {
        QtDoublePropertyManager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const EditorList list = editors(property);
        for (QDoubleSpinBox *editor : list) {
            const QSignalBlocker blocker(editor);
            // New decimals round the box's value, so it is set again from the manager.
            editor->setDecimals(decimals);
            editor->setValue(manager->value(property));
        }
    }

    void slotSetValue(double value)
    {
        // The sender is the spin box that finished editing; an untracked sender gives no property
        // and nothing is written.
        QtProperty *property = propertyOf(q_ptr->sender());
        if (QtDoublePropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

    QtDoubleSpinBoxFactory *q_ptr = nullptr;
};

QtDoubleSpinBoxFactory::QtDoubleSpinBoxFactory(QObject *parent)
    : QtAbstractEditorFactory<QtDoublePropertyManager>(parent)
    , d_ptr(new QtDoubleSpinBoxFactoryPrivate)
{
    d_ptr->q_ptr = this;
}

QtDoubleSpinBoxFactory::~QtDoubleSpinBoxFactory()
{
    d_ptr->deleteEditors(this);
}

void QtDoubleSpinBoxFactory::connectPropertyManager(QtDoublePropertyManager *manager)
{
    connect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    connect(manager, SIGNAL(valueChanged(QtProperty *, double)), this, SLOT(slotPropertyChanged(QtProperty *, double)));
    connect(manager, SIGNAL(rangeChanged(QtProperty *, double, double)), this,
        SLOT(slotRangeChanged(QtProperty *, double, double)));
    connect(manager, SIGNAL(singleStepChanged(QtProperty *, double)), this,
        SLOT(slotSingleStepChanged(QtProperty *, double)));
    connect(manager, SIGNAL(decimalsChanged(QtProperty *, int)), this, SLOT(slotDecimalsChanged(QtProperty *, int)));
}

QWidget *QtDoubleSpinBoxFactory::createEditor(QtDoublePropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtDoubleSpinBoxFactory);
    // The spin box is made directly and only registered through initializeEditor, so the comma
    // handling applies.
    QDoubleSpinBox *editor = new DecimalSpinBox(parent);
    d->initializeEditor(property, editor);
    editor->setSingleStep(manager->singleStep(property));
    // Decimals before the range: the spin box rounds its range and value to them.
    editor->setDecimals(manager->decimals(property));
    editor->setRange(manager->minimum(property), manager->maximum(property));
    // The value comes last: QDoubleSpinBox starts with a range of 0 to 99.99, so a value of 250
    // set before the range would stay at 99.99.
    editor->setValue(manager->value(property));
    // The value is written only on Enter or loss of focus, so typing "12" does not send 1 and then
    // 12 to the manager.
    editor->setKeyboardTracking(false);
    // Connected after setup, so the first values put into the box are not written back.
    connect(editor, SIGNAL(valueChanged(double)), this, SLOT(slotSetValue(double)));
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtDoubleSpinBoxFactory::disconnectPropertyManager(QtDoublePropertyManager *manager)
{
    // Undoes each connection that connectPropertyManager made.
    disconnect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    d_func()->forgetManager(manager);
    disconnect(
        manager, SIGNAL(valueChanged(QtProperty *, double)), this, SLOT(slotPropertyChanged(QtProperty *, double)));
    disconnect(manager, SIGNAL(rangeChanged(QtProperty *, double, double)), this,
        SLOT(slotRangeChanged(QtProperty *, double, double)));
    disconnect(manager, SIGNAL(singleStepChanged(QtProperty *, double)), this,
        SLOT(slotSingleStepChanged(QtProperty *, double)));
    disconnect(manager, SIGNAL(decimalsChanged(QtProperty *, int)), this, SLOT(slotDecimalsChanged(QtProperty *, int)));
}

#include "moc_qtdoublespinboxfactory.cpp"
