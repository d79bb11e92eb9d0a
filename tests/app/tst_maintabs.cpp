/*
 * Qt Test cases that drive the main window through its explorer, tabs, property panel and actions,
 * and check how controller schemes opened as tabs behave. Each test copies a solution into the
 * temporary folder, opens it with the explorer expanded and no tab open, then opens tabs by
 * simulated double clicks on controller rows under the project. Tests then compare the tab titles,
 * the panel's shown group and rows, each tab's receiver size, the solution's modified flag,
 * autosave files and rebuild counts with the model and the settings. Dialogs go through the
 * window's dialog runner, and answers are queued on the prompter before any action that asks.
 */
#include "formhelpers.h"
#include "mainwindowfixture.h"
#include "testfiles.h"

#include "addvyxdialog.h"
#include "apppaths.h"
#include "currenttileparam.h"
#include "modelsolution.h"
#include "propertiesapplication.h"
#include "qtile.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "receiver.h"
#include "solutionmanager.h"
#include "tileitem.h"
#include "tileviewwidget.h"
#include "treeitem.h"
#include "treeviewsolutionexplorer.h"
#include "ui_vyxcalc.h"
#include "vornviewmodel.h"
#include "vyxcalc.h"
#include "vyxitem.h"

#include <QAction>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Fixture-based test class. Each private slot is one test, and a slot ending in _data supplies the
// rows for the slot of the same name.
class TestMainTabs : public MainWindowFixture
{
    Q_OBJECT
private slots:
    void doubleClickOpensOneTabPerController();
    void removalsCloseTheirTabs_data();
    void removalsCloseTheirTabs();
    void closingTheSolutionClosesTheTabs();
    void panelFollowsTheTabs();
    void panelShowsTheModelAfterChanges_data();
    void panelShowsTheModelAfterChanges();
    void orderReplacementIsAStepOfItsTab();
    void calculateModeBelongsToTheCurrentTab();
    void autosaveCopiesTheEditedProject_data();
    void autosaveCopiesTheEditedProject();
    void newTabShowsItsSettings_data();
    void newTabShowsItsSettings();
    void settingsChangeRebuildsEachTabOnce_data();
    void settingsChangeRebuildsEachTabOnce();
    void typedLengthWaitsForTheReport();

private:
    // The window on a copy of the solution of two line controllers, its explorer expanded.
    void openTwoLines();
    // The window on the solution file in the temporary folder, its explorer expanded, no tab open.
    void openWindow(const QString &solutionFile);
    // Rows are looked up afresh on each call, so after a controller is removed the same row number
    // names the controller that moved up.
    QModelIndex controller(int row) const { return m_window->model()->index(row, 0, project()); }
    QTabWidget *tabs() const { return m_window->form()->tabWidget; }
    // Titles in the tab bar's current order, so a moved tab shows up at its new place.
    QStringList tabTexts() const;
    // Clicks the item in the explorer's viewport at the centre of its visual rectangle, as a user
    // would.
    void doubleClick(const QModelIndex &index);
};

void TestMainTabs::openTwoLines()
{
    QVERIFY(copyTwoLines(tempPath()));
    openWindow(QStringLiteral("two-lines.svorn"));
}

// The window state every test starts from: no tab open, so the tab counts and indexes checked
// later start at zero.
void TestMainTabs::openWindow(const QString &solutionFile)
{
    openSolution(solutionFile);
    // Expanding makes controller rows visible, which doubleClick needs to get a valid rectangle
    // for them.
    m_window->explorer()->expandAll();
    QCOMPARE(tabs()->count(), 0);
}

QStringList TestMainTabs::tabTexts() const
{
    QStringList texts;
    for (int i = 0; i < tabs()->count(); ++i)
        texts << tabs()->tabText(i);
    return texts;
}

void TestMainTabs::doubleClick(const QModelIndex &index)
{
    TreeViewSolutionExplorer *explorer = m_window->explorer();
    // A row that is scrolled out of view or hidden under a collapsed parent has no valid
    // rectangle, and the QVERIFY below stops the helper there.
    explorer->scrollTo(index);
    const QRect rect = explorer->visualRect(index);
    QVERIFY(rect.isValid());
    // As a user does: the press of the first click names the item the double click acts on.
    QTest::mouseClick(explorer->viewport(), Qt::LeftButton, {}, rect.center());
    // Same point as the single click, so both clicks land on one item.
    QTest::mouseDClick(explorer->viewport(), Qt::LeftButton, {}, rect.center());
}

// Opening tabs by double click: the project row opens nothing, a controller opens at most one tab,
// a new tab becomes current, and a moved tab is still found for its controller.
void TestMainTabs::doubleClickOpensOneTabPerController()
{
    openTwoLines();
    doubleClick(project());
    // A double click on the project row opens no tab.
    QCOMPARE(tabs()->count(), 0);
    // In a QTreeView a double click toggles the expansion of the row by default, so the tree is
    // expanded again before controller rows are clicked.
    m_window->explorer()->expandAll();

    doubleClick(controller(1));
    // A second double click on the same controller reuses its tab rather than adding another.
    doubleClick(controller(1));
    QCOMPARE(tabTexts(), QStringList({ QStringLiteral("South wing") }));
    doubleClick(controller(0));
    QCOMPARE(tabTexts(), QStringList({ QStringLiteral("South wing"), QStringLiteral("North wing") }));
    // The tab opened last is appended at the end and made current.
    QCOMPARE(tabs()->currentIndex(), 1);

    // A moved tab is still known by its view.
    tabs()->tabBar()->moveTab(0, 1);
    // After the move the order is North wing, South wing. Controller 1 (South wing) is now at
    // index 1, so its tab is made current and no third tab appears.
    doubleClick(controller(1));
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentIndex(), 1);
    QCOMPARE(m_window->currentView()->rootIndex().data(VyxRole::Name).toString(), QStringLiteral("South wing"));

    // Every tab copies into and pastes from the same tiles.
    auto *first = qobject_cast<TileViewWidget *>(tabs()->widget(0));
    auto *second = qobject_cast<TileViewWidget *>(tabs()->widget(1));
    QVERIFY(first && second);
    QCOMPARE(first->clipboard(), m_window->tileClipboard());
    QCOMPARE(second->clipboard(), m_window->tileClipboard());
    // No message was shown along the way.
    QCOMPARE(prompter().messages.size(), 0);
}

// Rows: removing the controller whose tab is current while another tab stays open, or removing the
// whole project.
void TestMainTabs::removalsCloseTheirTabs_data()
{
    QTest::addColumn<bool>("wholeProject");
    QTest::newRow("controller above an open one") << false;
    QTest::newRow("project") << true;
}

void TestMainTabs::removalsCloseTheirTabs()
{
    QFETCH(bool, wholeProject);
    openTwoLines();
    doubleClick(controller(1));
    doubleClick(controller(0));
    QCOMPARE(tabs()->count(), 2);
    // QPointer becomes null once the widget is deleted, which lets the test check that the tab
    // widget itself is gone and not only hidden.
    QPointer<TileViewWidget> north = m_window->currentView();
    QVERIFY(north);
    QVERIFY(m_window->panel()->shownGroup());

    // The one prompt the removal shows gets this answer. The final check expects exactly one
    // message in both rows.
    prompter().answers.enqueue(0);
    if (wholeProject) {
        // Emitting the explorer's signal directly takes the same path as the explorer's own remove
        // command, without a context menu.
        emit m_window->explorer()->removeProject(project());
        QCOMPARE(tabs()->count(), 0);
        // The top row has no children left once the project is gone.
        QCOMPARE(m_window->model()->rowCount(m_window->model()->index(0, 0)), 0);
        // With no scheme open, the panel shows no group and voltage-drop view is off.
        QVERIFY(!m_window->panel()->shownGroup());
        QVERIFY(!m_window->form()->actionView_Voltage_Down->isChecked());
    } else {
        // Controller 0 is North wing, whose tab is current.
        emit m_window->explorer()->removeVORN(controller(0));
        QVERIFY(!north);
        QCOMPARE(tabTexts(), QStringList({ QStringLiteral("South wing") }));
        QCOMPARE(m_window->model()->rowCount(project()), 1);
        // The remaining controller moved up a row; its open tab is still the one found.
        doubleClick(controller(0));
        QCOMPARE(tabTexts(), QStringList({ QStringLiteral("South wing") }));
        // Removing a controller marks the solution as modified.
        QVERIFY(m_window->solutionManager()->isModified());
    }
    QCOMPARE(prompter().messages.size(), 1);
}

// Closing the solution deletes every tab and its model, and empties the shared tile clipboard.
// Reopening the same file afterwards works as before.
void TestMainTabs::closingTheSolutionClosesTheTabs()
{
    openTwoLines();
    doubleClick(controller(0));
    doubleClick(controller(1));
    QPointer<TileViewWidget> view = m_window->currentView();
    QPointer<VORNViewModel> lineModel = view->model();
    // The clipboard holds a persistent index into a model that closing will delete. The test
    // checks that closing leaves the clipboard empty, so it holds no index into a deleted model.
    m_window->tileClipboard()->append(QPersistentModelIndex(lineModel->index(0, 0)));

    // Answer for the prompt shown when the solution closes.
    prompter().answers.enqueue(1);
    m_window->form()->actionCloseSolution->trigger();
    QCOMPARE(tabs()->count(), 0);
    QVERIFY(!view);
    QVERIFY(!lineModel);
    QVERIFY(m_window->tileClipboard()->isEmpty());
    QVERIFY(!m_window->panel()->shownGroup());

    // The window opens the same solution again.
    m_window->openFile(tempPath(QStringLiteral("two-lines.svorn")));
    m_window->explorer()->expandAll();
    doubleClick(controller(0));
    QCOMPARE(tabTexts(), QStringList({ QStringLiteral("North wing") }));
}

// The panel shows the group of whatever the current tab selects. Edits made through it change the
// model, add to the tab's history and mark the solution modified.
void TestMainTabs::panelFollowsTheTabs()
{
    openTwoLines();
    doubleClick(controller(0));
    doubleClick(controller(1));
    CurrentTileParam *panel = m_window->panel();
    QVERIFY(panel->shownGroup());
    // With only a tab current, the panel shows the group of that tab's controller.
    QCOMPARE(panel->shownGroup()->propertyName(), QStringLiteral("VORN param"));
    QVERIFY(!m_window->solutionManager()->isModified());

    TileViewWidget *view = m_window->currentView();
    const QModelIndex root = view->model()->index(0, 0);
    // Path from the root of the scheme model two levels down, to the first child of its first
    // child. The next line checks that it is a line tile.
    const auto firstLine = [&] { return view->model()->index(0, 0, view->model()->index(0, 0, root)); };
    QCOMPARE(firstLine().data(TileRole::TypeTile).toInt(), int(TileItem::TileLine));
    // Emitting the view's selection signal directly puts the line tile in the panel.
    emit view->selectCurrentIndexTile({ firstLine() });
    QCOMPARE(panel->shownGroup()->propertyName(), QStringLiteral("Line param"));

    // A tile's change is a step of its tab's history, and the Undo action takes it back.
    QtVariantProperty *length = shownProperty(QStringLiteral("Length, m"));
    QVERIFY(length);
    length->setValue(42.0);
    QCOMPARE(firstLine().data(TileRole::Length).toDouble(), 42.0);
    // A freshly opened tab has a receiver size of 1 and the edit adds one. The other tab's count
    // stays at 1, so a step is kept only in the tab where it was made.
    QCOMPARE(view->receiver()->size(), 2);
    auto *other = qobject_cast<TileViewWidget *>(tabs()->widget(0));
    QCOMPARE(other->receiver()->size(), 1);
    QVERIFY(m_window->solutionManager()->isModified());
    m_window->form()->actionUndo->trigger();
    // Undo brings back the length of 15 m that the line had in the file.
    QCOMPARE(firstLine().data(TileRole::Length).toDouble(), 15.0);
    m_window->form()->actionRedo->trigger();
    QCOMPARE(firstLine().data(TileRole::Length).toDouble(), 42.0);

    // A controller's limit is written at once and marks the solution changed.
    m_window->solutionManager()->someVyxEdited(false);
    // Switching away and back makes the panel show the controller group again instead of the line
    // group.
    tabs()->setCurrentIndex(0);
    tabs()->setCurrentIndex(1);
    QCOMPARE(panel->shownGroup()->propertyName(), QStringLiteral("VORN param"));
    QtVariantProperty *resistance = shownProperty(QStringLiteral("Max total resistance VORN (R), Ohm"));
    QVERIFY(resistance);
    resistance->setValue(250.0);
    // The limit lands on the controller row in the explorer model without going through the tab
    // history.
    QCOMPARE(controller(1).data(VyxRole::SumResistance).toDouble(), 250.0);
    QVERIFY(m_window->solutionManager()->isModified());
    QCOMPARE(prompter().messages.size(), 0);
}

// Each row is a list of step names run in order by the test below. After the last step, the test
// compares what the panel shows with the model.
void TestMainTabs::panelShowsTheModelAfterChanges_data()
{
    QTest::addColumn<QStringList>("steps");

    // North wing: channel 0 holds a line of 15 m, its controller a maximum of 127 addresses.
    QTest::newRow("controller dialog") << QStringList { "select controller", "F2" };
    QTest::newRow("controller dialog, its tab open") << QStringList { "open", "select controller", "F2" };
    QTest::newRow("Apply to all scheme, a line shown") << QStringList { "open", "click line", "apply" };
    QTest::newRow("Apply to all scheme, the controller shown") << QStringList { "open", "apply" };
    QTest::newRow("undo, a line shown") << QStringList { "open", "click line", "length", "undo" };
    QTest::newRow("redo, a line shown") << QStringList { "open", "click line", "length", "undo", "redo" };
    // The limit is written without a step; the undo brings back the one of the snapshot.
    QTest::newRow("undo, the controller shown")
        << QStringList { "open", "click line", "length", "select controller", "limit", "undo" };
    QTest::newRow("redo, the controller shown")
        << QStringList { "open", "click line", "length", "undo", "select controller", "limit", "redo" };
}

// Runs the steps of the row, then checks that each row of the panel group (line or controller)
// equals the model's data for its role.
void TestMainTabs::panelShowsTheModelAfterChanges()
{
    QFETCH(QStringList, steps);
    openTwoLines();
    Ui_VyxCalcClass *form = m_window->form();
    // Returns an invalid index while no tab is current, as in the rows that never open one.
    const auto firstLine = [this]() -> QModelIndex {
        TileViewWidget *view = m_window->currentView();
        if (!view)
            return QModelIndex();
        const QModelIndex root = view->model()->index(0, 0);
        return view->model()->index(0, 0, view->model()->index(0, 0, root));
    };

    for (const QString &operation : qAsConst(steps)) {
        if (operation == QLatin1String("open")) {
            doubleClick(controller(0));
        } else if (operation == QLatin1String("select controller")) {
            TreeViewSolutionExplorer *explorer = m_window->explorer();
            // A single click selects the controller row, which is what F2 then acts on.
            QTest::mouseClick(explorer->viewport(), Qt::LeftButton, {}, explorer->visualRect(controller(0)).center());
        } else if (operation == QLatin1String("F2")) {
            // The user opens "Extra", lowers the maximum of addresses and saves.
            m_window->setDialogRunner([](QDialog *dialog) {
                auto *edit = qobject_cast<AddVyxDialog *>(dialog);
                if (!edit)
                    return int(QDialog::Rejected);
                QTest::mouseClick(child<QPushButton>(edit, "extraPushButton"), Qt::LeftButton);
                child<QSpinBox>(edit, "maxAddressCountlineEdit")->setValue(25);
                QTest::mouseClick(child<QPushButton>(edit, "addPushButton"), Qt::LeftButton);
                return edit->result();
            });
            // F2 in the explorer opens the edit dialog for the selected controller.
            QTest::keyClick(m_window->explorer(), Qt::Key_F2);
            rejectDialogs();
            // The new maximum of addresses is in the model as soon as the dialog is done.
            QCOMPARE(controller(0).data(VyxRole::MaxCountAddress).toInt(), 25);
        } else if (operation == QLatin1String("click line")) {
            TileViewWidget *view = m_window->currentView();
            QTile *cell = view ? view->cellFor(firstLine()) : nullptr;
            QVERIFY(cell);
            // The tile's scene position is offset and mapped into viewport coordinates, so the
            // click goes through the view as a real mouse press would.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(cell->pos() + QPointF(64, 64)));
            QCOMPARE(m_window->panel()->shownGroup()->propertyName(), QStringLiteral("Line param"));
        } else if (operation == QLatin1String("length")) {
            QtVariantProperty *length = shownProperty(QStringLiteral("Length, m"));
            QVERIFY(length);
            length->setValue(42.0);
        } else if (operation == QLatin1String("limit")) {
            QtVariantProperty *resistance = shownProperty(QStringLiteral("Max total resistance VORN (R), Ohm"));
            QVERIFY(resistance);
            resistance->setValue(250.0);
        } else if (operation == QLatin1String("apply")) {
            // applyFirstCable picks a cable in the order dialog and applies it to the scheme.
            m_window->setDialogRunner([this](QDialog *dialog) { return applyFirstCable(dialog); });
            form->actionOutLay->trigger();
            rejectDialogs();
        } else if (operation == QLatin1String("undo")) {
            form->actionUndo->trigger();
        } else if (operation == QLatin1String("redo")) {
            form->actionRedo->trigger();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + operation));
        }
        // A QVERIFY inside a helper such as doubleClick returns only from that helper. This check
        // stops the loop at the first failure anyway and names the step it happened at.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at step ") + operation));
    }

    QtProperty *group = m_window->panel()->shownGroup();
    // With no group shown there is nothing to compare.
    if (!group)
        return;
    // Each shown row holds what the model holds for its role, whichever of the two the panel shows.
    const bool line = group->propertyName() == QLatin1String("Line param");
    // Any group other than these two fails here.
    if (!line)
        QCOMPARE(group->propertyName(), QStringLiteral("VORN param"));
    const QModelIndex item = line ? firstLine() : controller(0);
    QVERIFY(item.isValid());
    // Pairs of panel label and model role. The panel rows are found by label, the model values by
    // role.
    const QVector<QPair<QString, int>> rows = line
        ? QVector<QPair<QString, int>> { { "Cable model", TileRole::NameCable }, { "Size, mm", TileRole::Size },
              { "Resistance, Ohm/km", TileRole::Resistance }, { "Capacity, nF", TileRole::Capacity },
              { "Length, m", TileRole::Length } }
        : QVector<QPair<QString, int>> { { "Name", VyxRole::Name },
              { "Max number of addresses in the Vyx (n), pcs", VyxRole::MaxCountAddress },
              { "Max voltage drop across VORN (U), V", VyxRole::VoltageDown },
              { "Max total capacity VORN (C), uF", VyxRole::Capacity },
              { "Max total resistance VORN (R), Ohm", VyxRole::SumResistance },
              { "Max total consumption VORN (I), mA", VyxRole::SumConsumption } };
    for (const auto &[label, role] : rows) {
        QtVariantProperty *property = shownProperty(label);
        QVERIFY2(property, qPrintable(label));
        const QVariant model = item.data(role);
        // Strings must match exactly. Numbers, integers included, are compared as doubles within
        // 1e-9.
        if (model.userType() == QMetaType::QString)
            QCOMPARE(property->value().toString(), model.toString());
        else
            QVERIFY2(qAbs(property->value().toDouble() - model.toDouble()) < 1e-9,
                qPrintable(label + QStringLiteral(": ") + property->value().toString() + QStringLiteral(" shown, ")
                    + model.toString() + QStringLiteral(" in the model")));
    }
}

// Applying a cable from the order dialog changes only the current tab's scheme, and it is kept
// there as one undoable step.
void TestMainTabs::orderReplacementIsAStepOfItsTab()
{
    openTwoLines();
    doubleClick(controller(0));
    doubleClick(controller(1));
    TileViewWidget *view = m_window->currentView();
    const QModelIndex root = view->model()->index(0, 0);
    const auto firstCable = [&] {
        return view->model()->index(0, 0, view->model()->index(0, 0, root)).data(TileRole::NameCable).toString();
    };
    QCOMPARE(firstCable(), QStringLiteral("Test cable"));

    // In the order dialog, opened at the current tab's controller, the first recommended cable is
    // put on the whole scheme.
    QString picked;
    int runs = 0;
    // Counts the runs so the test can check that the order dialog opens exactly once. picked
    // receives the name of the cable chosen in it.
    m_window->setDialogRunner([&](QDialog *dialog) {
        ++runs;
        return applyFirstCable(dialog, -1, &picked);
    });
    // The order action opens the dialog for the current tab's controller.
    m_window->form()->actionOutLay->trigger();
    QCOMPARE(runs, 1);
    QVERIFY(!picked.isEmpty());
    QCOMPARE(firstCable(), picked);
    QVERIFY(m_window->solutionManager()->isModified());
    // The tab keeps the replacement as a step: an undo goes back to before it.
    QCOMPARE(view->receiver()->size(), 2);
    m_window->form()->actionUndo->trigger();
    QCOMPARE(firstCable(), QStringLiteral("Test cable"));
    // The other tab's scheme is untouched.
    auto *other = qobject_cast<TileViewWidget *>(tabs()->widget(0));
    // Same first-line path as in firstCable, taken in the other tab's model.
    const QModelIndex otherLine = other->model()->index(0, 0, other->model()->index(0, 0, other->model()->index(0, 0)));
    QCOMPARE(otherLine.data(TileRole::NameCable).toString(), QStringLiteral("Test cable"));
    QCOMPARE(other->receiver()->size(), 1);
}

// Calculate mode (F5) is kept by each tab separately. The voltage-drop action, the results dock
// and the labels follow the current tab, and the explorer selects the current tab's controller.
void TestMainTabs::calculateModeBelongsToTheCurrentTab()
{
    openTwoLines();
    Ui_VyxCalcClass *form = m_window->form();
    // With no tab open, F5 changes nothing.
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(!form->actionView_Voltage_Down->isChecked());
    QVERIFY(!form->dockWidgetCalculateView->isVisible());

    doubleClick(controller(0));
    doubleClick(controller(1));
    auto *north = qobject_cast<TileViewWidget *>(tabs()->widget(0));
    auto *south = qobject_cast<TileViewWidget *>(tabs()->widget(1));
    QCOMPARE(m_window->currentView(), south);

    // F5 puts only the current view into calculate mode.
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(south->isCalculateMode());
    QVERIFY(!north->isCalculateMode());
    QVERIFY(form->actionView_Voltage_Down->isChecked());
    QVERIFY(form->dockWidgetCalculateView->isVisible());
    QCOMPARE(form->labelCalculateCountAU->text(), QStringLiteral("1"));
    QCOMPARE(form->labelMaxCountAddress->text(), QStringLiteral("126(127)"));
    // South wing has no contour.
    QVERIFY(form->label_14->isHidden());

    // The other tab is not in calculate mode; coming back shows the results again.
    tabs()->setCurrentIndex(0);
    QVERIFY(!form->actionView_Voltage_Down->isChecked());
    QVERIFY(!form->dockWidgetCalculateView->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(north->isCalculateMode());
    QCOMPARE(form->labelCalculateCountAU->text(), QStringLiteral("3"));
    QVERIFY(!form->label_14->isHidden());
    tabs()->setCurrentIndex(1);
    QVERIFY(form->dockWidgetCalculateView->isVisible());
    QCOMPARE(form->labelCalculateCountAU->text(), QStringLiteral("1"));
    // The explorer follows the tab.
    QVERIFY(m_window->explorer()->selectionModel()->isSelected(controller(1)));

    // Editing input on the view leaves its calculate mode.
    QVERIFY(south->leaveCalculateMode());
    QVERIFY(!form->actionView_Voltage_Down->isChecked());
    QVERIFY(!form->dockWidgetCalculateView->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    // The first F5 puts South wing back into calculate mode and the second takes it out again,
    // while North wing keeps its own mode throughout.
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(!south->isCalculateMode());
    QVERIFY(north->isCalculateMode());
    QCOMPARE(prompter().messages.size(), 0);
}

// Rows: one for each way of changing a controller from the window.
void TestMainTabs::autosaveCopiesTheEditedProject_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a tile's length in the panel") << QStringLiteral("tile");
    QTest::newRow("a controller's limit in the panel") << QStringLiteral("limit");
    QTest::newRow("cables replaced in the order dialog") << QStringLiteral("order");
}

// Each way the window changes a controller makes the next autosave copy its project, and that
// project alone.
void TestMainTabs::autosaveCopiesTheEditedProject()
{
    QFETCH(QString, change);
    {
        // Written before the window opens, and the QSettings object is destroyed at the end of the
        // block, which writes the value to the file before the window reads it. A value of 1 asks
        // for an autosave after a single change.
        QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Main/AutosaveSteps"), 1);
    }
    QVERIFY(copyTwoLines(tempPath()));
    // A second project, copied from the first, that no row edits.
    QVERIFY(QFile::copy(tempPath(QStringLiteral("two-lines.pvorn")), tempPath(QStringLiteral("other.pvorn"))));
    // The solution lists both projects, so the test can check that only the edited one gets a
    // backup copy.
    QVERIFY(writeFile(tempPath(QStringLiteral("two-lines.svorn")),
        "<?svorn version=\"1.0\"?>\n<SolutionVyx Name=\"two-lines\">\n"
        "<Project projectPath=\"./two-lines.pvorn\"/>\n<Project projectPath=\"./other.pvorn\"/>\n"
        "</SolutionVyx>\n"));
    openWindow(QStringLiteral("two-lines.svorn"));
    // Autosave copies carry a ~ prefix and sit in the same folder.
    const QString backup = tempPath(QStringLiteral("~two-lines.svorn"));

    if (change == QLatin1String("limit")) {
        // A single click shows the controller in the panel without opening a tab.
        emit m_window->explorer()->clicked(controller(1));
        QtVariantProperty *resistance = shownProperty(QStringLiteral("Max total resistance VORN (R), Ohm"));
        QVERIFY(resistance);
        resistance->setValue(250.0);
    } else {
        doubleClick(controller(1));
        TileViewWidget *view = m_window->currentView();
        QVERIFY(view);
        const QModelIndex firstLine
            = view->model()->index(0, 0, view->model()->index(0, 0, view->model()->index(0, 0)));
        QCOMPARE(firstLine.data(TileRole::TypeTile).toInt(), int(TileItem::TileLine));
        if (change == QLatin1String("tile")) {
            emit view->selectCurrentIndexTile({ firstLine });
            QtVariantProperty *length = shownProperty(QStringLiteral("Length, m"));
            QVERIFY(length);
            length->setValue(42.0);
        } else {
            m_window->setDialogRunner([this](QDialog *dialog) { return applyFirstCable(dialog); });
            m_window->form()->actionOutLay->trigger();
            // Initial size 1 plus the replacement step.
            QCOMPARE(view->receiver()->size(), 2);
        }
    }

    QVERIFY(m_window->solutionManager()->isModified());
    QVERIFY(QFile::exists(backup));
    QVERIFY(QFile::exists(tempPath(QStringLiteral("~two-lines.pvorn"))));
    // The project that was not edited gets no backup copy.
    QVERIFY(!QFile::exists(tempPath(QStringLiteral("~other.pvorn"))));
    const QByteArray listed = readFile(backup);
    // The backup solution points at the backup of the edited project, and at the original file of
    // the other project.
    QVERIFY(listed.contains("projectPath=\"./~two-lines.pvorn\""));
    QVERIFY(listed.contains("projectPath=\"./other.pvorn\""));
}

// All four combinations of the grid and standard-icon settings.
void TestMainTabs::newTabShowsItsSettings_data()
{
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("standardIcons");
    QTest::newRow("grid and standard icons") << true << true;
    QTest::newRow("grid only") << true << false;
    QTest::newRow("standard icons only") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestMainTabs::newTabShowsItsSettings()
{
    QFETCH(bool, grid);
    QFETCH(bool, standardIcons);
    {
        // Written before the window opens, so the first tab is built with these values.
        QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Main/ShowGrid"), grid);
        settings.setValue(QStringLiteral("Main/ShowStandardIcon"), standardIcons);
    }
    openTwoLines();
    doubleClick(controller(0));
    TileViewWidget *view = m_window->currentView();
    QVERIFY(view);
    // Lets any queued rebuild run before the count is read.
    QCoreApplication::processEvents();
    // Built once, whatever the settings ask for.
    QCOMPARE(view->rebuildCount(), quint64(1));

    // The first scene of the tab, before any edit, already follows the settings.
    int gridLines = 0;
    QImage controllerPicture;
    // Every line item in the scene counts toward the grid. The controller picture is the pixmap
    // item placed at (-128, -128).
    for (QGraphicsItem *item : view->scene()->items()) {
        if (dynamic_cast<QGraphicsLineItem *>(item))
            ++gridLines;
        auto *picture = dynamic_cast<QGraphicsPixmapItem *>(item);
        if (picture && picture->pos() == QPointF(-128, -128))
            controllerPicture = picture->pixmap().toImage();
    }
    // Grid lines are present exactly when the grid setting is on.
    QCOMPARE(gridLines > 0, grid);
    const int expected = standardIcons ? TileViewWidget::ImageControllerStandard : TileViewWidget::ImageController;
    QVERIFY(!controllerPicture.isNull());
    // The picture must be the same image as the one TileViewWidget gives for the chosen icon kind.
    QCOMPARE(controllerPicture, TileViewWidget::tileImage(expected).toImage());
}

// Two rows change settings the scheme shows; the third changes one it does not. Every row still
// expects one rebuild per tab.
void TestMainTabs::settingsChangeRebuildsEachTabOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("standard icons on") << "Main/ShowStandardIcon" << QVariant(true);
    QTest::newRow("grid on") << "Main/ShowGrid" << QVariant(true);
    QTest::newRow("a setting the scheme does not show") << "Main/AutosaveSteps" << QVariant(3);
}

void TestMainTabs::settingsChangeRebuildsEachTabOnce()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    openTwoLines();
    doubleClick(controller(0));
    doubleClick(controller(1));
    // Lets the rebuilds from opening the tabs run first, so the counts taken next are stable.
    QCoreApplication::processEvents();
    QVector<TileViewWidget *> views;
    QVector<quint64> before;
    for (int tab = 0; tab < m_window->form()->tabWidget->count(); ++tab) {
        if (auto *view = qobject_cast<TileViewWidget *>(m_window->form()->tabWidget->widget(tab))) {
            views.append(view);
            before.append(view->rebuildCount());
        }
    }
    QCOMPARE(views.size(), 2);

    // The value is written into the options' settings and their saved signal is emitted directly,
    // as after the options dialog is saved.
    m_window->options()->settings()->setValue(key, value);
    emit m_window->options()->saved();
    // Lets queued rebuilds run before the counts are compared.
    QCoreApplication::processEvents();

    for (int i = 0; i < views.size(); ++i)
        QCOMPARE(views.at(i)->rebuildCount(), before.at(i) + 1);
}

// A length typed into the panel and not yet entered is entered when its field loses the focus.
// The report's progress dialog takes the focus as it comes up, and the length reaches the scheme
// only once the report is over, not while it is built.
void TestMainTabs::typedLengthWaitsForTheReport()
{
    // Opens only South wing, which becomes the current view.
    openTwoLines();
    doubleClick(controller(1));
    TileViewWidget *view = m_window->currentView();
    QVERIFY(view);
    const QModelIndex firstLine = view->model()->index(0, 0, view->model()->index(0, 0, view->model()->index(0, 0)));
    emit view->selectCurrentIndexTile({ firstLine });
    QtVariantProperty *length = shownProperty(QStringLiteral("Length, m"));
    QVERIFY(length);
    QtTreePropertyBrowser *browser = m_window->panel()->propertyBrowser();
    // Opens the editor of the Length row in the property browser.
    browser->editItem(browser->items(length).first());
    auto *spin = browser->findChild<QDoubleSpinBox *>();
    QVERIFY(spin);
    // The focus arrives through queued events, so QTRY_COMPARE polls until the spin box has it.
    QTRY_COMPARE(QApplication::focusWidget(), spin);
    spin->selectAll();
    // Typed text replaces the whole value but is not entered, so the model keeps 15 m.
    QTest::keyClicks(spin, QStringLiteral("42"));
    QCOMPARE(firstLine.data(TileRole::Length).toDouble(), 15.0);

    QStringList changes;
    // Each model change is labelled by whether a QProgressDialog child of the window exists at
    // that moment, that is, whether the report is still being built.
    connect(view->model(), &QAbstractItemModel::dataChanged, this, [&] {
        changes << (m_window->findChild<QProgressDialog *>() ? QStringLiteral("while the report is built")
                                                             : QStringLiteral("after the report"));
    });
    m_window->form()->actionReport->trigger();
    // The typed length must reach the model at some point.
    QVERIFY(!changes.isEmpty());
    // The first change, the entered length, arrives after the progress dialog has gone.
    QCOMPARE(changes.first(), QStringLiteral("after the report"));
    QCOMPARE(firstLine.data(TileRole::Length).toDouble(), 42.0);
    QCOMPARE(prompter().messages.size(), 0);
}

QTEST_MAIN(TestMainTabs)
#include "tst_maintabs.moc"
