// For editor factories built on this library, here and in propertybrowser-ext.
// The combo-box editors that the enumeration editor factories keep alike: the names with their icons,
// the chosen index, and the manager's changes followed in every open editor.
#pragma once

#include "qteditorfactoryprivate.h"
#include "qticonmap.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

template<class Factory, class Manager> class ComboEditorFactoryPrivate : public EditorFactoryPrivate<QComboBox>
{
public:
    virtual ~ComboEditorFactoryPrivate() = default;

    // A combo box as narrow as its column, its names elided at their end.
    QComboBox *createCombo(QtProperty *property, QWidget *parent)
    {
        QComboBox *editor = createEditor(property, parent);
        editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        editor->setMinimumContentsLength(1);
        editor->view()->setTextElideMode(Qt::ElideRight);
        return editor;
    }

    void fillItems(QComboBox *editor, const QStringList &names, const QtIconMap &icons)
    {
        editor->clear();
        editor->addItems(names);
        setIcons(editor, names.size(), icons);
        itemsFilled(editor);
    }

    static void setIcons(QComboBox *editor, int count, const QtIconMap &icons)
    {
        for (int i = 0; i < count; ++i)
            editor->setItemIcon(i, icons.value(i));
    }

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
        Manager *manager = q_ptr->propertyManager(property);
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
        Manager *manager = q_ptr->propertyManager(property);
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

    // The index chosen in the sending editor; the factory's own slot passes its sender on.
    void setValue(QObject *sender, int value)
    {
        QtProperty *property = propertyOf(sender);
        if (Manager *manager = property ? q_ptr->propertyManager(property) : nullptr)
            manager->setValue(property, value);
    }

    // The signals every such factory follows; each adds its own.
    static void connectManager(Manager *manager, Factory *factory)
    {
        QObject::connect(
            manager, SIGNAL(propertyDestroyed(QtProperty *)), factory, SLOT(slotPropertyDestroyed(QtProperty *)));
        QObject::connect(
            manager, SIGNAL(valueChanged(QtProperty *, int)), factory, SLOT(slotPropertyChanged(QtProperty *, int)));
        QObject::connect(manager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), factory,
            SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
    }

    void disconnectManager(Manager *manager, Factory *factory)
    {
        QObject::disconnect(
            manager, SIGNAL(propertyDestroyed(QtProperty *)), factory, SLOT(slotPropertyDestroyed(QtProperty *)));
        forgetManager(manager);
        QObject::disconnect(
            manager, SIGNAL(valueChanged(QtProperty *, int)), factory, SLOT(slotPropertyChanged(QtProperty *, int)));
        QObject::disconnect(manager, SIGNAL(enumNamesChanged(QtProperty *, const QStringList &)), factory,
            SLOT(slotEnumNamesChanged(QtProperty *, const QStringList &)));
    }

    Factory *q_ptr = nullptr;

protected:
    // After the names and icons are put into an editor.
    virtual void itemsFilled(QComboBox *) { }
};
