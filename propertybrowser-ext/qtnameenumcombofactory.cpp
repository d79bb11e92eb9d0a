#include "qtnameenumcombofactory.h"

#include "qteditorfactoryprivate_p.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStyle>

namespace {
void setIcons(QComboBox *editor, int count, const QtIconMap &icons)
{
    for (int i = 0; i < count; ++i)
        editor->setItemIcon(i, icons.value(i));
}

// The editor is as narrow as its column, while names that differ only at their end must be told
// apart in the list: the list takes the width of its longest name.
void fitList(QComboBox *editor)
{
    QAbstractItemView *view = editor->view();
    view->setMinimumWidth(view->sizeHintForColumn(0) + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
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
            fitList(editor);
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
    // What the user types is what the property gets: no completion to a longer name, and no typed
    // text added to the names.
    editor->setCompleter(nullptr);
    editor->setInsertPolicy(QComboBox::NoInsert);
    const QStringList names = manager->enumNames(property);
    editor->addItems(names);
    setIcons(editor, names.size(), manager->enumIcons(property));
    fitList(editor);
    // The edit field shows the text, whatever index the value names. The combo box picks the name
    // equal to its text when editing ends; it is picked now, so that an editor closed unchanged
    // changes nothing.
    const QString text = manager->text(property);
    const int named = editor->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (named >= 0)
        editor->setCurrentIndex(named);
    editor->setEditText(text);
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
