// The main window's calculate mode and results dock: switching the mode per tab, keeping the dock
// in step with the tab in front and showing the calculation against the controller's limits.
#include "vyxcalc.h"

#include "currenttileparam.h"
#include "tileviewwidget.h"
#include "treeviewsolutionexplorer.h"
#include "ui_vyxcalc.h"
#include "vyxcalcresult.h"
#include "vyxitem.h"

#include <QAction>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QToolBox>

namespace {

QString limitStyle(bool withinLimit)
{
    return withinLimit ? QStringLiteral("color : green;") : QStringLiteral("color : red;");
}

} // namespace

void VyxCalc::clickCalculateVyx()
{
    const int record = recordOfView(m_form->tabWidget->currentWidget());
    if (record < 0) {
        m_form->actionView_Voltage_Down->setChecked(false);
        showCalculateResult(VyxCalcResult());
        return;
    }
    m_records[record].calculateMode = !m_records.at(record).calculateMode;
    updateCurrentFromTab(m_form->tabWidget->currentIndex());
}

void VyxCalc::userCancelCalculateMode()
{
    const int record = recordOfView(m_form->tabWidget->currentWidget());
    if (record >= 0)
        m_records[record].calculateMode = false;
    updateCurrentFromTab(m_form->tabWidget->currentIndex());
}

void VyxCalc::updateCurrentFromTab(int tab)
{
    Ui_VyxCalcClass *form = m_form.get();
    const int record = recordOfView(form->tabWidget->widget(tab));
    if (record < 0) {
        form->actionView_Voltage_Down->setChecked(false);
        showCalculateResult(VyxCalcResult());
        m_panel->clear();
        return;
    }
    const OpenTabRecord &current = m_records.at(record);
    const bool calculateMode = current.calculateMode;
    TileViewWidget *view = current.view;
    // The figures and limits shown are those of the controller in front.
    m_currentLine = current.line;
    const QModelIndex line = m_currentLine;
    if (line.isValid() && line.model() == m_explorer->model() && m_explorer->selectionModel()) {
        m_explorer->selectionModel()->clearSelection();
        m_explorer->selectionModel()->select(line, QItemSelectionModel::Select);
    }
    // Only the dock shows the figures: outside calculate mode a tab switch calculates nothing.
    if (calculateMode)
        showCalculateResult(view->calculate());
    form->dockWidgetCalculateView->setVisible(calculateMode);
    form->actionView_Voltage_Down->setChecked(calculateMode);
    // The information type chosen in the dock holds for whichever tab is in front; a tab whose
    // scene already shows what is asked is not built again.
    const int page = form->toolBoxCalculation->currentIndex();
    if (calculateMode && (page == 0 || page == 1) && view->damageMode() != page)
        view->setDamageMode(page);
    if (view->isCalculateMode() != calculateMode)
        view->viewVoltageDown(calculateMode);
    const QPair<QModelIndex, QModelIndex> contours = view->conturePaths();
    const bool breakageRows = calculateMode && (contours.first.isValid() || contours.second.isValid());
    for (QLabel *label : { form->label_14, form->label_13, form->label_15, form->label_12 })
        label->setVisible(breakageRows);
    m_panel->updatePropertyFromBrowser(line);
}

void VyxCalc::limitsEdited(const QModelIndex &controller)
{
    // The address label, the drop marks and the dock's colours are drawn against the limits; the
    // rebuild brings the dock along when the tab is in front in calculate mode.
    const QVector<OpenTabRecord> records = m_records;
    for (const OpenTabRecord &record : records) {
        if (record.line.isValid() && record.line.internalPointer() == controller.internalPointer())
            record.view->rebuildScene();
    }
}

void VyxCalc::viewRebuilt(TileViewWidget *view)
{
    const int record = recordOfView(view);
    if (record < 0 || !m_records.at(record).calculateMode || !view->isCalculateMode() || view != currentView())
        return;
    showCalculateResult(view->calculate());
}

void VyxCalc::changeInformationType(int page)
{
    if (TileViewWidget *view = currentView())
        view->setDamageMode(page);
}

void VyxCalc::showCalculateResult(const VyxCalcResult &result)
{
    Ui_VyxCalcClass *form = m_form.get();
    const bool empty = result.capacitanceUf == 0 && result.resistanceOhm == 0 && result.consumptionMa == 0
        && result.unitCount == 0 && result.message.isEmpty();
    if (empty || !m_currentLine.isValid()) {
        form->dockWidgetCalculateView->hide();
        return;
    }
    const QModelIndex line = m_currentLine;
    const int maxAddresses = line.data(VyxRole::MaxCountAddress).toInt();
    form->labelCalculateCapacity->setStyleSheet(
        limitStyle(line.data(VyxRole::Capacity).toDouble() > result.capacitanceUf));
    form->labelCalculateResistance->setStyleSheet(
        limitStyle(line.data(VyxRole::SumResistance).toDouble() > result.resistanceOhm));
    form->labelCalculatePowerAU->setStyleSheet(
        limitStyle(line.data(VyxRole::SumConsumption).toDouble() > result.consumptionMa));
    const QString addressStyle = limitStyle(maxAddresses >= result.occupiedAddresses);
    form->labelCurrentCountAddress->setStyleSheet(addressStyle);
    form->labelMaxCountAddress->setStyleSheet(addressStyle);
    form->labelCalculateCountAU->setStyleSheet(addressStyle);
    form->labelTemperature->setStyleSheet(limitStyle(true));

    form->labelCalculateCapacity->setText(QString::number(result.capacitanceUf, 'g', 6));
    form->labelCalculateResistance->setText(QString::number(result.resistanceOhm, 'g', 6));
    form->labelCalculatePowerAU->setText(QString::number(result.consumptionMa, 'g', 6));
    form->labelTemperature->setText(QString::number(result.temperatureC, 'g', 6));
    form->labelCalculateCountAU->setText(QString::number(result.unitCount));
    form->labelCurrentCountAddress->setText(QString::number(result.occupiedAddresses));
    form->labelMaxCountAddress->setText(QString::number(qMax(0, maxAddresses - result.occupiedAddresses))
        + QLatin1Char('(') + QString::number(maxAddresses) + QLatin1Char(')'));
    form->labelInformation->setText(result.message);
    form->labelInformation->setStyleSheet(QStringLiteral("color: ") + result.color.name());
    form->labelInformation->setAlignment(Qt::AlignTop);
}
