/*
 * Tests the controller dialog, the application settings dialog and the about window through their
 * forms. Widgets are fetched by object name, driven with simulated clicks, keys or setters, and
 * their results are read back through the dialogs' getters, the settings file or the messages the
 * fixture's prompter records. Controller tests first write the cable base into the fixture's data
 * folder, or point the application directory at an empty folder, and only then build a
 * ModelSolution with one project and the dialog, whose cable box is compared with that base.
 * Settings tests write the file at the AppPaths settings path with QSettings or as raw text before
 * a dialog is made, so the dialog reads those values. Each data-driven slot has a _data table;
 * settingsWritten and settingsRead share one table.
 */
#include "aboutwindow.h"
#include "addvyxdialog.h"
#include "modelfixture.h"
#include "propertiesapplication.h"
#include "testfixture.h"

#include "apppaths.h"
#include "channelitem.h"
#include "componentbasefile.h"
#include "modelsolution.h"
#include "projectitem.h"
#include "solutionitem.h"
#include "solutionmanager.h"
#include "vyxitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A widget of a dialog's form, by its object name.
template<class Widget> Widget *ui(const QObject *dialog, const char *name)
{
    // findChild searches all descendants by default, so widgets inside group boxes are found, and
    // a QFormLayout, being a QObject child of the dialog, is found the same way.
    Widget *widget = dialog->findChild<Widget *>(QLatin1String(name));
    // qFatal ends the whole run instead of failing one test, so a renamed form widget stops every
    // test at once, with its name printed.
    if (!widget)
        qFatal("no %s in the form", name);
    return widget;
}

// Figures that single precision cannot hold exactly, as in a real base.
const QVector<CableRecord> BaseCables {
    { QStringLiteral("Brelyn Signal 2x0.64"), QStringLiteral("0.64"), 0.64, 55.7, 95 },
    { QStringLiteral("Dravik KL 1x2x0.8"), QStringLiteral("0.8"), 0.8, 35.7, 85 },
    { QStringLiteral("Mesklan Loop 2x0.9"), QStringLiteral("0.9"), 0.9, 28.2, 80 },
};

// Builds a stored default cable with only name, size, resistance and capacity set; length is not
// touched, and storedCableKeptThroughEdit expects it back as 0.0.
TileItem::DataLineStruct cable(const QString &name, double size, double resistance, double capacity)
{
    TileItem::DataLineStruct line;
    line.nameCable = name;
    line.size = size;
    line.resistance = resistance;
    line.capacity = capacity;
    return line;
}

bool close(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-6 * std::max(std::abs(actual), std::abs(expected));
}

// A solution in folder with one project holding controllers of the given names.
QModelIndex makeProject(ModelSolution &model, const QString &folder, const QStringList &controllers)
{
    // Row (0,0) is the solution. Its name and folder decide where save() writes, and
    // storedCableKeptThroughEdit then loads Solution.svorn from that folder.
    const QModelIndex top = model.index(0, 0);
    model.setData(top, QStringLiteral("Solution"), SolutionRole::Name);
    model.setData(top, folder, SolutionRole::Folder);
    const QModelIndex project = ModelFixture::addProject(model, QStringLiteral("Project"));
    // Controllers are added in list order, so project row 0 is the first name; nameChecks picks
    // the edited controller by this row.
    for (const QString &name : controllers)
        ModelFixture::addController(model, project, name);
    return project;
}

// One recent-list row in the form the settings dialog's model holds: the display text is the name,
// and the path and pinned flag sit in the dialog's own roles. Ownership passes to the model when
// the row is inserted.
QStandardItem *recentItem(const QString &name, const QString &path, bool pinned = false)
{
    auto *item = new QStandardItem(name);
    item->setData(path, PropertiesApplication::RecentPathRole);
    item->setData(pinned, PropertiesApplication::RecentPinnedRole);
    return item;
}

// Flattens a recent-list model to "name|path|pinned" or "name|path|free" in row order, so a whole
// list compares in one QCOMPARE. An empty model gives an empty list.
QStringList recentRows(const QStandardItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows << index.data().toString() + QLatin1Char('|')
                + index.data(PropertiesApplication::RecentPathRole).toString() + QLatin1Char('|')
                + (index.data(PropertiesApplication::RecentPinnedRole).toBool() ? QStringLiteral("pinned")
                                                                                : QStringLiteral("free"));
    }
    return rows;
}

} // namespace

// The fixture supplies tempPath, dataFolder and prompter. writeBase and removeBases decide which
// cable base the controller dialog finds, and settingsFile asks AppPaths each time it is called.
class TestAppDialogs : public TestFixture
{
    Q_OBJECT

private:
    void writeBase()
    {
        // Saves BaseCables as ComponentBase.cbvyx in the data folder. A QVERIFY inside a void
        // helper only returns from the helper, so a failed save marks the test failed but the
        // caller runs on.
        ComponentBase base;
        base.cables = BaseCables;
        QVERIFY(ComponentBaseFile::save(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"), base).ok());
    }
    // No base in the data folder, and an application directory without the starter base.
    void removeBases()
    {
        // The application directory becomes an empty folder under the temp path, so no starter
        // base is found there. Because writeBase is not called, the data folder has no base
        // either. mkpath also succeeds when the folder already exists.
        QDir().mkpath(tempPath(QStringLiteral("app")));
        AppPaths::setApplicationDir(tempPath(QStringLiteral("app")));
    }
    QString settingsFile() const { return AppPaths::settingsFilePath(); }

private slots:
    void newControllerDialog();
    void extraSettingsShowsTheLimits();
    void storedCableKeptThroughEdit_data();
    void storedCableKeptThroughEdit();
    void materials();
    void unmatchedMaterialKept();
    void nameChecks_data();
    void nameChecks();
    void storedFiguresComeBackUnchanged();
    void ranges_data();
    void ranges();

    void settingsWritten_data();
    void settingsWritten();
    void settingsRead_data();
    void settingsRead();
    void cancelAsksAboutChanges_data();
    void cancelAsksAboutChanges();
    void recentListPersistsAcrossShowings();
    void recentListLongerThanCountIsNotLoaded_data();
    void recentListLongerThanCountIsNotLoaded();
    void failedSettingsWriteReported_data();
    void failedSettingsWriteReported();

    void aboutWindow();
};

// A new controller, given an invalid edited index, must start from the dialog's defaults, with one
// cable box item per base cable and the first base cable chosen.
void TestAppDialogs::newControllerDialog()
{
    writeBase();
    ModelSolution model;
    const QModelIndex project = makeProject(model, tempPath(), {});
    AddVyxDialog dialog(project, QModelIndex());

    QCOMPARE(ui<QComboBox>(&dialog, "defaultCableComboBox")->count(), BaseCables.size());
    // Item text joins name, size in mm and the base figures as "R: …ohm/km, C:…nF/km".
    QCOMPARE(ui<QComboBox>(&dialog, "defaultCableComboBox")->itemText(0),
        QStringLiteral("Brelyn Signal 2x0.64 0.64mm( R: 55.7ohm/km, C:95nF/km)"));
    const AddVyxDialog::DataDialog data = dialog.getParam();
    QCOMPARE(data.name, QStringLiteral("New VORN"));
    QCOMPARE(data.countSens, 0);
    QCOMPARE(data.maxCountAddress, 127);
    QCOMPARE(data.voltageDownV, 2.0);
    QCOMPARE(data.capacityUf, 0.1);
    QCOMPARE(data.resistanceOhm, 200.0);
    QCOMPARE(data.consumptionMa, 64.0);
    QCOMPARE(data.material.temperatureCoefficient, 3.8);
    QCOMPARE(data.material.temperature, 20.0);
    QCOMPARE(ui<QComboBox>(&dialog, "materialComboBox")->currentIndex(), 0);
    QCOMPARE(data.defaultCable.nameCable, BaseCables.first().name);
    // Exact comparisons: the dialog must hand on the base's double figures, 55.7 and 95, not
    // rounded copies.
    QCOMPARE(data.defaultCable.resistance, 55.7);
    QCOMPARE(data.defaultCable.capacity, 95.0);
    QCOMPARE(data.defaultCable.length, 0.0);
    // The note stays hidden for the first material at 20 degrees; materials shows it appearing
    // when either one changes.
    QVERIFY(ui<QLabel>(&dialog, "messageApproximateLabel")->isHidden());

    // Only the name, the default cable and the buttons until "Extra".
    QVERIFY(ui<QSpinBox>(&dialog, "maxAddressCountlineEdit")->isHidden());
    // isHidden rather than isVisible, because this dialog is never shown. isVisible would be false
    // for every widget, while isHidden is true only for widgets hidden explicitly.
    QVERIFY(ui<QDoubleSpinBox>(&dialog, "consuptionLineEdit")->isHidden());
    QVERIFY(ui<QGroupBox>(&dialog, "groupBoxCalcWithTemperature")->isHidden());
    QVERIFY(!ui<QLineEdit>(&dialog, "nameLineEdit")->isHidden());
    QVERIFY(!ui<QComboBox>(&dialog, "defaultCableComboBox")->isHidden());
}

// Pressing "extra" must check the toggle and put the limit rows into formLayoutBoundary as rows 0
// to 6, with the name first and the default cable last. Pressing it again hides them and takes the
// resistance row out of the layout.
void TestAppDialogs::extraSettingsShowsTheLimits()
{
    writeBase();
    ModelSolution model;
    AddVyxDialog dialog(makeProject(model, tempPath(), {}), QModelIndex());
    dialog.show();
    // isVisible is true only once the dialog itself is shown, so it is shown and exposed before
    // any visibility is checked.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Twice, so that rows put back once are not put back again.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(ui<QPushButton>(&dialog, "extraPushButton"), Qt::LeftButton);
        QVERIFY(ui<QPushButton>(&dialog, "extraPushButton")->isChecked());
        QFormLayout *layout = ui<QFormLayout>(&dialog, "formLayoutBoundary");
        const QList<QWidget *> order { ui<QLineEdit>(&dialog, "nameLineEdit"),
            ui<QSpinBox>(&dialog, "maxAddressCountlineEdit"), ui<QDoubleSpinBox>(&dialog, "voltageDownLineEdit"),
            ui<QDoubleSpinBox>(&dialog, "capacityLineEdit"), ui<QDoubleSpinBox>(&dialog, "resistanceLineEdit"),
            ui<QDoubleSpinBox>(&dialog, "consuptionLineEdit"), ui<QComboBox>(&dialog, "defaultCableComboBox") };
        for (int i = 0; i < order.size(); ++i) {
            // row starts at -1, and getWidgetPosition leaves it there for a widget the layout does
            // not hold. Such a widget then fails the compare with its expected index.
            int row = -1;
            QFormLayout::ItemRole role;
            layout->getWidgetPosition(order.at(i), &row, &role);
            QCOMPARE(row, i);
            QVERIFY(order.at(i)->isVisible());
        }
        QVERIFY(ui<QGroupBox>(&dialog, "groupBoxCalcWithTemperature")->isVisible());
        QVERIFY(ui<QDoubleSpinBox>(&dialog, "temperatureCoefficientLineEdit")->isVisible());

        QTest::mouseClick(ui<QPushButton>(&dialog, "extraPushButton"), Qt::LeftButton);
        QVERIFY(!ui<QSpinBox>(&dialog, "maxAddressCountlineEdit")->isVisible());
        QVERIFY(!ui<QDoubleSpinBox>(&dialog, "consuptionLineEdit")->isVisible());
        QVERIFY(!ui<QGroupBox>(&dialog, "groupBoxCalcWithTemperature")->isVisible());
        // indexOf returns -1 when the resistance box is out of the layout altogether, not merely
        // hidden.
        QCOMPARE(layout->indexOf(ui<QDoubleSpinBox>(&dialog, "resistanceLineEdit")), -1);
    }
    // The limits hidden keep their values.
    QCOMPARE(dialog.getParam().resistanceOhm, 200.0);
}

// Columns: whether a base file is written, the cable stored on the controller, the count of items
// the cable box must show, and the box's current text.
void TestAppDialogs::storedCableKeptThroughEdit_data()
{
    QTest::addColumn<bool>("withBase");
    QTest::addColumn<TileItem::DataLineStruct>("stored");
    QTest::addColumn<int>("boxItems");
    QTest::addColumn<QString>("shown");

    // Not the first base cable, so that falling back to the first one shows. A cable the base does
    // not hold is shown with the figures the file holds, not with their single-precision noise.
    QTest::newRow("base cable read back at single precision")
        << true << cable(BaseCables.at(1).name, 0.8, 35.7, 85) << BaseCables.size()
        << QStringLiteral("Dravik KL 1x2x0.8 0.8mm( R: 35.7ohm/km, C:85nF/km)");
    // A stored cable the base lacks is added as one extra item, so the count is the base size plus
    // one.
    QTest::newRow("cable no longer in the base")
        << true << cable(QStringLiteral("Ulvar Twin 2x1.13"), 1.13, 17.9, 70) << BaseCables.size() + 1
        << QStringLiteral("Ulvar Twin 2x1.13 1.13mm( R: 17.9ohm/km, C:70nF/km)");
    // Same name as the third base cable, but resistance 28.3 instead of 28.2. The figures count in
    // the match, so this cable is added as a separate item.
    QTest::newRow("cable named like a base cable with other figures")
        << true << cable(BaseCables.at(2).name, 0.9, 28.3, 80) << BaseCables.size() + 1
        << QStringLiteral("Mesklan Loop 2x0.9 0.9mm( R: 28.3ohm/km, C:80nF/km)");
    // With no base at all, the box holds only the stored cable: one item.
    QTest::newRow("no base") << false << cable(BaseCables.at(1).name, 0.8, 35.7, 85) << 1
                             << QStringLiteral("Dravik KL 1x2x0.8 0.8mm( R: 35.7ohm/km, C:85nF/km)");
}

// Edit and Save without touching the cable must leave the controller's default cable as it was,
// also after the project has been written and read back.
void TestAppDialogs::storedCableKeptThroughEdit()
{
    QFETCH(bool, withBase);
    QFETCH(TileItem::DataLineStruct, stored);
    QFETCH(int, boxItems);
    QFETCH(QString, shown);
    if (withBase)
        writeBase();
    else
        removeBases();

    {
        // In its own scope, so the writing model is destroyed before a second model loads the
        // file.
        ModelSolution written;
        const QModelIndex project = makeProject(written, tempPath(), { QStringLiteral("VORN 1") });
        // Controller row 0 of the project gets the stored cable in the default-line role before
        // the save.
        written.setData(written.index(0, 0, project), QVariant::fromValue(stored), VyxRole::DefaultLineData);
        QVERIFY(written.save());
    }
    ModelSolution model;
    // Loaded from the folder makeProject gave the solution.
    QVERIFY(model.loadFromFile(tempPath(QStringLiteral("Solution.svorn"))));
    // Solution row 0, then its project row 0, then that project's controller row 0.
    const QModelIndex vyx = model.index(0, 0, model.index(0, 0, model.index(0, 0)));
    const auto readBack = vyx.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
    QCOMPARE(readBack.nameCable, stored.nameCable);
    // The round trip must have changed the figure. Without this the case would not exercise
    // matching at single precision at all.
    QVERIFY2(readBack.resistance != stored.resistance, "the file is expected to keep single precision");

    // The manager runs the dialog through the runner rather than a modal loop. The lambda reads
    // the cable box and the title while the dialog exists and returns Accepted, as if Save were
    // pressed with nothing touched.
    SolutionManager manager;
    manager.setMainTreeModel(&model);
    int shownItems = -1;
    QString title;
    QString shownText;
    // The captured locals start at -1 and empty, so a runner that never ran fails the compares
    // below.
    manager.setControllerRunner(AddVyxDialog::runner([&](QDialog *dialog) {
        shownItems = ui<QComboBox>(dialog, "defaultCableComboBox")->count();
        shownText = ui<QComboBox>(dialog, "defaultCableComboBox")->currentText();
        title = dialog->windowTitle();
        return int(QDialog::Accepted);
    }));
    manager.editParamVyx(vyx);
    QCOMPARE(title, QStringLiteral("Edit VORN"));
    QCOMPARE(shownItems, boxItems);
    QCOMPARE(shownText, shown);

    // After acceptance the model's cable must still match the stored doubles within close(). The
    // single-precision noise from the file may remain, but there must be no fallback to another
    // base cable and no changed figures.
    const auto saved = vyx.data(VyxRole::DefaultLineData).value<TileItem::DataLineStruct>();
    QCOMPARE(saved.nameCable, stored.nameCable);
    QVERIFY2(close(saved.size, stored.size), qPrintable(QString::number(saved.size)));
    QVERIFY2(close(saved.resistance, stored.resistance), qPrintable(QString::number(saved.resistance)));
    QVERIFY2(close(saved.capacity, stored.capacity), qPrintable(QString::number(saved.capacity)));
    QCOMPARE(saved.length, 0.0);
    // No recorded message means the edit was accepted without any warning.
    QVERIFY(prompter().messages.isEmpty());
}

// Down selects the second material, which must load coefficient 4.3 at 20 degrees and show the
// approximate note. Up returns to the first material, with 3.8 and no note.
void TestAppDialogs::materials()
{
    writeBase();
    ModelSolution model;
    AddVyxDialog dialog(makeProject(model, tempPath(), {}), QModelIndex());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(ui<QPushButton>(&dialog, "extraPushButton"), Qt::LeftButton);

    QTest::keyClick(ui<QComboBox>(&dialog, "materialComboBox"), Qt::Key_Down);
    QCOMPARE(ui<QComboBox>(&dialog, "materialComboBox")->currentText(), QStringLiteral("Aluminum"));
    QCOMPARE(ui<QDoubleSpinBox>(&dialog, "temperatureCoefficientLineEdit")->value(), 4.3);
    QCOMPARE(ui<QDoubleSpinBox>(&dialog, "temperatureLineEdit")->value(), 20.0);
    QVERIFY(ui<QLabel>(&dialog, "messageApproximateLabel")->isVisible());
    QCOMPARE(
        ui<QLabel>(&dialog, "messageApproximateLabel")->text(), QStringLiteral("These calculations are approximate!"));

    QTest::keyClick(ui<QComboBox>(&dialog, "materialComboBox"), Qt::Key_Up);
    QCOMPARE(ui<QDoubleSpinBox>(&dialog, "temperatureCoefficientLineEdit")->value(), 3.8);
    QVERIFY(!ui<QLabel>(&dialog, "messageApproximateLabel")->isVisible());

    // selectAll first, so the typed "21" replaces the value instead of being appended to it.
    ui<QDoubleSpinBox>(&dialog, "temperatureLineEdit")->selectAll();
    QTest::keyClicks(ui<QDoubleSpinBox>(&dialog, "temperatureLineEdit"), QStringLiteral("21"));
    QCOMPARE(ui<QDoubleSpinBox>(&dialog, "temperatureLineEdit")->value(), 21.0);
    // 21 degrees with the first material also shows the note, so the note depends on temperature
    // as well as on material.
    QVERIFY(ui<QLabel>(&dialog, "messageApproximateLabel")->isVisible());
    QCOMPARE(dialog.getParam().material.temperature, 21.0);
}

// setParam chooses the material item from the given coefficient.
void TestAppDialogs::unmatchedMaterialKept()
{
    writeBase();
    ModelSolution model;
    AddVyxDialog dialog(makeProject(model, tempPath(), {}), QModelIndex());

    AddVyxDialog::DataDialog data;
    data.name = QStringLiteral("VORN 1");
    // {4.3, 20} matches the second material: index 1, and the note is shown.
    data.material = { 4.3, 20 };
    dialog.setParam(data);
    QCOMPARE(ui<QComboBox>(&dialog, "materialComboBox")->currentIndex(), 1);
    QVERIFY(!ui<QLabel>(&dialog, "messageApproximateLabel")->isHidden());

    // A coefficient that matches no material leaves the box at index 1, yet getParam must return
    // 5.1 and -30 as given rather than the item's figures.
    data.material = { 5.1, -30 };
    dialog.setParam(data);
    QCOMPARE(ui<QComboBox>(&dialog, "materialComboBox")->currentIndex(), 1);
    QCOMPARE(dialog.getParam().material.temperatureCoefficient, 5.1);
    QCOMPARE(dialog.getParam().material.temperature, -30.0);

    // A coefficient read back at single precision still names its material.
    data.material = { double(3.8f), 20 };
    // double(3.8f) is about 3.7999999523, not 3.8, yet it must select index 0, so matching
    // tolerates float rounding. The note stays hidden because the temperature is 20.
    dialog.setParam(data);
    QCOMPARE(ui<QComboBox>(&dialog, "materialComboBox")->currentIndex(), 0);
    QVERIFY(ui<QLabel>(&dialog, "messageApproximateLabel")->isHidden());
}

// editedRow -1 means a new controller, otherwise the project row being edited. An empty warning
// means the dialog must accept.
void TestAppDialogs::nameChecks_data()
{
    QTest::addColumn<int>("editedRow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");

    QTest::newRow("empty") << -1 << QString() << QStringLiteral("Name VORN is empty!");
    QTest::newRow("taken") << -1 << QStringLiteral("VORN 2") << QStringLiteral("VORN with this name already exists!");
    // Names are compared case-sensitively and untrimmed, so "vorn 2" and "VORN 2 " are both
    // allowed beside "VORN 2".
    QTest::newRow("other letter case") << -1 << QStringLiteral("vorn 2") << QString();
    QTest::newRow("trailing blank") << -1 << QStringLiteral("VORN 2 ") << QString();
    QTest::newRow("new") << -1 << QStringLiteral("VORN 3") << QString();
    // Controller row 1 is "VORN 2", so editing it may keep its own name.
    QTest::newRow("edited keeps its own name") << 1 << QStringLiteral("VORN 2") << QString();
    QTest::newRow("edited takes another's name")
        << 1 << QStringLiteral("VORN 1") << QStringLiteral("VORN with this name already exists!");
    QTest::newRow("edited emptied") << 0 << QString() << QStringLiteral("Name VORN is empty!");
}

void TestAppDialogs::nameChecks()
{
    QFETCH(int, editedRow);
    QFETCH(QString, name);
    QFETCH(QString, warning);
    writeBase();
    ModelSolution model;
    const QModelIndex project = makeProject(model, tempPath(), { QStringLiteral("VORN 1"), QStringLiteral("VORN 2") });
    // An invalid index makes this a new-controller dialog. Rows follow makeProject's order: 0 is
    // "VORN 1", 1 is "VORN 2".
    const QModelIndex edited = editedRow < 0 ? QModelIndex() : model.index(editedRow, 0, project);

    AddVyxDialog dialog(project, edited);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Cleared first, because the field may already hold a default or the edited controller's name
    // that typing would append to.
    ui<QLineEdit>(&dialog, "nameLineEdit")->clear();
    QTest::keyClicks(ui<QLineEdit>(&dialog, "nameLineEdit"), name);
    QTest::mouseClick(ui<QPushButton>(&dialog, "addPushButton"), Qt::LeftButton);

    // On success accepted fires exactly once and getParam returns the name exactly as typed,
    // including any trailing blank.
    if (warning.isEmpty()) {
        QCOMPARE(accepted.count(), 1);
        QVERIFY(prompter().messages.isEmpty());
        QCOMPARE(dialog.getParam().name, name);
        return;
    }
    // On refusal the dialog stays open and exactly one message titled "Warning" goes through the
    // prompter.
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.first().title, QStringLiteral("Warning"));
    QCOMPARE(prompter().messages.first().text, warning);
}

// setParam then getParam must return every stored figure unchanged, even values that typing could
// not produce. For example, 1500 is above the 999 the address box allows, 0.5 is below the voltage
// box's 1.0, and 0.125 is finer than the capacity box's 0.01 steps (see ranges).
void TestAppDialogs::storedFiguresComeBackUnchanged()
{
    // Limits from a file written elsewhere: outside the typing ranges or finer than their steps.
    writeBase();
    ModelSolution model;
    AddVyxDialog dialog(makeProject(model, tempPath(), {}), QModelIndex());
    // Starts from getParam, so the name and cable not set here keep the dialog's defaults.
    AddVyxDialog::DataDialog stored = dialog.getParam();
    stored.name = QStringLiteral("Stored");
    stored.maxCountAddress = 1500;
    stored.voltageDownV = 0.5;
    stored.capacityUf = 0.125;
    stored.resistanceOhm = 2000.0;
    stored.consumptionMa = 150.0;
    stored.material.temperatureCoefficient = 3.925;
    stored.material.temperature = 21.25;
    dialog.setParam(stored);

    const AddVyxDialog::DataDialog back = dialog.getParam();
    QCOMPARE(back.maxCountAddress, 1500);
    QCOMPARE(back.voltageDownV, 0.5);
    QCOMPARE(back.capacityUf, 0.125);
    QCOMPARE(back.resistanceOhm, 2000.0);
    QCOMPARE(back.consumptionMa, 150.0);
    QCOMPARE(back.material.temperatureCoefficient, 3.925);
    QCOMPARE(back.material.temperature, 21.25);
}

// Columns: the spin box's object name, the value passed to setValue, and the value getParam must
// then report. The boxes clamp and round; for example, capacity 10.5 becomes 10.0 and temperature
// 21.34 becomes 21.3 at one decimal.
void TestAppDialogs::ranges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("entered");
    QTest::addColumn<double>("kept");

    QTest::newRow("n above") << "maxAddressCountlineEdit" << 1000.0 << 999.0;
    QTest::newRow("n below") << "maxAddressCountlineEdit" << -1.0 << 0.0;
    QTest::newRow("U below") << "voltageDownLineEdit" << 0.5 << 1.0;
    QTest::newRow("C above") << "capacityLineEdit" << 10.5 << 10.0;
    QTest::newRow("C below") << "capacityLineEdit" << -0.1 << 0.0;
    // 0.05 lies on a 0.01 step, so it passes unchanged.
    QTest::newRow("C in steps of 0.01") << "capacityLineEdit" << 0.05 << 0.05;
    QTest::newRow("R below") << "resistanceLineEdit" << 0.0 << 1.0;
    QTest::newRow("R above") << "resistanceLineEdit" << 1500.0 << 1000.0;
    QTest::newRow("I below") << "consuptionLineEdit" << 0.0 << 1.0;
    QTest::newRow("I above") << "consuptionLineEdit" << 120.0 << 100.0;
    QTest::newRow("t below") << "temperatureLineEdit" << -80.0 << -70.0;
    QTest::newRow("t above") << "temperatureLineEdit" << 450.0 << 400.0;
    QTest::newRow("t one decimal") << "temperatureLineEdit" << 21.34 << 21.3;
}

void TestAppDialogs::ranges()
{
    QFETCH(QString, field);
    QFETCH(double, entered);
    QFETCH(double, kept);
    writeBase();
    ModelSolution model;
    AddVyxDialog dialog(makeProject(model, tempPath(), {}), QModelIndex());
    // QAbstractSpinBox is the common base, so one lookup serves both the integer box and the
    // double boxes.
    auto *spin = dialog.findChild<QAbstractSpinBox *>(field);
    QVERIFY(spin);
    // The integer box gets int(entered): -1.0 becomes -1 and is clamped to 0, and 1000.0 is
    // clamped to 999.
    if (auto *integer = qobject_cast<QSpinBox *>(spin))
        integer->setValue(int(entered));
    else
        qobject_cast<QDoubleSpinBox *>(spin)->setValue(entered);

    const AddVyxDialog::DataDialog data = dialog.getParam();
    // Maps each field name to the getParam member it feeds. The address count converts from int to
    // double for the comparison.
    const QMap<QString, double> values { { "maxAddressCountlineEdit", data.maxCountAddress },
        { "voltageDownLineEdit", data.voltageDownV }, { "capacityLineEdit", data.capacityUf },
        { "resistanceLineEdit", data.resistanceOhm }, { "consuptionLineEdit", data.consumptionMa },
        { "temperatureLineEdit", data.material.temperature } };
    QCOMPARE(values.value(field), kept);
}

namespace {

// Rows shared by settingsWritten and settingsRead: settings key, widget object name, and a value
// that must differ from what the dialog shows by default, which settingsRead checks first.
void settingsTable()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QVariant>("value");

    // For the language the value is a combo box index.
    QTest::newRow("language") << "Main/Language"
                              << "comboLanguage" << QVariant(1);
    QTest::newRow("standard icons") << "Main/ShowStandardIcon"
                                    << "checkShowStandardIconAU" << QVariant(true);
    QTest::newRow("autosave steps") << "Main/AutosaveSteps"
                                    << "autosaveStepsSpin" << QVariant(7);
    QTest::newRow("grid") << "Main/ShowGrid"
                          << "checkShowGrid" << QVariant(true);
    QTest::newRow("start page") << "Startup/Show"
                                << "showStartupCheck" << QVariant(true);
    QTest::newRow("close after load") << "Startup/CloseAfterLoad"
                                      << "closeAfterLoadSolutioncheck" << QVariant(true);
    QTest::newRow("recent count") << "Startup/CountSolutionSaved"
                                  << "countSolutionStartupSpin" << QVariant(5);
}

// Handles the three widget kinds the table uses. Any other kind, or a null widget, is ignored,
// since qobject_cast of a null pointer gives null.
void setWidget(QWidget *widget, const QVariant &value)
{
    if (auto *box = qobject_cast<QComboBox *>(widget))
        box->setCurrentIndex(value.toInt());
    else if (auto *check = qobject_cast<QCheckBox *>(widget))
        check->setChecked(value.toBool());
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(value.toInt());
}

// Returns an int for combo index or spin value and a bool for a check box. Any other kind, or
// null, gives an invalid QVariant, which matches no table value.
QVariant widgetValue(QWidget *widget)
{
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->currentIndex();
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        return check->isChecked();
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        return spin->value();
    return QVariant();
}

} // namespace

void TestAppDialogs::settingsWritten_data()
{
    settingsTable();
}

// Save must write without closing: saved fires once, the dialog stays visible, and the file holds
// the value. Comparing as strings makes QVariant(true) and the file's "true", or 7 and "7",
// compare equal.
void TestAppDialogs::settingsWritten()
{
    QFETCH(QString, key);
    QFETCH(QString, widget);
    QFETCH(QVariant, value);
    PropertiesApplication dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy saved(&dialog, &PropertiesApplication::saved);
    setWidget(dialog.findChild<QWidget *>(widget), value);
    QTest::mouseClick(ui<QPushButton>(&dialog, "saveButton"), Qt::LeftButton);

    QCOMPARE(saved.count(), 1);
    QVERIFY(dialog.isVisible());
    // A separate QSettings on the same path, opened after the save, reads what the dialog wrote.
    const QSettings file(settingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value(key).toString(), value.toString());
    // Only a change of language tells that it needs a restart.
    QCOMPARE(prompter().messages.size(), key == QLatin1String("Main/Language") ? 1 : 0);
    if (!prompter().messages.isEmpty())
        QCOMPARE(prompter().messages.first().text,
            QStringLiteral("Changing the language will take place after restarting the application."));

    // OK saves again, so saved now counts two, and closes the dialog.
    QTest::mouseClick(ui<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(saved.count(), 2);
    QVERIFY(!dialog.isVisible());
}

void TestAppDialogs::settingsRead_data()
{
    settingsTable();
}

void TestAppDialogs::settingsRead()
{
    QFETCH(QString, key);
    QFETCH(QString, widget);
    QFETCH(QVariant, value);
    PropertiesApplication dialog;
    // Precondition: the widget must not already show the value, or the test could pass without
    // reading anything.
    QVERIFY(widgetValue(dialog.findChild<QWidget *>(widget)) != value);
    {
        // Scoped so this QSettings writes the file out when destroyed, before the dialog syncs.
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.setValue(key, value);
    }
    // Each showing reads the file again.
    dialog.settings()->sync();
    dialog.show();
    QCOMPARE(widgetValue(dialog.findChild<QWidget *>(widget)), value);
    // The language combo index must also come back through getLanguage.
    if (key == QLatin1String("Main/Language"))
        QCOMPARE(dialog.getLanguage(), value.toInt());
}

// answer is the queued reply to the save question; by these rows 0 saves and 1 discards. written
// says whether the file and the saved signal must show the change.
void TestAppDialogs::cancelAsksAboutChanges_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    // Written to the file before the dialog reads it; the spin boxes show them as 99.
    QTest::addColumn<bool>("countsBeyondRange");

    QTest::newRow("no change") << false << 0 << false << false;
    QTest::newRow("changed, saved") << true << 0 << true << false;
    QTest::newRow("changed, not saved") << true << 1 << false << false;
    QTest::newRow("no change, counts beyond the range") << false << 0 << false << true;
}

void TestAppDialogs::cancelAsksAboutChanges()
{
    QFETCH(bool, change);
    QFETCH(int, answer);
    QFETCH(bool, written);
    QFETCH(bool, countsBeyondRange);
    // Counts beyond the boxes' ranges go into the file before the dialog exists. The boxes show
    // them clamped to 99, and Cancel must not take that clamping for a user change, so no question
    // is asked.
    if (countsBeyondRange) {
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Startup/CountSolutionSaved"), 2147483647);
        file.setValue(QStringLiteral("Main/AutosaveSteps"), 1000);
    }
    PropertiesApplication dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy saved(&dialog, &PropertiesApplication::saved);
    // The click at x 6, half height, lands on the box's indicator. The default centre point of a
    // stretched check box can lie beyond its text, where a click does not toggle it.
    if (change)
        QTest::mouseClick(ui<QCheckBox>(&dialog, "checkShowGrid"), Qt::LeftButton, {},
            QPoint(6, ui<QCheckBox>(&dialog, "checkShowGrid")->height() / 2));
    // Queued before Cancel so the prompter has it when the dialog asks. With no change it is never
    // read.
    prompter().answers.enqueue(answer);
    QTest::mouseClick(ui<QPushButton>(&dialog, "cancelButton"), Qt::LeftButton);

    // Cancel closes the dialog whatever the answer.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(prompter().messages.size(), change ? 1 : 0);
    if (change) {
        QCOMPARE(prompter().messages.first().title, QStringLiteral("Close settings"));
        QCOMPARE(
            prompter().messages.first().text, QStringLiteral("The settings have been changed but not saved, save?"));
    }
    QCOMPARE(saved.count(), written ? 1 : 0);
    // ShowGrid is true in the file only when the change was saved.
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("Main/ShowGrid")).toBool(), written);

    // Shown again, the dialog holds what is stored.
    dialog.show();
    // When shown again the check box matches the file, so an unsaved change is dropped.
    QCOMPARE(ui<QCheckBox>(&dialog, "checkShowGrid")->isChecked(), written);
}

// The start page changes the recent list while the dialog is closed; showing the dialog reads the
// list back from the file, so every change must be there already.
void TestAppDialogs::recentListPersistsAcrossShowings()
{
    {
        // Count 3 is written before the dialog is built.
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Startup/CountSolutionSaved"), 3);
    }
    PropertiesApplication dialog;
    // The dialog owns the model. The same pointer must remain valid across showings, as checked
    // below.
    QStandardItemModel *model = dialog.recentModel();
    model->insertRow(0, recentItem(QStringLiteral("A"), QStringLiteral("/s/A.svorn")));
    model->insertRow(0, recentItem(QStringLiteral("B"), QStringLiteral("/s/B.svorn")));
    model->insertRow(0, recentItem(QStringLiteral("C"), QStringLiteral("/s/C.svorn")));
    model->setData(model->index(2, 0), true, PropertiesApplication::RecentPinnedRole);
    model->removeRow(1);
    model->insertRow(0, recentItem(QStringLiteral("D"), QStringLiteral("/s/D.svorn")));
    model->insertRow(0, recentItem(QStringLiteral("E"), QStringLiteral("/s/E.svorn")));
    // Trace: three inserts at row 0 give C, B, A; pinning row 2 pins A; removing row 1 drops B,
    // leaving C and pinned A; D and E then go on top, giving E, D, C, A. Only three are kept, so A
    // goes even though it is pinned.
    const QStringList expected { QStringLiteral("E|/s/E.svorn|free"), QStringLiteral("D|/s/D.svorn|free"),
        QStringLiteral("C|/s/C.svorn|free") };

    for (int showing = 0; showing < 2; ++showing) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.recentModel(), model);
        // Three are kept, as many as the count allows.
        QCOMPARE(recentRows(model), expected);
        dialog.hide();
    }
    // C is pinned while the dialog is closed. A fresh dialog must still see C pinned, so every
    // model change reaches the file at once.
    model->setData(model->index(2, 0), true, PropertiesApplication::RecentPinnedRole);

    // A second dialog stands for the next start of the application, reading only the file.
    PropertiesApplication nextStart;
    QCOMPARE(recentRows(nextStart.recentModel()),
        QStringList({ expected.at(0), expected.at(1), QStringLiteral("C|/s/C.svorn|pinned") }));
    QVERIFY(prompter().messages.isEmpty());
}

void TestAppDialogs::recentListLongerThanCountIsNotLoaded_data()
{
    // count and size go into the file as raw text for CountSolutionSaved and the array size. rows
    // is the list the dialog must load, and shownCount is the count box's value.
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("shownCount");
    const QStringList both { QStringLiteral("A|/s/A.svorn|free"), QStringLiteral("B|/s/B.svorn|free") };
    // Size 2 over count 1 loads no rows at all; the list is not trimmed.
    QTest::newRow("longer than the count") << QByteArray("1") << QByteArray("2") << QStringList() << 1;
    QTest::newRow("within the count") << QByteArray("3") << QByteArray("2") << both << 3;
    // Counts beyond the spin box's range are taken as its ends.
    QTest::newRow("largest count and size")
        << QByteArray("2147483647") << QByteArray("2147483647") << QStringList() << 99;
    QTest::newRow("largest count") << QByteArray("2147483647") << QByteArray("2") << both << 99;
    // A negative count shows as 0 and loads nothing.
    QTest::newRow("negative count") << QByteArray("-5") << QByteArray("2") << QStringList() << 0;
    // A negative size loads nothing, while count 3 is still read.
    QTest::newRow("negative size") << QByteArray("3") << QByteArray("-1") << QStringList() << 3;
    // Entries the array counts but does not hold make no rows.
    QTest::newRow("size beyond the entries") << QByteArray("10") << QByteArray("7") << both << 10;
}

void TestAppDialogs::recentListLongerThanCountIsNotLoaded()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, size);
    QFETCH(QStringList, rows);
    QFETCH(int, shownCount);
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Raw INI text allows values QSettings itself would not write, such as negative or huge ones.
    // Array entries are 1-based, and %20 is how QSettings' INI format writes the space in "Name
    // Solution" and "Path Solution".
    file.write("[Startup]\nCountSolutionSaved=" + count + "\nRecentProjects\\size=" + size
        + "\n"
          "RecentProjects\\1\\Name%20Solution=A\nRecentProjects\\1\\Path%20Solution=/s/A.svorn\n"
          "RecentProjects\\2\\Name%20Solution=B\nRecentProjects\\2\\Path%20Solution=/s/B.svorn\n"
          "Show=true\n");
    file.close();

    PropertiesApplication dialog;
    QCOMPARE(recentRows(dialog.recentModel()), rows);
    // Show=true must load even when the list is refused, so the rest of the Startup group is still
    // read.
    QVERIFY(ui<QCheckBox>(&dialog, "showStartupCheck")->isChecked());
    QCOMPARE(ui<QSpinBox>(&dialog, "countSolutionStartupSpin")->value(), shownCount);
}

void TestAppDialogs::failedSettingsWriteReported_data()
{
    // Two routes to a write: Save after a change, or a recent-list change, which is written at
    // once.
    QTest::addColumn<bool>("throughApply");

    QTest::newRow("Apply") << true;
    QTest::newRow("recent list change") << false;
}

void TestAppDialogs::failedSettingsWriteReported()
{
    QFETCH(bool, throughApply);
    // A settings file in a folder that is a regular file can never be written, not even by root.
    QFile blocker(tempPath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The settings path lies inside the regular file "blocked", so opening it for writing fails.
    AppPaths::setSettingsFilePath(tempPath(QStringLiteral("blocked/settings.ini")));

    PropertiesApplication dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy saved(&dialog, &PropertiesApplication::saved);
    if (throughApply) {
        QTest::mouseClick(ui<QCheckBox>(&dialog, "checkShowGrid"), Qt::LeftButton, {},
            QPoint(6, ui<QCheckBox>(&dialog, "checkShowGrid")->height() / 2));
        QTest::mouseClick(ui<QPushButton>(&dialog, "saveButton"), Qt::LeftButton);
    } else {
        dialog.recentModel()->insertRow(0, recentItem(QStringLiteral("A"), QStringLiteral("/s/A.svorn")));
    }

    // A failed write must not emit saved, and it must raise exactly one critical message that
    // names the settings file.
    QCOMPARE(saved.count(), 0);
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message &message = prompter().messages.first();
    QCOMPARE(message.icon, Prompter::Icon::Critical);
    QVERIFY2(message.text.contains(QStringLiteral("settings.ini")), qPrintable(message.text));
}

void TestAppDialogs::aboutWindow()
{
    // Minimum and maximum size are equal, so the window cannot be resized. Links in the label must
    // open externally.
    AboutWindow about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.minimumSize(), QSize(322, 260));
    QCOMPARE(about.maximumSize(), QSize(322, 260));
    QVERIFY(about.label()->openExternalLinks());
    const QString text = about.label()->text();
    QVERIFY(text.contains(QStringLiteral("VORN Calc")));
    QVERIFY2(text.contains(QStringLiteral("Version: 1.0.4")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(" Build: 25399")), qPrintable(text));
    // Version and build must appear as separate parts of the text, never joined by a dot into one
    // dotted number.
    QVERIFY(!text.contains(QStringLiteral("1.0.4.25399")));
}

// QTEST_MAIN makes the application object that widgets need and runs each private slot. The moc
// include is needed because this Q_OBJECT class is defined in the .cpp file.
QTEST_MAIN(TestAppDialogs)
#include "tst_appdialogs.moc"
