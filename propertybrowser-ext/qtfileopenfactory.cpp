/*
 * Ties the path properties of a QtFileOpenPropertyManager to myFileOpenWidget editors in both
 * directions. When the manager emits valueChanged, every editor of that property is updated with
 * its signals blocked. An editor's textChanged becomes setValue() on the manager of the property
 * the editor belongs to. The factory's destructor deletes the editors still alive.
 */
#include "qtfileopenfactory.h"

#include "myfileopenwidget.h"
#include "qteditorfactoryprivate.h"

#include <QSignalBlocker>

class QtFileOpenFactoryPrivate : public EditorFactoryPrivate<myFileOpenWidget>
{
public:
    void slotPropertyChanged(QtProperty *property, const QString &path)
    {
        const EditorList list = editors(property);
        for (myFileOpenWidget *editor : list) {
            // Skipping equal texts and blocking signals keeps the update from echoing back to the
            // manager as a new setValue().
            if (editor->text() == path)
                continue;
            const QSignalBlocker blocker(editor);
            editor->setText(path);
        }
    }

    void slotSetValue(const QString &path)
    {
        // The sender is the editor whose text changed. An editor mapped to no property, or a
        // property without a manager, is ignored.
        QtProperty *property = propertyOf(q_ptr->sender());
        if (QtFileOpenPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, path);
    }

    QtFileOpenFactory *q_ptr = nullptr;
};

QtFileOpenFactory::QtFileOpenFactory(QObject *parent)
    : QtAbstractEditorFactory<QtFileOpenPropertyManager>(parent)
    , d_ptr(new QtFileOpenFactoryPrivate)
{
    d_ptr->q_ptr = this;
}

QtFileOpenFactory::~QtFileOpenFactory()
{
    d_ptr->deleteEditors(this);
}

void QtFileOpenFactory::connectPropertyManager(QtFileOpenPropertyManager *manager)
{
    connect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    connect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
}

QWidget *QtFileOpenFactory::createEditor(QtFileOpenPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtFileOpenFactory);
    myFileOpenWidget *editor = d->createEditor(property, parent);
    // The text is set before the connections below, so the initial text does not go back to the
    // manager.
    editor->setText(manager->value(property));
    connect(editor, SIGNAL(textChanged(QString)), this, SLOT(slotSetValue(const QString &)));
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtFileOpenFactory::disconnectPropertyManager(QtFileOpenPropertyManager *manager)
{
    disconnect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    d_func()->forgetManager(manager);
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
}

#include "moc_qtfileopenfactory.cpp"
