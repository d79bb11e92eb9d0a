// Reaching a form's widgets by object name, and typing into them as a user does.
#pragma once

#include <QFile>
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

// Copies the test solution of two line controllers into a folder; false when a file is missing.
inline bool copyTwoLines(const QString &folder)
{
    for (const QString &name : { QStringLiteral("two-lines.svorn"), QStringLiteral("two-lines.pvorn") }) {
        const QString source = QFINDTESTDATA(name);
        if (source.isEmpty() || !QFile::copy(source, folder + QLatin1Char('/') + name))
            return false;
    }
    return true;
}
