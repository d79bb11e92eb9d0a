// The command of a tile parameter changed in the property panel, named by the panel's label.
#pragma once

#include "command.h"

#include <QPair>
#include <QPersistentModelIndex>
#include <QString>
#include <QVariant>
#include <QVector>

class ChangeFromTileParam : public Command
{
public:
    ChangeFromTileParam(const QModelIndex &tile, const QString &label, const QVariant &value);
    bool execute() override;
    void undo() override;
    void redo() override;

    // The tile role a panel label edits, by the label's untranslated text; 0 for a label of no
    // tile parameter.
    static int roleOfLabel(const QString &label);

private:
    using Writes = QVector<QPair<int, QVariant>>;
    // What the change writes: one role, or a base cable's name, size, resistance and capacity.
    Writes writesFor(const QVariant &value) const;
    void apply(const QModelIndex &tile, const Writes &writes) const;

    QPersistentModelIndex m_tile;
    QString m_label;
    QVariant m_value;
    RowPath m_path;
    int m_role = 0;
    Writes m_previous;
    Writes m_next;
};
