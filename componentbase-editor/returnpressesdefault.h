// Makes Return in a property tree press a dialog's default button, also while a value is being typed:
// the tree's editors take Return for themselves, so the dialog never sees it.
#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

class ReturnPressesDefault : public QObject
{
    Q_OBJECT
public:
    // Watches the key presses of area and its children for as long as it lives (a child of area).
    ReturnPressesDefault(QWidget *area, QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_area;
    QPointer<QPushButton> m_button;
};
