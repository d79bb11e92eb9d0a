// The address-unit dialog's table: tells whether a change of its selection comes from keys that
// only move through the table (or from its count editor handing on to the next cell).
#pragma once

#include <QTableView>

class UnitTableView : public QTableView
{
    Q_OBJECT
public:
    explicit UnitTableView(QWidget *parent = nullptr);

    // True while a key press or a closing count editor moves the current cell.
    bool isMovingByKeys() const { return m_movingByKeys; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

protected slots:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool m_movingByKeys = false;
};
