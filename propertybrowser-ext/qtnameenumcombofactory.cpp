#include "qtnameenumcombofactory.h"

#include "qteditorfactoryprivate_p.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>

namespace {
void setIcons(QComboBox *editor, int count, const QtIconMap &icons)
{
    for (int i = 0; i < count; ++i)
        editor->setItemIcon(i, icons.value(i));
}
} // namespace

class QtNameEnumComboFactoryPrivate : public EditorFactoryPrivate<QComboBox>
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

    void slotPropertyChanged(QtProperty *property, const QString &text)
    {
        const EditorList list = editors(property);
        for (QComboBox *editor : list) {
            const QSignalBlocker blocker(editor);
            editor->setEditText(text);
        }
    }

    void slotEnumNamesChanged(QtProperty *property, const QStringList &names)
    {
        QtNameEnumComboPropertyManager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const EditorList list = editors(property);
        for (QComboBox *editor : list) {
            const QSignalBlocker blocker(editor);
            editor->clear();
            editor->addItems(names);
            setIcons(editor, names.size(), manager->enumIcons(property));
            editor->setCurrentIndex(manager->value(property));
        }
    }

    void slotEnumIconsChanged(QtProperty *property, const QtIconMap &icons)
    {
        QtNameEnumComboPropertyManager *manager = q_ptr->propertyManager(property);
        if (!manager)
            return;
        const int count = manager->enumNames(property).size();
        const EditorList list = editors(property);
        for (QComboBox *editor : list) {
            const QSignalBlocker blocker(editor);
            setIcons(editor, count, icons);
            editor->setCurrentIndex(manager->value(property));
        }
    }

    void slotSetValue(int value)
    {
        QtProperty *property = propertyOf(q_ptr->sender());
        if (QtNameEnumComboPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

    void slotSetTextValue(const QString &text)
    {
        QtProperty *property = propertyOf(q_ptr->sender());
        if (QtNameEnumComboPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setTextValue(property, text);
    }

    QtNameEnumComboFactory *q_ptr = nullptr;
};

QtNameEnumComboFactory::QtNameEnumComboFactory(QObject *parent)
    : QtAbstractEditorFactory<QtNameEnumComboPropertyManager>(parent)
    , d_ptr(new QtNameEnumComboFactoryPrivate)
{
    d_ptr->q_ptr = this;
}

QtNameEnumComboFactory::~QtNameEnumComboFactory()
{
    d_ptr->deleteEditors(this);
}

void QtNameEnumComboFactory::connectPropertyManager(QtNameEnumComboPropertyManager *manager)
{
    connect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    // Icons are not followed: a change of them reaches only editors created afterwards.
    connect(manager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotPropertyChanged(QtProperty *, int)));
    connect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
    connect(manager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), this,
        SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
}

QWidget *QtNameEnumComboFactory::createEditor(
    QtNameEnumComboPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtNameEnumComboFactory);
    QComboBox *editor = d->createEditor(property, parent);
    editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    editor->setMinimumContentsLength(1);
    editor->view()->setTextElideMode(Qt::ElideRight);
    editor->setEditable(true);
    const QStringList names = manager->enumNames(property);
    editor->addItems(names);
    setIcons(editor, names.size(), manager->enumIcons(property));
    // The edit field shows the text, whatever index the value names.
    editor->setEditText(manager->text(property));
    // Connected last, so that building the editor changes nothing in the manager.
    connect(editor, SIGNAL(currentIndexChanged(int)), this, SLOT(slotSetValue(int)));
    connect(editor, SIGNAL(editTextChanged(const QString &)), this, SLOT(slotSetTextValue(const QString &)));
    connect(editor, SIGNAL(activated(const QString &)), this, SLOT(slotSetTextValue(const QString &)));
    connect(editor, SIGNAL(destroyed(QObject *)), this, SLOT(slotEditorDestroyed(QObject *)));
    return editor;
}

void QtNameEnumComboFactory::disconnectPropertyManager(QtNameEnumComboPropertyManager *manager)
{
    disconnect(manager, SIGNAL(propertyDestroyed(QtProperty *)), this, SLOT(slotPropertyDestroyed(QtProperty *)));
    d_func()->forgetManager(manager);
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, int)), this, SLOT(slotPropertyChanged(QtProperty *, int)));
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
    disconnect(manager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), this,
        SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
}

#include "moc_qtnameenumcombofactory.cpp"
