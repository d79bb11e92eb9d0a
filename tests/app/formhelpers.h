// Reaching a form's widgets by object name, and typing into them as a user does.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <QtTest>

template<typename T> T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("No widget %s", name);
    return widget;
}

// Replaces the text of a line edit: select all, erase, type.
inline void typeInto(QLineEdit *line, const QString &text)
{
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}
