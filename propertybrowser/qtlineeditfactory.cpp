/*
 * Builds line-edit editors for text properties and keeps them and the string manager in step both
 * ways. Each editor is registered in EditorFactoryPrivate's maps and starts with the manager's
 * text. A user's edit reaches slotSetValue, which finds the property from the sending editor and
 * sets it on the manager. The manager's valueChanged comes back to slotPropertyChanged, which
 * updates the editors of that property. Destroyed editors and properties are dropped from the
 * maps, and the factory's destructor deletes the editors still open.
 */
#include "qtlineeditfactory.h"

#include "qteditorfactoryprivate.h"

#include <QLineEdit>
#include <QSignalBlocker>

class QtLineEditFactoryPrivate : public EditorFactoryPrivate<QLineEdit>
{
public:
    void slotPropertyChanged(QtProperty *property, const QString &value)
    {
        const EditorList list = editors(property);
        for (QLineEdit *editor : list) {
            // Skips the editor that already shows the text, such as the one being typed in,
            // because setText would move its cursor to the end.
            if (editor->text() == value)
                continue;
            // Blocked, so listeners to the editor's own signals do not hear of a change that came
            // from the manager.
            const QSignalBlocker blocker(editor);
            editor->setText(value);
        }
    }

    void slotSetValue(const QString &value)
    {
        // An unknown sender, or an editor whose property is gone and is now mapped to null, gives
        // no property, and the edit is dropped.
        QtProperty *property = propertyOf(q_ptr->sender());
        // Nothing is set when the factory gives no manager for the property.
        if (QtStringPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

    // Set by the factory's constructor; slotSetValue needs it for sender().
    QtLineEditFactory *q_ptr = nullptr;
};

QtLineEditFactory::QtLineEditFactory(QObject *parent)
    : QtAbstractEditorFactory<QtStringPropertyManager>(parent)
    , d_ptr(new QtLineEditFactoryPrivate)
{
    d_ptr->q_ptr = this;
}

QtLineEditFactory::~QtLineEditFactory()
{
    // Deletes the editors still open, disconnecting them from this factory first.
    d_ptr->deleteEditors(this);
}

void QtLineEditFactory::connectPropertyManager(QtStringPropertyManager *manager)
{
    // When a property is destroyed, its editors are detached so they edit nothing more.
    connect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    connect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
}

QWidget *QtLineEditFactory::createEditor(QtStringPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtLineEditFactory);
    QLineEdit *editor = d->createEditor(property, parent);
    editor->setText(manager->value(property));
    // textEdited fires only for user edits, not for setText, so the manager's own updates are
    // never written back.
    connect(editor, SIGNAL(textEdited(const QString &)), this, SLOT(slotSetValue(const QString &)));
    // Lets the bookkeeping forget the editor once it is destroyed.
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtLineEditFactory::disconnectPropertyManager(QtStringPropertyManager *manager)
{
    disconnect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    // Detaches the editors of this manager's properties, since its later property changes will no
    // longer be heard.
    d_func()->forgetManager(manager);
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
}

#include "moc_qtlineeditfactory.cpp"
