#include "qtenumeditorfactory.h"

#include "qteditorfactoryprivate_p.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>

namespace {
void fillItems(QComboBox *editor, const QStringList &names, const QtIconMap &icons)
{
    editor->clear();
    editor->addItems(names);
    for (int i = 0; i < names.size(); ++i)
        editor->setItemIcon(i, icons.value(i));
}
} // namespace

class QtEnumEditorFactoryPrivate : public EditorFactoryPrivate<QComboBox>
{
public:
    void slotPropertyChanged(QtProperty *property, int value)
    {
        const EditorList list = editors(property);
        for (QComboBox *editor : list) {
            const QSignalBlocker blocker(editor);
            editor->setCurrentIndex(value);
        }
    }

    void slotEnumNamesChanged(QtProperty *property, const QStringList &names)
    {
        QtEnumPropertyManager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const EditorList list = editors(property);
        for (QComboBox *editor : list) {
            const QSignalBlocker blocker(editor);
            fillItems(editor, names, manager->enumIcons(property));
            editor->setCurrentIndex(manager->value(property));
        }
    }

    void slotEnumIconsChanged(QtProperty *property, const QtIconMap &icons)
    {
        QtEnumPropertyManager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const int count = manager->enumNames(property).size();
        const EditorList list = editors(property);
        for (QComboBox *editor : list) {
            const QSignalBlocker blocker(editor);
            for (int i = 0; i < count; ++i)
                editor->setItemIcon(i, icons.value(i));
            editor->setCurrentIndex(manager->value(property));
        }
    }

    void slotSetValue(int value)
    {
        QtProperty *property = propertyOf(q_ptr->sender());
        if (QtEnumPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

    QtEnumEditorFactory *q_ptr = nullptr;
};

QtEnumEditorFactory::QtEnumEditorFactory(QObject *parent)
    : QtAbstractEditorFactory<QtEnumPropertyManager>(parent)
    , d_ptr(new QtEnumEditorFactoryPrivate)
{
    d_ptr->q_ptr = this;
}

QtEnumEditorFactory::~QtEnumEditorFactory()
{
    d_ptr->deleteEditors(this);
}

void QtEnumEditorFactory::connectPropertyManager(QtEnumPropertyManager *manager)
{
    connect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    connect(manager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotPropertyChanged(QtProperty *, int)));
    connect(manager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), this,
        SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
    connect(manager, SIGNAL(enumIconsChanged(QtProperty *, const QtIconMap &)), this,
        SLOT(slotEnumIconsChanged(QtProperty *, const QtIconMap &)));
}

QWidget *QtEnumEditorFactory::createEditor(QtEnumPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtEnumEditorFactory);
    QComboBox *editor = d->createEditor(property, parent);
    editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    editor->setMinimumContentsLength(1);
    editor->view()->setTextElideMode(Qt::ElideRight);
    fillItems(editor, manager->enumNames(property), manager->enumIcons(property));
    editor->setCurrentIndex(manager->value(property));
    connect(editor, SIGNAL(currentIndexChanged(int)), this, SLOT(slotSetValue(int)));
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtEnumEditorFactory::disconnectPropertyManager(QtEnumPropertyManager *manager)
{
    disconnect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    d_func()->forgetManager(manager);
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotPropertyChanged(QtProperty *, int)));
    disconnect(manager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), this,
        SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
    disconnect(manager, SIGNAL(enumIconsChanged(QtProperty *, const QtIconMap &)), this,
        SLOT(slotEnumIconsChanged(QtProperty *, const QtIconMap &)));
}

#include "moc_qtenumeditorfactory.cpp"
