// A cell of the editor's tables: a number column sorts by value, not by text, and every cell shows
// its whole text as a tooltip, for the names cut short by a narrow column.
#pragma once

#include <QStandardItem>

class BaseItem : public QStandardItem
{
public:
    enum Kind { Text, Number };

    explicit BaseItem(Kind kind, const QVariant &value = QVariant());
    BaseItem(const QIcon &icon, const QString &text);

    int type() const override;
    QStandardItem *clone() const override;
    QVariant data(int role = Qt::UserRole + 1) const override;
    bool operator<(const QStandardItem &other) const override;

    // The text a cell shows: numbers in their shortest form with a decimal point, whatever the locale.
    static QString shownText(const QVariant &value);

private:
    Kind m_kind;
};
