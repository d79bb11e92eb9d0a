/*
 * Runs a modal dialog that edits a line controller's record: its name, limits, default cable and
 * cable material. The constructor loads the cable table from a base file, fills the material and
 * cable combo boxes, and shows default values. setParam later overwrites those values with a
 * stored record, and getParam reads the widgets back into a record. Number boxes are widened so
 * they can hold stored values exactly, and a stored cable that the base lacks is kept as an extra
 * combo item. checkDataDialog accepts only a non-empty name that no other controller of the
 * project uses, and runner wraps one dialog per call into a callback.
 */
#include "addvyxdialog.h"

#include "ui_addvyxdialog.h"

#include "apppaths.h"
#include "basecablelist.h"
#include "componentbasefile.h"
#include "linecable.h"
#include "prompter.h"

#include <QIcon>
#include <QLocale>
#include <QStandardItemModel>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Column order of the cable table that fillCableBox reads. ColumnCount sizes the model.
enum Column { NameColumn, SizeColumn, ResistanceColumn, CapacityColumn, ColumnCount };

QString vyxIcon()
{
    return AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_icon.png"));
}

QString lineIcon()
{
    return AppPaths::resolve(QStringLiteral("./Resources/IconWindow/line_icon.png"));
}

// What the base loader shows when the base cannot be opened. The order of the items follows
// ComponentBaseFile::FailureTexts.
ComponentBaseFile::FailureTexts baseTexts()
{
    return { AddVyxDialog::tr("File base is not open!"), AddVyxDialog::tr("Document base cables is not opening!"),
        AddVyxDialog::tr("Error"), AddVyxDialog::tr("Ok"), lineIcon() };
}

// The shortest text that reads back as the same number. A controller's cable figures come from its
// project file in single precision: a figure that is a float is shown as the float it was read as
// ("0.8", not "0.800000011920929").
QString numberText(double value)
{
    // Example: 50 is exactly a float. With digits = 1, QString::number gives "5e+01", which reads
    // back as 50, and the result is rewritten plainly as "50". A double such as 0.1 differs from
    // its float cast, so it goes straight to the shortest double form. If no digit count up to 8
    // matches, the value also falls through to that form.
    const auto single = static_cast<float>(value);
    if (std::isfinite(value) && static_cast<double>(single) == value) {
        for (int digits = 1; digits < 9; ++digits) {
            // Rounded to the fewest digits that still read back as that float, then written plainly.
            const QString text = QString::number(value, 'g', digits);
            if (text.toFloat() == single)
                return QString::number(text.toDouble(), 'g', QLocale::FloatingPointShortest);
        }
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A project file keeps the figures of a cable in single precision, so a cable read back from it
// differs from the base's figures in the last digits.
bool sameFigure(double stored, double base)
{
    // The tolerance is relative: one millionth of the larger magnitude. For example, 0.8 and
    // 0.800000011920929 differ by about 1.2e-8, far below 8e-7, so they count as the same figure.
    // Two zeros compare equal.
    return std::abs(stored - base) <= 1e-6 * std::max(std::abs(stored), std::abs(base));
}

bool sameCable(const TileItem::DataLineStruct &stored, const TileItem::DataLineStruct &base)
{
    // Names must match exactly, character for character. The four figures need only agree within
    // sameFigure's tolerance.
    return stored.nameCable == base.nameCable && sameFigure(stored.size, base.size)
        && sameFigure(stored.resistance, base.resistance) && sameFigure(stored.capacity, base.capacity)
        && sameFigure(stored.length, base.length);
}

} // namespace

// m_cables is parented to the dialog, so it is deleted with the dialog.
AddVyxDialog::AddVyxDialog(QModelIndex project, QModelIndex controller, QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::AddVyxDialog)
    , m_cables(new QStandardItemModel(0, ColumnCount, this))
    , m_project(project)
    , m_controller(controller)
{
    m_form->setupUi(this);

    // Fills m_cables from a base file. fillCableBox later turns each row of m_cables into a combo
    // item.
    BaseCableList::appendUserOrStarter(baseTexts(), m_cables, nullptr);

    setWindowIcon(QIcon(vyxIcon()));
    // Both slots are connected to the same activated signal, in this order. The first copies the
    // material's figures into the two fields, and the second then updates the approximation label.
    connect(m_form->materialComboBox, QOverload<int>::of(&QComboBox::activated), this, &AddVyxDialog::setParamFromGBox);
    connect(
        m_form->materialComboBox, QOverload<int>::of(&QComboBox::activated), this, &AddVyxDialog::setMessageAppromo);
    connect(m_form->addPushButton, &QPushButton::clicked, this, &AddVyxDialog::checkDataDialog);
    connect(m_form->cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_form->temperatureCoefficientLineEdit, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &AddVyxDialog::setMessageAppromo);
    connect(m_form->temperatureLineEdit, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &AddVyxDialog::setMessageAppromo);
    connect(m_form->extraPushButton, &QPushButton::toggled, this, &AddVyxDialog::extraSettingsView);
    // The label stays hidden until setMessageAppromo decides whether it is needed.
    m_form->messageApproximateLabel->hide();

    fillMaterials();
    DataDialog defaults;
    defaults.name = tr("New VORN");
    // setParam runs before the cable box is filled. fillCableBox then makes the first item current
    // whenever the box holds any items.
    setParam(defaults);
    fillCableBox();
    // The dialog opens with the extra settings collapsed and their rows taken out of the form
    // layout.
    extraSettingsView(false);
}

AddVyxDialog::~AddVyxDialog() = default;

void AddVyxDialog::fillMaterials()
{
    // Each item's data holds the pair that setParamFromGBox copies into the fields. The first
    // item's pair, 3.8 at 20, is what setMessageAppromo treats as standard.
    m_form->materialComboBox->addItem(tr("Cuprum"), QVariant::fromValue(VyxItem::Temperature { 3.8, 20 }));
    m_form->materialComboBox->addItem(tr("Aluminum"), QVariant::fromValue(VyxItem::Temperature { 4.3, 20 }));
}

void AddVyxDialog::fillCableBox()
{
    for (int row = 0; row < m_cables->rowCount(); ++row) {
        TileItem::DataLineStruct cable;
        cable.nameCable = m_cables->index(row, NameColumn).data().toString();
        cable.size = m_cables->index(row, SizeColumn).data().toString().toDouble();
        cable.resistance = m_cables->index(row, ResistanceColumn).data().toString().toDouble();
        cable.capacity = m_cables->index(row, CapacityColumn).data().toString().toDouble();
        m_form->defaultCableComboBox->addItem(cableText(cable), QVariant::fromValue(cable));
    }
    if (m_form->defaultCableComboBox->count() > 0)
        m_form->defaultCableComboBox->setCurrentIndex(0);
}

QString AddVyxDialog::cableText(const TileItem::DataLineStruct &cable)
{
    // Example: a cable "A" of size 1.5, R 12.1 and C 50 gives "A 1.5mm( R: 12.1ohm/km, C:50nF/km)"
    // before translation.
    return cable.nameCable + QLatin1Char(' ') + numberText(cable.size) + tr("mm") + QStringLiteral("( R: ")
        + numberText(cable.resistance) + tr("ohm/km") + QStringLiteral(", C:") + numberText(cable.capacity)
        + tr("nF/km)");
}

bool AddVyxDialog::loadBaseCables(const QString &path)
{
    return BaseCableList::append(path, baseTexts(), m_cables, nullptr);
}

namespace {

// A figure stored by a file written elsewhere may lie outside the typing limits or carry more
// decimals than the box shows: the box takes it as it is, so that an edit gives it back unchanged
// unless the user changes it.
void holdExactly(QDoubleSpinBox *box, double value)
{
    if (std::isfinite(value)) {
        int decimals = box->decimals();
        const double tolerance = 1e-12 * std::max(1.0, std::abs(value));
        // Decimals grow from the box's own count, up to at most 6, until the value written with
        // that many decimals reads back within the tolerance. Example: a box with 2 decimals
        // holding 0.125 shows "0.13", which is off by 0.005, so the box moves to 3 decimals. The
        // count is never lowered.
        while (decimals < 6 && std::abs(QString::number(value, 'f', decimals).toDouble() - value) > tolerance)
            ++decimals;
        box->setDecimals(decimals);
        // The range is only ever widened, so setValue cannot clamp the stored value.
        box->setMinimum(std::min(box->minimum(), value));
        box->setMaximum(std::max(box->maximum(), value));
    }
    // A NaN or infinite value skips the widening and goes straight to setValue.
    box->setValue(value);
}

void holdExactly(QSpinBox *box, int value)
{
    // Same rule for whole numbers: the range only widens, so setValue keeps the value unchanged.
    box->setMinimum(std::min(box->minimum(), value));
    box->setMaximum(std::max(box->maximum(), value));
    box->setValue(value);
}

} // namespace

void AddVyxDialog::setParam(const DataDialog &data)
{
    m_form->nameLineEdit->setText(data.name);
    holdExactly(m_form->maxAddressCountlineEdit, data.maxCountAddress);
    holdExactly(m_form->voltageDownLineEdit, data.voltageDownV);
    holdExactly(m_form->capacityLineEdit, data.capacityUf);
    holdExactly(m_form->resistanceLineEdit, data.resistanceOhm);
    holdExactly(m_form->consuptionLineEdit, data.consumptionMa);
    selectCable(data.defaultCable);

    holdExactly(m_form->temperatureCoefficientLineEdit, data.material.temperatureCoefficient);
    holdExactly(m_form->temperatureLineEdit, data.material.temperature);
    // The fields, not the record, are compared: they hold what the user will get back.
    const double coefficient = m_form->temperatureCoefficientLineEdit->value();
    const double temperature = m_form->temperatureLineEdit->value();
    // A material is selected only when both fields equal its item data exactly. Otherwise the
    // combo box keeps its current item.
    for (int i = 0; i < m_form->materialComboBox->count(); ++i) {
        const auto material = m_form->materialComboBox->itemData(i).value<VyxItem::Temperature>();
        if (material.temperatureCoefficient == coefficient && material.temperature == temperature) {
            m_form->materialComboBox->setCurrentIndex(i);
            break;
        }
    }
    // setCurrentIndex does not emit activated, and setValue emits nothing for an unchanged value,
    // so the label is refreshed explicitly here.
    setMessageAppromo();
}

void AddVyxDialog::selectCable(const TileItem::DataLineStruct &cable)
{
    QComboBox *box = m_form->defaultCableComboBox;
    // The extra item from a previous call is removed first, so repeated setParam calls never pile
    // up stored cables.
    if (m_storedCableItem >= 0) {
        box->removeItem(m_storedCableItem);
        m_storedCableItem = -1;
    }
    bool found = false;
    // The loop does not break, so when several items match, the last match becomes current.
    for (int i = 0; i < box->count(); ++i) {
        if (sameCable(cable, box->itemData(i).value<TileItem::DataLineStruct>())) {
            box->setCurrentIndex(i);
            found = true;
        }
    }
    // A cable the base no longer holds (or no base at all) stays the controller's cable until the
    // user picks another one.
    if (!found && !LineCable::isEmpty(cable)) {
        box->addItem(cableText(cable), QVariant::fromValue(cable));
        m_storedCableItem = box->count() - 1;
        box->setCurrentIndex(m_storedCableItem);
    }
}

AddVyxDialog::DataDialog AddVyxDialog::getParam() const
{
    DataDialog data;
    data.name = m_form->nameLineEdit->text();
    // The dialog does not edit this count and always returns 0 for it.
    data.countSens = 0;
    data.voltageDownV = m_form->voltageDownLineEdit->value();
    data.capacityUf = m_form->capacityLineEdit->value();
    data.resistanceOhm = m_form->resistanceLineEdit->value();
    data.consumptionMa = m_form->consuptionLineEdit->value();
    data.maxCountAddress = m_form->maxAddressCountlineEdit->value();
    const QComboBox *box = m_form->defaultCableComboBox;
    // An empty combo box yields a default-constructed cable.
    data.defaultCable
        = box->currentIndex() < 0 ? TileItem::DataLineStruct() : box->currentData().value<TileItem::DataLineStruct>();
    data.material.temperatureCoefficient = m_form->temperatureCoefficientLineEdit->value();
    data.material.temperature = m_form->temperatureLineEdit->value();
    return data;
}

void AddVyxDialog::setParamFromGBox(int index)
{
    const auto material = m_form->materialComboBox->itemData(index).value<VyxItem::Temperature>();
    m_form->temperatureCoefficientLineEdit->setValue(material.temperatureCoefficient);
    m_form->temperatureLineEdit->setValue(material.temperature);
}

void AddVyxDialog::setMessageAppromo()
{
    // "Standard" requires the first material together with fields fuzzy-equal to 20 and 3.8. Any
    // other combination shows the approximation message.
    const bool standard = m_form->materialComboBox->currentIndex() == 0
        && qFuzzyCompare(m_form->temperatureLineEdit->value(), 20.0)
        && qFuzzyCompare(m_form->temperatureCoefficientLineEdit->value(), 3.8);
    m_form->messageApproximateLabel->setVisible(!standard);
}

void AddVyxDialog::warn(const QString &text)
{
    Prompter::show(Prompter::Icon::Warning, nullptr, tr("Warning"), text, tr("Ok"), vyxIcon());
    // Both checks concern the name, so focus returns to the name field after the warning.
    m_form->nameLineEdit->setFocus();
}

void AddVyxDialog::checkDataDialog()
{
    const QString name = m_form->nameLineEdit->text();
    if (name.isEmpty()) {
        warn(tr("Name VORN is empty!"));
        return;
    }
    if (m_project.isValid()) {
        const QAbstractItemModel *model = m_project.model();
        // Each child of the project is compared except the controller being edited, so keeping
        // one's own name passes. The comparison is exact and case-sensitive.
        for (int row = 0; row < model->rowCount(m_project); ++row) {
            const QModelIndex other = model->index(row, 0, m_project);
            if (other == m_controller)
                continue;
            if (other.data(Qt::DisplayRole).toString() == name) {
                warn(tr("VORN with this name already exists!"));
                return;
            }
        }
    }
    accept();
}

void AddVyxDialog::extraSettingsView(bool shown)
{
    QFormLayout *layout = m_form->formLayoutBoundary;
    // When shown, these four pairs are re-inserted into the form at rows 1 to 4 in this order. The
    // widgets in others are only hidden and stay in the layout.
    const QList<QPair<QWidget *, QWidget *>> movable { { m_form->maxAddressCountLabel,
                                                           m_form->maxAddressCountlineEdit },
        { m_form->voltageDownLabel, m_form->voltageDownLineEdit }, { m_form->capacityLabel, m_form->capacityLineEdit },
        { m_form->resistanceLabel, m_form->resistanceLineEdit } };
    const QList<QWidget *> others { m_form->consuptionLabel, m_form->consuptionLineEdit,
        m_form->temperatureCoefficientLabel, m_form->temperatureCoefficientLineEdit };
    if (shown) {
        int row = 1;
        for (const auto &pair : movable) {
            // The indexOf check keeps repeated calls with true from inserting a row twice. takeRow
            // in the other branch removes the row without deleting its widgets.
            if (layout->indexOf(pair.second) < 0)
                layout->insertRow(row, pair.first, pair.second);
            ++row;
            pair.first->show();
            pair.second->show();
        }
        for (QWidget *widget : others)
            widget->show();
        m_form->groupBoxCalcWithTemperature->show();
    } else {
        for (const auto &pair : movable) {
            pair.first->hide();
            pair.second->hide();
            if (layout->indexOf(pair.second) >= 0)
                layout->takeRow(pair.second);
        }
        for (QWidget *widget : others)
            widget->hide();
        m_form->groupBoxCalcWithTemperature->hide();
    }
    // Both sizes are recomputed so the dialog shrinks after rows are removed and grows after they
    // return.
    m_form->groupBox_2->adjustSize();
    adjustSize();
}

ControllerRunner AddVyxDialog::runner(const DialogRunner &run)
{
    // Each call builds a new dialog that unique_ptr deletes on return. The record is loaded only
    // when editing an existing controller, and it is overwritten only when the dialog is accepted.
    // Otherwise the callback returns false and leaves the record untouched.
    return [run](const QString &title, const QModelIndex &project, const QModelIndex &controller,
               ControllerRecord &record) {
        const std::unique_ptr<AddVyxDialog> dialog(new AddVyxDialog(project, controller));
        dialog->setWindowTitle(title);
        if (controller.isValid())
            dialog->setParam(record);
        if (run(dialog.get()) != QDialog::Accepted)
            return false;
        record = dialog->getParam();
        return true;
    };
}
