/*
 * A dialog that edits one cable record in a property tree. A manager holds a group property with
 * four value properties, a factory provides their editors, and the browser shows them.
 * setCableData writes a record into the properties, and cableData reads it back through the texts
 * shown. Add goes through acceptButtonIsPush, which checks the record before accepting; Cancel
 * rejects. The caller runs the dialog and reads cableData afterwards.
 */
#include "newcablewizard.h"

#include "browsercolumns.h"
#include "editorresources.h"
#include "prompter.h"
#include "returnpressesdefault.h"
#include "typingopenseditor.h"
#include "shownvalue.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

NewCableWizard::NewCableWizard(QWidget *parent)
    : QDialog(parent)
{
    // Both constructors build the same UI and then fill it; a default CableRecord gives the form
    // for a new cable.
    setupUi();
    setCableData(CableRecord());
}

NewCableWizard::NewCableWizard(const CableRecord &data)
    : QDialog(nullptr)
{
    setupUi();
    setCableData(data);
}

NewCableWizard::~NewCableWizard()
{
    // The browser goes first, while the manager and factory it uses still exist.
    delete m_browser;
}

void NewCableWizard::setupUi()
{
    setWindowTitle(tr("Cable Unit Param"));
    setWindowIcon(EditorResources::windowIcon());
    resize(400, 220);

    m_manager = new QtVariantPropertyManager(this);
    m_factory = new QtVariantEditorFactory(this);
    m_browser = new QtTreePropertyBrowser(this);
    m_browser->setFactoryForManager(m_manager, m_factory);
    m_browser->setHeaderVisible(false);
    m_browser->setRootIsDecorated(false);
    m_browser->setPropertiesWithoutValueMarked(true);

    m_group = m_manager->addProperty(QtVariantPropertyManager::groupTypeId(), tr("Cable Properities"));
    m_name = m_manager->addProperty(QVariant::String, tr("Name"));
    m_size = m_manager->addProperty(QVariant::Double, tr("Size, mm"));
    m_resistance = m_manager->addProperty(
        QVariant::Double, tr("Electrical resistance of conductor to direct current not more, Ohm/km"));
    m_capacity
        = m_manager->addProperty(QVariant::Double, tr("Electrical capacitance no more (conductor - conductor), nF/km"));
    // The sub-properties appear in the tree in the order of this list.
    for (QtVariantProperty *property : { m_name, m_size, m_resistance, m_capacity })
        m_group->addSubProperty(property);
    m_browser->addProperty(m_group);
    BrowserColumns::fitNames(m_browser, 250);

    m_addButton = new QPushButton(tr("Add"), this);
    // As the default button, Add is what Return in the dialog presses.
    m_addButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    new ReturnPressesDefault(m_browser, m_addButton);
    new TypingOpensEditor(m_browser);
    connect(m_addButton, &QPushButton::clicked, this, &NewCableWizard::acceptButtonIsPush);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NewCableWizard::setCableData(const CableRecord &data)
{
    m_name->setValue(data.name);
    m_size->setValue(data.sizeMm);
    m_resistance->setValue(data.resistanceOhmPerKm);
    m_capacity->setValue(data.capacityNfPerKm);
}

CableRecord NewCableWizard::cableData() const
{
    CableRecord data;
    data.name = m_name->valueText();
    data.sizeMm = ShownValue::number(m_size->valueText(), m_size->value().toDouble());
    // The size text is the shortest form that reads back to the same double: 1.5 gives "1.5" and
    // 2.0 gives "2".
    data.sizeText = QString::number(data.sizeMm, 'g', QLocale::FloatingPointShortest);
    data.resistanceOhmPerKm = ShownValue::number(m_resistance->valueText(), m_resistance->value().toDouble());
    data.capacityNfPerKm = ShownValue::number(m_capacity->valueText(), m_capacity->value().toDouble());
    return data;
}

void NewCableWizard::acceptButtonIsPush()
{
    const CableRecord data = cableData();
    // Only the name and the size are checked: a cable named "A" with size 0 is refused, while
    // resistance and capacity may stay 0. After the warning the method returns without accepting,
    // so the dialog stays open for correction.
    if (data.name.isEmpty() || data.sizeMm == 0.0) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Warning"),
            tr("Cable data is null. Enter data or click \"cancel\""), tr("Ok"), EditorResources::windowIconPath());
        return;
    }
    accept();
}
