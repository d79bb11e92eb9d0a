// Tests of the edits that run through the address-unit and cable dialogs: which tiles come of
// the choices, the address limit, changing a line, the commands' undo and redo, the dialogs'
// settings and the base reloaded in every tab after the editor has saved.
#include "linefixture.h"
#include "testfiles.h"

#include "actionmanager.h"
#include "addcabledialog.h"
#include "addsensordialog.h"
#include "apppaths.h"
#include "basechangedflag.h"
#include "basegenerations.h"
#include "qstandarditemmodelproxycheck.h"
#include "receiver.h"
#include "testfixture.h"
#include "unitcommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// The component base the dialogs read: two cables and three unit kinds. Module takes 2 addresses
// per unit, Smoke and Call take 1. The unit dialog therefore lists 3 rows and the cable dialog 2,
// as baseReloadedInEveryTab expects.
const char Base[] = R"(<ComponentsBase>
    <Cables>
        <Cable Name="KPS" Size="0.5" Resistance="36.8" Capacity="100"/>
        <Cable Name="KSR" Size="0.8" Resistance="18" Capacity="90"/>
    </Cables>
    <Sensors>
        <Sensor Name="Smoke" Consumption="0.5" MaxCountAddress="1" HasInsulator="0" PathIcon="" TypeAU="1"/>
        <Sensor Name="Module" Consumption="1.5" MaxCountAddress="2" HasInsulator="1" PathIcon="" TypeAU="2"/>
        <Sensor Name="Call" Consumption="0.2" MaxCountAddress="1" HasInsulator="0" PathIcon="" TypeAU="3"/>
    </Sensors>
</ComponentsBase>
)";

// makeLine and dialogSettings write Base here, and baseReloadedInEveryTab overwrites it with a
// larger base to stand for the editor's save. Since makeLine writes Base again, each later line
// starts from the two-cable, three-kind base.
QString basePath()
{
    return AppPaths::dataFolder() + QStringLiteral("/ComponentBase.cbvyx");
}

// What the user does in the dialogs, in the order they open.
struct Script
{
    // "Smoke*2 Module*3": the counts typed in the address-unit dialog; "-" rejects it.
    QString units;
    // Typed into the unit dialog's lineEditLabel when the dialog has one. With nothing typed, the
    // expected group tiles carry labels of the form AU and a number, such as AU2.
    QString label;
    // One step per opening of the cable dialog: "KSR 25" picks the cable and types the length,
    // "shown" accepts what the dialog shows, "-" (or no step left) rejects it.
    QStringList cables;

    // What the dialogs showed.
    QStringList cableTitles;
    // The cable name and length the cable dialog showed when it opened, joined by a space, for
    // example "KPS 40". It is recorded before the step runs, so it holds the dialog's own preset
    // and not the script's choice.
    QStringList shownCables;
    // The row count of the unit dialog's model at each opening, in order. The 3 and then 4 in
    // baseReloadedInEveryTab show whether the base was read again.
    QList<int> unitRows;
    // How many times the unit dialog ran; rechangeSensor expects exactly one opening, even when
    // the result is refused.
    int unitDialogs = 0;
};

// Searches column 0 of the top-level rows by display text. The first match wins, and -1 means no
// row has the name.
int row(const QAbstractItemModel *model, const QString &name)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toString() == name)
            return r;
    }
    return -1;
}

// The runner is installed through setDialogRunner in place of running the dialogs, and it chooses
// the branch by qobject_cast. It keeps the Script pointer, so the script must outlive the line
// using it. A dialog of any other type is rejected.
DialogRunner scriptedRunner(Script *script)
{
    return [script](QDialog *dialog) -> int {
        if (auto *units = qobject_cast<AddSensorDialog *>(dialog)) {
            ++script->unitDialogs;
            QStandardItemModel *model = units->unitModel();
            script->unitRows.append(model->rowCount());
            if (script->units == QLatin1String("-"))
                return QDialog::Rejected;
            // Each "name*count" step writes the count into column 1 of that kind's row. A name not
            // in the model rejects the whole dialog, even after earlier counts were written.
            for (const QString &step : script->units.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList parts = step.split(QLatin1Char('*'));
                const int r = row(model, parts.at(0));
                if (r < 0)
                    return QDialog::Rejected;
                model->setData(model->index(r, 1), parts.at(1).toInt(), Qt::EditRole);
            }
            // With no field of that name, script->label is silently not applied.
            if (auto *label = units->findChild<QLineEdit *>(QStringLiteral("lineEditLabel")))
                label->setText(script->label);
            return QDialog::Accepted;
        }
        if (auto *cables = qobject_cast<AddCableDialog *>(dialog)) {
            // The title is taken before the step, so rejected openings appear in cableTitles too.
            // In "two kinds, second cable rejected", both titles are listed although only one
            // group is made.
            script->cableTitles.append(dialog->windowTitle());
            const TileItem::DataLineStruct shown = cables->currentCable();
            script->shownCables.append(shown.nameCable + QLatin1Char(' ') + QString::number(shown.length));
            // Steps are consumed one per opening, in order. For "KPS 10;KSR 20" the first opening
            // (Smoke) gets KPS 10 and the second (Module) gets KSR 20. Once the list is empty,
            // every further opening is rejected.
            const QString step = script->cables.isEmpty() ? QStringLiteral("-") : script->cables.takeFirst();
            if (step == QLatin1String("-"))
                return QDialog::Rejected;
            // "shown" touches nothing, so accepting returns the cable the dialog already showed.
            if (step != QLatin1String("shown")) {
                const QStringList parts = step.split(QLatin1Char(' '));
                QTableView *view = cables->tableView();
                const int r = row(view->model(), parts.at(0));
                // Selects the whole row of the named cable; a name not in the table gives r of -1
                // and so an invalid index.
                view->selectionModel()->select(
                    view->model()->index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                // The length goes in as text, so the dialog's own parsing and limits apply;
                // "250000" and "0" in rechangeLine depend on this.
                cables->setLengthText(parts.at(1));
            }
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    };
}

// The tiles of a channel: "u" name*count, 'label, /cable length; "l" cable length; "n" label.
QString describe(const QAbstractItemModel &model, const QModelIndex &parent)
{
    // Walks the tree depth first and writes one word per tile, with children in brackets after
    // their parent. The scheme text "nN[uX]" prints as "nN[u*1'X]": a node labelled N holding an
    // unnamed unit of count 1 labelled X.
    QStringList rows;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex tile = model.index(r, 0, parent);
        const int kind = tile.data(TileRole::TypeTile).toInt();
        const QString label = tile.data(TileRole::Label).toString();
        QString text;
        if (kind == TileItem::TileAddressUnit) {
            const auto unit = tile.data(TileRole::AddressUnitData).value<TileItem::DataAddressUnitStruct>();
            const auto cable = tile.data(TileRole::LineData).value<TileItem::DataLineStruct>();
            text = QStringLiteral("u") + unit.name + QLatin1Char('*') + QString::number(unit.count);
            if (!label.isEmpty())
                text += QLatin1Char('\'') + label;
            // The cable is shown only when the unit carries a named one, so single units print
            // without a slash.
            if (!cable.nameCable.isEmpty())
                text += QLatin1Char('/') + cable.nameCable + QLatin1Char(' ') + QString::number(cable.length);
        } else if (kind == TileItem::TileLine) {
            // A line prints its NameCable and Length roles. An unnamed cable of length 10 prints
            // as "l 10" and a fresh line as "l 0".
            text = QStringLiteral("l") + tile.data(TileRole::NameCable).toString() + QLatin1Char(' ')
                + QString::number(tile.data(TileRole::Length).toDouble());
        } else {
            // Every kind other than a unit or a line, nodes among them, prints as n followed by
            // its label.
            text = QStringLiteral("n") + label;
        }
        if (model.rowCount(tile) > 0)
            text += QLatin1Char('[') + describe(model, tile) + QLatin1Char(']');
        rows.append(text);
    }
    return rows.join(QLatin1Char(' '));
}

// Only the first channel is described; the other channels are never compared.
QString describe(const Line &line)
{
    return describe(line.model, line.channel(0));
}

// The arguments follow the field order name, size, resistance, capacity, length; "KSR", 0.8, 18,
// 90 repeat Base's KSR record.
TileItem::DataLineStruct cable(const QString &name, double size, double resistance, double capacity, double length)
{
    TileItem::DataLineStruct line;
    line.nameCable = name;
    line.size = size;
    line.resistance = resistance;
    line.capacity = capacity;
    line.length = length;
    return line;
}

// Overwrites the name, unit count and busy-address count of the tile with the given label.
// addressLimit uses this to make B take 2 × 2 = 4 addresses.
void setUnit(Line &line, const QString &label, const QString &name, int count, int addresses)
{
    const QModelIndex tile = line.find(label);
    line.model.setData(tile, name, TileRole::Name);
    line.model.setData(tile, count, TileRole::Count);
    line.model.setData(tile, addresses, TileRole::CountBusyAddress);
}

QStringList titlesOf(const QList<Prompter::Message> &messages)
{
    QStringList titles;
    for (const Prompter::Message &message : messages)
        titles.append(message.title);
    return titles;
}

} // namespace

// Each test builds its lines through makeLine, so the base file and the scripted dialogs are in
// place before any edit runs.
class TestUnitActions : public TestFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addAddressUnit_data();
    void addAddressUnit();
    void groupCablePreset_data();
    void groupCablePreset();
    void addressLimit_data();
    void addressLimit();
    void rechangeSensor_data();
    void rechangeSensor();
    void rechangeLine_data();
    void rechangeLine();
    void commandsUndoRedo_data();
    void commandsUndoRedo();
    void receiverSteps();
    void dialogSettings();
    void baseReloadedInEveryTab();
    void baseCables_data();
    void baseCables();

private:
    // A line controller whose manager runs the dialogs from a script, with the test base written.
    std::unique_ptr<Line> makeLine(const QString &scheme, Script *script, int maxAddresses = 127);

    // A per-process key, so the shared flag is not the one a running application uses.
    QString m_key;
    // Created once for the whole run and destroyed in cleanupTestCase, so every test sees the same
    // flag.
    std::unique_ptr<BaseChangedFlag> m_flag;
};

void TestUnitActions::initTestCase()
{
    // The dialogs read the flag through Tarrow's counter; a key of this test's own keeps a
    // running Tarrow's flag untouched.
    m_key = QStringLiteral("vorn-test-unitactions-%1").arg(QCoreApplication::applicationPid());
    m_flag.reset(new BaseChangedFlag(m_key));
    // The flag must exist before any dialog checks it; a failure stops the whole run here.
    QCOMPARE(m_flag->create(), BaseChangedFlag::Status::Ok);
    // Points the shared generation counter at this test's key, so raising the flag in
    // baseReloadedInEveryTab reaches the dialogs.
    BaseGenerations::shared().setKey(m_key);
}

void TestUnitActions::cleanupTestCase()
{
    m_flag.reset();
}

// The base is written before the Line is built, so the dialogs load Base and not a file left by an
// earlier test. A failed write marks the test failed, but the line is still returned.
std::unique_ptr<Line> TestUnitActions::makeLine(const QString &scheme, Script *script, int maxAddresses)
{
    if (!writeFile(basePath(), Base))
        QTest::qFail("The component base is not written", __FILE__, __LINE__);
    std::unique_ptr<Line> line(new Line(scheme));
    // The controller's address maximum, 127 unless given. addressLimit passes its own value.
    line->builder.setController(VyxRole::MaxCountAddress, maxAddresses);
    // Without this the manager would run the real dialogs; with it, every dialog follows the
    // script.
    line->manager.setDialogRunner(scriptedRunner(script));
    return line;
}

// ---- adding ----

void TestUnitActions::addAddressUnit_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("label");
    // The answer to "Several AU" / "To group": 0 several, 1 group, -1 box closed, -2 not asked.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("cables");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("returned");
    QTest::addColumn<QString>("cableTitles");

    // The anchor tile as describe prints it: an unnamed unit with count 1, labelled X.
    const QString x = QStringLiteral("u*1'X");
    // Answer 0 to the question gives one tile per unit, so 5 are returned and no cable dialog
    // opens.
    QTest::newRow("one kind, five units one by one")
        << "uX"
        << "X" << int(Place::After) << "Smoke*5"
        << "" << 0 << "" << x + " uSmoke*1 uSmoke*1 uSmoke*1 uSmoke*1 uSmoke*1" << 5 << "";
    // Answer 1 gives one tile holding all 5 units, with the cable picked for the group.
    QTest::newRow("one kind, five units as a group")
        << "uX"
        << "X" << int(Place::After) << "Smoke*5"
        << "" << 1 << "KSR 25" << x + " uSmoke*5'AU2/KSR 25" << 1 << "Add cable for the AU group";
    // With one kind, closing the question (-1) falls back to single units.
    QTest::newRow("one kind, question closed: one by one") << "uX"
                                                           << "X" << int(Place::After) << "Call*2"
                                                           << "" << -1 << "" << x + " uCall*1 uCall*1" << 2 << "";
    // Rejecting the group's cable adds nothing and returns 0, but the cable dialog was still shown
    // once.
    QTest::newRow("one kind as a group, cable rejected") << "uX"
                                                         << "X" << int(Place::After) << "Smoke*5"
                                                         << "" << 1 << "-" << x << 0 << "Add cable for the AU group";
    // The cable between a group's units is not a line: its length is kept as typed.
    QTest::newRow("a group's length beyond a line's maximum is kept")
        << "uX"
        << "X" << int(Place::After) << "Smoke*5"
        << "" << 1 << "KSR 250000" << x + " uSmoke*5'AU2/KSR 250000" << 1 << "Add cable for the AU group";
    QTest::newRow("label typed for the group")
        << "uX"
        << "X" << int(Place::After) << "Smoke*3"
        << "Hall" << 1 << "KPS 5" << x + " uSmoke*3'Hall/KPS 5" << 1 << "Add cable for the AU group";
    // Every count is 1, so the question is not asked and no answer is queued (-2).
    QTest::newRow("three kinds of one unit: no question")
        << "uX"
        << "X" << int(Place::After) << "Smoke*1 Module*1 Call*1"
        << "" << -2 << "" << x + " uSmoke*1 uModule*1 uCall*1" << 3 << "";
    // Cable dialogs open in record order (Smoke, then Module), but the tiles land in reverse order
    // after the anchor, each with the cable from its own dialog.
    QTest::newRow("two kinds as groups: in reverse order, a cable each")
        << "uX"
        << "X" << int(Place::After) << "Smoke*2 Module*3"
        << "" << 1 << "KPS 10;KSR 20" << x + " uModule*3'AU3/KSR 20 uSmoke*2'AU2/KPS 10" << 2
        << "Add cable for the AU groups by model: Smoke 2 pcs.|Add cable for the AU groups by model: Module 3 pcs.";
    QTest::newRow("two kinds, second cable rejected: the first group stays")
        << "uX"
        << "X" << int(Place::After) << "Smoke*2 Module*3"
        << "" << 1 << "KPS 10;-" << x + " uSmoke*2'AU2/KPS 10" << 1
        << "Add cable for the AU groups by model: Smoke 2 pcs.|Add cable for the AU groups by model: Module 3 pcs.";
    // Unlike a single kind, closing the question with several kinds adds nothing.
    QTest::newRow("two kinds, question closed: nothing") << "uX"
                                                         << "X" << int(Place::After) << "Smoke*2 Module*3"
                                                         << "" << -1 << "" << x << 0 << "";
    QTest::newRow("two kinds one by one, in record and unit order")
        << "uX"
        << "X" << int(Place::After) << "Smoke*2 Module*3"
        << "" << 0 << "" << x + " uSmoke*1 uSmoke*1 uModule*1 uModule*1 uModule*1" << 5 << "";
    // Smoke with a count of 1 still becomes a labelled tile among the groups, but gets no cable
    // and no cable dialog; only Module's title appears.
    QTest::newRow("a kind of one unit among groups gets no cable")
        << "uX"
        << "X" << int(Place::After) << "Smoke*1 Module*3"
        << "" << 1 << "KSR 20" << x + " uModule*3'AU3/KSR 20 uSmoke*1'AU2" << 2
        << "Add cable for the AU groups by model: Module 3 pcs.";
    // Place::FirstChild puts the new tiles ahead of the node's existing child X.
    QTest::newRow("groups as the first children of a node")
        << "nN[uX]"
        << "N" << int(Place::FirstChild) << "Smoke*2 Module*3"
        << "" << 1 << "KPS 10;KSR 20"
        << "nN[uModule*3'AU3/KSR 20 uSmoke*2'AU2/KPS 10 " + x + "]" << 2
        << "Add cable for the AU groups by model: Smoke 2 pcs.|Add cable for the AU groups by model: Module 3 pcs.";
    // Place::Before puts the single units, in record order, ahead of the anchor.
    QTest::newRow("units one by one before a tile") << "uX"
                                                    << "X" << int(Place::Before) << "Smoke*2 Call*1"
                                                    << "" << 0 << ""
                                                    << "uSmoke*1 uSmoke*1 uCall*1 " + x << 3 << "";
}

void TestUnitActions::addAddressUnit()
{
    QFETCH(QString, scheme);
    QFETCH(QString, anchor);
    QFETCH(int, place);
    QFETCH(QString, units);
    QFETCH(QString, label);
    QFETCH(int, answer);
    QFETCH(QString, cables);
    QFETCH(QString, expected);
    QFETCH(int, returned);
    QFETCH(QString, cableTitles);

    Script script;
    script.units = units;
    script.label = label;
    script.cables = cables.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::unique_ptr<Line> line = makeLine(scheme, &script);
    // Sets the contour ends to X and empty, so the test can see them dropped after an edit.
    line->setEnds(QStringLiteral("X"), QString());
    // Nothing is queued for -2, so the answer queue holds only what the question should consume.
    if (answer != -2)
        prompter().answers.enqueue(answer);
    // Counts ActionManager::update emissions; one is expected for each successful add.
    QSignalSpy updates(&line->manager, &ActionManager::update);

    const QVector<TileItem::AllDataTile> made = line->manager.addAdressUnit(line->find(anchor), place);

    QCOMPARE(describe(*line), expected);
    QCOMPARE(made.size(), returned);
    QCOMPARE(script.cableTitles.join(QLatin1Char('|')), cableTitles);
    // The "Select several AU" question is shown exactly in the rows that queue an answer.
    QCOMPARE(titlesOf(prompter().messages).contains(QStringLiteral("Select several AU")), answer != -2);
    // The manager keeps the same tiles it returned.
    QCOMPARE(line->manager.lastAddedTiles().size(), returned);
    if (returned > 0) {
        // What was made is drawn anew and the contours no longer hold.
        QCOMPARE(updates.count(), 1);
        QCOMPARE(line->ends(), QStringLiteral("|"));
    }
}

// With a default, the dialog shows KSR at 10 although the default record has length 250. Without
// one, it shows the base's first cable, KPS, at 0.
void TestUnitActions::groupCablePreset_data()
{
    QTest::addColumn<bool>("preset");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the controller's default cable, 10 m") << true << "KSR 10";
    QTest::newRow("without a default, the first cable") << false << "KPS 0";
}

void TestUnitActions::groupCablePreset()
{
    QFETCH(bool, preset);
    QFETCH(QString, shown);
    Script script;
    script.units = QStringLiteral("Module*4");
    script.cables = QStringList { QStringLiteral("shown") };
    std::unique_ptr<Line> line = makeLine(QStringLiteral("uX"), &script);
    // The default's length of 250 is not what the dialog shows; the expected "KSR 10" checks this.
    if (preset)
        line->builder.setController(VyxRole::DefaultLineData, QVariant::fromValue(cable("KSR", 0.8, 18, 90, 250)));
    // Answer 1 makes the four Module units one group, which opens the cable dialog.
    prompter().answers.enqueue(1);

    line->manager.addAdressUnit(line->find(QStringLiteral("X")), Place::After);

    QCOMPARE(script.shownCables, QStringList { shown });
    // The cable accepted as shown is the one the new group tile carries.
    QCOMPARE(describe(*line), QStringLiteral("u*1'X uModule*4'AU2/") + shown);
}

// ---- the address limit ----

void TestUnitActions::addressLimit_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("total");
    // The scheme "uA uB": A takes 1 address, B 2 units of 2 addresses (4): 5 in all.
    QTest::newRow("adding up to the maximum") << 13 << false << "Module*4" << true << "";
    // The scheme uses 5 addresses and four Modules add 4 × 2 = 8, giving 13 > 12, so the add is
    // refused and 13 is reported.
    QTest::newRow("adding beyond it") << 12 << false << "Module*4" << false << "13";
    // Three Modules add 3 × 2 = 6 addresses: 5 + 6 = 11 > 9. Three units alone would have fit.
    QTest::newRow("adding counts addresses, not units") << 9 << false << "Module*3" << false << "11";
    // Replacing B frees its 4 addresses: 1 + 1 = 2 ≤ 3.
    QTest::newRow("replacing frees the old tile's addresses") << 3 << true << "Smoke*1" << true << "";
    // Replacing B by four Modules: 1 + 8 = 9 > 8.
    QTest::newRow("replacing counts the new addresses") << 8 << true << "Module*4" << false << "9";
}

void TestUnitActions::addressLimit()
{
    QFETCH(int, maximum);
    QFETCH(bool, replace);
    QFETCH(QString, units);
    QFETCH(bool, accepted);
    QFETCH(QString, total);

    Script script;
    script.units = units;
    std::unique_ptr<Line> line = makeLine(QStringLiteral("uA uB"), &script, maximum);
    // B becomes 2 units of 2 addresses, so the scheme holds 1 + 4 = 5 addresses.
    setUnit(*line, QStringLiteral("B"), QStringLiteral("Old"), 2, 2);
    // Acceptance is judged by whether the description changed at all.
    const QString before = describe(*line);
    // Answer 0 for rows where the question is asked; the single Smoke asks none.
    prompter().answers.enqueue(0);

    if (replace)
        line->manager.rechangeSensor(line->find(QStringLiteral("B")));
    else
        line->manager.addAdressUnit(line->find(QStringLiteral("B")), Place::After);

    QCOMPARE(describe(*line) != before, accepted);
    const QStringList titles = titlesOf(prompter().messages);
    // A refusal shows a "Create Item" message, and only a refusal does.
    QCOMPARE(titles.contains(QStringLiteral("Create Item")), !accepted);
    if (!accepted) {
        // For the 12 row, the first message must contain " 13 exceeds the value of 12".
        const QString text = prompter().messages.first().text;
        QVERIFY2(text.contains(
                     QStringLiteral(" ") + total + QStringLiteral(" exceeds the value of ") + QString::number(maximum)),
            qPrintable(text));
    }
}

// ---- replacing an address unit ----

void TestUnitActions::rechangeSensor_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("cables");
    QTest::addColumn<QString>("expected");
    // The group takes the replaced tile's place between A and B; its label is AU4 here, where AU2
    // appeared in addAddressUnit.
    QTest::newRow("by a group, where the tile was") << "Module*3" << 1 << "KSR 20"
                                                    << "u*1'A uModule*3'AU4/KSR 20 u*1'B";
    QTest::newRow("by single units") << "Smoke*2" << 0 << ""
                                     << "u*1'A uSmoke*1 uSmoke*1 u*1'B";
    QTest::newRow("by two groups") << "Smoke*2 Module*3" << 1 << "KPS 10;KSR 20"
                                   << "u*1'A uModule*3'AU5/KSR 20 uSmoke*2'AU4/KPS 10 u*1'B";
    // Unlike adding, a rejected second cable keeps the old tile, and the first group is not left
    // beside it.
    QTest::newRow("second cable rejected: the tile stays, nothing doubled") << "Smoke*2 Module*3" << 1 << "KPS 10;-"
                                                                            << "u*1'A uOld*2'X u*1'B";
    QTest::newRow("question closed: the tile stays") << "Smoke*2 Module*3" << -1 << ""
                                                     << "u*1'A uOld*2'X u*1'B";
    // Rejecting the unit dialog comes before any question, so no answer is queued.
    QTest::newRow("dialog rejected") << "-" << -2 << ""
                                     << "u*1'A uOld*2'X u*1'B";
}

void TestUnitActions::rechangeSensor()
{
    QFETCH(QString, units);
    QFETCH(int, answer);
    QFETCH(QString, cables);
    QFETCH(QString, expected);

    Script script;
    script.units = units;
    script.cables = cables.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::unique_ptr<Line> line = makeLine(QStringLiteral("uA uX uB"), &script);
    // X becomes 2 units of 1 address, named Old, so the kept tile prints as uOld*2'X.
    setUnit(*line, QStringLiteral("X"), QStringLiteral("Old"), 2, 1);
    if (answer != -2)
        prompter().answers.enqueue(answer);

    line->manager.rechangeSensor(line->find(QStringLiteral("X")));

    QCOMPARE(describe(*line), expected);
    // The unit dialog opens once, whatever follows it.
    QCOMPARE(script.unitDialogs, 1);
}

// ---- changing a line ----

void TestUnitActions::rechangeLine_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("another cable and length") << "KSR 25"
                                              << "u*1'A lKSR 25"
                                              << "";
    QTest::newRow("the cable as shown") << "shown"
                                        << "u*1'A lKPS 40"
                                        << "";
    // The typed 250000 is cut to 100000, while a group's cable keeps the length as typed.
    QTest::newRow("a length beyond the maximum is cut to it") << "KSR 250000"
                                                              << "u*1'A lKSR 100000"
                                                              << "";
    // Length 0 is refused with a "Rechange Line" message, and the old cable stays.
    QTest::newRow("length 0 keeps the cable") << "KSR 0"
                                              << "u*1'A lKPS 40"
                                              << "Rechange Line";
    QTest::newRow("rejected") << "-"
                              << "u*1'A lKPS 40"
                              << "";
}

void TestUnitActions::rechangeLine()
{
    QFETCH(QString, step);
    QFETCH(QString, expected);
    QFETCH(QString, message);

    Script script;
    script.cables = QStringList { step };
    std::unique_ptr<Line> line = makeLine(QStringLiteral("uA lL"), &script);
    const QModelIndex tile = line->find(QStringLiteral("L"));
    // Gives the line KPS at 40, so the dialog has a cable of its own to show.
    line->model.setData(tile, QVariant::fromValue(cable("KPS", 0.5, 36.8, 100, 40)), TileRole::LineData);

    line->manager.rechangeLine(tile);

    // The dialog shows the line's own cable.
    QCOMPARE(script.shownCables, QStringList { QStringLiteral("KPS 40") });
    QCOMPARE(script.cableTitles, QStringList { QStringLiteral("Edit param of cable") });
    QCOMPARE(describe(*line), expected);
    QCOMPARE(titlesOf(prompter().messages).join(QLatin1Char('|')), message);
    // Only for this row: resistance, capacity and size must come from Base's KSR record and not
    // stay those of the old KPS.
    if (step == QLatin1String("KSR 25")) {
        const auto written = line->find(QStringLiteral("L")).data(TileRole::LineData).value<TileItem::DataLineStruct>();
        QCOMPARE(written.resistance, 18.0);
        QCOMPARE(written.capacity, 90.0);
        QCOMPARE(written.size, 0.8);
    }
}

// ---- the commands ----

void TestUnitActions::commandsUndoRedo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("cables");
    QTest::addColumn<QString>("after");
    // The line L keeps length 10 ("l 10") in every add and replace row.
    QTest::newRow("add groups") << "add"
                                << "Smoke*2 Module*3" << 1 << "KPS 10;KSR 20"
                                << "u*1'A uOld*2'X uModule*3'AU4/KSR 20 uSmoke*2'AU3/KPS 10 l 10";
    QTest::newRow("add units one by one") << "add"
                                          << "Smoke*2 Call*1" << 0 << ""
                                          << "u*1'A uOld*2'X uSmoke*1 uSmoke*1 uCall*1 l 10";
    QTest::newRow("replace by groups") << "replace"
                                       << "Smoke*2 Module*3" << 1 << "KPS 10;KSR 20"
                                       << "u*1'A uModule*3'AU4/KSR 20 uSmoke*2'AU3/KPS 10 l 10";
    QTest::newRow("change a line") << "line"
                                   << "" << -2 << "KSR 30"
                                   << "u*1'A uOld*2'X lKSR 30";
}

void TestUnitActions::commandsUndoRedo()
{
    QFETCH(QString, command);
    QFETCH(QString, units);
    QFETCH(int, answer);
    QFETCH(QString, cables);
    QFETCH(QString, after);

    Script script;
    script.units = units;
    script.cables = cables.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // X is set to Old*2 and L to length 10, so the state before the command is "u*1'A uOld*2'X l
    // 10".
    std::unique_ptr<Line> line = makeLine(QStringLiteral("uA uX lL"), &script);
    setUnit(*line, QStringLiteral("X"), QStringLiteral("Old"), 2, 1);
    line->model.setData(line->find(QStringLiteral("L")), 10.0, TileRole::Length);
    if (answer != -2)
        prompter().answers.enqueue(answer);
    const QString before = describe(*line);

    std::unique_ptr<Command> edit;
    if (command == QLatin1String("add"))
        edit.reset(new AddAddressUnit(line->find(QStringLiteral("X")), Place::After));
    else if (command == QLatin1String("replace"))
        edit.reset(new RechangeAddressUnit(line->find(QStringLiteral("X"))));
    else
        edit.reset(new RechangeLine(line->find(QStringLiteral("L"))));
    // The command acts through the manager, so the manager is set before execute.
    edit->setManager(&line->manager);
    QVERIFY(edit->execute());
    QCOMPARE(describe(*line), after);

    // Undo, redo and undo again: the second undo checks that a redone command can still be undone.
    edit->undo();
    QCOMPARE(describe(*line), before);
    edit->redo();
    QCOMPARE(describe(*line), after);
    edit->undo();
    QCOMPARE(describe(*line), before);

    // After undo the replaced tile is back, but the records must hold what was there when the
    // command ran.
    if (auto *replace = dynamic_cast<RechangeAddressUnit *>(edit.get())) {
        // The old tile is gone after the replacement: both records were taken while they stood.
        QCOMPARE(replace->previous().name, QStringLiteral("Old"));
        QCOMPARE(replace->previous().count, 2);
        // Of the two groups made, next reports Module*3, the first tile describe prints after the
        // replacement.
        QCOMPARE(replace->next().name, QStringLiteral("Module"));
        QCOMPARE(replace->next().count, 3);
    }
    // previous keeps the old length 10, and next the cable picked in the dialog.
    if (auto *change = dynamic_cast<RechangeLine *>(edit.get())) {
        QCOMPARE(change->previous().length, 10.0);
        QCOMPARE(change->next().nameCable, QStringLiteral("KSR"));
    }
}

void TestUnitActions::receiverSteps()
{
    Script script;
    script.units = QStringLiteral("Smoke*1");
    std::unique_ptr<Line> line = makeLine(QStringLiteral("uA lL"), &script);
    // The Receiver runs each edit as a command of its history and emits edited for it.
    Receiver receiver(&line->manager);
    QSignalSpy edited(&receiver, &Receiver::edited);

    receiver.addAddressUnit(line->find(QStringLiteral("A")), Place::After);
    QCOMPARE(describe(*line), QStringLiteral("u*1'A uSmoke*1 l 0"));
    // The history holds 2 entries after the first add; each later command adds one.
    QCOMPARE(receiver.size(), 2);

    // A cancelled dialog changes nothing, but its command is a step of the history all the same.
    script.units = QStringLiteral("-");
    receiver.addAddressUnit(line->find(QStringLiteral("A")), Place::After);
    QCOMPARE(describe(*line), QStringLiteral("u*1'A uSmoke*1 l 0"));
    QCOMPARE(receiver.size(), 3);
    // edited fired for the cancelled add as well as for the real one.
    QCOMPARE(edited.count(), 2);
    // Undoing the cancelled step changes nothing; the next undo removes the Smoke unit.
    receiver.undo();
    QCOMPARE(describe(*line), QStringLiteral("u*1'A uSmoke*1 l 0"));

    receiver.undo();
    QCOMPARE(describe(*line), QStringLiteral("u*1'A l 0"));
    receiver.redo();
    QCOMPARE(describe(*line), QStringLiteral("u*1'A uSmoke*1 l 0"));

    // A line's label is not kept in a snapshot; it is found by its row.
    script.cables = QStringList { QStringLiteral("KSR 5") };
    // The line is addressed by row 2 of the first channel: A, the added Smoke, then L.
    receiver.rechangeLine(line->model.index(2, 0, line->channel(0)));
    QCOMPARE(describe(*line), QStringLiteral("u*1'A uSmoke*1 lKSR 5"));
    receiver.undo();
    QCOMPARE(describe(*line), QStringLiteral("u*1'A uSmoke*1 l 0"));
}

// ---- the dialogs' settings ----

void TestUnitActions::dialogSettings()
{
    // The dialogs load the base when they are made, so it is written first.
    QVERIFY(writeFile(basePath(), Base));
    QSettings settings(tempPath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // A stored width and height are both applied: the unit dialog opens at 610 × 420.
    settings.setValue(QStringLiteral("dialogSens/width"), 610);
    settings.setValue(QStringLiteral("dialogSens/height"), 420);
    settings.setValue(QStringLiteral("dialogSens/additionally"), true);
    settings.setValue(QStringLiteral("Main/ShowStandardIcon"), true);
    // Without a height the cable dialog keeps its own size and option.
    settings.setValue(QStringLiteral("dialogCable/width"), 700);
    settings.setValue(QStringLiteral("dialogCable/additionally"), true);

    {
        Line line(QStringLiteral("uA"));
        line.manager.setSettings(&settings);
        AddSensorDialog *units = line.manager.addressUnitDialog();
        QCOMPARE(units->size(), QSize(610, 420));
        QVERIFY(units->isExtraSettings());
        AddCableDialog *cables = line.manager.cableDialog();
        // With no height stored, the stored width of 700 is not applied either.
        QVERIFY(cables->width() != 700);
        QVERIFY(!cables->isExtraSettings());

        units->resize(640, 480);
        units->setExtraSettings(false);
        cables->resize(500, 300);
        cables->setExtraSettings(true);
    }
    // The values read back are the states the dialogs had when the line was destroyed: 640 × 480
    // without the option, and 500 × 300 with it.
    QCOMPARE(settings.value(QStringLiteral("dialogSens/width")).toInt(), 640);
    QCOMPARE(settings.value(QStringLiteral("dialogSens/height")).toInt(), 480);
    QCOMPARE(settings.value(QStringLiteral("dialogSens/additionally")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("dialogCable/width")).toInt(), 500);
    QCOMPARE(settings.value(QStringLiteral("dialogCable/height")).toInt(), 300);
    QCOMPARE(settings.value(QStringLiteral("dialogCable/additionally")).toBool(), true);

    // A tab whose dialogs were never opened leaves what the others stored.
    {
        Line line(QStringLiteral("uA"));
        line.manager.setSettings(&settings);
    }
    QCOMPARE(settings.value(QStringLiteral("dialogSens/width")).toInt(), 640);
    QCOMPARE(settings.value(QStringLiteral("dialogCable/width")).toInt(), 500);
}

// ---- the base after the editor has saved ----

void TestUnitActions::baseReloadedInEveryTab()
{
    // Both tabs reject the unit dialog; only the unit rows each opening showed are looked at.
    Script first;
    Script second;
    first.units = QStringLiteral("-");
    second.units = QStringLiteral("-");
    std::unique_ptr<Line> tab1 = makeLine(QStringLiteral("uA lL"), &first);
    std::unique_ptr<Line> tab2 = makeLine(QStringLiteral("uA lL"), &second);
    tab1->manager.addAdressUnit(tab1->find(QStringLiteral("A")), Place::After);
    tab2->manager.addAdressUnit(tab2->find(QStringLiteral("A")), Place::After);
    tab1->manager.rechangeLine(tab1->find(QStringLiteral("L")));
    // 3 rows, from Base's three unit kinds.
    QCOMPARE(first.unitRows, QList<int>({ 3 }));
    QCOMPARE(second.unitRows, QList<int>({ 3 }));
    // 2 rows, from Base's two cables.
    QCOMPARE(tab1->manager.cableDialog()->cableModel()->rowCount(), 2);

    // The editor saves a base with one kind and one cable more, and raises the flag once.
    QByteArray bigger(Base);
    // Adds a fourth kind, Heat, and a third cable, KVV, to a copy of Base.
    bigger.replace("</Sensors>",
        "    <Sensor Name=\"Heat\" Consumption=\"0.1\" MaxCountAddress=\"1\" "
        "HasInsulator=\"0\" PathIcon=\"\" TypeAU=\"4\"/>\n    </Sensors>");
    bigger.replace("</Cables>", "    <Cable Name=\"KVV\" Size=\"1\" Resistance=\"9\" Capacity=\"80\"/>\n    </Cables>");
    QVERIFY(writeFile(basePath(), bigger));
    // Raised once through a new flag object on the same key, as another process would do.
    QCOMPARE(BaseChangedFlag(m_key).raise(), BaseChangedFlag::Status::Ok);

    // The first dialog to look takes the new base, and so do the other dialog and the other tab.
    tab1->manager.rechangeLine(tab1->find(QStringLiteral("L")));
    // The cable dialog of the first tab now lists 3 cables.
    QCOMPARE(tab1->manager.cableDialog()->cableModel()->rowCount(), 3);
    tab1->manager.addAdressUnit(tab1->find(QStringLiteral("A")), Place::After);
    tab2->manager.addAdressUnit(tab2->find(QStringLiteral("A")), Place::After);
    // Each tab's unit dialog shows 4 kinds at its second opening, although the flag was raised
    // only once.
    QCOMPARE(first.unitRows, QList<int>({ 3, 4 }));
    QCOMPARE(second.unitRows, QList<int>({ 3, 4 }));
    // No message says the shared flag could not be attached.
    QVERIFY(!titlesOf(prompter().messages).contains(QStringLiteral("Error attach shared")));
}

// ---- the manager's cable list ----

void TestUnitActions::baseCables_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    QTest::newRow("a valid base") << QByteArray(Base) << "KPS|KSR" << 2 << "";
    // Two cables named K: both rows are added, but the name is listed once.
    QTest::newRow("a name twice is listed once")
        << QByteArray("<B><Cables><Cable Name=\"K\" Size=\"1\" Resistance=\"2\" Capacity=\"3\"/>"
                      "<Cable Name=\"K\" Size=\"2\" Resistance=\"1\" Capacity=\"3\"/></Cables><Sensors/></B>")
        << "K" << 2 << "";
    // The cable with resistance -2 is left out of both the list and the model.
    QTest::newRow("a cable with a negative resistance is left out")
        << QByteArray("<B><Cables><Cable Name=\"Bad\" Size=\"1\" Resistance=\"-2\" Capacity=\"3\"/>"
                      "<Cable Name=\"K\" Size=\"1\" Resistance=\"2\" Capacity=\"3\"/></Cables><Sensors/></B>")
        << "K" << 1 << "";
    // The Sensors element before Cables makes the load fail with the message.
    QTest::newRow("kinds first") << QByteArray("<B><Sensors/><Cables/></B>") << "" << 0
                                 << "Document base with cables is not opening!";
    QTest::newRow("not XML") << QByteArray("Cables") << "" << 0 << "Document base with cables is not opening!";
}

void TestUnitActions::baseCables()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, names);
    QFETCH(int, rows);
    QFETCH(QString, message);
    // Loaded from a temporary path, not basePath, so the dialog base is left alone.
    const QString path = tempPath(QStringLiteral("base.cbvyx"));
    QVERIFY(writeFile(path, file));
    // The manager may already hold cables, so the counts before the load are kept and only what
    // this load adds is compared.
    ActionManager manager;
    const int before = manager.modelBaseCables()->rowCount();
    const QStringList namesBefore = manager.nameListCable();
    // Cleared, so only the messages of this load are compared.
    prompter().reset();

    // The load succeeds exactly in the rows that expect no message.
    QCOMPARE(manager.loadBaseCables(path), message.isEmpty());

    // Only the names after those already listed are compared, joined by '|'.
    QCOMPARE(manager.nameListCable().mid(namesBefore.size()).join(QLatin1Char('|')), names);
    QCOMPARE(manager.modelBaseCables()->rowCount() - before, rows);
    QStringList texts;
    for (const Prompter::Message &shown : prompter().messages)
        texts.append(shown.text);
    QCOMPARE(texts.join(QLatin1Char('|')), message);
}

QTEST_MAIN(TestUnitActions)
#include "tst_unitactions.moc"
