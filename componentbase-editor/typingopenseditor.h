// Makes a key typed on a property tree's selected row open that row's editor and go into it, so that
// what the user types is never dropped while the row shows its value without an editor.
#pragma once

#include <QObject>
#include <QPointer>

class QTreeWidget;
class QWidget;

class TypingOpensEditor : public QObject
{
    Q_OBJECT
public:
    // Watches the tree inside area for as long as it lives (a child of area).
    explicit TypingOpensEditor(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QTreeWidget> m_tree;
};
