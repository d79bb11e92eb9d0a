#include "qtnameenumcombofactory.h"

#include "qtcomboeditorfactoryprivate.h"

#include <QStyle>

class QtNameEnumComboFactoryPrivate
    : public ComboEditorFactoryPrivate<QtNameEnumComboFactory, QtNameEnumComboPropertyManager>
{
public:
    using ComboEditorFactoryPrivate::slotPropertyChanged;

    void slotPropertyChanged(QtProperty *property, const QString &text)
    {
        const EditorList list = editors(property);
        for (QComboBox *editor : list) {
            const QSignalBlocker blocker(editor);
            editor->setEditText(text);
        }
    }

    void slotSetValue(int value) { setValue(q_ptr->sender(), value); }

    void slotSetTextValue(const QString &text)
    {
        QtProperty *property = propertyOf(q_ptr->sender());
        if (QtNameEnumComboPropertyManager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setTextValue(property, text);
    }

protected:
    // The editor is as narrow as its column, while names that differ only at their end must be told
    // apart in the list: the list takes the width of its longest name.
    void itemsFilled(QComboBox *editor) override
    {
        QAbstractItemView *view = editor->view();
        view->setMinimumWidth(view->sizeHintForColumn(0) + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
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
    // Icons are not followed: a change of them reaches only editors created afterwards.
    QtNameEnumComboFactoryPrivate::connectManager(manager, this);
    connect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
}

QWidget *QtNameEnumComboFactory::createEditor(
    QtNameEnumComboPropertyManager *manager, QtProperty *property, QWidget *parent)
{
    Q_D(QtNameEnumComboFactory);
    QComboBox *editor = d->createCombo(property, parent);
    editor->setEditable(true);
    // What the user types is what the property gets: no completion to a longer name, and no typed
    // text added to the names.
    editor->setCompleter(nullptr);
    editor->setInsertPolicy(QComboBox::NoInsert);
    d->fillItems(editor, manager->enumNames(property), manager->enumIcons(property));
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
    d_func()->disconnectManager(manager, this);
    disconnect(manager, SIGNAL(valueChanged(QtProperty *, const QString &)), this,
        SLOT(slotPropertyChanged(QtProperty *, const QString &)));
}

#include "moc_qtnameenumcombofactory.cpp"
