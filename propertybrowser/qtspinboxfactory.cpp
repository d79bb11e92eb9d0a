/*
 * Builds QSpinBox editors for the integer properties of QtIntPropertyManager and keeps both sides
 * in step. createEditor copies the manager's step, range and value into a new spin box and
 * connects its valueChanged to slotSetValue, which writes the number back through the manager. The
 * manager's valueChanged, rangeChanged and singleStepChanged signals come back to the private
 * slots, which update every editor open on that property under a QSignalBlocker, so the update
 * does not return as another setValue. The editors of each property are kept by the
 * EditorFactoryPrivate base.
 */
#include "qtspinboxfactory.h"

#include "qteditorfactoryprivate.h"

#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>

class QtSpinBoxFactoryPrivate : public EditorFactoryPrivate<QSpinBox>
{
public:
    // Editors that already show the value are skipped, so the editor that just sent it is not set
    // again; the blocker keeps setValue from re-entering slotSetValue.
    void slotPropertyChanged(QtProperty *property, int value)
    {
        const EditorList list = editors(property);
        for (QSpinBox *editor : list) {
            if (editor->value() == value)
                continue;
            const QSignalBlocker blocker(editor);
            editor->setValue(value);
        }
    }

    // When the property's manager is not found, the editors are left as they are.
    void slotRangeChanged(QtProperty *property, int minimum, int maximum)
    {
        QtIntPropertyManager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const EditorList list = editors(property);
        for (QSpinBox *editor : list) {
            const QSignalBlocker blocker(editor);
            editor->setRange(minimum, maximum);
            // The value is read back from the manager after the range is set, so the editor shows
            // exactly what the manager holds after bounding it.
            editor->setValue(manager->value(property));
        }
    }

    void slotSingleStepChanged(QtProperty *property, int step)
    {
        const EditorList list = editors(property);
        for (QSpinBox *editor : list) {
            const QSignalBlocker blocker(editor);
            editor->setSingleStep(step);
        }
    }

    // The sender is the spin box that changed, mapped back to its property; with no property or no
    // manager the number is dropped. With keyboard tracking off, this runs on a finished edit or a
    // step, not on each typed digit.
    void slotSetValue(int value)
    {
        QtProperty *property = propertyOf(q_ptr->sender());
        if (QtIntPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

    QtSpinBoxFactory *q_ptr = nullptr;
};

QtSpinBoxFactory::QtSpinBoxFactory(QObject *parent)
    : QtAbstractEditorFactory<QtIntPropertyManager>(parent)
    , d_ptr(new QtSpinBoxFactoryPrivate)
{
    // The private part reaches the factory and the sender through q_ptr, so it is set before any
    // slot can run.
    d_ptr->q_ptr = this;
}

QtSpinBoxFactory::~QtSpinBoxFactory()
{
    d_ptr->deleteEditors(this);
}

void QtSpinBoxFactory::connectPropertyManager(QtIntPropertyManager *manager)
{
    connect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    connect(manager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotPropertyChanged(QtProperty *, int)));
    connect(
        manager, SIGNAL(rangeChanged(QtProperty *, int, int)), this, SLOT(slotRangeChanged(QtProperty *, int, int)));
    connect(
        manager, SIGNAL(singleStepChanged(QtProperty *, int)), this, SLOT(slotSingleStepChanged(QtProperty *, int)));
}

QWidget *QtSpinBoxFactory::createEditor(QtIntPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtSpinBoxFactory);
    QSpinBox *editor = d->createEditor(property, parent);
    // Digits the same in every language.
    editor->setLocale(QLocale::c());
    // Step and range come before the value: setting the value first would let QSpinBox clamp it to
    // its default range of 0 to 99, so 150 would show as 99.
    editor->setSingleStep(manager->singleStep(property));
    editor->setRange(manager->minimum(property), manager->maximum(property));
    editor->setValue(manager->value(property));
    // With tracking on, typing 123 would write 1, 12 and 123 to the manager in turn; now only 123
    // is sent.
    editor->setKeyboardTracking(false);
    // Connected only after the editor is filled, so its initial setup does not echo back into the
    // manager.
    connect(editor, SIGNAL(valueChanged(int)), this, SLOT(slotSetValue(int)));
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtSpinBoxFactory::disconnectPropertyManager(QtIntPropertyManager *manager)
{
    // Undoes each connection that connectPropertyManager made, and gives the manager to
    // forgetManager.
    disconnect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    d_func()->forgetManager(manager);
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotPropertyChanged(QtProperty *, int)));
    disconnect(
        manager, SIGNAL(rangeChanged(QtProperty *, int, int)), this, SLOT(slotRangeChanged(QtProperty *, int, int)));
    disconnect(
        manager, SIGNAL(singleStepChanged(QtProperty *, int)), this, SLOT(slotSingleStepChanged(QtProperty *, int)));
}

#include "moc_qtspinboxfactory.cpp"
