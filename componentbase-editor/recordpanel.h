// A read-only property panel: one group with a value per column of the selected table row.
#pragma once

#include "qttreepropertybrowser.h"

#include <QList>
#include <QVariant>

class QtVariantProperty;
class QtVariantPropertyManager;

class RecordPanel : public QtTreePropertyBrowser
{
    Q_OBJECT
public:
    explicit RecordPanel(const QString &groupName, QWidget *parent = nullptr);
    ~RecordPanel() override;

    // Adds a value of a variant type under the group; the panel has no editors.
    QtVariantProperty *addValue(int propertyType, const QString &label);
    QtVariantProperty *group() const { return m_group; }
    QList<QtVariantProperty *> values() const { return m_values; }

    // Shows the group and its values, or nothing at all while no record is selected.
    void setRecordShown(bool shown);
    bool isRecordShown() const;

    // Shows an enumeration's entry, or an empty text for an index outside the names.
    static void setEnumValue(QtVariantProperty *property, const QStringList &names, int index);

private:
    QtVariantPropertyManager *m_manager;
    QtVariantProperty *m_group;
    QList<QtVariantProperty *> m_values;
};
