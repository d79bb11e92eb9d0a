/*
 * A dialog that edits one address-unit kind in a property tree placed into a Designer form's
 * layout. A manager holds a group with six value properties, a factory provides editors, and the
 * browser shows them. Property names are set apart from creation, so a LanguageChange event can
 * rename them together with the form's own texts. setSensorData fills the properties and
 * sensorData reads them back; Add checks the name before accepting. The icon button runs an icon
 * picker through the dialog runner and copies back the path chosen there.
 */
#include "newsensorwizard.h"

#include "addiconau.h"
#include "addressunittypes.h"
#include "browsercolumns.h"
#include "editorresources.h"
#include "prompter.h"
#include "returnpressesdefault.h"
#include "typingopenseditor.h"
#include "shownvalue.h"
#include "ui_newsensorwizard.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QEvent>

NewSensorWizard::NewSensorWizard(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::NewSensorWizard)
{
    setup();
    setSensorData(SensorData());
}

NewSensorWizard::NewSensorWizard(const SensorData &data)
    : QDialog(nullptr)
    , m_form(new Ui::NewSensorWizard)
{
    setup();
    setSensorData(data);
}

NewSensorWizard::~NewSensorWizard()
{
    // The browser goes first, while the manager and factory it uses still exist.
    delete m_browser;
}

void NewSensorWizard::setup()
{
    m_form->setupUi(this);
    setWindowIcon(EditorResources::windowIcon());
    // The runner starts as exec(); setDialogRunner may replace it.
    m_runner = execDialogRunner();

    m_manager = new QtVariantPropertyManager(this);
    m_factory = new QtVariantEditorFactory(this);
    m_browser = new QtTreePropertyBrowser(this);
    m_browser->setFactoryForManager(m_manager, m_factory);
    m_browser->setHeaderVisible(false);
    m_browser->setRootIsDecorated(false);
    m_browser->setPropertiesWithoutValueMarked(true);

    // The properties are created without names; retranslatePropertyNames gives them their names,
    // both here and on a language change.
    m_group = m_manager->addProperty(QtVariantPropertyManager::groupTypeId());
    m_name = m_manager->addProperty(QVariant::String);
    m_consumption = m_manager->addProperty(QVariant::Double);
    m_addressCount = m_manager->addProperty(QVariant::Int);
    m_insulator = m_manager->addProperty(QVariant::Bool);
    m_iconPath = m_manager->addProperty(QVariant::String);
    m_type = m_manager->addProperty(QtVariantPropertyManager::enumTypeId());
    // The enum's entries are the type list, so a record's typeIndex is a position in that list.
    m_type->setAttribute(QStringLiteral("enumNames"), AddressUnitTypes::typeList());
    for (QtVariantProperty *property : { m_name, m_consumption, m_addressCount, m_insulator, m_iconPath, m_type })
        m_group->addSubProperty(property);
    m_browser->addProperty(m_group);
    retranslatePropertyNames();
    // Index 0 puts the browser above whatever the form already holds in that layout.
    m_form->verticalLayout->insertWidget(0, m_browser);

    new ReturnPressesDefault(m_browser, m_form->buttonAdd);
    new TypingOpensEditor(m_browser);
    connect(m_form->buttonAdd, &QPushButton::clicked, this, &NewSensorWizard::acceptButtonIsPush);
    connect(m_form->buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->buttonSelectIcon, &QPushButton::clicked, this, &NewSensorWizard::selectIcon);
}

void NewSensorWizard::retranslatePropertyNames()
{
    m_group->setPropertyName(tr("Address Unit Properities"));
    m_name->setPropertyName(tr("Name"));
    m_consumption->setPropertyName(tr("Consumption, mA"));
    m_addressCount->setPropertyName(tr("Max count address, pcs"));
    m_insulator->setPropertyName(tr("Has insulator"));
    m_iconPath->setPropertyName(tr("Path Icon"));
    m_type->setPropertyName(tr("Type AU"));
    BrowserColumns::fitNames(m_browser, 250);
}

void NewSensorWizard::setDialogRunner(const DialogRunner &runner)
{
    // An empty runner falls back to exec(), so selectIcon can always call m_runner.
    m_runner = runner ? runner : execDialogRunner();
}

void NewSensorWizard::setSensorData(const SensorData &data)
{
    m_name->setValue(data.name);
    m_consumption->setValue(double(data.consumptionMa));
    m_addressCount->setValue(data.maxAddressCount);
    m_insulator->setValue(data.hasInsulator);
    m_iconPath->setValue(data.iconPath);
    // A kind without a type is offered as the first entry of the list.
    m_type->setValue(AddressUnitTypes::isValidCode(data.typeIndex) ? data.typeIndex : 0);
}

NewSensorWizard::SensorData NewSensorWizard::sensorData() const
{
    SensorData data;
    data.name = m_name->valueText();
    // The consumption is read as a double and narrowed to float, the record's type.
    data.consumptionMa = float(ShownValue::number(m_consumption->valueText(), m_consumption->value().toDouble()));
    data.iconPath = m_iconPath->valueText();
    data.maxAddressCount = ShownValue::integer(m_addressCount->valueText(), m_addressCount->value().toInt());
    // The value itself: the flag's shown text is a translated word.
    data.hasInsulator = m_insulator->value().toBool();
    // The type is found by its shown name in the list. A text not in the list gives indexOf -1,
    // which qMax turns into 0, the first type.
    data.typeIndex = qMax(0, AddressUnitTypes::typeList().indexOf(m_type->valueText()));
    return data;
}

void NewSensorWizard::acceptButtonIsPush()
{
    if (sensorData().name.isEmpty()) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Warning"),
            tr("Sensor data is null. Enter data or click \"cancel\""), tr("Ok"), EditorResources::windowIconPath());
        return;
    }
    accept();
}

void NewSensorWizard::selectIcon()
{
    AddIconAU picker;
    picker.setSelectedIconPath(m_iconPath->valueText());
    // The picker lives on the stack and its result code is ignored; only its selected path is read
    // after it returns.
    m_runner(&picker);
    // With no icon chosen, whichever button closed the picker, the kind keeps its icon.
    const QString chosen = picker.selectedIconPath();
    if (!chosen.isEmpty())
        m_iconPath->setValue(chosen);
}

void NewSensorWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Both sets of texts are renamed, because the property names are not part of the form and
        // retranslateUi does not reach them.
        m_form->retranslateUi(this);
        retranslatePropertyNames();
    }
    QDialog::changeEvent(event);
}
