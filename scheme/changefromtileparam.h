// The command of a tile parameter changed in the property panel, named by the panel's label.
#pragma once

#include "command.h"

#include <QPersistentModelIndex>
#include <QString>
#include <QVariant>

class ChangeFromTileParam : public Command
{
public:
    ChangeFromTileParam(const QModelIndex &tile, const QString &label, const QVariant &value);
    bool execute() override;
    void undo() override;
    void redo() override;

    // The tile role a panel label edits; 0 for a label of no tile parameter.
    static int roleOfLabel(const QString &label);

private:
    QPersistentModelIndex m_tile;
    QString m_label;
    QVariant m_previous;
    QVariant m_value;
    RowPath m_path;
    int m_role = 0;
};
