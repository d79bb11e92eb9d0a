// Tarrow's readers of the component base, when the user's base will not do: the starter base
// stands in, and a reader tells of it once, with its own box.
#include "actionmanager.h"
#include "addcabledialog.h"
#include "addsensordialog.h"
#include "addvyxdialog.h"
#include "apppaths.h"
#include "calculatevyx.h"
#include "currenttileparam.h"
#include "modelsolution.h"
#include "qstandarditemmodelproxycheck.h"
#include "testfiles.h"
#include "testfixture.h"
#include "vyxitem.h"

#include <QDir>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The starter base that the good rows write into the application directory. It holds one cable,
// "Starter cable", and one sensor kind, "Starter kind", which are the names the data rows expect
// each reader to offer. The damaged rows write an empty <ComponentsBase/> instead.
const char *const kGoodBase = R"(<ComponentsBase>
    <Cables>
        <Cable Name="Starter cable" Size="0.8" Resistance="35.7" Capacity="85"/>
    </Cables>
    <Sensors>
        <Sensor Name="Starter kind" Consumption="0.4" MaxCountAddress="1" HasInsulator="0" PathIcon="" TypeAU="3"/>
    </Sensors>
</ComponentsBase>
)";

// The names a reader offers after it has read the base.
QStringList readNames(const QString &reader)
{
    // Reads column 0 of every row in row order; a model with no rows gives an empty list.
    const auto column = [](const QAbstractItemModel *model) {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    };
    // Each branch builds its reader as a temporary, so reading the base and showing any box happen
    // inside this call, and the reader is destroyed before the caller inspects the prompter.
    if (reader == QLatin1String("ActionManager"))
        return ActionManager().nameListCable();
    if (reader == QLatin1String("AddCableDialog"))
        return column(AddCableDialog().cableModel());
    if (reader == QLatin1String("AddSensorDialog"))
        return column(AddSensorDialog().unitModel());
    if (reader == QLatin1String("AddVyxDialog"))
        return column(AddVyxDialog(QModelIndex(), QModelIndex()).cableModel());
    if (reader == QLatin1String("CurrentTileParam"))
        return CurrentTileParam().cableNames();
    if (reader == QLatin1String("CalculateVyx")) {
        // An empty scheme under roomy limits: every cable of the base fits it.
        ModelSolution model;
        // The rows form root, project, one controller under the project and two rows under the
        // controller; suitableCables is asked about the controller.
        model.insertRows(0, 1, model.index(0, 0));
        const QModelIndex project = model.index(0, 0, model.index(0, 0));
        model.insertRows(0, 1, project);
        const QModelIndex controller = model.index(0, 0, project);
        model.insertRows(0, 2, controller);
        // The same value, 100.0, goes into each of the four limit roles on the controller.
        for (int limit : { VyxRole::VoltageDown, VyxRole::Capacity, VyxRole::SumResistance, VyxRole::SumConsumption })
            model.setData(controller, 100.0, limit);
        CalculateVyx calc(&model);
        return column(calc.suitableCables(controller));
    }
    // Aborts the whole test run on a reader name not handled above; the return only satisfies the
    // compiler.
    qFatal("unknown reader");
    return QStringList();
}

} // namespace

class TestBaseReaders : public TestFixture
{
    Q_OBJECT

private slots:
    void oneBoxAndTheStarterBase_data();
    void oneBoxAndTheStarterBase();
};

// Each reader gets two rows that expect the same box text and icon, because the user's base is
// always damaged. The row with a damaged starter base expects no names, and the row with a good
// starter base expects the reader's names.
void TestBaseReaders::oneBoxAndTheStarterBase_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("starterGood");
    QTest::addColumn<QString>("text"); // of the one box
    QTest::addColumn<QString>("icon"); // the box's window icon, under the application directory
    QTest::addColumn<QStringList>("names"); // offered when the starter base is good

    const QString cables = QStringLiteral("Document base with cables is not opening!");
    const QString calcIcon = QStringLiteral("Resources/IconWindow/vyx_calc_icon.ico");
    const QStringList starterCable { QStringLiteral("Starter cable") };
    struct Reader
    {
        const char *name;
        QString text;
        QString icon;
        QStringList names;
    };
    // ActionManager, CurrentTileParam and CalculateVyx share the cables text and the calculation
    // icon; the two cable dialogs share the other text and the line icon.
    const QVector<Reader> readers {
        { "ActionManager", cables, calcIcon, starterCable },
        { "AddCableDialog", QStringLiteral("Document base cables is not opening!"),
            QStringLiteral("Resources/IconWindow/line_icon.png"), starterCable },
        { "AddSensorDialog", QStringLiteral("Document base with address units is not opening!"),
            QStringLiteral("Resources/IconWindow/au_icon.png"), { QStringLiteral("Starter kind") } },
        { "AddVyxDialog", QStringLiteral("Document base cables is not opening!"),
            QStringLiteral("Resources/IconWindow/line_icon.png"), starterCable },
        { "CurrentTileParam", cables, calcIcon, starterCable },
        { "CalculateVyx", cables, calcIcon, starterCable },
    };
    for (const Reader &reader : readers) {
        QTest::addRow("%s, starter base damaged too", reader.name)
            << reader.name << false << reader.text << reader.icon << QStringList();
        QTest::addRow("%s, starter base good", reader.name)
            << reader.name << true << reader.text << reader.icon << reader.names;
    }
}

void TestBaseReaders::oneBoxAndTheStarterBase()
{
    QFETCH(QString, reader);
    QFETCH(bool, starterGood);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QStringList, names);

    // Each row gets a fresh application directory, so a starter base written by an earlier row
    // cannot be read.
    const QString appDir = tempPath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(appDir));
    AppPaths::setApplicationDir(appDir);
    // The user's base in the data folder is always an empty <ComponentsBase/>, so every row falls
    // back to the starter base in the application directory.
    QVERIFY(writeFile(dataFolder() + QStringLiteral("/ComponentBase.cbvyx"), "<ComponentsBase/>"));
    QVERIFY(writeFile(appDir + QStringLiteral("/ComponentBase.cbvyx"), starterGood ? kGoodBase : "<ComponentsBase/>"));

    QCOMPARE(readNames(reader), names);

    // Exactly one box, whether or not the starter base could be read in its place.
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message &box = prompter().messages.first();
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.buttons, QStringList { QStringLiteral("Ok") });
    QCOMPARE(box.parent, nullptr);
    // The expected icon is a relative path, resolved here against the temporary application
    // directory.
    QCOMPARE(box.windowIcon, QDir(appDir).filePath(icon));
}

QTEST_MAIN(TestBaseReaders)
#include "tst_basereaders.moc"
