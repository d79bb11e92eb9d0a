/*
 * Drives the main window on a copy of a two-controller solution through tab clicks, drags and
 * closes, the F5 key, property-panel edits, the order dialog and explorer actions. The tests check
 * that each tab's calculate mode, the dock, the view action, the panel and the scheme's address
 * label stay in step with one another. step() turns short operation strings into user input and
 * keeps m_calculating, the record of which tabs should be calculating, up to date.
 * checkShowsCurrentTab() then compares every tab and the shared widgets against that record.
 * init() empties the record before each test, and every test begins with openTwoLines(), which
 * lowers South wing's capacitance limit to 1e-6.
 */
#include "formhelpers.h"
#include "mainwindowfixture.h"
#include "testfiles.h"

#include "addvyxdialog.h"
#include "cablelengthitem.h"
#include "calculatevyx.h"
#include "currenttileparam.h"
#include "modelsolution.h"
#include "outlaywidget.h"
#include "qtile.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "solutionmanager.h"
#include "startpagewidget.h"
#include "tileviewwidget.h"
#include "treeviewsolutionexplorer.h"
#include "ui_vyxcalc.h"
#include "vyxcalc.h"
#include "vyxcalcresult.h"
#include "vyxitem.h"

#include <QAction>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>
#include <QTreeView>
#include <QtTest>

#include <memory>

class TestCalcMode : public MainWindowFixture
{
    Q_OBJECT
private slots:
    // Clears the calculate-mode record, so entries left by an earlier data row do not leak into
    // the next one.
    void init();

    void tabsKeepTheirRecords_data();
    void tabsKeepTheirRecords();
    void informationTypeFollowsTheTab();
    void limitFromThePanelRedrawsTheResults();
    void rebuildsOnlyWhatChanged();
    void closingTheWindowSavesNothing();
    void changesInCalculateMode_data();
    void changesInCalculateMode();
    void schemeFollowsAnEditedLimit_data();
    void schemeFollowsAnEditedLimit();

private:
    // The window on a copy of the solution of two line controllers, South wing's capacitance above
    // its limit.
    void openTwoLines();
    // Searches only the direct children of project() by their Name role. It returns an invalid
    // index when no controller matches, for example after a removal.
    QModelIndex controllerNamed(const QString &name) const;
    QTabWidget *tabs() const { return m_window->form()->tabWidget; }
    // Returns the first tab whose text equals the name, or -1.
    int tabNamed(const QString &name) const;
    void step(const QString &operation);
    // Every tab is known by its own view, and the dock, the action, the panel and the order dialog
    // show the current tab's controller and calculate mode.
    void checkShowsCurrentTab();
    // A click on the cell of a tile of the current tab, as a user makes it (no move in between).
    void clickTile(const QModelIndex &tile);
    // The text of the address label on the scheme of a view.
    static QString addressLabel(TileViewWidget *view);

    // Calculate mode each controller's tab should be in.
    QHash<QString, bool> m_calculating;
};

void TestCalcMode::init()
{
    MainWindowFixture::init();
    m_calculating.clear();
}

void TestCalcMode::openTwoLines()
{
    MainWindowFixture::openTwoLines();
    // South wing's capacitance lies above its limit, North wing's below: the dock's colour tells
    // whose limits it compared with.
    QVERIFY(m_window->model()->setData(controllerNamed(QStringLiteral("South wing")), 1e-6, VyxRole::Capacity));
}

QModelIndex TestCalcMode::controllerNamed(const QString &name) const
{
    ModelSolution *model = m_window->model();
    for (int row = 0; row < model->rowCount(project()); ++row) {
        const QModelIndex controller = model->index(row, 0, project());
        if (controller.data(VyxRole::Name).toString() == name)
            return controller;
    }
    return QModelIndex();
}

int TestCalcMode::tabNamed(const QString &name) const
{
    for (int i = 0; i < tabs()->count(); ++i) {
        if (tabs()->tabText(i) == name)
            return i;
    }
    return -1;
}

// Operations: "open NAME" (explorer double click), "show NAME" (tab click), "F5", "close NAME"
// (the tab's close button), "move FROM TO" (tab dragged), "remove NAME" (through the explorer),
// "start" (the start page shown); "start" names the start page's tab in "show" and "close".
void TestCalcMode::step(const QString &operation)
{
    // Everything after the first space: "open North wing" gives "North wing", and "move 0 1" gives
    // "0 1".
    const QString argument = operation.section(QLatin1Char(' '), 1);
    QTabBar *bar = tabs()->tabBar();
    if (operation.startsWith(QLatin1String("open "))) {
        emit m_window->explorer()->doubleClicked(controllerNamed(argument));
    } else if (operation.startsWith(QLatin1String("show "))) {
        // "start" selects the start page's tab by its widget, because its text is not a controller
        // name.
        const int tab
            = argument == QLatin1String("start") ? tabs()->indexOf(m_window->startPage()) : tabNamed(argument);
        QVERIFY(tab >= 0);
        // A failed QVERIFY or QCOMPARE here returns only from step(); callers check
        // QTest::currentTestFailed() to stop.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(tabs()->currentIndex(), tab);
    } else if (operation == QLatin1String("F5")) {
        // The tab text is read before the key is sent. The record is toggled only when a view is
        // current afterwards, so F5 on the start page leaves it unchanged.
        const QString current = tabs()->tabText(tabs()->currentIndex());
        QTest::keyClick(m_window.get(), Qt::Key_F5);
        if (m_window->currentView())
            m_calculating[current] = !m_calculating.value(current);
    } else if (operation.startsWith(QLatin1String("close "))) {
        const int tab
            = argument == QLatin1String("start") ? tabs()->indexOf(m_window->startPage()) : tabNamed(argument);
        QVERIFY(tab >= 0);
        QWidget *button = bar->tabButton(tab, QTabBar::RightSide);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The record is keyed by tab text, so "close start" removes nothing.
        m_calculating.remove(argument);
    } else if (operation.startsWith(QLatin1String("move "))) {
        // Moves tabs directly on the bar, without a mouse drag; "move 0 1" puts the first tab
        // second. The record follows names, so it needs no change.
        bar->moveTab(argument.section(QLatin1Char(' '), 0, 0).toInt(), argument.section(QLatin1Char(' '), 1).toInt());
    } else if (operation.startsWith(QLatin1String("remove "))) {
        // Answers the removal's question with button 0. That box is why tabsKeepTheirRecords
        // expects one message per remove step.
        prompter().answers.enqueue(0);
        emit m_window->explorer()->removeVORN(controllerNamed(argument));
        QVERIFY(!controllerNamed(argument).isValid());
        m_calculating.remove(argument);
    } else if (operation == QLatin1String("start")) {
        m_window->form()->actionStartPage->trigger();
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + operation));
    }
}

void TestCalcMode::checkShowsCurrentTab()
{
    Ui_VyxCalcClass *form = m_window->form();
    for (int i = 0; i < tabs()->count(); ++i) {
        // A tab that is not a view must be the start page, and it has no calculate mode to check.
        auto *view = qobject_cast<TileViewWidget *>(tabs()->widget(i));
        if (!view) {
            QCOMPARE(tabs()->widget(i), static_cast<QWidget *>(m_window->startPage()));
            continue;
        }
        const QString name = view->rootIndex().data(VyxRole::Name).toString();
        QCOMPARE(tabs()->tabText(i), name);
        QCOMPARE(m_window->viewOf(controllerNamed(name)), view);
        // value() gives false for a name that was never toggled, so newly opened tabs must start
        // outside calculate mode.
        QCOMPARE(view->isCalculateMode(), m_calculating.value(name));
    }

    TileViewWidget *view = m_window->currentView();
    // With no current view, for example when the start page is in front, both the action and the
    // dock must be off.
    const bool calculating = view && view->isCalculateMode();
    QCOMPARE(form->actionView_Voltage_Down->isChecked(), calculating);
    QCOMPARE(form->dockWidgetCalculateView->isVisible(), calculating);
    if (!view)
        return;
    const QModelIndex controller = controllerNamed(view->rootIndex().data(VyxRole::Name).toString());
    const QString name = controller.data(VyxRole::Name).toString();
    QtVariantProperty *shownName = shownProperty(QStringLiteral("Name"));
    QVERIFY(shownName);
    QCOMPARE(shownName->value().toString(), name);
    QVERIFY(m_window->explorer()->selectionModel()->isSelected(controller));
    if (calculating) {
        const VyxCalcResult result = view->calculate();
        QCOMPARE(form->labelCalculateCountAU->text(), QString::number(result.unitCount));
        // The colour compares the controller's capacitance limit with the computed capacitance.
        // North wing's limit lies above it (green), while South wing's 1e-6 lies below it (red),
        // so a dock that compared the wrong controller's limit shows up here.
        const bool within = controller.data(VyxRole::Capacity).toDouble() > result.capacitanceUf;
        QCOMPARE(form->labelCalculateCapacity->styleSheet(),
            within ? QStringLiteral("color : green;") : QStringLiteral("color : red;"));
    }

    // The order dialog opens at the controller in front.
    QString ordered;
    // The runner reads the name at the current index of the order dialog's tree and rejects the
    // dialog; any other dialog is also rejected.
    m_window->setDialogRunner([&](QDialog *dialog) {
        if (auto *order = qobject_cast<OutlayWidget *>(dialog)) {
            auto *tree = order->findChild<QTreeView *>(QStringLiteral("treeView"));
            if (tree && tree->selectionModel())
                ordered = tree->selectionModel()->currentIndex().data(VyxRole::Name).toString();
        }
        return int(QDialog::Rejected);
    });
    form->actionOutLay->trigger();
    rejectDialogs();
    QCOMPARE(ordered, name);
}

// Each row lists the steps and the tab texts expected at the end, in tab order. Because
// checkShowsCurrentTab runs after every step, each tab's mode must survive closes, drags and
// removals of its neighbours.
void TestCalcMode::tabsKeepTheirRecords_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("tabsLeft");

    const QString north = QStringLiteral("North wing");
    const QString south = QStringLiteral("South wing");
    QTest::newRow("calculated tab closed, the next one in front") << QStringList { "open North wing", "open South wing",
        "show North wing", "F5", "close North wing" } << QStringList { south };
    QTest::newRow("tab in front of a calculated one closed") << QStringList { "open North wing", "open South wing",
        "F5", "show North wing", "close North wing" } << QStringList { south };
    QTest::newRow("other tab closed behind the one in front") << QStringList { "open North wing", "open South wing",
        "F5", "close North wing", "F5" } << QStringList { south };
    // After "move 0 1", North wing is second. F5 is pressed on both tabs before it is dragged
    // back, so both records are true when North wing is closed.
    QTest::newRow("dragged tabs") << QStringList { "open North wing", "open South wing", "F5", "move 0 1",
        "show North wing", "F5", "move 1 0", "show South wing", "close North wing" }
                                  << QStringList { south };
    QTest::newRow("controller removed through the explorer") << QStringList { "open North wing", "open South wing",
        "F5", "show North wing", "remove North wing" } << QStringList { south };
    QTest::newRow("controller behind removed through the explorer")
        << QStringList { "open North wing", "open South wing", "show North wing", "F5", "remove South wing" }
        << QStringList { north };
    // The start page is closed while South wing is calculating. Its record must persist through
    // the next F5 toggle and the switch to North wing.
    QTest::newRow("start page closed before the tabs") << QStringList { "start", "open North wing", "open South wing",
        "F5", "close start", "F5", "show North wing", "F5" }
                                                       << QStringList { north, south };
    QTest::newRow("start page in front of a calculated tab") << QStringList { "open North wing", "F5", "start", "F5",
        "open South wing", "close start" } << QStringList { north, south };
}

void TestCalcMode::tabsKeepTheirRecords()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, tabsLeft);
    openTwoLines();
    m_window->explorer()->expandAll();
    for (const QString &operation : qAsConst(steps)) {
        step(operation);
        // Check failures inside step() only return from it, so the loop stops here and names the
        // offending step.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at step ") + operation));
        checkShowsCurrentTab();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("after step ") + operation));
    }
    QStringList texts;
    for (int i = 0; i < tabs()->count(); ++i)
        texts << tabs()->tabText(i);
    QCOMPARE(texts, tabsLeft);
    // The only boxes expected are the removal questions, one per "remove" step.
    QCOMPARE(prompter().messages.size(), steps.filter(QStringLiteral("remove ")).size());
}

void TestCalcMode::informationTypeFollowsTheTab()
{
    openTwoLines();
    step(QStringLiteral("open North wing"));
    step(QStringLiteral("F5"));
    step(QStringLiteral("open South wing"));
    step(QStringLiteral("F5"));
    auto *north = qobject_cast<TileViewWidget *>(tabs()->widget(0));
    auto *south = qobject_cast<TileViewWidget *>(tabs()->widget(1));
    QVERIFY(north && south);

    // Toolbox page 1 sets damage mode 1 on the view in front only; North wing stays at 0 until its
    // tab is shown.
    m_window->form()->toolBoxCalculation->setCurrentIndex(1);
    QCOMPARE(south->damageMode(), 1);
    QCOMPARE(north->damageMode(), 0);
    step(QStringLiteral("show North wing"));
    QCOMPARE(north->damageMode(), 1);
    // North wing has contours on both channels: the breakage views are drawn.
    QVERIFY(!m_window->form()->label_14->isHidden());

    // Going back to page 0 resets the view in front at once. The other view picks up the mode when
    // it is shown.
    m_window->form()->toolBoxCalculation->setCurrentIndex(0);
    QCOMPARE(north->damageMode(), 0);
    step(QStringLiteral("show South wing"));
    QCOMPARE(south->damageMode(), 0);
}

void TestCalcMode::limitFromThePanelRedrawsTheResults()
{
    openTwoLines();
    step(QStringLiteral("open North wing"));
    step(QStringLiteral("F5"));
    Ui_VyxCalcClass *form = m_window->form();
    TileViewWidget *view = m_window->currentView();
    const VyxCalcResult result = view->calculate();
    QCOMPARE(form->labelCalculateCapacity->styleSheet(), QStringLiteral("color : green;"));
    QCOMPARE(form->labelCalculateResistance->styleSheet(), QStringLiteral("color : green;"));

    // The rebuild count is taken before the edit, so the check below proves that the panel edit
    // itself redrew the scheme.
    const quint64 rebuilds = view->rebuildCount();
    QtVariantProperty *capacity = shownProperty(QStringLiteral("Max total capacity VORN (C), uF"));
    QVERIFY(capacity);
    // Half the computed capacitance puts the limit below the result, so the capacitance label must
    // turn red.
    capacity->setValue(result.capacitanceUf / 2);
    QCOMPARE(form->labelCalculateCapacity->styleSheet(), QStringLiteral("color : red;"));
    QVERIFY(view->rebuildCount() > rebuilds);
    QVERIFY(!view->calculateItems().isEmpty());

    // The edit must neither leave calculate mode nor go unrecorded as a change to the solution.
    QVERIFY(form->dockWidgetCalculateView->isVisible());
    QVERIFY(m_window->solutionManager()->isModified());
}

void TestCalcMode::rebuildsOnlyWhatChanged()
{
    openTwoLines();
    step(QStringLiteral("open North wing"));
    step(QStringLiteral("open South wing"));
    auto *north = qobject_cast<TileViewWidget *>(tabs()->widget(0));
    auto *south = qobject_cast<TileViewWidget *>(tabs()->widget(1));
    QVERIFY(north && south);
    const auto rebuilds = [&] { return north->rebuildCount() + south->rebuildCount(); };

    quint64 before = rebuilds();
    step(QStringLiteral("F5"));
    // F5 affects only the tab in front (South wing), so the two views together rebuild exactly
    // once.
    QCOMPARE(rebuilds(), before + 1);
    QVERIFY(!south->calculateItems().isEmpty());

    before = rebuilds();
    step(QStringLiteral("show North wing"));
    step(QStringLiteral("show South wing"));
    // Switching tabs rebuilds nothing, and the dock stays up because South wing is still
    // calculating.
    QCOMPARE(rebuilds(), before);
    QVERIFY(m_window->form()->dockWidgetCalculateView->isVisible());

    step(QStringLiteral("F5"));
    // The second F5 leaves calculate mode with one more rebuild, and the calculation items are
    // removed from the scheme.
    QCOMPARE(rebuilds(), before + 1);
    QVERIFY(south->calculateItems().isEmpty());
}

void TestCalcMode::closingTheWindowSavesNothing()
{
    openTwoLines();
    step(QStringLiteral("open North wing"));
    step(QStringLiteral("F5"));
    shownProperty(QStringLiteral("Max total capacity VORN (C), uF"))->setValue(0.25);
    QVERIFY(m_window->solutionManager()->isModified());
    // The copy of the project that openTwoLines opened; its bytes are kept to prove the file is
    // untouched.
    const QString project = tempPath(QStringLiteral("two-lines.pvorn"));
    const QByteArray before = readFile(project);
    QVERIFY(!before.isEmpty());

    // The close question belongs to closeEvent; destroying the window neither asks nor writes.
    m_window.reset();
    QVERIFY(prompter().messages.isEmpty());
    QCOMPARE(readFile(project), before);
}

void TestCalcMode::clickTile(const QModelIndex &tile)
{
    TileViewWidget *view = m_window->currentView();
    QVERIFY(view);
    QTile *cell = view->cellFor(tile);
    QVERIFY(cell);
    // The point 64 scene units inside the cell's corner, mapped to viewport coordinates.
    // mouseClick presses and releases at the same point, so no drag happens between them.
    const QPoint point = view->mapFromScene(cell->pos() + QPointF(64, 64));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
}

QString TestCalcMode::addressLabel(TileViewWidget *view)
{
    // Returns the first text item on the scene with the address prefix, or an empty string when
    // the scheme has none.
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (text && text->toPlainText().startsWith(QStringLiteral("Count address au:")))
            return text->toPlainText();
    }
    return QString();
}

// staysInCalculateMode tells whether the action and the dock must still be on after the steps.
// Panel edits and the order dialog keep the mode, while undo, redo and a press on a length label
// leave it.
void TestCalcMode::changesInCalculateMode_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("staysInCalculateMode");

    // North wing: channel 0 holds a line of 20 m and a group of 2 units.
    QTest::newRow("a line's length in the panel") << QStringList { "click line", "panel Length, m=1200" } << true;
    QTest::newRow("a line's cable in the panel")
        << QStringList { "click line", "panel Cable model=Ulvar Twin 2x1.13", "panel Length, m=900" } << true;
    QTest::newRow("a group's count in the panel")
        << QStringList { "click group", "panel Count address units, pcs=6" } << true;
    QTest::newRow("a limit in the panel") << QStringList { "panel Max total capacity VORN (C), uF=0" } << true;
    QTest::newRow("Apply to all scheme in the order dialog") << QStringList { "apply" } << true;
    QTest::newRow("undo") << QStringList { "click line", "panel Length, m=1200", "undo" } << false;
    // F5 after undo enters calculate mode again, so the row checks that redo also leaves it.
    QTest::newRow("redo") << QStringList { "click line", "panel Length, m=1200", "undo", "F5", "redo" } << false;
    QTest::newRow("a press on a length label") << QStringList { "press length" } << false;
}

void TestCalcMode::changesInCalculateMode()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, staysInCalculateMode);
    openTwoLines();
    step(QStringLiteral("open North wing"));
    step(QStringLiteral("F5"));
    Ui_VyxCalcClass *form = m_window->form();
    TileViewWidget *view = m_window->currentView();
    QVERIFY(view && view->isCalculateMode());
    // The view's root row and its first channel; row 0 of the channel is the line, and row 1 is
    // the group.
    const QModelIndex root = view->model()->index(0, 0);
    const QModelIndex channel = view->model()->index(0, 0, root);

    for (const QString &operation : qAsConst(steps)) {
        if (operation == QLatin1String("click line")) {
            clickTile(view->model()->index(0, 0, channel));
        } else if (operation == QLatin1String("click group")) {
            clickTile(view->model()->index(1, 0, channel));
        } else if (operation.startsWith(QLatin1String("panel "))) {
            // "panel Length, m=1200" gives the label "Length, m" (mid(6) drops "panel ") and the
            // value "1200", taken after the first '='.
            const QString label = operation.mid(6).section(QLatin1Char('='), 0, 0);
            const QString value = operation.section(QLatin1Char('='), 1);
            QtVariantProperty *property = shownProperty(label);
            QVERIFY2(property, qPrintable(label));
            // The panel expects a string for the cable model, an int for the unit count and a
            // double for every other property.
            if (label == QLatin1String("Cable model"))
                property->setValue(value);
            else if (label == QLatin1String("Count address units, pcs"))
                property->setValue(value.toInt());
            else
                property->setValue(value.toDouble());
        } else if (operation == QLatin1String("apply")) {
            // The cable with the highest resistance, so that the figures change.
            m_window->setDialogRunner([this](QDialog *dialog) { return applyFirstCable(dialog, 2); });
            const QString before = form->labelCalculateResistance->text();
            form->actionOutLay->trigger();
            rejectDialogs();
            // The resistance label must change after the dialog, which shows that applying the
            // cable redrew the dock without leaving calculate mode.
            QVERIFY(form->labelCalculateResistance->text() != before);
        } else if (operation == QLatin1String("undo")) {
            form->actionUndo->trigger();
        } else if (operation == QLatin1String("redo")) {
            form->actionRedo->trigger();
        } else if (operation == QLatin1String("F5")) {
            QTest::keyClick(m_window.get(), Qt::Key_F5);
        } else if (operation == QLatin1String("press length")) {
            QVERIFY(!view->lengthItems().isEmpty());
            const QPoint point = view->mapFromScene(view->lengthItems().first()->sceneBoundingRect().center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + operation));
        }
        // As in tabsKeepTheirRecords, failures inside clickTile only return from it, so the loop
        // stops here.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at step ") + operation));
    }

    QCOMPARE(form->actionView_Voltage_Down->isChecked(), staysInCalculateMode);
    QCOMPARE(form->dockWidgetCalculateView->isVisible(), staysInCalculateMode);
    if (!staysInCalculateMode)
        return;
    // The dock shows what a calculation of the controller as it is now gives, as the scheme does.
    const QModelIndex controller = controllerNamed(QStringLiteral("North wing"));
    // A separate calculation on the window's current model, with prepareChannel called before
    // results. Each dock label must equal its figure, with measurements formatted to 6 significant
    // digits and counts as plain integers.
    CalculateVyx fresh(m_window->model());
    fresh.prepareChannel(controller);
    const VyxCalcResult result = fresh.results(controller);
    QCOMPARE(form->labelInformation->text(), result.message);
    QCOMPARE(form->labelCalculateCapacity->text(), QString::number(result.capacitanceUf, 'g', 6));
    QCOMPARE(form->labelCalculateResistance->text(), QString::number(result.resistanceOhm, 'g', 6));
    QCOMPARE(form->labelCalculatePowerAU->text(), QString::number(result.consumptionMa, 'g', 6));
    QCOMPARE(form->labelCalculateCountAU->text(), QString::number(result.unitCount));
    QCOMPARE(form->labelCurrentCountAddress->text(), QString::number(result.occupiedAddresses));
}

void TestCalcMode::schemeFollowsAnEditedLimit_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected"); // the second line of North wing's address label

    // Every row ends with a limit of 90. The rows differ in whether North wing is calculating, is
    // in front, or is edited through the dialog.
    QTest::newRow("outside calculate mode") << QStringList { "open North wing" } << "3/90 pcs.";
    QTest::newRow("in calculate mode") << QStringList { "open North wing", "F5" } << "3/90 pcs.";
    QTest::newRow("its tab behind another")
        << QStringList { "open North wing", "open South wing", "explorer North wing" } << "3/90 pcs.";
    QTest::newRow("through the line-controller dialog")
        << QStringList { "open North wing", "F5", "dialog North wing" } << "3/90 pcs.";
}

void TestCalcMode::schemeFollowsAnEditedLimit()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    openTwoLines();
    m_window->explorer()->expandAll();
    // The dialog runner is only installed during the steps; the dialog itself opens later, through
    // editParamsVORN.
    bool throughDialog = false;
    for (const QString &operation : qAsConst(steps)) {
        if (operation.startsWith(QLatin1String("dialog "))) {
            // The explorer's "edit" runs the dialog, in which the user sets the maximum to 90.
            m_window->setDialogRunner([](QDialog *dialog) {
                auto *edit = qobject_cast<AddVyxDialog *>(dialog);
                if (!edit)
                    return int(QDialog::Rejected);
                AddVyxDialog::DataDialog data = edit->getParam();
                data.maxCountAddress = 90;
                edit->setParam(data);
                return int(QDialog::Accepted);
            });
            throughDialog = true;
        } else if (operation.startsWith(QLatin1String("explorer "))) {
            TreeViewSolutionExplorer *explorer = m_window->explorer();
            // Clicking North wing in the explorer puts it in the panel while South wing's tab
            // stays in front.
            const QRect rect = explorer->visualRect(controllerNamed(operation.section(QLatin1Char(' '), 1)));
            QVERIFY(rect.isValid());
            QTest::mouseClick(explorer->viewport(), Qt::LeftButton, {}, rect.center());
        } else {
            step(operation);
        }
    }
    TileViewWidget *north = m_window->viewOf(controllerNamed(QStringLiteral("North wing")));
    QVERIFY(north);
    // Before the edit, the second line of the label reads "3/127 pcs.".
    QCOMPARE(addressLabel(north).section(QLatin1Char('\n'), 1), QStringLiteral("3/127 pcs."));

    if (throughDialog) {
        emit m_window->explorer()->editParamsVORN(controllerNamed(QStringLiteral("North wing")));
    } else {
        // The panel must be showing North wing, whether its tab is in front or it was selected in
        // the explorer.
        QtVariantProperty *limit = shownProperty(QStringLiteral("Max number of addresses in the Vyx (n), pcs"));
        QVERIFY(limit);
        QCOMPARE(shownProperty(QStringLiteral("Name"))->value().toString(), QStringLiteral("North wing"));
        limit->setValue(90);
    }
    // The model must hold the new maximum, and North wing's label must follow it even when its tab
    // is behind another.
    QCOMPARE(controllerNamed(QStringLiteral("North wing")).data(VyxRole::MaxCountAddress).toInt(), 90);
    QCOMPARE(addressLabel(north).section(QLatin1Char('\n'), 1), expected);
}

QTEST_MAIN(TestCalcMode)
#include "tst_calcmode.moc"
