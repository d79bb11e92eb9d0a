/*
 * Builds combo-box editors for the properties of an enumeration manager and keeps them in step
 * with it, with the shared work done in ComboEditorFactoryPrivate. The constructor links the
 * private part back to the factory, and connectPropertyManager subscribes it to the manager's
 * signals, adding icon changes here. Each editor starts with the manager's names, icons and index,
 * and writes a chosen index back through slotSetValue. The destructor hands the editors still open
 * to deleteEditors.
 */
#include "qtenumeditorfactory.h"

#include "qtcomboeditorfactoryprivate.h"

class QtEnumEditorFactoryPrivate : public ComboEditorFactoryPrivate<QtEnumEditorFactory, QtEnumPropertyManager>
{
public:
    // The sender is the combo box whose index changed, connected in createEditor; it goes along
    // with the index so the base can tell which property is meant.
    void slotSetValue(int value) { setValue(q_ptr->sender(), value); }
};

QtEnumEditorFactory::QtEnumEditorFactory(QObject *parent)
    : QtAbstractEditorFactory<QtEnumPropertyManager>(parent)
    , d_ptr(new QtEnumEditorFactoryPrivate)
{
    // Set only after construction; until then the private part cannot reach sender() or the
    // factory.
    d_ptr->q_ptr = this;
}

QtEnumEditorFactory::~QtEnumEditorFactory()
{
    d_ptr->deleteEditors(this);
}

void QtEnumEditorFactory::connectPropertyManager(QtEnumPropertyManager *manager)
{
    // Icon changes are connected here in addition to what connectManager subscribes, and are
    // undone in disconnectPropertyManager.
    QtEnumEditorFactoryPrivate::connectManager(manager, this);
    connect(manager, SIGNAL(enumIconsChanged(QtProperty *, const QtIconMap &)), this,
        SLOT(slotEnumIconsChanged(QtProperty *, const QtIconMap &)));
}

QWidget *QtEnumEditorFactory::createEditor(QtEnumPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtEnumEditorFactory);
    QComboBox *editor = d->createCombo(property, parent);
    // Filled before any signal is connected: adding items to an empty combo box selects index 0
    // and emits currentIndexChanged.
    d->fillItems(editor, manager->enumNames(property), manager->enumIcons(property));
    // An index of -1 (no names) leaves the combo box with nothing selected.
    editor->setCurrentIndex(manager->value(property));
    // Connected only after the initial index is set, so setting it does not write the value back
    // to the manager.
    connect(editor, SIGNAL(currentIndexChanged(int)), this, SLOT(slotSetValue(int)));
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtEnumEditorFactory::disconnectPropertyManager(QtEnumPropertyManager *manager)
{
    d_func()->disconnectManager(manager, this);
    disconnect(manager, SIGNAL(enumIconsChanged(QtProperty *, const QtIconMap &)), this,
        SLOT(slotEnumIconsChanged(QtProperty *, const QtIconMap &)));
}

#include "moc_qtenumeditorfactory.cpp"
