// Modal dialog that takes one cable (name, size, resistance, capacity) as an editable property tree.
#pragma once

#include "cablerecord.h"

#include <QDialog>
#include <QString>

class QPushButton;
class QtTreePropertyBrowser;
class QtVariantEditorFactory;
class QtVariantProperty;
class QtVariantPropertyManager;

class NewCableWizard : public QDialog
{
    Q_OBJECT
public:
    // For an append: empty fields.
    explicit NewCableWizard(QWidget *parent = nullptr);
    // For an edit: the record to show.
    explicit NewCableWizard(const CableRecord &data);
    ~NewCableWizard() override;

    // The record as now entered, read back from the shown texts (numbers rounded as shown); the size
    // text is the shortest form of the size.
    CableRecord cableData() const;
    void setCableData(const CableRecord &data);

    QtTreePropertyBrowser *browser() const { return m_browser; }

public slots:
    // Refuses a cable without a name or of size 0; otherwise accepts.
    void acceptButtonIsPush();

private:
    void setupUi();

    QtVariantPropertyManager *m_manager = nullptr;
    QtVariantEditorFactory *m_factory = nullptr;
    QtTreePropertyBrowser *m_browser = nullptr;
    QtVariantProperty *m_group = nullptr;
    QtVariantProperty *m_name = nullptr;
    QtVariantProperty *m_size = nullptr;
    QtVariantProperty *m_resistance = nullptr;
    QtVariantProperty *m_capacity = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
