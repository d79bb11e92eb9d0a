// Modal dialog that takes one address-unit kind as an editable property tree, with the icon picker.
#pragma once

#include "dialogrunner.h"

#include <QDialog>
#include <QScopedPointer>
#include <QString>

class QtTreePropertyBrowser;
class QtVariantEditorFactory;
class QtVariantProperty;
class QtVariantPropertyManager;

namespace Ui {
class NewSensorWizard;
}

class NewSensorWizard : public QDialog
{
    Q_OBJECT
public:
    struct SensorData
    {
        QString name;
        float consumptionMa = 0.0f;
        QString iconPath;
        int maxAddressCount = 0;
        // Into the address-unit type list.
        int typeIndex = 0;
        bool hasInsulator = false;
    };

    // For an append: empty fields.
    explicit NewSensorWizard(QWidget *parent = nullptr);
    // For an edit: the record to show.
    explicit NewSensorWizard(const SensorData &data);
    ~NewSensorWizard() override;

    // The record as now entered, read back from the shown texts.
    SensorData sensorData() const;
    void setSensorData(const SensorData &data);

    // How the icon picker is run (exec() unless a test sets another).
    void setDialogRunner(const DialogRunner &runner);
    QtTreePropertyBrowser *browser() const { return m_browser; }

public slots:
    // Refuses a kind without a name; otherwise accepts.
    void acceptButtonIsPush();
    // Runs the icon picker and takes the path of the icon chosen there, whichever button closed it.
    void selectIcon();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setup();
    void retranslatePropertyNames();

    QScopedPointer<Ui::NewSensorWizard> m_form;
    DialogRunner m_runner;
    QtVariantPropertyManager *m_manager = nullptr;
    QtVariantEditorFactory *m_factory = nullptr;
    QtTreePropertyBrowser *m_browser = nullptr;
    QtVariantProperty *m_group = nullptr;
    QtVariantProperty *m_name = nullptr;
    QtVariantProperty *m_consumption = nullptr;
    QtVariantProperty *m_addressCount = nullptr;
    QtVariantProperty *m_insulator = nullptr;
    QtVariantProperty *m_iconPath = nullptr;
    QtVariantProperty *m_type = nullptr;
};
