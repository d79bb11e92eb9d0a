// Tests of the property panel: which group a selection shows, what a change of a tile sends and of
// a controller writes, the limits, the labels in another language, the cable list and the combo
// box of a line's cable.
#include "../calculation/schemebuilder.h"

#include "actionmanager.h"
#include "basechangedflag.h"
#include "basegenerations.h"
#include "currenttileparam.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"
#include "receiver.h"
#include "testfixture.h"
#include "vornviewmodel.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

namespace {

// Two line controllers in one project; the second one is edited, in its own line model, so that
// its row there (0) differs from its row in the project (1). Channel 0 holds a group of three
// units "G", a single unit "U", a line "L" and a node "N" with a unit below it.
class Scheme
{
public:
    Scheme()
    {
        ModelSolution &solution = m_builder.model();
        const QModelIndex project = m_builder.controller().parent();
        // Inserting at row 1 under the project puts this controller after the builder's own, so
        // its row in the project is 1 while the view built on it below sees it at row 0.
        solution.insertRows(1, 1, project);
        controller = solution.index(1, 0, project);
        // Two child rows under the controller; the tiles all go into the first, which channel()
        // reaches through the view.
        solution.insertRows(0, 2, controller);
        // Each figure set here comes back in the "the controller" row of selection_data with the
        // panel's own rounding, e.g. 10.0 as "10.00" but 20.0 as "20.0";
        // storedValuesOutsideTheLimitsAreShown overwrites two of them before showing.
        solution.setData(controller, QStringLiteral("K1"), VyxRole::Name);
        solution.setData(controller, 7, VyxRole::CountSens);
        solution.setData(controller, 100, VyxRole::MaxCountAddress);
        solution.setData(controller, 10.0, VyxRole::VoltageDown);
        solution.setData(controller, 2.0, VyxRole::Capacity);
        solution.setData(controller, 500.0, VyxRole::SumResistance);
        solution.setData(controller, 50.0, VyxRole::SumConsumption);
        solution.setData(controller, 3.8, VyxRole::TemperatureCoefficient);
        solution.setData(controller, 20.0, VyxRole::Temperature);
        // The view is rooted at the edited controller, so tileChangeSends can check that the
        // controller sent with a change is this one, taken in the view's model, by comparing
        // internal pointers.
        view.reset(new VORNViewModel(controller));

        // Same expression as channel(); add() appends, so the four tiles land in rows 0 to 3 of
        // this channel in the order group, unit, line, node.
        const QModelIndex channel = view->index(0, 0, view->index(0, 0));
        const QModelIndex group = add(channel, TileItem::TileAddressUnit);
        // Values read back by selection_data, e.g. Count 3 shown as "3", HasInsulator true as "1",
        // Consumption 0.5 as "0.50"; NameCable "KSR" is a name the base written by writeBase
        // holds.
        setAll(group,
            { { TileRole::Name, QStringLiteral("Detector") }, { TileRole::Count, 3 }, { TileRole::HasInsulator, true },
                { TileRole::BusyAddressesStr, QStringLiteral("1-3") }, { TileRole::Consumption, 0.5 },
                { TileRole::NameCable, QStringLiteral("KSR") }, { TileRole::Size, 0.8 },
                { TileRole::LengthUnclamped, 10.0 }, { TileRole::Resistance, 36.6 }, { TileRole::Capacity, 80.0 },
                { TileRole::TypeAU, 2 }, { TileRole::CountBusyAddress, 1 } });
        const QModelIndex unit = add(channel, TileItem::TileAddressUnit);
        // A single unit with CountBusyAddress 2, shown under "Count address, pcs"; HasInsulator is
        // never set, and the panel shows it as "0".
        setAll(unit,
            { { TileRole::Name, QStringLiteral("Button") }, { TileRole::Count, 1 }, { TileRole::CountBusyAddress, 2 },
                { TileRole::BusyAddressesStr, QStringLiteral("4-5") }, { TileRole::Consumption, 0.3 },
                { TileRole::TypeAU, 5 } });
        const QModelIndex line = add(channel, TileItem::TileLine);
        // Length 12.5 is the figure tileChangeSends and selectionFollowsItsRows replace; "KSR" at
        // 0.8 matches the first cable record in writeBase.
        setAll(line,
            { { TileRole::NameCable, QStringLiteral("KSR") }, { TileRole::Size, 0.8 }, { TileRole::Resistance, 36.6 },
                { TileRole::Capacity, 80.0 }, { TileRole::Length, 12.5 } });
        const QModelIndex node = add(channel, TileItem::TileNode);
        // A unit under the node; selecting the node must still show no group, as the "a node" row
        // expects.
        add(node, TileItem::TileAddressUnit);
        // Kept as persistent indexes so that each name follows its tile when rows are inserted
        // before it, which selectionFollowsItsRows relies on.
        tiles = { { "G", group }, { "U", unit }, { "L", line }, { "N", node } };
    }

    // An unknown name yields an invalid index.
    QModelIndex tile(const QString &name) const { return tiles.value(name); }
    QModelIndex channel() const { return view->index(0, 0, view->index(0, 0)); }

    // Appends after the parent's last child: with no children row is 0, so the first tile added
    // goes to row 0; the kind is set only after the row exists.
    QModelIndex add(const QModelIndex &parent, int kind)
    {
        const int row = view->rowCount(parent);
        view->insertRows(row, 1, parent);
        const QModelIndex tile = view->index(row, 0, parent);
        view->setData(tile, kind, TileRole::TypeTile);
        return tile;
    }

    // Applies the pairs in list order, each through the view's setData with its role.
    void setAll(const QModelIndex &tile, const QVector<QPair<int, QVariant>> &values)
    {
        for (const auto &value : values)
            view->setData(tile, value.second, value.first);
    }

    // Declared before view, so the solution model it owns is destroyed after the view that points
    // into it.
    SchemeBuilder m_builder;
    // The edited controller in the solution model.
    QModelIndex controller;
    // Deletes the view when the Scheme is destroyed.
    QScopedPointer<VORNViewModel> view;
    QMap<QString, QPersistentModelIndex> tiles;
};

// The panel wired to the undo history of the scheme's tab, as the main window wires it.
struct Wired
{
    // Members are built in declaration order, so manager exists before receiver is given its
    // address.
    explicit Wired(Scheme &scheme, CurrentTileParam &panel)
        : receiver(&manager)
    {
        // The manager works on the scheme's view, the same model the panel's tile indexes come
        // from.
        manager.setModel(scheme.view.data());
        // Forwards each tile change to the receiver, dropping the first argument (the controller);
        // the receiver is the connection's context, so the connection goes away with it.
        QObject::connect(&panel, &CurrentTileParam::addCommandChangeParam, &receiver,
            [this](const QModelIndex &, const QModelIndex &tile, const QString &label, const QVariant &value) {
                receiver.changeFromTileParam(tile, label, value);
            });
    }

    // Holds the undo history the receiver pushes its commands into.
    ActionManager manager;
    Receiver receiver;
};

// Answers every text of the panel's context that no later translator knows, in capitals.
class CapitalsTranslator : public QTranslator
{
public:
    // Claims to hold translations although nothing is loaded into it.
    bool isEmpty() const override { return false; }
    // Qt asks installed translators from the last installed back to the first, so this one only
    // answers texts the Russian file returns no result for.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string for any other context lets the lookup go on to Qt's own texts.
        if (qstrcmp(context, "CurrentTileParam") != 0)
            return QString();
        // E.g. "Length, m" comes back as "LENGTH, M".
        return QString::fromUtf8(sourceText).toUpper();
    }
};

// The eleven ids a group shows, in the order selection_data lists them; manySelectionsKeepOneGroup
// adds one for the group property itself.
const QStringList GroupLabels { "Name", "Count address units, pcs", "Has insulator", "Busy address", "Consumption, mA",
    "Cable model", "Size, mm", "Length between, m", "Resistance, Ohm/km", "Capacity, nF/km", "Type AU" };
// Six ids of a single unit, in the panel's order.
const QStringList UnitLabels { "Name", "Busy address", "Consumption, mA", "Count address, pcs", "Has insulator",
    "Type AU" };
// Five ids of a line; its capacity is "Capacity, nF", not the group's "Capacity, nF/km".
const QStringList LineLabels { "Cable model", "Size, mm", "Resistance, Ohm/km", "Capacity, nF", "Length, m" };
// Nine ids of a controller; translatedLabelsReachTheirRoles expects these English ids even while
// the names are translated.
const QStringList ControllerLabels { "Name", "Number of employed devices Vyx (n), pcs",
    "Max number of addresses in the Vyx (n), pcs", "Max voltage drop across VORN (U), V",
    "Max total capacity VORN (C), uF", "Max total resistance VORN (R), Ohm", "Max total consumption VORN (I), mA",
    QString::fromUtf8("Temperature coefficient material cable (α), 10e-3/K"),
    QString::fromUtf8("Ambient temperature (t), °") };

// Matches on the id rather than the shown name, so it finds a row under any language; returns null
// when no group is shown or no row has that id.
QtVariantProperty *propertyOf(const CurrentTileParam &panel, const QString &id)
{
    if (QtProperty *group = panel.shownGroup()) {
        for (QtProperty *property : group->subProperties()) {
            if (property->propertyId() == id)
                return panel.propertyManager()->variantProperty(property);
        }
    }
    return nullptr;
}

// The group's title, then its rows as "name=value".
QStringList shown(const CurrentTileParam &panel, bool ids)
{
    // Stays empty when nothing is shown, which selection compares against an empty expectation.
    QStringList rows;
    QtProperty *group = panel.shownGroup();
    if (!group)
        return rows;
    // The group's own name comes first, as the title.
    rows.append(group->propertyName());
    for (QtProperty *property : group->subProperties())
        rows.append((ids ? property->propertyId() : property->propertyName()) + '=' + property->valueText());
    return rows;
}

// Only the ids of the shown group's rows, without the title.
QStringList idsOf(const CurrentTileParam &panel)
{
    QStringList ids;
    if (QtProperty *group = panel.shownGroup()) {
        for (QtProperty *property : group->subProperties())
            ids.append(property->propertyId());
    }
    return ids;
}

} // namespace

// Each test builds its own Scheme and panel.
class TestCurrentTileParam : public TestFixture
{
    Q_OBJECT

private slots:
    void selection_data();
    void selection();
    void tileChangeSends_data();
    void tileChangeSends();
    void selectionFollowsItsRows();
    void storedValuesOutsideTheLimitsAreShown();
    void controllerChangeWrites_data();
    void controllerChangeWrites();
    void translatedLabelsReachTheirRoles();
    void manySelectionsKeepOneGroup();
    void cableBase_data();
    void cableBase();
    void cableComboEditor_data();
    void cableComboEditor();
    void baseChangedUnderThePanel_data();
    void baseChangedUnderThePanel();

private:
    // Cables KSR twice, KPS and Torr.
    void writeBase();
};

// Written to the same data folder file cableBase writes; with KSR given twice, the panel's
// distinct names are KSR, KPS 2x1.5 and Torr, which is why position 1 means "KPS 2x1.5" and
// position 3 lies past the names in tileChangeSends_data.
void TestCurrentTileParam::writeBase()
{
    QFile file(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<ComponentsBase>\n"
               "    <Cables>\n"
               "        <Cable Name=\"KSR\" Size=\"0.8\" Resistance=\"36.6\" Capacity=\"80\"/>\n"
               "        <Cable Name=\"KPS 2x1.5\" Size=\"1.5\" Resistance=\"12.1\" Capacity=\"60\"/>\n"
               "        <Cable Name=\"KSR\" Size=\"1\" Resistance=\"22\" Capacity=\"70\"/>\n"
               "        <Cable Name=\"Torr\" Size=\"2\" Resistance=\"5.5\" Capacity=\"50\"/>\n"
               "    </Cables>\n"
               "    <Sensors/>\n"
               "</ComponentsBase>\n");
}

// ---- what a selection shows ----

void TestCurrentTileParam::selection_data()
{
    // Names are looked up in Scheme's tiles, except the two markers.
    QTest::addColumn<QStringList>("selected"); // tile names; "#" the channel, "K" the controller
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    // A selection of two tiles, a node, the channel and an empty selection each leave the panel
    // with no group.
    QTest::newRow("two tiles") << QStringList { "G", "L" } << "" << QStringList();
    QTest::newRow("a node") << QStringList { "N" } << "" << QStringList();
    QTest::newRow("a channel") << QStringList { "#" } << "" << QStringList();
    QTest::newRow("nothing") << QStringList() << "" << QStringList();
    // A group's title and its eleven rows; "Type AU" shows the number with a label after it.
    QTest::newRow("a group of three") << QStringList { "G" } << "Address units group param"
                                      << QStringList { "Name=Detector", "Count address units, pcs=3", "Has insulator=1",
                                             "Busy address=1-3", "Consumption, mA=0.50", "Cable model=KSR",
                                             "Size, mm=0.80", "Length between, m=10.00", "Resistance, Ohm/km=36.60",
                                             "Capacity, nF/km=80.00", "Type AU=2 - Shock Contact" };
    QTest::newRow("a single unit") << QStringList { "U" } << "Address unit param"
                                   << QStringList { "Name=Button", "Busy address=4-5", "Consumption, mA=0.30",
                                          "Count address, pcs=2", "Has insulator=0",
                                          "Type AU=5 - Optoelectronic "
                                          "passive surface" };
    QTest::newRow("a line") << QStringList { "L" } << "Line param"
                            << QStringList { "Cable model=KSR", "Size, mm=0.80", "Resistance, Ohm/km=36.60",
                                   "Capacity, nF=80.00", "Length, m=12.50" };
    // "K" is not a tile: selection routes it through updatePropertyFromBrowser with the solution's
    // index.
    QTest::newRow("the controller")
        << QStringList { "K" } << "VORN param"
        << QStringList { "Name=K1", "Number of employed devices Vyx (n), pcs=7",
               "Max number of addresses in the Vyx (n), pcs=100", "Max voltage drop across VORN (U), V=10.00",
               "Max total capacity VORN (C), uF=2.00", "Max total resistance VORN (R), Ohm=500.00",
               "Max total consumption VORN (I), mA=50.00",
               QString::fromUtf8("Temperature coefficient material cable (α), 10e-3/K=3.80"),
               QString::fromUtf8("Ambient temperature (t), °=20.0") };
}

void TestCurrentTileParam::selection()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);

    Scheme scheme;
    CurrentTileParam panel;
    // The panel reads the solution model, while tiles are selected through the view.
    panel.setModel(&scheme.m_builder.model());
    // Something shown before, so that an empty result is an emptied panel.
    panel.currentIndex({ scheme.tile("L") });
    QVERIFY(panel.shownGroup());

    // The controller is shown through its own entry point, not through currentIndex.
    if (selected == QStringList { "K" }) {
        panel.updatePropertyFromBrowser(scheme.controller);
    } else {
        QModelIndexList indexes;
        // "#" stands for the channel itself.
        for (const QString &name : selected)
            indexes.append(name == QLatin1String("#") ? scheme.channel() : scheme.tile(name));
        panel.currentIndex(indexes);
    }

    QStringList expected;
    // With no title nothing is expected, matching what shown() returns when no group exists.
    if (!title.isEmpty())
        expected = QStringList { title } + rows;
    QCOMPARE(shown(panel, false), expected);
    // The browser holds exactly the one group property, or none at all.
    QCOMPARE(panel.propertyBrowser()->properties().size(), title.isEmpty() ? 0 : 1);
    // Ids are the labels in English.
    QCOMPARE(shown(panel, true).mid(1), rows);
}

// ---- changes of a tile ----

void TestCurrentTileParam::tileChangeSends_data()
{
    // The label is the row's id, found with propertyOf.
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("direct"); // given to itemChanged rather than set on the property
    QTest::addColumn<QVariant>("sent"); // invalid: nothing sent

    // 42 is within the limits and is sent as given.
    QTest::newRow("length") << "L"
                            << "Length, m" << QVariant(42.0) << false << QVariant(42.0);
    // Below zero the value sent is clamped up to 0.0.
    QTest::newRow("negative length") << "L"
                                     << "Length, m" << QVariant(-5.0) << false << QVariant(0.0);
    // 2e6 is above the length limit, so 100000.0 is sent instead.
    QTest::newRow("length above the limit") << "L"
                                            << "Length, m" << QVariant(2e6) << false << QVariant(100000.0);
    QTest::newRow("negative length between") << "G"
                                             << "Length between, m" << QVariant(-5.0) << false << QVariant(0.0);
    QTest::newRow("negative resistance") << "L"
                                         << "Resistance, Ohm/km" << QVariant(-5.0) << false << QVariant(0.0);
    // Integer rows clamp as integers: -5 gives int 0, which the type check in tileChangeSends
    // tells apart from 0.0.
    QTest::newRow("negative count of units") << "G"
                                             << "Count address units, pcs" << QVariant(-5) << false << QVariant(0);
    QTest::newRow("negative addresses of a unit") << "U"
                                                  << "Count address, pcs" << QVariant(-5) << false << QVariant(0);
    // Any insulator value past 1 is sent as 1.
    QTest::newRow("insulator beyond 1") << "U"
                                        << "Has insulator" << QVariant(7) << false << QVariant(1);
    QTest::newRow("type") << "G"
                          << "Type AU" << QVariant(7) << false << QVariant(7);
    // A group's cable is sent as the text given.
    QTest::newRow("group's cable as text") << "G"
                                           << "Cable model" << QVariant("Torr") << false << QVariant("Torr");
    // A line's cable given as a position is sent as the name at that position: 1 is "KPS 2x1.5",
    // the second distinct name of writeBase.
    QTest::newRow("line's cable by position") << "L"
                                              << "Cable model" << QVariant(1) << false << QVariant("KPS 2x1.5");
    // Text typed in is sent as text even when no cable has that name.
    QTest::newRow("line's cable typed") << "L"
                                        << "Cable model" << QVariant("K") << false << QVariant("K");
    // Position 3 is one past the three distinct names, so nothing must be sent; the value goes
    // straight to itemChanged.
    QTest::newRow("line's cable past the names") << "L"
                                                 << "Cable model" << QVariant(3) << true << QVariant();
}

void TestCurrentTileParam::tileChangeSends()
{
    QFETCH(QString, tile);
    QFETCH(QString, label);
    QFETCH(QVariant, value);
    QFETCH(bool, direct);
    QFETCH(QVariant, sent);

    // Written before the panel is made, as cableBase finds the panel's cable list already loaded
    // right after construction.
    writeBase();
    Scheme scheme;
    CurrentTileParam panel;
    panel.setModel(&scheme.m_builder.model());
    panel.currentIndex({ scheme.tile(tile) });
    QtVariantProperty *property = propertyOf(panel, label);
    QVERIFY(property);
    // The spy is attached after selection, so only the change below is counted.
    QSignalSpy spy(&panel, &CurrentTileParam::addCommandChangeParam);

    if (direct)
        panel.itemChanged(property, value);
    else
        property->setValue(value);

    // An invalid expectation means the change must send nothing at all.
    if (!sent.isValid()) {
        QCOMPARE(spy.size(), 0);
        return;
    }
    QCOMPARE(spy.size(), 1);
    const QList<QVariant> arguments = spy.first();
    // Arguments are controller, tile, label and value, in that order.
    const QModelIndex controller = arguments.at(0).toModelIndex();
    // The controller above the tile, in the tile's own model, whatever its row there.
    QCOMPARE(controller.internalPointer(), scheme.controller.internalPointer());
    QCOMPARE(controller.model(), scheme.view.data());
    QCOMPARE(arguments.at(1).toModelIndex(), QModelIndex(scheme.tile(tile)));
    QCOMPARE(arguments.at(2).toString(), label);
    // Checked apart from the value, since QVariant equality converts between number types and
    // would let int 0 match double 0.0.
    QCOMPARE(arguments.at(3).userType(), sent.userType());
    QCOMPARE(arguments.at(3), sent);
}

// No model is set here; the tile alone is selected.
void TestCurrentTileParam::selectionFollowsItsRows()
{
    Scheme scheme;
    CurrentTileParam panel;
    panel.currentIndex({ scheme.tile("L") });
    const int row = scheme.tile("L").row();
    // A new row 0 pushes the line from row 2 to row 3; the persistent index in Scheme follows it.
    scheme.view->insertRows(0, 1, scheme.channel());
    scheme.view->setData(scheme.view->index(0, 0, scheme.channel()), TileItem::TileNode, TileRole::TypeTile);
    QCOMPARE(scheme.tile("L").row(), row + 1);

    QSignalSpy spy(&panel, &CurrentTileParam::addCommandChangeParam);
    // The change must be sent for the line's current row, not the row it had when selected.
    propertyOf(panel, "Length, m")->setValue(30.0);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(1).toModelIndex(), QModelIndex(scheme.tile("L")));
}

// ---- changes of a controller ----

void TestCurrentTileParam::storedValuesOutsideTheLimitsAreShown()
{
    // A file written elsewhere may hold figures the panel would not let the user type; the
    // panel shows what the calculation uses, not the nearest limit.
    Scheme scheme;
    // 150 is above the 100 mA limit that controllerChangeWrites_data shows a typed value clamped
    // to.
    scheme.m_builder.model().setData(scheme.controller, 150.0, VyxRole::SumConsumption);
    // 1500 is above the 999 limit for addresses.
    scheme.m_builder.model().setData(scheme.controller, 1500, VyxRole::MaxCountAddress);
    CurrentTileParam panel;
    panel.setModel(&scheme.m_builder.model());
    panel.updatePropertyFromBrowser(scheme.controller);
    QCOMPARE(propertyOf(panel, QStringLiteral("Max total consumption VORN (I), mA"))->value().toDouble(), 150.0);
    QCOMPARE(propertyOf(panel, QStringLiteral("Max number of addresses in the Vyx (n), pcs"))->value().toInt(), 1500);
    // Showing the figure must not write a clamped value back into the model.
    QCOMPARE(scheme.controller.data(VyxRole::SumConsumption).toDouble(), 150.0);
}

void TestCurrentTileParam::controllerChangeWrites_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    // Controller changes go straight into the model under this role, not through a sent command.
    QTest::addColumn<QVariant>("stored"); // invalid: the role keeps its value, nothing is reported

    QTest::newRow("name") << "Name" << QVariant("K7") << int(VyxRole::Name) << QVariant("K7");
    QTest::newRow("addresses as an int") << "Max number of addresses in the Vyx (n), pcs" << QVariant(120)
                                         << int(VyxRole::MaxCountAddress) << QVariant(120);
    QTest::newRow("negative addresses") << "Max number of addresses in the Vyx (n), pcs" << QVariant(-5)
                                        << int(VyxRole::MaxCountAddress) << QVariant(0);
    // 5000 is clamped down to 999.
    QTest::newRow("addresses above 999") << "Max number of addresses in the Vyx (n), pcs" << QVariant(5000)
                                         << int(VyxRole::MaxCountAddress) << QVariant(999);
    QTest::newRow("voltage drop") << "Max voltage drop across VORN (U), V" << QVariant(12.5)
                                  << int(VyxRole::VoltageDown) << QVariant(12.5);
    // The voltage drop's lower limit is 1.0, not 0, so -5.0 is stored as 1.0.
    QTest::newRow("negative voltage drop")
        << "Max voltage drop across VORN (U), V" << QVariant(-5.0) << int(VyxRole::VoltageDown) << QVariant(1.0);
    QTest::newRow("negative capacity") << "Max total capacity VORN (C), uF" << QVariant(-5.0) << int(VyxRole::Capacity)
                                       << QVariant(0.0);
    QTest::newRow("resistance") << "Max total resistance VORN (R), Ohm" << QVariant(750.0)
                                << int(VyxRole::SumResistance) << QVariant(750.0);
    // 250 is clamped down to the 100 mA limit.
    QTest::newRow("consumption above 100")
        << "Max total consumption VORN (I), mA" << QVariant(250.0) << int(VyxRole::SumConsumption) << QVariant(100.0);
    QTest::newRow("temperature coefficient") << QString::fromUtf8("Temperature coefficient material cable (α), 10e-3/K")
                                             << QVariant(4.1) << int(VyxRole::TemperatureCoefficient) << QVariant(4.1);
    // -100 degrees is raised to the -70 lower limit.
    QTest::newRow("ambient below -70") << QString::fromUtf8("Ambient temperature (t), °") << QVariant(-100.0)
                                       << int(VyxRole::Temperature) << QVariant(-70.0);
    // Changing the employed devices stores nothing and reports no edit; the value is a double
    // although the row is a count.
    QTest::newRow("employed devices write nothing")
        << "Number of employed devices Vyx (n), pcs" << QVariant(3.0) << int(VyxRole::CountSens) << QVariant();
}

void TestCurrentTileParam::controllerChangeWrites()
{
    QFETCH(QString, label);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(QVariant, stored);

    Scheme scheme;
    CurrentTileParam panel;
    panel.setModel(&scheme.m_builder.model());
    panel.updatePropertyFromBrowser(scheme.controller);
    QtVariantProperty *property = propertyOf(panel, label);
    QVERIFY(property);
    // Read before the change so a refused change can be checked against it.
    const QVariant before = scheme.controller.data(role);
    QSignalSpy edited(&panel, &CurrentTileParam::controllerEdited);
    QSignalSpy sent(&panel, &CurrentTileParam::addCommandChangeParam);

    property->setValue(value);

    // Either the clamped value is stored, or the role keeps what it had.
    QCOMPARE(scheme.controller.data(role), stored.isValid() ? stored : before);
    QCOMPARE(edited.size(), stored.isValid() ? 1 : 0);
    // A controller change never goes through addCommandChangeParam, unlike a tile change.
    QCOMPARE(sent.size(), 0);
}

// ---- another language ----

void TestCurrentTileParam::translatedLabelsReachTheirRoles()
{
    // Russian where the translation has the text, capitals where it has not yet.
    CapitalsTranslator capitals;
    // The Russian file is loaded from the application directory and installed last, so it is
    // consulted before the capitals translator.
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral("vyx_ru"), TestFixture::appDir()));
    QCoreApplication::installTranslator(&capitals);
    QCoreApplication::installTranslator(&russian);
    // Removes both translators on every way out of the test, including a failed QCOMPARE returning
    // early.
    const auto removeTranslators = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::removeTranslator(&capitals);
    });

    writeBase();
    Scheme scheme;
    CurrentTileParam panel;
    panel.setModel(&scheme.m_builder.model());
    // Wired so that the line's change reaches the view through the receiver, as the main window
    // does.
    Wired wired(scheme, panel);

    panel.currentIndex({ scheme.tile("L") });
    QtVariantProperty *length = propertyOf(panel, "Length, m");
    QVERIFY(length);
    // The shown name is Russian while the id used to find the row stays "Length, m".
    QCOMPARE(length->propertyName(), QString::fromUtf8("Длина, м"));
    length->setValue(42.0);
    // The sent change has been written into the tile through the receiver.
    QCOMPARE(scheme.tile("L").data(TileRole::Length).toDouble(), 42.0);

    panel.updatePropertyFromBrowser(scheme.controller);
    // All nine ids remain the English labels under translation.
    QCOMPARE(idsOf(panel), ControllerLabels);
    QtVariantProperty *voltage = propertyOf(panel, "Max voltage drop across VORN (U), V");
    QVERIFY(voltage);
    // The name is either the Russian text or the capitals fallback, but never the id itself.
    QVERIFY(voltage->propertyName() != voltage->propertyId());
    voltage->setValue(15.0);
    // A controller change is written without the receiver, straight into the model.
    QCOMPARE(scheme.controller.data(VyxRole::VoltageDown).toDouble(), 15.0);
}

// ---- one group at a time ----

void TestCurrentTileParam::manySelectionsKeepOneGroup()
{
    Scheme scheme;
    CurrentTileParam panel;
    panel.setModel(&scheme.m_builder.model());
    // Baseline number of editor factories owned by the panel, compared again once the loop and
    // clear are done.
    const int factories = panel.findChildren<QtVariantEditorFactory *>().size();
    // i % 4 cycles through group, line, controller and unit; 200 is a multiple of 4, so the last
    // pass (i = 199) shows the unit.
    for (int i = 0; i < 200; ++i) {
        switch (i % 4) {
        case 0:
            panel.currentIndex({ scheme.tile("G") });
            // The manager holds the group's rows plus the group property, so nothing of earlier
            // selections is left behind.
            QCOMPARE(panel.propertyManager()->properties().size(), GroupLabels.size() + 1);
            break;
        case 1:
            panel.currentIndex({ scheme.tile("L") });
            QCOMPARE(panel.propertyManager()->properties().size(), LineLabels.size() + 1);
            break;
        case 2:
            panel.updatePropertyFromBrowser(scheme.controller);
            QCOMPARE(panel.propertyManager()->properties().size(), ControllerLabels.size() + 1);
            break;
        default:
            panel.currentIndex({ scheme.tile("U") });
            QCOMPARE(panel.propertyManager()->properties().size(), UnitLabels.size() + 1);
            break;
        }
    }
    // The last selection shown is the unit's.
    QCOMPARE(idsOf(panel), UnitLabels);
    panel.clear();
    // Clearing leaves the property manager empty.
    QCOMPARE(panel.propertyManager()->properties().size(), 0);
    QCOMPARE(panel.findChildren<QtVariantEditorFactory *>().size(), factories);
}

// ---- the cable base ----

void TestCurrentTileParam::cableBase_data()
{
    // The base is written to the data folder before the panel is built.
    QTest::addColumn<QByteArray>("base"); // empty: no base in the data folder
    QTest::addColumn<QStringList>("names"); // empty: the starter base's
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("messages");

    // Two KSR rows give one name but three rows; the "Bad" record with a negative resistance is
    // left out of both names and rows.
    QTest::newRow("a name twice, a record with a negative figure")
        << QByteArray("<ComponentsBase><Cables>"
                      "<Cable Name=\"KSR\" Size=\"0.8\" Resistance=\"36.6\" Capacity=\"80\"/>"
                      "<Cable Name=\"KPS\" Size=\"1.5\" Resistance=\"12.1\" Capacity=\"60\"/>"
                      "<Cable Name=\"KSR\" Size=\"1\" Resistance=\"22\" Capacity=\"70\"/>"
                      "<Cable Name=\"Bad\" Size=\"1\" Resistance=\"-3\" Capacity=\"70\"/>"
                      "</Cables><Sensors/></ComponentsBase>")
        << QStringList { "KSR", "KPS" } << 3 << QStringList();
    // Without a file the panel uses the starter base; -1 is replaced from that base below.
    QTest::newRow("no base of the user's") << QByteArray() << QStringList() << -1 << QStringList();
    // A file without cables raises this message and the panel falls back to the starter base.
    QTest::newRow("a file without cables") << QByteArray("<ComponentsBase><Sensors/></ComponentsBase>") << QStringList()
                                           << -1 << QStringList { "Error: Document base with cables is not opening!" };
}

void TestCurrentTileParam::cableBase()
{
    QFETCH(QByteArray, base);
    QFETCH(QStringList, names);
    QFETCH(int, rows);
    QFETCH(QStringList, messages);

    // An empty base writes no file at all.
    if (!base.isEmpty()) {
        QFile file(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(base);
    }
    Scheme scheme;
    CurrentTileParam panel;
    // Messages raised while the panel was being built, as "title: text".
    QStringList told;
    for (const Prompter::Message &message : prompter().messages)
        told.append(message.title + QStringLiteral(": ") + message.text);
    QCOMPARE(told, messages);

    if (names.isEmpty()) {
        // The starter base of the application directory.
        ActionManager manager;
        // The starter base's names and rows, read through an ActionManager, which the panel must
        // match.
        names = manager.nameListCable();
        rows = manager.modelBaseCables()->rowCount();
        QVERIFY(!names.isEmpty());
    }
    QCOMPARE(panel.cableNames(), names);
    QCOMPARE(panel.cableModel()->rowCount(), rows);
    // Each cable row has four columns: name, size, resistance and capacity.
    QCOMPARE(panel.cableModel()->columnCount(), 4);
    if (!base.isEmpty() && messages.isEmpty()) {
        // Row 2 is the second KSR with size 1, so rows keep file order and the repeated name.
        QCOMPARE(panel.cableModel()->item(2, 0)->text(), QStringLiteral("KSR"));
        QCOMPARE(panel.cableModel()->item(2, 1)->text(), QStringLiteral("1"));
    }

    panel.currentIndex({ scheme.tile("L") });
    QtVariantProperty *cable = propertyOf(panel, "Cable model");
    QVERIFY(cable);
    // The line's cable combo offers exactly the distinct names.
    QCOMPARE(cable->attributeValue(QStringLiteral("nameEnum")).toStringList(), names);
}

// ---- the combo box of a line's cable ----

void TestCurrentTileParam::cableComboEditor_data()
{
    // "escape" closes the editor as is, "pick" moves up one name, "type" replaces the text.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("cable"); // the line's cable afterwards
    QTest::addColumn<QString>("size"); // as the panel shows it afterwards

    // Closing without a change sends nothing; the cable stays Torr and the size 0.80.
    QTest::newRow("closed unchanged") << "escape" << QStringList() << "Torr"
                                      << "0.80";
    // Key_Up from Torr, the third name, selects "KPS 2x1.5"; that name is sent twice, and the size
    // shows 1.50 from its cable record.
    QTest::newRow("a name picked from the list") << "pick" << QStringList { "KPS 2x1.5", "KPS 2x1.5" } << "KPS 2x1.5"
                                                 << "1.50";
    // Each typed key sends the text so far, "K" then "KP"; KP is not in the base, so the size
    // stays at 0.80.
    QTest::newRow("typed") << "type" << QStringList { "K", "KP" } << "KP"
                           << "0.80";
}

void TestCurrentTileParam::cableComboEditor()
{
    QFETCH(QString, action);
    QFETCH(QStringList, sent);
    QFETCH(QString, cable);
    QFETCH(QString, size);

    writeBase();
    Scheme scheme;
    CurrentTileParam panel;
    panel.setModel(&scheme.m_builder.model());
    Wired wired(scheme, panel);
    QtTreePropertyBrowser *browser = panel.propertyBrowser();
    // The browser must be shown so that editItem creates a real combo box editor.
    browser->resize(400, 300);
    browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser));

    // Not the first name, which the combo box would show anyway.
    scheme.view->setData(scheme.tile("L"), QStringLiteral("Torr"), TileRole::NameCable);
    panel.currentIndex({ scheme.tile("L") });
    QtProperty *group = panel.shownGroup();
    QtVariantProperty *property = propertyOf(panel, "Cable model");
    QVERIFY(property);
    // Opens the editor of the cable row.
    browser->editItem(browser->items(property).first());
    auto *combo = browser->findChild<QComboBox *>();
    QVERIFY(combo);
    // The editor starts on the line's own cable, not on the first name.
    QCOMPARE(combo->currentText(), QStringLiteral("Torr"));
    QSignalSpy spy(&panel, &CurrentTileParam::addCommandChangeParam);

    if (action == QLatin1String("pick")) {
        QTest::keyClick(combo, Qt::Key_Up);
    } else if (action == QLatin1String("type")) {
        // Selecting all first makes the typed text replace "Torr" rather than add to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "KP");
    }
    // Escape closes the editor in every case, so what was sent comes from the changes made before
    // it.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Escape);
    // Retried until the editor has gone, as its deletion may come later.
    QTRY_VERIFY(!browser->findChild<QComboBox *>());

    QStringList names;
    for (const QList<QVariant> &arguments : qAsConst(spy)) {
        QCOMPARE(arguments.at(2).toString(), QStringLiteral("Cable model"));
        // A cable is always sent as a name, never as a position.
        QCOMPARE(arguments.at(3).userType(), int(QMetaType::QString));
        names.append(arguments.at(3).toString());
    }
    QCOMPARE(names, sent);
    QCOMPARE(scheme.tile("L").data(TileRole::NameCable).toString(), cable);
    // The other rows show what the command wrote; the group was not rebuilt.
    QCOMPARE(panel.shownGroup(), group);
    QCOMPARE(propertyOf(panel, "Size, mm")->valueText(), size);
    QCOMPARE(property->valueText(), cable);
}

// ---- a base saved while the panel shows a line ----

void TestCurrentTileParam::baseChangedUnderThePanel_data()
{
    // Without reselection the panel still offers the list it built before the save.
    QTest::addColumn<bool>("shownAgain"); // the line selected again after the save
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QVector<double>>("figures"); // size, resistance, capacity written

    // The file order of the first save.
    const QStringList before { "Ulvar Twin 2x1.13", "Mesklan Loop 2x0.9", "Brelyn Signal 2x1.2" };
    // The second save, sorted by name, with Aster Loop added.
    const QStringList after { "Aster Loop 2x1.0", "Brelyn Signal 2x1.2", "Mesklan Loop 2x0.9", "Ulvar Twin 2x1.13" };
    // Picking in the old list must still write Ulvar Twin's own figures: 1.13, 17.9 and 70.
    QTest::newRow("picked in the list shown before the save")
        << false << before << "Ulvar Twin 2x1.13" << QVector<double> { 1.13, 17.9, 70 };
    // Reselecting offers the new list, in which Aster Loop is picked with its 1.0, 22 and 60.
    QTest::newRow("a cable the save added, picked once the line is shown again")
        << true << after << "Aster Loop 2x1.0" << QVector<double> { 1.0, 22, 60 };
    // Ulvar Twin moves from position 0 to 3; picking it must still write its own figures, not
    // those of whatever now sits at its old place.
    QTest::newRow("a cable the save moved, picked once the line is shown again")
        << true << after << "Ulvar Twin 2x1.13" << QVector<double> { 1.13, 17.9, 70 };
}

void TestCurrentTileParam::baseChangedUnderThePanel()
{
    QFETCH(bool, shownAgain);
    QFETCH(QStringList, offered);
    QFETCH(QString, picked);
    QFETCH(QVector<double>, figures);

    // Wraps the cable records in the same base layout writeBase uses.
    const auto writeCables = [this](const QByteArray &cables) {
        QFile file(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<ComponentsBase>\n    <Cables>\n" + cables + "    </Cables>\n    <Sensors/>\n</ComponentsBase>\n");
    };
    writeCables("        <Cable Name=\"Ulvar Twin 2x1.13\" Size=\"1.13\" Resistance=\"17.9\" Capacity=\"70\"/>\n"
                "        <Cable Name=\"Mesklan Loop 2x0.9\" Size=\"0.9\" Resistance=\"28.2\" Capacity=\"80\"/>\n"
                "        <Cable Name=\"Brelyn Signal 2x1.2\" Size=\"1.2\" Resistance=\"15.9\" Capacity=\"68\"/>\n");
    // The process id keeps the flag's key apart from other runs of the test.
    const QString key = QStringLiteral("VornTestPanelBase") + QString::number(QCoreApplication::applicationPid());
    // The owning flag must be created before anyone can raise it.
    BaseChangedFlag owner(key);
    QCOMPARE(owner.create(), BaseChangedFlag::Status::Ok);
    BaseGenerations generations(key);

    Scheme scheme;
    CurrentTileParam panel;
    // The panel learns of base saves through these generations, given before the model is set.
    panel.setGenerations(&generations);
    panel.setModel(&scheme.m_builder.model());
    Wired wired(scheme, panel);
    QtTreePropertyBrowser *browser = panel.propertyBrowser();
    browser->resize(400, 300);
    browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser));
    // The line is shown while the first base is loaded.
    panel.currentIndex({ scheme.tile("L") });

    // The editor saves the base sorted by name, with a cable added, and raises the flag.
    writeCables("        <Cable Name=\"Aster Loop 2x1.0\" Size=\"1\" Resistance=\"22\" Capacity=\"60\"/>\n"
                "        <Cable Name=\"Brelyn Signal 2x1.2\" Size=\"1.2\" Resistance=\"15.9\" Capacity=\"68\"/>\n"
                "        <Cable Name=\"Mesklan Loop 2x0.9\" Size=\"0.9\" Resistance=\"28.2\" Capacity=\"80\"/>\n"
                "        <Cable Name=\"Ulvar Twin 2x1.13\" Size=\"1.13\" Resistance=\"17.9\" Capacity=\"70\"/>\n");
    // Raised through a second flag object on the same key, as the editor saving the base would do.
    QCOMPARE(BaseChangedFlag(key).raise(), BaseChangedFlag::Status::Ok);
    if (shownAgain)
        panel.currentIndex({ scheme.tile("L") });

    QtVariantProperty *property = propertyOf(panel, "Cable model");
    QVERIFY(property);
    QCOMPARE(property->attributeValue(QStringLiteral("nameEnum")).toStringList(), offered);
    browser->editItem(browser->items(property).first());
    auto *combo = browser->findChild<QComboBox *>();
    QVERIFY(combo);
    // Found by text, so the pick does not depend on the order of the list shown.
    const int position = combo->findText(picked);
    QVERIFY(position >= 0);
    combo->setCurrentIndex(position);
    // Escape only closes the editor; the pick already took effect through setCurrentIndex.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Escape);

    const QModelIndex line = scheme.tile("L");
    // The picked name and its figures reach the line through the receiver.
    QCOMPARE(line.data(TileRole::NameCable).toString(), picked);
    const QVector<double> written { line.data(TileRole::Size).toDouble(), line.data(TileRole::Resistance).toDouble(),
        line.data(TileRole::Capacity).toDouble() };
    QCOMPARE(written, figures);
    // The save under the panel must raise no message.
    QVERIFY(prompter().messages.isEmpty());
}

QTEST_MAIN(TestCurrentTileParam)
#include "tst_currenttileparam.moc"
