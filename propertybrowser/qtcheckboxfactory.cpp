/*
 * Makes a QCheckBox for each bool property being edited and keeps it in step with the manager both
 * ways. A manager's valueChanged reaches slotPropertyChanged, which updates every open box of that
 * property while its signals are blocked. A user's toggle reaches slotSetValue, which relabels the
 * box and writes the value to the manager; the manager's valueChanged then comes back to all the
 * boxes.
 */
#include "qtcheckboxfactory.h"

#include "qteditorfactoryprivate.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {
// Check state and label are set together, so the text always matches the box.
void showValue(QCheckBox *editor, bool value)
{
    editor->setChecked(value);
    editor->setText(QtBoolPropertyManager::boolText(value));
}
} // namespace

class QtCheckBoxFactoryPrivate : public EditorFactoryPrivate<QCheckBox>
{
public:
    void slotPropertyChanged(QtProperty *property, bool value)
    {
        const EditorList list = editors(property);
        for (QCheckBox *editor : list) {
            // Blocking keeps setChecked from emitting toggled, which would go back to slotSetValue
            // and the manager.
            const QSignalBlocker blocker(editor);
            showValue(editor, value);
        }
    }

    void slotSetValue(bool value)
    {
        // The sender is the check box that was toggled; both the box and its property are found
        // through it.
        auto *editor = qobject_cast<QCheckBox *>(q_ptr->sender());
        QtProperty *property = propertyOf(q_ptr->sender());
        // The label changes at once, whether or not a manager takes the value.
        if (editor)
            editor->setText(QtBoolPropertyManager::boolText(value));
        // Either lookup may give null, and then nothing is written.
        if (QtBoolPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

    QtCheckBoxFactory *q_ptr = nullptr;
};

QtCheckBoxFactory::QtCheckBoxFactory(QObject *parent)
    : QtAbstractEditorFactory<QtBoolPropertyManager>(parent)
    , d_ptr(new QtCheckBoxFactoryPrivate)
{
    d_ptr->q_ptr = this;
}

QtCheckBoxFactory::~QtCheckBoxFactory()
{
    d_ptr->deleteEditors(this);
}

void QtCheckBoxFactory::connectPropertyManager(QtBoolPropertyManager *manager)
{
    connect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    connect(manager, SIGNAL(valueChanged(QtProperty *, bool)), this, SLOT(slotPropertyChanged(QtProperty *, bool)));
}

QWidget *QtCheckBoxFactory::createEditor(QtBoolPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtCheckBoxFactory);
    QCheckBox *editor = d->createEditor(property, parent);
    // The first value is shown before toggled is connected, so it is not written back to the
    // manager.
    showValue(editor, manager->value(property));
    connect(editor, SIGNAL(toggled(bool)), this, SLOT(slotSetValue(bool)));
    // Lets the factory hear when an editor is gone, so it stops tracking it.
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtCheckBoxFactory::disconnectPropertyManager(QtBoolPropertyManager *manager)
{
    disconnect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    d_func()->forgetManager(manager);
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, bool)), this, SLOT(slotPropertyChanged(QtProperty *, bool)));
}

#include "moc_qtcheckboxfactory.cpp"
