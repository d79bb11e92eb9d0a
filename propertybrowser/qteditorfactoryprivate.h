// For editor factories built on this library, here and in propertybrowser-ext.
// Bookkeeping of the editors a factory has open: property to editors and back.
#pragma once

#include "qtabstractpropertymanager.h"

#include <QApplication>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QtProperty;

template<class Editor> class EditorFactoryPrivate
{
public:
    using EditorList = QList<Editor *>;

    Editor *createEditor(QtProperty *property, QWidget *parent)
    {
        auto *editor = new Editor(parent);
        initializeEditor(property, editor);
        return editor;
    }

    void initializeEditor(QtProperty *property, Editor *editor)
    {
        m_createdEditors[property].append(editor);
        m_editorToProperty.insert(editor, property);
    }

    EditorList editors(QtProperty *property) const { return m_createdEditors.value(property); }

    // The property the sending editor edits, or null for an editor this factory does not know.
    QtProperty *propertyOf(QObject *sender) const
    {
        for (auto it = m_editorToProperty.cbegin(); it != m_editorToProperty.cend(); ++it) {
            if (static_cast<QObject *>(it.key()) == sender)
                return it.value();
        }
        return nullptr;
    }

    void slotEditorDestroyed(QObject *object)
    {
        for (auto it = m_editorToProperty.begin(); it != m_editorToProperty.end(); ++it) {
            if (static_cast<QObject *>(it.key()) != object)
                continue;
            Editor *editor = it.key();
            const auto pit = m_createdEditors.find(it.value());
            if (pit != m_createdEditors.end()) {
                pit->removeAll(editor);
                if (pit->isEmpty())
                    m_createdEditors.erase(pit);
            }
            m_editorToProperty.erase(it);
            return;
        }
    }

    // An editor whose property is gone edits nothing, even if a new property takes the same address.
    void slotPropertyDestroyed(QtProperty *property)
    {
        // Still listed, so that the factory deletes it with the others.
        const EditorList list = m_createdEditors.take(property);
        for (Editor *editor : list)
            m_editorToProperty.insert(editor, nullptr);
    }

    // Editors of a manager the factory no longer serves.
    void forgetManager(const QtAbstractPropertyManager *manager)
    {
        const QSet<QtProperty *> properties = manager->properties();
        const QList<QtProperty *> edited = m_createdEditors.keys();
        for (QtProperty *property : edited) {
            if (properties.contains(property))
                slotPropertyDestroyed(property);
        }
    }

    // Editors still open when their factory goes away. The factory may be deleted from inside an editor's own
    // signal, so they go later, and they no longer reach the factory meanwhile.
    void deleteEditors(QObject *factory)
    {
        QList<QPointer<QWidget>> open;
        for (auto it = m_editorToProperty.cbegin(); it != m_editorToProperty.cend(); ++it)
            open.append(it.key());
        m_editorToProperty.clear();
        m_createdEditors.clear();
        for (const QPointer<QWidget> &editor : qAsConst(open)) {
            if (!editor)
                continue;
            QObject::disconnect(editor, nullptr, factory, nullptr);
            releaseFocus(editor);
            if (!editor)
                continue;
            // Hidden, it takes no input until it goes.
            editor->hide();
            editor->deleteLater();
        }
    }

    QMap<QtProperty *, EditorList> m_createdEditors;
    QMap<Editor *, QtProperty *> m_editorToProperty;

private:
    // A view closes its editor when the editor loses the focus, and on the way delivers every event posted to
    // it, its deletion too: were the deletion posted first, the editor would be deleted inside its own focus-out
    // and Qt would go on delivering to freed memory. So the focus leaves it first, for the nearest widget
    // around it that takes the focus (the view, as when an edit ends), and only then is its deletion posted.
    static void releaseFocus(QWidget *editor)
    {
        const auto holdsFocus = [editor] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == editor || editor->isAncestorOf(focus));
        };
        if (!holdsFocus())
            return;
        for (QWidget *around = editor->parentWidget(); around; around = around->parentWidget()) {
            if (around->focusPolicy() != Qt::NoFocus && around->isEnabled() && around->isVisible()) {
                around->setFocus(Qt::OtherFocusReason);
                break;
            }
            if (around->isWindow())
                break;
        }
        if (holdsFocus())
            QApplication::focusWidget()->clearFocus();
    }
};
