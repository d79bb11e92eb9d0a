// A user's whole round through the main window: a new solution and controller, a scheme drawn
// through the view's menus and dialogs, undo and redo, a limit, the calculation, saving, closing
// and opening it again.
#include "formhelpers.h"
#include "mainwindowfixture.h"
#include "testfiles.h"

#include "actionmanager.h"
#include "addcabledialog.h"
#include "addsensordialog.h"
#include "apppaths.h"
#include "basegenerations.h"
#include "currenttileparam.h"
#include "listviewrecent.h"
#include "modelsolution.h"
#include "qstandarditemmodelproxycheck.h"
#include "qtile.h"
#include "qtvariantproperty.h"
#include "qtvariantpropertymanager.h"
#include "solutionmanager.h"
#include "startpagewidget.h"
#include "tileitem.h"
#include "tileviewwidget.h"
#include "treeviewsolutionexplorer.h"
#include "ui_vyxcalc.h"
#include "vornviewmodel.h"
#include "vyxcalc.h"
#include "vyxitem.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// The component base written into the data folder before each test: two cables and one smoke
// sensor, which the cable and address-unit dialogs list as rows that the test picks by name.
const char Base[] = R"(<ComponentsBase>
    <Cables>
        <Cable Name="KPS" Size="0.5" Resistance="36.8" Capacity="100"/>
        <Cable Name="KSR" Size="0.8" Resistance="18" Capacity="90"/>
    </Cables>
    <Sensors>
        <Sensor Name="Smoke" Consumption="0.5" MaxCountAddress="1" HasInsulator="0" PathIcon="" TypeAU="1"/>
    </Sensors>
</ComponentsBase>
)";

// Side of one tile's cell in scene units; plusAfter scans points inside it and places the plus
// button relative to it.
const int Cell = TileViewWidget::GridSize;

// Returns the first row whose column 0 text equals name, or -1 when no row matches; the sensor
// dialog handler rejects its dialog on -1.
int rowNamed(const QAbstractItemModel *model, const QString &name)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toString() == name)
            return r;
    }
    return -1;
}

// The tiles below parent: "l" cable length, "u" name*count/cable length, "n" node [branch].
QString describe(const QAbstractItemModel &model, const QModelIndex &parent)
{
    // Each child tile becomes one token and the tokens are joined by spaces, so a line, an empty
    // node and a group read "lKPS 10 n[] uSmoke*3/KSR 25"; lengths go through QString::number of a
    // double, so 10.0 prints as "10".
    QStringList rows;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex tile = model.index(r, 0, parent);
        QString text;
        switch (tile.data(TileRole::TypeTile).toInt()) {
        case TileItem::TileLine:
            text = QStringLiteral("l") + tile.data(TileRole::NameCable).toString() + QLatin1Char(' ')
                + QString::number(tile.data(TileRole::Length).toDouble());
            break;
        case TileItem::TileAddressUnit: {
            const auto unit = tile.data(TileRole::AddressUnitData).value<TileItem::DataAddressUnitStruct>();
            const auto cable = tile.data(TileRole::LineData).value<TileItem::DataLineStruct>();
            text = QStringLiteral("u") + unit.name + QLatin1Char('*') + QString::number(unit.count) + QLatin1Char('/')
                + cable.nameCable + QLatin1Char(' ') + QString::number(cable.length);
            break;
        }
        // Any type other than a line or an address unit is described by its own children,
        // recursively; a node without children prints "n[]".
        default:
            text = QStringLiteral("n[") + describe(model, tile) + QLatin1Char(']');
            break;
        }
        rows.append(text);
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace

// Drives one main window from the fixture through a single long test; the menu choice and run
// count link the menu runner installed in the test to plusAfter.
class TestEndToEnd : public MainWindowFixture
{
    Q_OBJECT
private slots:
    void init();

    void drawCalculateSaveAndReopen();

private:
    void makeWindow();
    // The first child of the project, which is the controller the new solution gets; after the
    // solution closes the same row reads an empty name.
    QModelIndex controller() const { return m_window->model()->index(0, 0, project()); }
    void clickInExplorer(const QModelIndex &index, bool twice);
    // Hovers the lower half of the cell of the tile (or channel) and clicks the plus button that
    // shows there, choosing the entry of the plus menu.
    void plusAfter(const QModelIndex &index, const QString &entry);
    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons);
    QString scheme() const;
    // The numbers of the results dock, in its order.
    QStringList dockNumbers() const;
    // With VORN_E2E_SHOTS naming a folder, the window as it stands after a step, to be looked at
    // when the steps run on a real display.
    void shot(const char *step);

    // Text of the entry the installed menu runner returns; plusAfter sets it just before each
    // click.
    QString m_menuChoice;
    // Counts menus opened, so plusAfter can check that each click opened exactly one; reset in
    // init.
    int m_menuRuns = 0;
    // Numbers the screenshot files in the order taken.
    int m_shots = 0;
};

void TestEndToEnd::shot(const char *step)
{
    // Does nothing unless the variable is set; names run "01-created.png", "02-line.png" and so
    // on, zero-padded to two digits.
    const QString folder = qEnvironmentVariable("VORN_E2E_SHOTS");
    if (folder.isEmpty())
        return;
    // Pending repaints are handled first so the grab shows the step's result.
    QCoreApplication::processEvents();
    m_window->grab().save(QStringLiteral("%1/%2-%3.png")
                              .arg(folder)
                              .arg(++m_shots, 2, 10, QLatin1Char('0'))
                              .arg(QString::fromLatin1(step)));
}

void TestEndToEnd::init()
{
    MainWindowFixture::init();
    m_menuRuns = 0;
    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    // The wizard starts in the temporary folder, which is where the test later expects "Solution
    // 1/Solution 1.svorn".
    settings.setValue(QStringLiteral("MagicWizard/LastPathMagicWizard"), tempPath());
    // The solution is opened again from the start page's recent list.
    settings.setValue(QStringLiteral("Startup/Show"), true);
    // The base is in place before any window is made, so every dialog of the test reads it.
    QVERIFY(writeFile(AppPaths::dataFolder() + QStringLiteral("/ComponentBase.cbvyx"), Base));
}

void TestEndToEnd::makeWindow()
{
    // The unit dialogs read the base-changed flag of this window's own segment.
    BaseGenerations::shared().setKey(windowKey());
    newWindow();
    // The creation dialog is answered with the name "VORN A", which the test reads back from the
    // controller after creating and after reopening.
    m_window->setDialogRunner([](QDialog *dialog) { return answerCreation(dialog, QStringLiteral("VORN A")); });
    m_window->resize(1400, 1000);
    QVERIFY(showActive());
}

void TestEndToEnd::clickInExplorer(const QModelIndex &index, bool twice)
{
    TreeViewSolutionExplorer *explorer = m_window->explorer();
    // Expanding and scrolling first gives nested or hidden rows a valid visual rectangle to click.
    explorer->expandAll();
    explorer->scrollTo(index);
    const QRect rect = explorer->visualRect(index);
    QVERIFY(rect.isValid());
    QTest::mouseClick(explorer->viewport(), Qt::LeftButton, {}, rect.center());
    // The double click follows the single click; in the test it opens the controller's view.
    if (twice)
        QTest::mouseDClick(explorer->viewport(), Qt::LeftButton, {}, rect.center());
}

void TestEndToEnd::mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    TileViewWidget *view = m_window->currentView();
    // Built and sent by hand so that moves without buttons reach the viewport directly; the global
    // position comes from the viewport's own mapping.
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

void TestEndToEnd::plusAfter(const QModelIndex &index, const QString &entry)
{
    TileViewWidget *view = m_window->currentView();
    QTile *target = view->cellFor(index);
    QVERIFY(target);
    // A point of the lower half where the view finds that very cell (pictures are transparent in
    // places).
    QPoint hover;
    // Rows are tried in the order 96, 80, 104, 72 and columns from 8 in steps of 4; the first
    // point where the view finds the target cell wins, and once one is found the inner loop ends
    // at once for every remaining row.
    for (int dy : { 96, 80, 104, 72 }) {
        for (int dx = 8; dx < Cell && hover.isNull(); dx += 4) {
            const QPoint at = view->mapFromScene(target->position() + QPointF(dx, dy));
            if (view->tileAt(at) == target)
                hover = at;
        }
    }
    QVERIFY(!hover.isNull());
    mouse(QEvent::MouseMove, hover, Qt::NoButton, Qt::NoButton);
    // The plus button is taken as a sixth of the cell at the current zoom, centred across and half
    // its size above the bottom; with a 120-unit cell at zoom 1 that is size 20 and a point 60
    // across and 110 down.
    const qreal size = Cell / view->zoom() / 6;
    const QPoint plus = view->mapFromScene(target->position() + QPointF(Cell / 2, Cell - size / 2));
    // The count before the click, so the final check proves this click opened exactly one menu;
    // processEvents lets queued handling run first.
    const int runs = m_menuRuns;
    m_menuChoice = entry;
    mouse(QEvent::MouseMove, plus, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, plus, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, plus, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    QCOMPARE(m_menuRuns, runs + 1);
}

QString TestEndToEnd::scheme() const
{
    const VORNViewModel *model = m_window->currentView()->model();
    const QModelIndex root = model->index(0, 0);
    // Channels 0 and 1 under the root's first item; an empty second channel leaves the string
    // ending in "| ".
    return describe(*model, model->index(0, 0, root)) + QStringLiteral(" | ")
        + describe(*model, model->index(1, 0, root));
}

QStringList TestEndToEnd::dockNumbers() const
{
    Ui_VyxCalcClass *form = m_window->form();
    QStringList numbers;
    for (QLabel *label : { form->labelCalculateCountAU, form->labelCurrentCountAddress, form->labelMaxCountAddress,
             form->labelCalculateCapacity, form->labelCalculateResistance, form->labelCalculatePowerAU,
             form->labelInformation })
        numbers << label->text() + QLatin1Char(' ') + label->styleSheet();
    return numbers;
}

void TestEndToEnd::drawCalculateSaveAndReopen()
{
    makeWindow();
    Ui_VyxCalcClass *form = m_window->form();
    form->actionCreateProject->trigger();
    // No message may appear while creating; if one does, its text is printed.
    QVERIFY2(prompter().messages.isEmpty(), qPrintable(prompter().messages.value(0).text));
    QCOMPARE(controller().data(VyxRole::Name).toString(), QStringLiteral("VORN A"));
    const QString path = tempPath(QStringLiteral("Solution 1/Solution 1.svorn"));
    QVERIFY(QFile::exists(path));
    shot("created");

    clickInExplorer(controller(), true);
    TileViewWidget *view = m_window->currentView();
    QVERIFY(view);
    ActionManager *actions = view->actionManager();
    actions->setMenuRunner([this](QMenu *menu, const QPoint &) -> QAction * {
        ++m_menuRuns;
        for (QAction *action : menu->actions()) {
            // Only the part before a tab is compared, so a shortcut shown after the tab does not
            // stop a match; without a match the runner returns nullptr but the run still counts.
            if (action->text().section(QLatin1Char('\t'), 0, 0) == m_menuChoice)
                return action;
        }
        return nullptr;
    });
    // The address-unit dialog takes three smoke detectors as one group; the cable dialog the cable
    // and length named next. A line takes the controller's default cable without a dialog.
    QStringList cables { QStringLiteral("KSR 25") };
    actions->setDialogRunner([&cables](QDialog *dialog) -> int {
        if (auto *units = qobject_cast<AddSensorDialog *>(dialog)) {
            QStandardItemModel *model = units->unitModel();
            const int r = rowNamed(model, QStringLiteral("Smoke"));
            if (r < 0)
                return QDialog::Rejected;
            // Column 1 of the Smoke row takes 3, which then reads as "Smoke*3" in the scheme.
            model->setData(model->index(r, 1), 3, Qt::EditRole);
            return QDialog::Accepted;
        }
        if (auto *cable = qobject_cast<AddCableDialog *>(dialog)) {
            if (cables.isEmpty())
                return QDialog::Rejected;
            // "KSR 25" splits into the cable to select and the length text.
            const QStringList parts = cables.takeFirst().split(QLatin1Char(' '));
            QTableView *table = cable->tableView();
            table->selectionModel()->select(table->model()->index(rowNamed(table->model(), parts.at(0)), 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            cable->setLengthText(parts.at(1));
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    });

    const auto tileAt = [&](int channel, int row) {
        // The current view's model is read on each call rather than captured once.
        const VORNViewModel *model = m_window->currentView()->model();
        return model->index(row, 0, model->index(channel, 0, model->index(0, 0)));
    };
    const VORNViewModel *lineModel = view->model();
    // Plus on channel 0 itself adds the first line, with cable KPS and length 10 and no dialog.
    plusAfter(lineModel->index(0, 0, lineModel->index(0, 0)), QStringLiteral("Add Line"));
    QCOMPARE(scheme(), QStringLiteral("lKPS 10 | "));
    shot("line");
    // "Several AU" or "To group": as a group.
    prompter().answers.enqueue(1);
    // The group goes after the line and takes the single queued cable entry, KSR 25.
    plusAfter(tileAt(0, 0), QStringLiteral("Add Address Unit"));
    QCOMPARE(scheme(), QStringLiteral("lKPS 10 uSmoke*3/KSR 25 | "));
    shot("group");
    // Adding after the line again puts the node between the line and the group.
    plusAfter(tileAt(0, 0), QStringLiteral("Add Node"));
    const QString drawn = QStringLiteral("lKPS 10 n[] uSmoke*3/KSR 25 | ");
    QCOMPARE(scheme(), drawn);
    shot("node");
    // Only the question about the group was asked.
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.first().title, QStringLiteral("Select several AU"));

    // Undo removes only the node; redo must bring back exactly the same description.
    form->actionUndo->trigger();
    QCOMPARE(scheme(), QStringLiteral("lKPS 10 uSmoke*3/KSR 25 | "));
    shot("undo");
    form->actionRedo->trigger();
    QCOMPARE(scheme(), drawn);

    // A limit typed into the panel, shown for the controller clicked in the explorer.
    clickInExplorer(controller(), false);
    QtVariantProperty *capacity = shownProperty(QStringLiteral("Max total capacity VORN (C), uF"));
    QVERIFY(capacity);
    // Setting the property writes through to the controller's data, as the next check shows.
    capacity->setValue(0.7);
    QCOMPARE(controller().data(VyxRole::Capacity).toDouble(), 0.7);
    shot("limit");

    // F5 runs the calculation; the dock's text is kept to compare after reopening.
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(form->actionView_Voltage_Down->isChecked());
    QVERIFY(form->dockWidgetCalculateView->isVisible());
    QVERIFY(!view->calculateItems().isEmpty());
    const QStringList numbers = dockNumbers();
    QCOMPARE(form->labelCalculateCountAU->text(), QStringLiteral("3"));
    QCOMPARE(form->labelMaxCountAddress->text(), QStringLiteral("124(127)"));
    shot("calculated");

    form->actionSaveAll->trigger();
    // Saving adds no message, so the only one is still the group question; if more appear, the
    // last text is printed.
    QVERIFY2(prompter().messages.size() == 1, qPrintable(prompter().messages.last().text));
    QVERIFY(!m_window->solutionManager()->isModified());
    form->actionCloseSolution->trigger();
    QCOMPARE(form->tabWidget->count(), 1);
    QCOMPARE(form->tabWidget->currentWidget(), static_cast<QWidget *>(m_window->startPage()));
    QVERIFY(!form->dockWidgetCalculateView->isVisible());
    QVERIFY(controller().data(VyxRole::Name).toString().isEmpty());
    shot("closed");

    ListViewRecent *recent = m_window->startPage()->recentList();
    QModelIndex entry;
    for (int row = 0; row < recent->viewModel()->rowCount(); ++row) {
        const QModelIndex index = recent->viewModel()->index(row, 0);
        // Paths are compared through QFileInfo so different spellings of the same file match; if
        // several rows match, the last wins.
        if (QFileInfo(index.data(ListViewRecent::PathRole).toString()) == QFileInfo(path))
            entry = index;
    }
    QVERIFY(entry.isValid());
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, Qt::NoModifier, recent->visualRect(entry).center());
    // Opening from the recent list adds no message either.
    QVERIFY2(prompter().messages.size() == 1, qPrintable(prompter().messages.last().text));
    QCOMPARE(controller().data(VyxRole::Name).toString(), QStringLiteral("VORN A"));
    // The file keeps the limit as a float.
    QCOMPARE(float(controller().data(VyxRole::Capacity).toDouble()), 0.7f);
    clickInExplorer(controller(), true);
    QVERIFY(m_window->currentView());
    QCOMPARE(scheme(), drawn);
    // Calculating again after reopening must give the same dock text and styles as before saving.
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QVERIFY(form->dockWidgetCalculateView->isVisible());
    QCOMPARE(dockNumbers(), numbers);
    shot("reopened");
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
