/*
 * Drives the Pellmark window through its public slots, with no real dialogs or message boxes. Each
 * test writes a base file into the fixture's data folder, or leaves it out, and then builds a
 * window that loads it. A DialogRunner lambda stands in for each entry dialog. The test then reads
 * back the models, the tables, the record panels and the messages the fixture's prompter recorded.
 * Replies to questions come from the prompter's answers queue, so they must be queued before the
 * call that asks. Expected Qt warnings are declared with QTest::ignoreMessage before the call that
 * emits them, and QtTest fails a test whose declared message never comes.
 */
#include "testfiles.h"
#include "tst_editor.h"

#include "addressunittypes.h"
#include "apppaths.h"
#include "basechangedflag.h"
#include "baseitem.h"
#include "baserows.h"
#include "componentbasefile.h"
#include "languagechoice.h"
#include "newcablewizard.h"
#include "newsensorwizard.h"
#include "pellmark.h"
#include "recordpanel.h"

#include "qtvariantproperty.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Three cables out of name order and four sensor kinds. The last two kinds carry type codes -1 and
// 99, which the tests expect to show as an empty type. After sorting by name, the resistances read
// 91.3, 10.1, 35.7.
const QByteArray kSampleBase = R"(<ComponentsBase>
    <Cables>
        <Cable Name="Zeta 2x0.8" Size="0.8" Resistance="35.7" Capacity="75"/>
        <Cable Name="Alpha 2x0.5" Size="0.5" Resistance="91.3" Capacity="120"/>
        <Cable Name="Mid 2x1.5" Size="1.5" Resistance="10.1" Capacity="60"/>
    </Cables>
    <Sensors>
        <Sensor Name="Smoke SD-2" Consumption="0.3" MaxCountAddress="1" HasInsulator="0" PathIcon="./Resources/IconAU/au_20.png" TypeAU="20"/>
        <Sensor Name="Isolator LI-1" Consumption="0.15" MaxCountAddress="1" HasInsulator="1" PathIcon="./Resources/IconAU/au_30.png" TypeAU="30"/>
        <Sensor Name="Odd kind" Consumption="1" MaxCountAddress="2" HasInsulator="0" PathIcon="../../etc/passwd" TypeAU="-1"/>
        <Sensor Name="Far kind" Consumption="1" MaxCountAddress="2" HasInsulator="0" PathIcon="" TypeAU="99"/>
    </Sensors>
</ComponentsBase>
)";

// Display text of one column, row by row in the model's current order, so a comparison checks the
// sorting as well as the content.
QStringList column(const QStandardItemModel *model, int col)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, col).data().toString();
    return texts;
}

// A CableRecord with just these four fields set; the tests pass it to enterCable.
CableRecord cable(const QString &name, double size, double resistance, double capacity)
{
    CableRecord data;
    data.name = name;
    data.sizeMm = size;
    data.resistanceOhmPerKm = resistance;
    data.capacityNfPerKm = capacity;
    return data;
}

// Enters the record into the dialog and presses "Add", as a user would.
DialogRunner enterCable(const CableRecord &data, int *calls = nullptr)
{
    // The lambda copies the record and keeps the counter pointer. calls counts every dialog the
    // window opens through the runner, even one that is not a cable dialog; such a dialog is
    // rejected.
    return [data, calls](QDialog *dialog) {
        if (calls)
            ++*calls;
        auto *wizard = qobject_cast<NewCableWizard *>(dialog);
        if (!wizard)
            return int(QDialog::Rejected);
        wizard->setCableData(data);
        // Returning result() after the press lets the window see what the dialog's own Add
        // handling decided, accepted or not, in place of what exec would have returned.
        wizard->acceptButtonIsPush();
        return wizard->result();
    };
}

// Presses "Add" on whatever the dialog shows.
DialogRunner confirm(int *calls = nullptr)
{
    // Leaves the fields as the window filled them. An edit confirmed this way therefore hands back
    // the row's own values. A dialog of another type only gives its current result.
    return [calls](QDialog *dialog) {
        if (calls)
            ++*calls;
        if (auto *wizard = qobject_cast<NewCableWizard *>(dialog))
            wizard->acceptButtonIsPush();
        if (auto *wizard = qobject_cast<NewSensorWizard *>(dialog))
            wizard->acceptButtonIsPush();
        return dialog->result();
    };
}

// The sensor counterpart of enterCable: any dialog that is not a NewSensorWizard is rejected.
DialogRunner enterSensor(const NewSensorWizard::SensorData &data)
{
    return [data](QDialog *dialog) {
        auto *wizard = qobject_cast<NewSensorWizard *>(dialog);
        if (!wizard)
            return int(QDialog::Rejected);
        wizard->setSensorData(data);
        wizard->acceptButtonIsPush();
        return wizard->result();
    };
}

// Text of the panel's property at index, in the panel's own order. For cables: 0 name, 1 size, 2
// resistance, 3 capacity. For sensors: 0 name, 2 address count, 4 icon path, 5 type, as the tests
// below read them.
QString valueText(RecordPanel *panel, int index)
{
    return panel->values().at(index)->valueText();
}

} // namespace

void TestComponentBaseEditor::init()
{
    TestFixture::init();
    // A flag key of its own for the windows that save, so that a Tarrow running on this machine never answers.
    static int counter = 0;
    // For example, process 4242 and the third run give PellmarkEditorTest-4242-3. The static
    // counter keeps growing across data rows, since init runs once per row.
    m_flagKey = QStringLiteral("PellmarkEditorTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

void TestComponentBaseEditor::cleanup()
{
    // Some tests set a Russian default locale; resetting it to C here keeps it from reaching later
    // tests.
    QLocale::setDefault(QLocale::c());
    TestFixture::cleanup();
}

QString TestComponentBaseEditor::basePath() const
{
    // The same file the window writes when saveBase is given ComponentBase.cbvyx; the tests reload
    // this path to see what was saved.
    return dataFolder() + QStringLiteral("/ComponentBase.cbvyx");
}

void TestComponentBaseEditor::writeBase(const QByteArray &xml)
{
    QVERIFY(writeFile(basePath(), xml));
}

QString TestComponentBaseEditor::makeAppDir()
{
    const QString app = tempPath(QStringLiteral("app"));
    // Only the window icon is copied in, so this directory holds no ComponentBase.cbvyx. With no
    // data-folder base either, the window starts with empty tables.
    QDir().mkpath(app + QStringLiteral("/Resources/IconAU"));
    QDir().mkpath(app + QStringLiteral("/Resources/IconWindow"));
    QFile::copy(appDir() + QStringLiteral("/Resources/IconWindow/component_icon.png"),
        app + QStringLiteral("/Resources/IconWindow/component_icon.png"));
    // Points AppPaths at the new directory, so the window looks there for its fallback base and
    // its resources.
    AppPaths::setApplicationDir(app);
    return app;
}

void TestComponentBaseEditor::languageChoice_data()
{
    // arguments is the command line with the program name first. setting is the stored
    // Main/Language value, and an invalid QVariant means none is written. reported is the code
    // expected in the callback, empty for none. qtFile and appFile are the files expected, empty
    // for none.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("qtFile");
    QTest::addColumn<QString>("appFile");

    const QString ru = QStringLiteral("pk_ru.qm");
    const QString en = QStringLiteral("pk_en.qm");
    const QString qtRu = QStringLiteral("qtbase_ru.qm");
    const QStringList program { QStringLiteral("Pellmark") };
    // The stored setting only counts when the single argument is neither RUS nor ENG: 1 then gives
    // English, a missing setting Russian and 2 no translation. With no argument or two arguments,
    // Russian is chosen even though setting 1 is stored, so the setting is not read. English never
    // loads a Qt translation.
    QTest::newRow("no argument, settings not read") << program << QVariant(1) << QString() << qtRu << ru;
    QTest::newRow("RUS") << program + QStringList { "RUS" } << QVariant(1) << QString() << qtRu << ru;
    QTest::newRow("ENG") << program + QStringList { "ENG" } << QVariant(0) << QString() << QString() << en;
    QTest::newRow("two arguments ignored")
        << program + QStringList { "ENG", "ENG" } << QVariant(1) << QString() << qtRu << ru;
    QTest::newRow("lower case follows setting 1")
        << program + QStringList { "eng" } << QVariant(1) << "eng" << QString() << en;
    QTest::newRow("unknown, no setting: Russian")
        << program + QStringList { "DEU" } << QVariant() << "DEU" << qtRu << ru;
    QTest::newRow("unknown, setting 2: nothing")
        << program + QStringList { "<b>x</b>" } << QVariant(2) << "<b>x</b>" << QString() << QString();
}

void TestComponentBaseEditor::languageChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVariant, setting);
    QFETCH(QString, reported);
    QFETCH(QString, qtFile);
    QFETCH(QString, appFile);

    // An invalid setting leaves the key unwritten, to test the path where no setting exists.
    if (setting.isValid()) {
        QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Main/Language"), setting);
    }
    QStringList reports;
    // The callback collects each code choose reports as unknown; a row expects at most one.
    const LanguageChoice choice = LanguageChoice::choose(
        arguments, AppPaths::settingsFilePath(), [&](const QString &code) { reports << code; });
    QCOMPARE(reports, reported.isEmpty() ? QStringList() : QStringList { reported });
    QCOMPARE(choice.qtTranslation, qtFile);
    QCOMPARE(choice.appTranslation, appFile);
}

void TestComponentBaseEditor::englishTypeListKeepsSourceNames()
{
    // Tarrow shows the source names in English; both programs must offer the same list.
    QTranslator english;
    QVERIFY(english.load(appDir() + QStringLiteral("/pk_en.qm")));
    // The list is built once without and once with the English translation installed. If both
    // lists are equal, the entries are not translated.
    const QStringList source = AddressUnitTypes::makeTypeList();
    QCoreApplication::installTranslator(&english);
    const QStringList translated = AddressUnitTypes::makeTypeList();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(translated, source);
    // The first entry is checked word for word, so the exact spelling must stay in the source
    // list.
    QCOMPARE(translated.first(), QStringLiteral("0 - Unknow type"));
}

// A base in the data folder is read first, and the window asks no question at start-up.
void TestComponentBaseEditor::loadsDataFolderBaseFirstAndSortsCables()
{
    writeBase(kSampleBase);
    Pellmark window;
    QVERIFY(prompter().messages.isEmpty());
    QCOMPARE(
        column(window.cableModel(), BaseRows::CableName), (QStringList { "Alpha 2x0.5", "Mid 2x1.5", "Zeta 2x0.8" }));
    // Each resistance moves with its cable: Alpha 91.3, Mid 10.1, Zeta 35.7. The row is sorted
    // whole, not just its name column.
    QCOMPARE(column(window.cableModel(), BaseRows::CableResistance), (QStringList { "91.3", "10.1", "35.7" }));
    // The kinds keep the file's order; a code outside the list gives an empty type.
    QCOMPARE(column(window.sensorModel(), BaseRows::SensorName),
        (QStringList { "Smoke SD-2", "Isolator LI-1", "Odd kind", "Far kind" }));
    QCOMPARE(column(window.sensorModel(), BaseRows::SensorType),
        (QStringList { AddressUnitTypes::caption(20), AddressUnitTypes::caption(30), QString(), QString() }));
    QCOMPARE(column(window.sensorModel(), BaseRows::SensorInsulator), (QStringList { "0", "1", "0", "0" }));
    QVERIFY(!window.isModified());
    // Hidden columns stay in the model, which is why column() can still read the resistance and
    // the type.
    QVERIFY(window.cableTable()->isColumnHidden(BaseRows::CableResistance));
    QVERIFY(!window.cableTable()->isColumnHidden(BaseRows::CableSize));
    QVERIFY(window.sensorTable()->isColumnHidden(BaseRows::SensorType));
    // No row is selected at start, so the edit and remove buttons are disabled.
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("editCable_pushButton"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("removeSensor_pushButton"))->isEnabled());
}

void TestComponentBaseEditor::fallsBackToApplicationDirectoryBase()
{
    // The data folder holds no base here, so the window falls back to the base in appDir. Loading
    // that file directly gives the row counts to expect.
    const ComponentBaseFile::ReadResult starter
        = ComponentBaseFile::load(appDir() + QStringLiteral("/ComponentBase.cbvyx"));
    QVERIFY(starter.ok());
    Pellmark window;
    QVERIFY(prompter().messages.isEmpty());
    QCOMPARE(window.cableModel()->rowCount(), starter.base.cables.size());
    QCOMPARE(window.sensorModel()->rowCount(), starter.base.kinds.size());

    // Saving writes into Tarrow's data folder, where the next start finds it.
    QVERIFY(window.saveBase(QStringLiteral("ComponentBase.cbvyx")));
    QCOMPARE(ComponentBaseFile::load(basePath()).base.cables.size(), starter.base.cables.size());
}

void TestComponentBaseEditor::loadFailuresAreReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cables");

    // Text that is not XML fails at the cables section, and nothing is loaded.
    QTest::newRow("no xml") << QByteArray("not a base") << false
                            << QStringLiteral("Document base Cables is not opening!") << 0;
    // A leading XML declaration is refused with the same message as text that is not XML.
    QTest::newRow("declaration first") << QByteArray(
        "<?xml version=\"1.0\"?>\n<ComponentsBase><Cables/><Sensors/></ComponentsBase>")
                                       << false << QStringLiteral("Document base Cables is not opening!") << 0;
    // Cables read before the missing Sensors section stay in the model as 2 rows, though loadBase
    // returns false and reports the address-unit section.
    QTest::newRow("no sensors, cables kept")
        << QByteArray("<B><Cables><Cable Name=\"A\" Size=\"1\"/><Cable Name=\"B\" Size=\"2\"/></Cables><X/></B>")
        << false << QStringLiteral("Document base Address Unit is not opening!") << 2;
    // The root element's name is not checked: any root holding Cables and Sensors loads.
    QTest::newRow("other root name") << QByteArray("<Other><Cables><Cable Name=\"A\"/></Cables><Sensors/></Other>")
                                     << true << QString() << 1;
    QTest::newRow("empty sections") << QByteArray("<ComponentsBase><Cables/><Sensors/></ComponentsBase>") << true
                                    << QString() << 0;
}

void TestComponentBaseEditor::loadFailuresAreReported()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(QString, message);
    QFETCH(int, cables);

    makeAppDir(); // no base anywhere: the window starts empty
    Pellmark window;
    QCOMPARE(window.cableModel()->rowCount(), 0);
    const QString path = tempPath(QStringLiteral("base.cbvyx"));
    QVERIFY(writeFile(path, content));

    // Each failing load logs one warning naming the file. It has to be declared before loadBase
    // runs.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base .*base\\.cbvyx")));
    QCOMPARE(window.loadBase(path), loaded);
    QCOMPARE(window.cableModel()->rowCount(), cables);
    if (message.isEmpty()) {
        QVERIFY(prompter().messages.isEmpty());
    } else {
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Critical);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Load model from file"));
        // The message names the file.
        QCOMPARE(prompter().messages.at(0).text, message + QLatin1Char('\n') + QDir::toNativeSeparators(path));
        QCOMPARE(prompter().messages.at(0).buttons, QStringList { QStringLiteral("Ok") });
    }
    // A missing file only makes loadBase return false. It adds no message box, so the count stays
    // at 0 or 1 as before.
    QVERIFY(!window.loadBase(tempPath(QStringLiteral("missing.cbvyx"))));
    QCOMPARE(prompter().messages.size(), message.isEmpty() ? 0 : 1);
}

void TestComponentBaseEditor::appendCable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("capacity");
    // duplicateOf is the row of the equal cable after name sorting (Mid is row 1), or -1 when the
    // cable is new.
    QTest::addColumn<int>("duplicateOf");

    QTest::newRow("new cable goes to the end") << "New 2x0.75" << 0.75 << 30.1 << 70.0 << -1;
    // A duplicate has to match in every cell: the same name with another size is added.
    QTest::newRow("equal in all cells") << "Mid 2x1.5" << 1.5 << 10.1 << 60.0 << 1;
    QTest::newRow("same name, other size") << "Mid 2x1.5" << 2.5 << 10.1 << 60.0 << -1;
}

void TestComponentBaseEditor::appendCable()
{
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(double, resistance);
    QFETCH(double, capacity);
    QFETCH(int, duplicateOf);

    writeBase(kSampleBase);
    Pellmark window;
    // The runner fills the dialog in place of the user; appendNewCable then looks for an equal
    // row.
    window.setDialogRunner(enterCable(cable(name, size, resistance, capacity)));
    window.appendNewCable();

    if (duplicateOf >= 0) {
        QCOMPARE(window.cableModel()->rowCount(), 3);
        QCOMPARE(prompter().messages.size(), 1);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Append new cable"));
        QCOMPARE(prompter().messages.at(0).text, QStringLiteral("This item already exists!"));
        // The existing equal row ends up selected, and the base stays unmodified.
        QCOMPARE(window.cableTable()->selectionModel()->selectedRows().value(0).row(), duplicateOf);
        QVERIFY(!window.isModified());
        return;
    }
    QVERIFY(prompter().messages.isEmpty());
    QCOMPARE(window.cableModel()->rowCount(), 4);
    // Not sorted in: the new row stays last, with its numbers as texts.
    QCOMPARE(window.cableModel()->index(3, BaseRows::CableName).data().toString(), name);
    QCOMPARE(
        window.cableModel()->index(3, BaseRows::CableSize).data(), QVariant(ComponentBaseFile::formatNumber(size)));
    QCOMPARE(window.cableModel()->index(3, BaseRows::CableResistance).data(),
        QVariant(ComponentBaseFile::formatNumber(resistance)));
    QVERIFY(window.isModified());
}

void TestComponentBaseEditor::duplicatesComparedAsStored_data()
{
    QTest::addColumn<QByteArray>("cableInFile");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("capacity");
    QTest::addColumn<bool>("duplicate");

    // Equal rows are found by comparing records in their stored form, not in their text. Size 0.80
    // in the file equals 0.8, and Capacity 2.5e+06 equals 2.5e6.
    QTest::newRow("size with a trailing zero")
        << QByteArray(R"(Size="0.80" Resistance="12.5" Capacity="60")") << 0.8 << 12.5 << 60.0 << true;
    QTest::newRow("capacity in exponent form")
        << QByteArray(R"(Size="1" Resistance="12.5" Capacity="2.5e+06")") << 1.0 << 12.5 << 2.5e6 << true;
    // The dialog rounds 48.256 to 48.26, as the edit test shows, so the entry no longer equals the
    // file's 48.256 and is added as a second row.
    QTest::newRow("resistance the dialog rounds")
        << QByteArray(R"(Size="1" Resistance="48.256" Capacity="60")") << 1.0 << 48.256 << 60.0 << false;
}

void TestComponentBaseEditor::duplicatesComparedAsStored()
{
    QFETCH(QByteArray, cableInFile);
    QFETCH(double, size);
    QFETCH(double, resistance);
    QFETCH(double, capacity);
    QFETCH(bool, duplicate);

    // The attribute text goes into the file as written, so the stored form can differ from the
    // formatted one.
    writeBase(
        "<ComponentsBase><Cables><Cable Name=\"Kab 2x1\" " + cableInFile + "/></Cables><Sensors/></ComponentsBase>");
    Pellmark window;
    window.setDialogRunner(enterCable(cable(QStringLiteral("Kab 2x1"), size, resistance, capacity)));
    window.appendNewCable();
    QCOMPARE(window.cableModel()->rowCount(), duplicate ? 1 : 2);
    QCOMPARE(prompter().messages.size(), duplicate ? 1 : 0);
}

void TestComponentBaseEditor::cancelledEntryDialogMarksModified()
{
    writeBase(kSampleBase);
    Pellmark window;
    int calls = 0;
    // Every dialog is rejected at once, and calls counts how many the window opened.
    window.setDialogRunner([&](QDialog *) {
        ++calls;
        return int(QDialog::Rejected);
    });
    window.appendNewSensor();
    QCOMPARE(calls, 1);
    QCOMPARE(window.sensorModel()->rowCount(), 4);
    // The rejected sensor dialog adds no row, so the count stays at 4, yet the window counts
    // itself modified.
    QVERIFY(window.isModified());
}

void TestComponentBaseEditor::editCableRefusesDuplicateAndWritesNumbers()
{
    // A locale with a decimal comma must not change how numbers are shown.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    writeBase(kSampleBase);
    Pellmark window;
    window.cableTable()->selectRow(0);

    // Confirming the dialog unchanged finds the row itself.
    window.setDialogRunner(confirm());
    window.editCable();
    // An unchanged record matches its own row, so confirming the dialog as it is counts as a
    // duplicate. One message, and the base stays unmodified.
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Edit cable"));
    QCOMPARE(prompter().messages.at(0).text, QStringLiteral("This item already exists!"));
    QVERIFY(!window.isModified());

    // The dialog returns the resistance 48.256 as 48.26, and an edit stores it as a double, unlike
    // the texts an append stores.
    window.setDialogRunner(enterCable(cable(QStringLiteral("Alpha 2x0.5"), 0.5, 48.256, 120)));
    window.editCable();
    QCOMPARE(prompter().messages.size(), 1);
    const QVariant resistance = window.cableModel()->index(0, BaseRows::CableResistance).data();
    QCOMPARE(resistance.type(), QVariant::Double);
    QCOMPARE(resistance.toDouble(), 48.26);
    // Shown with a point, as the numbers read from the file are.
    auto *delegate = qobject_cast<QStyledItemDelegate *>(window.cableTable()->itemDelegate());
    QVERIFY(delegate);
    // The table's locale goes to the delegate, and it still prints a point, not the comma of the
    // Russian default.
    QCOMPARE(delegate->displayText(resistance, window.cableTable()->locale()), QStringLiteral("48.26"));
    QVERIFY(window.isModified());
    // Panel index 2 is the resistance; the panel shows two decimals.
    QCOMPARE(valueText(window.cablePanel(), 2), QStringLiteral("48.26"));

    // An edit into another existing row is refused and selects that row.
    window.setDialogRunner(enterCable(cable(QStringLiteral("Zeta 2x0.8"), 0.8, 35.7, 75)));
    window.editCable();
    QCOMPARE(prompter().messages.size(), 2);
    // An edit that would equal row 2 (Zeta after sorting) adds a second message and selects that
    // row. Row 0 keeps its old name.
    QCOMPARE(window.cableTable()->selectionModel()->selectedRows().value(0).row(), 2);
    QCOMPARE(window.cableModel()->index(0, BaseRows::CableName).data().toString(), QStringLiteral("Alpha 2x0.5"));
}

void TestComponentBaseEditor::appendAndEditSensor()
{
    writeBase(kSampleBase);
    Pellmark window;
    NewSensorWizard::SensorData heat;
    heat.name = QStringLiteral("Heat HD-1");
    heat.consumptionMa = 0.15f;
    heat.iconPath = QStringLiteral("./Resources/IconAU/au_19.png");
    heat.maxAddressCount = 1;
    // typeIndex picks the type caption, here caption 19; insulator true and an icon path are set
    // as well.
    heat.typeIndex = 19;
    heat.hasInsulator = true;

    window.setDialogRunner(enterSensor(heat));
    window.appendNewSensor();
    QCOMPARE(window.sensorModel()->rowCount(), 5);
    const QStandardItemModel *model = window.sensorModel();
    // An append stores the numbers as texts ("0.15", "1"), while the insulator cell holds the bool
    // true.
    QCOMPARE(model->index(4, BaseRows::SensorConsumption).data(), QVariant(QStringLiteral("0.15")));
    QCOMPARE(model->index(4, BaseRows::SensorAddressCount).data(), QVariant(QStringLiteral("1")));
    QCOMPARE(model->index(4, BaseRows::SensorInsulator).data(), QVariant(true));
    QCOMPARE(model->index(4, BaseRows::SensorType).data().toString(), AddressUnitTypes::caption(19));
    // The name cell gets an icon decoration built from iconPath.
    QVERIFY(!model->index(4, BaseRows::SensorName).data(Qt::DecorationRole).value<QIcon>().isNull());

    // The runner still holds the same record, so a second append is a duplicate: no new row and
    // one message.
    window.appendNewSensor();
    QCOMPARE(window.sensorModel()->rowCount(), 5);
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Append new sensor"));

    // A kind read from the file, confirmed unchanged, is found as itself.
    window.sensorTable()->selectRow(1);
    window.setDialogRunner(confirm());
    window.editSensor();
    QCOMPARE(prompter().messages.size(), 2);
    QCOMPARE(prompter().messages.at(1).title, QStringLiteral("Edit sensor"));

    // The same record with a new name and type 30 edits row 1, and the panel shows the new name.
    heat.name = QStringLiteral("Isolator LI-2");
    heat.typeIndex = 30;
    window.setDialogRunner(enterSensor(heat));
    window.editSensor();
    QCOMPARE(prompter().messages.size(), 2);
    QCOMPARE(model->index(1, BaseRows::SensorName).data().toString(), QStringLiteral("Isolator LI-2"));
    // After an edit the address count is held as the int 1, not as the text "1" that an append
    // stores.
    QCOMPARE(model->index(1, BaseRows::SensorAddressCount).data(), QVariant(1));
    QCOMPARE(model->index(1, BaseRows::SensorType).data().toString(), AddressUnitTypes::caption(30));
    QCOMPARE(valueText(window.sensorPanel(), 0), QStringLiteral("Isolator LI-2"));

    // The edited row, confirmed unchanged, is found as itself as well.
    window.setDialogRunner(confirm());
    window.editSensor();
    QCOMPARE(prompter().messages.size(), 3);
    QCOMPARE(prompter().messages.at(2).text, QStringLiteral("This item already exists!"));
}

void TestComponentBaseEditor::editAndRemoveNeedCurrentRow()
{
    writeBase(kSampleBase);
    Pellmark window;
    int calls = 0;
    window.setDialogRunner(confirm(&calls));
    // With no row selected, edit and remove do nothing. No dialog opens (calls stays 0), no row
    // goes away, no message appears, and the base stays unmodified.
    window.editCable();
    window.editSensor();
    window.removeCurrentCable();
    window.removeCurrentSensor();
    QCOMPARE(calls, 0);
    QCOMPARE(window.cableModel()->rowCount(), 3);
    QCOMPARE(window.sensorModel()->rowCount(), 4);
    QVERIFY(!window.isModified());
    QVERIFY(prompter().messages.isEmpty());
}

void TestComponentBaseEditor::removeRows()
{
    writeBase(kSampleBase);
    Pellmark window;
    // Row 1 is Mid after name sorting, so Alpha and Zeta are left.
    window.cableTable()->selectRow(1);
    window.removeCurrentCable();
    QCOMPARE(column(window.cableModel(), BaseRows::CableName), (QStringList { "Alpha 2x0.5", "Zeta 2x0.8" }));
    // The panel shows the row that is selected now, not the removed one.
    const QModelIndexList selected = window.cableTable()->selectionModel()->selectedRows();
    // The test accepts either outcome, selected or not: the panel must be enabled and show that
    // row's name, or be disabled and empty.
    const QString shown = selected.isEmpty() ? QString() : selected.first().data().toString();
    QCOMPARE(valueText(window.cablePanel(), 0), shown);
    QCOMPARE(window.cablePanel()->isEnabled(), !selected.isEmpty());
    QCOMPARE(window.cablePanel()->isRecordShown(), !selected.isEmpty());
    window.sensorTable()->selectRow(0);
    // Removing sensor row 0 takes the count from 4 to 3 and marks the base modified without a
    // message.
    window.removeCurrentSensor();
    QCOMPARE(window.sensorModel()->rowCount(), 3);
    QVERIFY(window.isModified());
    QVERIFY(prompter().messages.isEmpty());
}

void TestComponentBaseEditor::keyboardReachesEveryButton_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");

    // Save and cancel belong to both tabs. Index 2 in each list is the remove button, pressed
    // after the focus walk.
    const QStringList sensorButtons { "newSensor_pushButton", "editSensor_pushButton", "removeSensor_pushButton",
        "save_pushButton", "cancel_pushButton" };
    const QStringList cableButtons { "newCable_pushButton", "editCable_pushButton", "removeCable_pushButton",
        "save_pushButton", "cancel_pushButton" };
    // Tab 0 holds the address-unit table and tab 1 the cables; Key_Backtab is Shift+Tab.
    QTest::newRow("address units, Tab") << 0 << int(Qt::Key_Tab) << sensorButtons;
    QTest::newRow("address units, Shift+Tab") << 0 << int(Qt::Key_Backtab) << sensorButtons;
    QTest::newRow("cables, Tab") << 1 << int(Qt::Key_Tab) << cableButtons;
    QTest::newRow("cables, Shift+Tab") << 1 << int(Qt::Key_Backtab) << cableButtons;
}

void TestComponentBaseEditor::keyboardReachesEveryButton()
{
    QFETCH(int, tab);
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    writeBase(kSampleBase);
    Pellmark window;
    // Keyboard focus only moves in a shown, active window, so the test waits until the window is
    // active.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.findChild<QTabWidget *>(QStringLiteral("componentTab"))->setCurrentIndex(tab);
    QTableView *table = tab == 0 ? window.sensorTable() : window.cableTable();
    QAbstractItemModel *model = table->model();
    table->setFocus();
    // Row 0 is selected, and Down makes row 1 current; the focus walk must leave that row current.
    table->selectRow(0);
    QVERIFY(table->hasFocus());
    // The arrow keys move the selection.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);

    // The keys go round the window's controls and back to the table, the selected row left as it was.
    QStringList reached;
    // The cap of 20 presses keeps a focus loop that never returns to the table from hanging the
    // test; the QCOMPARE after the loop then fails.
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        if (QApplication::focusWidget() == table)
            break;
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentIndex().row(), 1);
    for (const QString &button : qAsConst(buttons))
        QVERIFY2(reached.contains(button), qPrintable(reached.join(QStringLiteral(", "))));

    // A button reached so is pressed with the space bar.
    const int rows = model->rowCount();
    const QString remove = buttons.at(2);
    // Walks focus on to the remove button of the current tab. Space there removes one row, so the
    // count drops by one.
    while (QApplication::focusWidget()->objectName() != remove)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(model->rowCount(), rows - 1);
}

void TestComponentBaseEditor::panelsFollowSelection()
{
    writeBase(kSampleBase);
    Pellmark window;
    // With no row selected the panels show nothing, not zeros.
    QVERIFY(!window.cablePanel()->isEnabled());
    // An empty panel lists no properties at all; after selecting a row it holds one top-level
    // item.
    QVERIFY(window.cablePanel()->topLevelItems().isEmpty());
    QVERIFY(window.sensorPanel()->topLevelItems().isEmpty());
    window.cableTable()->selectRow(0);
    QVERIFY(window.cablePanel()->isEnabled());
    QCOMPARE(window.cablePanel()->topLevelItems().size(), 1);
    QVERIFY(window.findChild<QPushButton *>(QStringLiteral("editCable_pushButton"))->isEnabled());
    QCOMPARE(valueText(window.cablePanel(), 0), QStringLiteral("Alpha 2x0.5"));
    // Numbers in the panel carry two decimals: 0.5 from the file shows as 0.50, 91.3 as 91.30, 120
    // as 120.00.
    QCOMPARE(valueText(window.cablePanel(), 1), QStringLiteral("0.50"));
    QCOMPARE(valueText(window.cablePanel(), 2), QStringLiteral("91.30"));
    QCOMPARE(valueText(window.cablePanel(), 3), QStringLiteral("120.00"));

    window.sensorTable()->selectRow(1);
    QCOMPARE(valueText(window.sensorPanel(), 0), QStringLiteral("Isolator LI-1"));
    // For sensors, index 2 is the address count, index 3 the insulator as a bool value and index 4
    // the icon path as read from the file.
    QCOMPARE(valueText(window.sensorPanel(), 2), QStringLiteral("1"));
    QCOMPARE(window.sensorPanel()->values().at(3)->value(), QVariant(true));
    QCOMPARE(valueText(window.sensorPanel(), 4), QStringLiteral("./Resources/IconAU/au_30.png"));

    // Clearing the selection disables the panel and both buttons and empties the panel again.
    window.cableTable()->clearSelection();
    QVERIFY(!window.cablePanel()->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("editCable_pushButton"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("removeCable_pushButton"))->isEnabled());
    QVERIFY(window.cablePanel()->topLevelItems().isEmpty());

    // Shown again, every label fits its column.
    window.cableTable()->selectRow(1);
    QCOMPARE(valueText(window.cablePanel(), 0), QStringLiteral("Mid 2x1.5"));
    const QFontMetrics metrics(window.cablePanel()->font());
    for (const QtVariantProperty *property : window.cablePanel()->values())
        QVERIFY(metrics.horizontalAdvance(property->propertyName()) < window.cablePanel()->splitterPosition());
}

void TestComponentBaseEditor::kindWithoutValidTypeShowsEmptyType()
{
    writeBase(kSampleBase);
    Pellmark window;
    // Rows 0, 2, 1, 3 alternate a valid type (codes 20, 30) with an empty one (codes -1, 99), so
    // each check follows a row of the other kind.
    const QStringList expected { AddressUnitTypes::caption(20), QString(), AddressUnitTypes::caption(30), QString() };
    const int rows[] = { 0, 2, 1, 3 };
    for (int i = 0; i < 4; ++i) {
        window.sensorTable()->selectRow(rows[i]);
        // Panel index 5 is the type caption.
        QCOMPARE(valueText(window.sensorPanel(), 5), expected.at(i));
    }
    // Saved again, such a kind keeps "no type".
    QVERIFY(window.saveBase(QStringLiteral("ComponentBase.cbvyx")));
    const ComponentBaseFile::ReadResult saved = ComponentBaseFile::load(basePath());
    // The kinds read with codes -1 and 99 are both written back as NoType.
    QCOMPARE(saved.base.kinds.at(2).typeCode, int(AddressUnitKind::NoType));
    QCOMPARE(saved.base.kinds.at(3).typeCode, int(AddressUnitKind::NoType));
}

void TestComponentBaseEditor::headerClickSorts()
{
    writeBase(kSampleBase);
    Pellmark window;
    window.show();
    // A real mouse click on the header needs the window exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QTabWidget *>(QStringLiteral("componentTab"))->setCurrentIndex(1);

    QHeaderView *header = window.cableTable()->horizontalHeader();
    // A point 5 pixels into the first header section, at half the header's height.
    const QPoint nameSection(header->sectionViewportPosition(0) + 5, header->height() / 2);
    // The first click on the name header gives Zeta, Mid, Alpha; the second gives Alpha, Mid, Zeta
    // again.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, nameSection);
    QCOMPARE(
        column(window.cableModel(), BaseRows::CableName), (QStringList { "Zeta 2x0.8", "Mid 2x1.5", "Alpha 2x0.5" }));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, nameSection);
    QCOMPARE(
        column(window.cableModel(), BaseRows::CableName), (QStringList { "Alpha 2x0.5", "Mid 2x1.5", "Zeta 2x0.8" }));
}

void TestComponentBaseEditor::numberColumnsSortAsNumbers_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("inFile");
    // The first row edited to this number (held as a number, not as text); negative for none.
    QTest::addColumn<double>("edited");
    QTest::addColumn<QStringList>("ascending");

    // Sorted as text, the sizes would come out 1.78, 10, 2.5; sorted as numbers, they come out
    // 1.78, 2.5, 10.
    QTest::newRow("sizes") << int(BaseRows::CableSize) << QStringList { "1.78", "10", "2.5" } << -1.0
                           << QStringList { "1.78", "2.5", "10" };
    // Row 0 (1.78) is edited to 20, a double among texts, and it must still sort after 10.
    QTest::newRow("an edited size among texts")
        << int(BaseRows::CableSize) << QStringList { "1.78", "10", "2.5" } << 20.0 << QStringList { "2.5", "10", "20" };
    QTest::newRow("resistances") << int(BaseRows::CableResistance) << QStringList { "9.5", "100", "48.5" } << -1.0
                                 << QStringList { "9.5", "48.5", "100" };
    // A size that is no number sorts after every number in ascending order.
    QTest::newRow("a size that is no number goes last")
        << int(BaseRows::CableSize) << QStringList { "thick", "10", "2.5" } << -1.0
        << QStringList { "2.5", "10", "thick" };
}

void TestComponentBaseEditor::numberColumnsSortAsNumbers()
{
    QFETCH(int, column);
    QFETCH(QStringList, inFile);
    QFETCH(double, edited);
    QFETCH(QStringList, ascending);

    QByteArray xml = "<ComponentsBase><Cables>";
    for (int i = 0; i < inFile.size(); ++i) {
        const QByteArray value = inFile.at(i).toUtf8();
        // Only the tested column takes the row's value; the other numeric attributes are 1.
        const QByteArray size = column == BaseRows::CableSize ? value : QByteArray("1");
        const QByteArray resistance = column == BaseRows::CableResistance ? value : QByteArray("1");
        xml += "<Cable Name=\"C" + QByteArray::number(i) + "\" Size=\"" + size + "\" Resistance=\"" + resistance
            + "\" Capacity=\"1\"/>";
    }
    writeBase(xml + "</Cables><Sensors/></ComponentsBase>");
    // Any value that does not parse, such as "thick", makes the load warn, so the warning is
    // declared before the window loads.
    bool allNumbers = true;
    for (const QString &value : inFile) {
        bool ok = false;
        value.toDouble(&ok);
        allNumbers = allNumbers && ok;
    }
    // A record with an unreadable number is reported at load, and still listed.
    if (!allNumbers)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("records with invalid values")));
    Pellmark window;
    if (edited >= 0) {
        window.cableTable()->selectRow(0);
        // The row's current record is read from the model, so the edit changes only the size.
        CableRecord data = BaseRows::cableRecord(window.cableModel(), 0);
        data.sizeMm = edited;
        window.setDialogRunner(enterCable(data));
        window.editCable();
        // After the edit the cell holds a double, unlike the texts read from the file.
        QCOMPARE(window.cableModel()->index(0, column).data().type(), QVariant::Double);
    }

    window.cableTable()->sortByColumn(column, Qt::AscendingOrder);
    QStringList shown;
    for (int row = 0; row < window.cableModel()->rowCount(); ++row)
        shown << BaseItem::shownText(window.cableModel()->index(row, column).data());
    QCOMPARE(shown, ascending);
    window.cableTable()->sortByColumn(column, Qt::DescendingOrder);
    // Descending order must put the last ascending entry first, e.g. "thick" or 100.
    QCOMPARE(BaseItem::shownText(window.cableModel()->index(0, column).data()), ascending.last());
}

void TestComponentBaseEditor::longNamesAreCutShortWithTooltip()
{
    // The phrase repeated four times is far wider than the name column can be.
    const QString longName = QStringLiteral("Fire alarm cable with a very long brand name ").repeated(4).trimmed();
    writeBase("<ComponentsBase><Cables><Cable Name=\"" + longName.toUtf8()
        + "\" Size=\"0.8\" Resistance=\"35.7\" Capacity=\"75\"/></Cables><Sensors><Sensor Name=\"" + longName.toUtf8()
        + "\" Consumption=\"1\" MaxCountAddress=\"1\" HasInsulator=\"0\" PathIcon=\"\" "
        + "TypeAU=\"1\"/></Sensors></ComponentsBase>");
    Pellmark window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("componentTab"));
    for (QTableView *table : { window.sensorTable(), window.cableTable() }) {
        // Each table sits on its own tab page. processEvents lets the page lay out before any
        // widths are read.
        tabs->setCurrentWidget(table->parentWidget());
        QCoreApplication::processEvents();
        // The name is cut short inside the table, the size column stays in sight.
        QVERIFY(table->columnWidth(0) < table->fontMetrics().horizontalAdvance(longName));
        QCOMPARE(table->textElideMode(), Qt::ElideRight);
        // A scroll maximum of 0 means every column fits without horizontal scrolling.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        // The cut name is still available in full as the cell's tool tip.
        QCOMPARE(table->model()->index(0, 0).data(Qt::ToolTipRole).toString(), longName);
    }
    // The size column starts inside the visible part of the cable table.
    QVERIFY(
        window.cableTable()->columnViewportPosition(BaseRows::CableSize) < window.cableTable()->viewport()->width());
}

void TestComponentBaseEditor::saveWritesBaseAndRaisesFlag()
{
    writeBase(kSampleBase);
    {
        Pellmark window;
        // No flag exists under the private key, so raising it fails and a second message box
        // follows.
        window.setBaseChangedKey(m_flagKey);
        window.setDialogRunner(enterCable(cable(QStringLiteral("Beta 2x1.0"), 1.0, 0.1, 2.5e6)));
        window.appendNewCable();
        QVERIFY(window.saveAllBase());
        QVERIFY(!window.isModified());
        // Without Tarrow the flag cannot be raised: its box follows the save's own.
        QCOMPARE(prompter().messages.size(), 2);
        QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Information);
        QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Save model to file"));
        QCOMPARE(prompter().messages.at(0).text, QStringLiteral("Saved"));
        QCOMPARE(prompter().messages.at(1).title, QStringLiteral("Error attach shared"));
    }
    // After the save, a file named like the base but with a leading ~ exists in the data folder.
    QVERIFY(QFile::exists(dataFolder() + QStringLiteral("/~ComponentBase.cbvyx")));
    QFile saved(basePath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray xml = saved.readAll();
    // The new numbers are written in the form the file uses: 0.1 as 0.1 and 2.5e6 as 2.5e+06.
    QVERIFY(xml.contains("Resistance=\"0.1\""));
    QVERIFY(xml.contains("Capacity=\"2.5e+06\""));

    // The next start reads the saved base, the new cable sorted in.
    prompter().reset();
    Pellmark again;
    QCOMPARE(column(again.cableModel(), BaseRows::CableName),
        (QStringList { "Alpha 2x0.5", "Beta 2x1.0", "Mid 2x1.5", "Zeta 2x0.8" }));
    QCOMPARE(again.sensorModel()->rowCount(), 4);
}

void TestComponentBaseEditor::saveWithRunningTarrowRaisesFlagSilently()
{
    writeBase(kSampleBase);
    // owner creates the flag under the key, so the save can raise it; the only message then is
    // "Saved".
    BaseChangedFlag owner(m_flagKey);
    QCOMPARE(owner.create(), BaseChangedFlag::Status::Ok);
    Pellmark window;
    window.setBaseChangedKey(m_flagKey);
    QVERIFY(window.saveAllBase());
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).text, QStringLiteral("Saved"));
    int reloads = 0;
    // A second flag on the same key finds it raised, and checkAndClear runs the callback exactly
    // once.
    QCOMPARE(BaseChangedFlag(m_flagKey).checkAndClear([&] { ++reloads; }), BaseChangedFlag::Status::Ok);
    QCOMPARE(reloads, 1);
}

void TestComponentBaseEditor::failedSaveKeepsChanges()
{
    writeBase(kSampleBase);
    Pellmark window;
    window.setBaseChangedKey(m_flagKey);
    // Tarrow has never run here: its data folder does not exist.
    QVERIFY(QDir(dataFolder()).removeRecursively());
    window.sensorTable()->selectRow(0);
    window.removeCurrentSensor();
    // The save fails and the changes stay. The folder error comes first and the flag error after
    // it.
    QVERIFY(!window.saveAllBase());
    QVERIFY(window.isModified());
    QCOMPARE(prompter().messages.size(), 2);
    QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Critical);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Save model to file"));
    // It says which folder is missing and who makes it.
    QCOMPARE(prompter().messages.at(0).text,
        QStringLiteral("The base cannot be saved: the folder %1 does not exist. Tarrow creates it when it starts; "
                       "start Tarrow once, then save again.")
            .arg(QDir::toNativeSeparators(dataFolder())));
    QCOMPARE(prompter().messages.at(1).title, QStringLiteral("Error attach shared"));
    // The failed save leaves the folder uncreated.
    QVERIFY(!QFile::exists(dataFolder()));

    // "Save" in the close question keeps the window open when the save fails.
    prompter().reset();
    window.show();
    // Answer 0 is Save in the close question; the failed save keeps the window open and visible.
    prompter().answers.enqueue(0);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());

    // A failure to write names the file.
    QVERIFY(QDir().mkpath(dataFolder()));
    writeBase(kSampleBase);
    // A directory standing at the ~ file's path makes the write fail even though the folder
    // exists.
    QVERIFY(QDir().mkpath(dataFolder() + QStringLiteral("/~ComponentBase.cbvyx")));
    prompter().reset();
    QVERIFY(!window.saveBase(QStringLiteral("ComponentBase.cbvyx")));
    QCOMPARE(prompter().messages.size(), 1);
    // The failure message ends with a newline and the base path.
    QVERIFY2(prompter().messages.at(0).text.endsWith(QLatin1Char('\n') + QDir::toNativeSeparators(basePath())),
        qPrintable(prompter().messages.at(0).text));
    QVERIFY(window.isModified());
}

void TestComponentBaseEditor::damagedUserBaseIsKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("message");

    // The truncated XML fails at the cables section, and the file without Sensors fails at the
    // address-unit section.
    QTest::newRow("no xml") << QByteArray("<ComponentsBase><Cables><Cable Name=\"Mine\"") << false
                            << QStringLiteral("Document base Cables is not opening!");
    QTest::newRow("no sensors") << QByteArray("<ComponentsBase><Cables><Cable Name=\"Mine\" Size=\"1\"/></Cables>"
                                              "</ComponentsBase>")
                                << false << QStringLiteral("Document base Address Unit is not opening!");
    // A FIFO at the base path cannot be opened as a base file, and the notice says no copy of it
    // could be kept.
    QTest::newRow("not a regular file") << QByteArray() << true << QStringLiteral("File base is not open!");
}

void TestComponentBaseEditor::damagedUserBaseIsKept()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fifo);
    QFETCH(QString, message);

    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(basePath()).constData(), 0600), 0);
    else
        writeBase(content);
    const ComponentBaseFile::ReadResult starter
        = ComponentBaseFile::load(appDir() + QStringLiteral("/ComponentBase.cbvyx"));
    QVERIFY(starter.ok());

    // The failed load logs one warning, matched here by its prefix.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base ")));
    Pellmark window;
    // Two messages: the load error naming the file, then a warning naming the damaged file and, if
    // one was made, its copy.
    QCOMPARE(prompter().messages.size(), 2);
    QCOMPARE(prompter().messages.at(0).text, message + QLatin1Char('\n') + QDir::toNativeSeparators(basePath()));
    const QString copy = basePath() + QStringLiteral(".damaged");
    const Prompter::Message notice = prompter().messages.at(1);
    QCOMPARE(notice.icon, Prompter::Icon::Warning);
    QVERIFY2(notice.text.contains(QDir::toNativeSeparators(basePath())), qPrintable(notice.text));
    // The starter base is shown, never mixed with what could be read of the user's file.
    QCOMPARE(window.cableModel()->rowCount(), starter.base.cables.size());
    QCOMPARE(window.sensorModel()->rowCount(), starter.base.kinds.size());
    // Nothing read from the damaged file reaches the tables, so no cable named Mine is shown.
    QVERIFY(window.cableModel()->findItems(QStringLiteral("Mine")).isEmpty());
    if (fifo) {
        QVERIFY(notice.text.contains(QStringLiteral("no copy of it could be kept")));
        // With a FIFO no copy is made, and damagedCopyPath stays empty.
        QCOMPARE(window.damagedCopyPath(), QString());
        return;
    }
    QVERIFY2(notice.text.contains(QDir::toNativeSeparators(copy)), qPrintable(notice.text));
    QCOMPARE(window.damagedCopyPath(), copy);
    // The .damaged copy holds the damaged bytes exactly as they were.
    QCOMPARE(readFile(copy), content);

    // The starter content goes over the user's file only with the user's consent.
    prompter().reset();
    // Answer 1 is Cancel on the Replace/Cancel question: the save is refused and the user's file
    // keeps its damaged content.
    prompter().answers.enqueue(1);
    QVERIFY(!window.saveBase(QStringLiteral("ComponentBase.cbvyx")));
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).buttons, (QStringList { "Replace", "Cancel" }));
    QVERIFY(prompter().messages.at(0).text.contains(QDir::toNativeSeparators(copy)));
    QCOMPARE(readFile(basePath()), content);

    prompter().answers.enqueue(0);
    // Answer 0 replaces the file. The next save then writes without asking, which makes four
    // messages in all.
    QVERIFY(window.saveBase(QStringLiteral("ComponentBase.cbvyx")));
    QVERIFY(window.saveBase(QStringLiteral("ComponentBase.cbvyx")));
    QCOMPARE(prompter().messages.size(), 4); // the question, then "Saved" twice
    QCOMPARE(ComponentBaseFile::load(basePath()).base.cables.size(), starter.base.cables.size());
    // However often the user saves, the damaged file stays as it was.
    QCOMPARE(readFile(copy), content);

    // A later start keeps the older copy and reads the saved base.
    prompter().reset();
    Pellmark again;
    // The saved base now loads, so the new window shows no message and makes no copy.
    QVERIFY(prompter().messages.isEmpty());
    QCOMPARE(again.damagedCopyPath(), QString());
}

void TestComponentBaseEditor::twoCopiesAskBeforeOverwriting_data()
{
    QTest::addColumn<bool>("userBase");
    QTest::addColumn<int>("answer");

    // userBase false leaves the data folder empty, so both windows start from the base in appDir.
    QTest::newRow("both read the user's base, replace") << true << 0;
    QTest::newRow("both read the user's base, cancel") << true << 1;
    QTest::newRow("both read the starter base, replace") << false << 0;
    QTest::newRow("both read the starter base, cancel") << false << 1;
}

void TestComponentBaseEditor::twoCopiesAskBeforeOverwriting()
{
    QFETCH(bool, userBase);
    QFETCH(int, answer);

    if (userBase)
        writeBase(kSampleBase);
    Pellmark first;
    Pellmark second;
    first.setDialogRunner(enterCable(cable(QStringLiteral("First 2x1"), 1.0, 2.0, 3.0)));
    first.appendNewCable();
    second.setDialogRunner(enterCable(cable(QStringLiteral("Second 2x1"), 1.0, 2.0, 3.0)));
    second.appendNewCable();

    // The first window saves without a question and shows one "Saved" message.
    QVERIFY(first.saveBase(QStringLiteral("ComponentBase.cbvyx")));
    QCOMPARE(prompter().messages.size(), 1);
    const QByteArray firstSaved = readFile(basePath());

    prompter().reset();
    // The second window read the file before the first one saved, so its save asks Replace or
    // Cancel before writing.
    prompter().answers.enqueue(answer);
    QCOMPARE(second.saveBase(QStringLiteral("ComponentBase.cbvyx")), answer == 0);
    const Prompter::Message question = prompter().messages.at(0);
    QCOMPARE(question.title, QStringLiteral("Save model to file"));
    QCOMPARE(question.buttons, (QStringList { "Replace", "Cancel" }));
    QVERIFY2(question.text.contains(QDir::toNativeSeparators(basePath())), qPrintable(question.text));
    const QByteArray onDisk = readFile(basePath());
    // Replace (0) writes the second window's cables over the first save. Cancel (1) leaves the
    // first save's bytes and keeps the second window modified.
    QCOMPARE(onDisk.contains("Second 2x1"), answer == 0);
    QCOMPARE(onDisk == firstSaved, answer != 0);
    QCOMPARE(second.isModified(), answer != 0);
}

void TestComponentBaseEditor::invalidRecordsAreShownOnLoad()
{
    // Resistance -18 and Consumption inf load but count as invalid; Good 2x1 is valid.
    writeBase(R"(<ComponentsBase>
    <Cables>
        <Cable Name="Good 2x1" Size="1" Resistance="18" Capacity="50"/>
        <Cable Name="Bent 2x1" Size="1" Resistance="-18" Capacity="50"/>
    </Cables>
    <Sensors>
        <Sensor Name="Endless" Consumption="inf" MaxCountAddress="1" HasInsulator="0" PathIcon="" TypeAU="3"/>
    </Sensors>
</ComponentsBase>
)");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base .*invalid values")));
    Pellmark window;
    // Once, naming the file and each record; the records stay in the tables to be mended.
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message warning = prompter().messages.at(0);
    QCOMPARE(warning.icon, Prompter::Icon::Warning);
    QCOMPARE(warning.title, QStringLiteral("Load model from file"));
    QVERIFY2(warning.text.contains(QDir::toNativeSeparators(basePath())), qPrintable(warning.text));
    QVERIFY(warning.text.contains(QStringLiteral("Bent 2x1")));
    QVERIFY(warning.text.contains(QStringLiteral("Endless")));
    // Only the invalid records are named in the warning.
    QVERIFY(!warning.text.contains(QStringLiteral("Good 2x1")));
    QCOMPARE(window.cableModel()->rowCount(), 2);
    QCOMPARE(window.sensorModel()->rowCount(), 1);
}

void TestComponentBaseEditor::invalidRecordsKeepTheirTexts_data()
{
    QTest::addColumn<bool>("isCable");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    // The user changes the record in its dialog before the save.
    QTest::addColumn<bool>("edited");
    // A text counts as invalid when it parses but turns to 0 or infinity in single precision
    // (4.9e-324, 1e-46, 1e39, 1e-50), or when it does not parse at all (fifty, the comma form 0,8,
    // one).
    QTest::newRow("resistance that single precision makes 0")
        << true << QStringLiteral("Resistance") << QStringLiteral("4.9e-324") << false;
    QTest::newRow("resistance below single precision")
        << true << QStringLiteral("Resistance") << QStringLiteral("1e-46") << false;
    QTest::newRow("capacity beyond single precision")
        << true << QStringLiteral("Capacity") << QStringLiteral("1e39") << false;
    QTest::newRow("capacity no number") << true << QStringLiteral("Capacity") << QStringLiteral("fifty") << false;
    QTest::newRow("size no number") << true << QStringLiteral("Size") << QStringLiteral("0,8") << false;
    QTest::newRow("consumption that single precision makes 0")
        << false << QStringLiteral("Consumption") << QStringLiteral("1e-50") << false;
    QTest::newRow("address count no number")
        << false << QStringLiteral("MaxCountAddress") << QStringLiteral("one") << false;
    // 99999999999 lies outside the range of an int.
    QTest::newRow("address count beyond an int")
        << false << QStringLiteral("MaxCountAddress") << QStringLiteral("99999999999") << false;
    // The same invalid texts, replaced through the dialog before the save.
    QTest::newRow("resistance changed by the user")
        << true << QStringLiteral("Resistance") << QStringLiteral("4.9e-324") << true;
    QTest::newRow("address count changed by the user")
        << false << QStringLiteral("MaxCountAddress") << QStringLiteral("one") << true;
}

// A record read as invalid is saved as it was read, and so stays invalid, until the user changes it.
void TestComponentBaseEditor::invalidRecordsKeepTheirTexts()
{
    QFETCH(bool, isCable);
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(bool, edited);
    const QString goodCable = QStringLiteral("Size=\"1\" Resistance=\"18\" Capacity=\"50\"");
    const QString goodSensor
        = QStringLiteral("Consumption=\"0.3\" MaxCountAddress=\"1\" HasInsulator=\"0\" PathIcon=\"\" TypeAU=\"3\"");
    // bad is the attribute as it is written, e.g. Resistance="4.9e-324"; the regular expression
    // swaps it in for that attribute in the cable or the sensor.
    const QString bad = QStringLiteral("%1=\"%2\"").arg(attribute, text);
    QString badCable = goodCable;
    QString badSensor = goodSensor;
    (isCable ? badCable : badSensor).replace(QRegularExpression(attribute + QStringLiteral("=\"[^\"]*\"")), bad);
    // Cables list Good before Bad, and sensors list Bad before Good, so the invalid record is
    // tested in both places.
    writeBase(QStringLiteral("<ComponentsBase><Cables><Cable Name=\"Good\" %1/><Cable Name=\"Bad\" %2/></Cables>"
                             "<Sensors><Sensor Name=\"Bad\" %3/><Sensor Name=\"Good\" %4/></Sensors></ComponentsBase>")
                  .arg(goodCable, badCable, badSensor, goodSensor)
                  .toUtf8());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base .*invalid values")));
    Pellmark window;
    window.setBaseChangedKey(m_flagKey);
    QTableView *table = isCable ? window.cableTable() : window.sensorTable();
    // Finds the Bad row by the name in column 0, wherever the load put it.
    const QModelIndexList badRows = table->model()->match(
        table->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Bad"), 1, Qt::MatchExactly);
    QCOMPARE(badRows.size(), 1);
    if (edited) {
        table->selectRow(badRows.at(0).row());
        if (isCable) {
            // The dialog gets valid values that match the good record in all but the name.
            window.setDialogRunner(enterCable(cable(QStringLiteral("Bad"), 1, 18, 50)));
            window.editCable();
        } else {
            NewSensorWizard::SensorData data;
            data.name = QStringLiteral("Bad");
            data.consumptionMa = 0.3f;
            data.maxAddressCount = 1;
            data.typeIndex = 3;
            window.setDialogRunner(enterSensor(data));
            window.editSensor();
        }
    }
    QVERIFY(window.saveAllBase());

    const QByteArray saved = readFile(basePath());
    // An unedited record is written back with its exact attribute text; an edited one is written
    // without it.
    QCOMPARE(saved.contains(bad.toUtf8()), !edited);
    if (!edited)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Component base .*invalid values")));
    const ComponentBaseFile::ReadResult read = ComponentBaseFile::load(basePath());
    QCOMPARE(read.invalidRecords.size(), edited ? 0 : 1);
    // Both records of each kind survive the round trip, the invalid one included.
    QCOMPARE(read.base.cables.size(), 2);
    QCOMPARE(read.base.kinds.size(), 2);
    if (!edited)
        QVERIFY2(read.invalidRecords.at(0).contains(QStringLiteral("\"Bad\"")), qPrintable(read.invalidRecords.at(0)));
}

void TestComponentBaseEditor::closeAsksWhenModified_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");

    // answer -1 means nothing is queued. 0 is Save, 1 Not save and 2 Cancel; only Cancel keeps the
    // window open.
    QTest::newRow("unmodified closes without asking") << false << -1 << true << false;
    QTest::newRow("save") << true << 0 << true << true;
    QTest::newRow("not save") << true << 1 << true << false;
    QTest::newRow("cancel") << true << 2 << false << false;
}

void TestComponentBaseEditor::closeAsksWhenModified()
{
    QFETCH(bool, modify);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);

    // makeAppDir leaves no base anywhere, so basePath exists afterwards only if Save wrote it.
    makeAppDir();
    Pellmark window;
    window.setBaseChangedKey(m_flagKey);
    if (modify) {
        window.setDialogRunner(enterCable(cable(QStringLiteral("Only"), 1.0, 2.0, 3.0)));
        window.appendNewCable();
    }
    window.show();
    if (answer >= 0)
        prompter().answers.enqueue(answer);
    QCOMPARE(window.close(), closed);
    QCOMPARE(QFile::exists(basePath()), saved);
    if (!modify) {
        QVERIFY(prompter().messages.isEmpty());
        return;
    }
    const Prompter::Message question = prompter().messages.at(0);
    QCOMPARE(question.icon, Prompter::Icon::Question);
    QCOMPARE(question.title, QStringLiteral("Close pellmark"));
    QCOMPARE(question.text, QStringLiteral("Manager will be closed, save base component?"));
    QCOMPARE(question.buttons, (QStringList { "Save", "Not save", "Cancel" }));
    // Escape maps to button 2, Cancel.
    QCOMPARE(question.escapeButton, 2);
}
