/*
 * Tests the component base editor's dialogs: the cable and sensor entry wizards, and the icon
 * picker AddIconAU with its ListViewImage list. Every message box and file request goes through
 * the fixture's prompter, which records messages and takes queued answers and file answers. Icon
 * tests build an application folder with makeAppDir. They write images and the newline-separated
 * IconAUBase.iau list into Resources/IconAU before building a picker, because each picker reads
 * that list when it is constructed. Keyboard and mouse tests show the dialog and wait until it is
 * exposed, so that focus and events reach real widgets.
 */
#include "testfiles.h"
#include "tst_editor.h"

#include "addiconau.h"
#include "addressunittypes.h"
#include "apppaths.h"
#include "listviewimage.h"
#include "newcablewizard.h"
#include "newsensorwizard.h"
#include "shownvalue.h"

#include "qtbrowseritem.h"
#include "qttreepropertybrowser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Writes a solid-colour PNG. A failed save marks the test failed but returns only from this
// helper, so the caller goes on running.
void writeImage(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

// Reads the text of column 0 of each row, in order, which is how the icon list's names are
// compared.
QStringList itemTexts(const QStandardItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row)->text();
    return texts;
}

} // namespace

// A cable is accepted only with a name and a size that does not show as zero.
void TestComponentBaseEditor::cableDialogRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty name") << QString() << 1.0 << false;
    QTest::newRow("size 0") << "Cable" << 0.0 << false;
    // 0.004 shows as 0.00 with two decimals and is refused like 0, so the check is made on the
    // shown value, not the stored double.
    QTest::newRow("size shown as 0.00") << "Cable" << 0.004 << false;
    QTest::newRow("name and size") << "Cable" << 0.5 << true;
}

// A refused cable gives one warning with an Ok button, and the dialog keeps the entered values.
void TestComponentBaseEditor::cableDialogRefusals()
{
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, accepted);

    NewCableWizard dialog;
    CableRecord data;
    data.name = name;
    data.sizeMm = size;
    dialog.setCableData(data);
    // acceptButtonIsPush acts like a press of the accept button: the dialog either accepts or
    // stays open after warning.
    dialog.acceptButtonIsPush();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    if (accepted) {
        QVERIFY(prompter().messages.isEmpty());
        return;
    }
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message warning = prompter().messages.at(0);
    QCOMPARE(warning.icon, Prompter::Icon::Warning);
    QCOMPARE(warning.title, QStringLiteral("Warning"));
    QCOMPARE(warning.text, QStringLiteral("Cable data is null. Enter data or click \"cancel\""));
    QCOMPARE(warning.buttons, QStringList { QStringLiteral("Ok") });
    // Only the end of the window icon path is compared, because the start depends on the
    // application folder.
    QVERIFY(warning.windowIcon.endsWith(QStringLiteral("/Resources/IconWindow/component_icon.png")));
    // The values entered stay.
    QCOMPARE(dialog.cableData().name, name);
}

void TestComponentBaseEditor::sensorDialogRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty name") << QString() << false;
    // Unlike a cable's size, a sensor's consumption of 0 is accepted; only the name is required.
    QTest::newRow("name, consumption 0") << "Unit" << true;
}

void TestComponentBaseEditor::sensorDialogRefusals()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    NewSensorWizard dialog;
    NewSensorWizard::SensorData data;
    data.name = name;
    dialog.setSensorData(data);
    dialog.acceptButtonIsPush();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // A refusal must give exactly one message, and an acceptance none.
    QCOMPARE(prompter().messages.size(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(prompter().messages.at(0).text, QStringLiteral("Sensor data is null. Enter data or click \"cancel\""));
}

// Return must accept both while a name is being typed in the inline editor and while the property
// list itself has focus.
void TestComponentBaseEditor::returnPressesAdd_data()
{
    QTest::addColumn<bool>("sensor");
    QTest::addColumn<bool>("typing");

    QTest::newRow("cable, name typed") << false << true;
    QTest::newRow("cable, list focused") << false << false;
    QTest::newRow("sensor, name typed") << true << true;
    QTest::newRow("sensor, list focused") << true << false;
}

// In every row Return must take the record without a message, and the name must come back as
// entered.
void TestComponentBaseEditor::returnPressesAdd()
{
    QFETCH(bool, sensor);
    QFETCH(bool, typing);

    // The pointer owns whichever wizard is built, and the later static_casts rely on the sensor
    // flag matching the type created here.
    QScopedPointer<QDialog> dialog;
    QtTreePropertyBrowser *browser = nullptr;
    if (sensor) {
        auto *wizard = new NewSensorWizard;
        browser = wizard->browser();
        dialog.reset(wizard);
    } else {
        auto *wizard = new NewCableWizard;
        CableRecord data;
        // The cable gets a valid size first, so that in the typing rows the typed name is all that
        // is missing.
        data.sizeMm = 1.5;
        wizard->setCableData(data);
        browser = wizard->browser();
        dialog.reset(wizard);
    }
    dialog->show();
    // The window must be exposed before it is activated, or focus and key events may not reach its
    // widgets.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->activateWindow();
    // The first child of the first top-level property item is the name row.
    QtBrowserItem *name = browser->topLevelItems().first()->children().first();
    if (typing) {
        browser->editItem(name);
        // editItem opens an inline editor, which takes focus, so the keystrokes go into it.
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("Kab 2x1.5"));
        // This one Return has to both commit the typed text and accept the dialog.
        QTest::keyClick(editor, Qt::Key_Return);
    } else {
        if (sensor) {
            NewSensorWizard::SensorData data;
            data.name = QStringLiteral("Unit");
            static_cast<NewSensorWizard *>(dialog.data())->setSensorData(data);
        } else {
            CableRecord data;
            data.name = QStringLiteral("Kab 2x1.5");
            data.sizeMm = 1.5;
            static_cast<NewCableWizard *>(dialog.data())->setCableData(data);
        }
        browser->setFocus();
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    // Pending events are processed so that any queued accept handling finishes before the result
    // is read.
    QCoreApplication::processEvents();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(prompter().messages.isEmpty());
    const QString entered = sensor ? static_cast<NewSensorWizard *>(dialog.data())->sensorData().name
                                   : static_cast<NewCableWizard *>(dialog.data())->cableData().name;
    // Only the sensor row with the list focused sets the name "Unit"; every other row enters "Kab
    // 2x1.5".
    QCOMPARE(entered, sensor && !typing ? QStringLiteral("Unit") : QStringLiteral("Kab 2x1.5"));
}

void TestComponentBaseEditor::typingOnSelectedRowEditsIt_data()
{
    QTest::addColumn<bool>("sensor");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");

    // Row numbers count the children of the first top-level property item, where row 0 is the
    // name.
    QTest::newRow("cable size") << false << 1 << "2.5" << 2.5;
    QTest::newRow("cable resistance") << false << 2 << "55.7" << 55.7;
    // The typed decimal comma must be read as a decimal point, giving 70.3.
    QTest::newRow("cable capacity") << false << 3 << "70,3" << 70.3;
    QTest::newRow("sensor consumption") << true << 1 << "12.5" << 12.5;
    QTest::newRow("sensor address count") << true << 2 << "8" << 8.0;
}

// A row picked by its label has no editor open; what is typed there must still land in its value
// before Return takes the record.
void TestComponentBaseEditor::typingOnSelectedRowEditsIt()
{
    QFETCH(bool, sensor);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(double, expected);

    QScopedPointer<QDialog> dialog;
    if (sensor) {
        auto *wizard = new NewSensorWizard;
        NewSensorWizard::SensorData data;
        data.name = QStringLiteral("Unit");
        wizard->setSensorData(data);
        dialog.reset(wizard);
    } else {
        auto *wizard = new NewCableWizard;
        CableRecord data;
        data.name = QStringLiteral("Kab");
        data.sizeMm = 1.5;
        wizard->setCableData(data);
        dialog.reset(wizard);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    dialog->activateWindow();
    // The window must be active, so that focusWidget() returns the tree and not nothing.
    QVERIFY(QTest::qWaitForWindowActive(dialog.data()));
    auto *tree = dialog->findChild<QTreeWidget *>();
    QVERIFY(tree);
    // Column 0 is the label, so the row is current without any editor being open.
    tree->setCurrentItem(tree->topLevelItem(0)->child(row), 0);
    tree->setFocus();
    for (const QChar character : typed) {
        // Focus is read anew for every character, since a keystroke may move focus into an editor
        // the tree opens.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // toLatin1 is enough, because the typed texts hold only digits, a dot or a comma.
        QTest::keyClick(focused, character.toLatin1());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();

    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(prompter().messages.isEmpty());
    double entered = 0.0;
    if (sensor) {
        const NewSensorWizard::SensorData data = static_cast<NewSensorWizard *>(dialog.data())->sensorData();
        // Row 1 is consumption, and any other row here is the address count.
        entered = row == 1 ? double(data.consumptionMa) : double(data.maxAddressCount);
    } else {
        const CableRecord data = static_cast<NewCableWizard *>(dialog.data())->cableData();
        entered = row == 1 ? data.sizeMm : row == 2 ? data.resistanceOhmPerKm : data.capacityNfPerKm;
    }
    QCOMPARE(entered, expected);
}

// The Russian locale writes decimals with a comma, and values set in the dialogs must still read
// back as numbers.
void TestComponentBaseEditor::dialogsReadShownValuesWhateverTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    NewCableWizard cableDialog;
    CableRecord cable;
    cable.name = QStringLiteral("K");
    cable.sizeMm = 0.8;
    cable.resistanceOhmPerKm = 48.256;
    cable.capacityNfPerKm = 12.5;
    cableDialog.setCableData(cable);
    const CableRecord back = cableDialog.cableData();
    QCOMPARE(back.sizeMm, 0.8);
    // 48.256 comes back as 48.26: the dialog returns the value shown with two decimals.
    QCOMPARE(back.resistanceOhmPerKm, 48.26);
    QCOMPARE(back.capacityNfPerKm, 12.5);

    NewSensorWizard sensorDialog;
    NewSensorWizard::SensorData sensor;
    sensor.name = QStringLiteral("S");
    sensor.consumptionMa = 12.5f;
    sensor.maxAddressCount = 1200;
    sensorDialog.setSensorData(sensor);
    QCOMPARE(sensorDialog.sensorData().consumptionMa, 12.5f);
    QCOMPARE(sensorDialog.sensorData().maxAddressCount, 1200);

    // Texts written with a decimal comma read the same.
    QCOMPARE(ShownValue::number(QStringLiteral("12,50"), 0.0), 12.5);
    // Text that is no number gives back the fallback passed in, here -1.
    QCOMPARE(ShownValue::number(QStringLiteral("x"), -1.0), -1.0);
}

// A record given to the constructor reads back unchanged, except consumption, which is rounded to
// the two shown decimals (1.234 becomes 1.23).
void TestComponentBaseEditor::sensorDialogReadsBackItsRecord()
{
    NewSensorWizard::SensorData data;
    data.name = QStringLiteral("Address extender AE-8");
    data.consumptionMa = 1.234f;
    data.iconPath = QStringLiteral("./Resources/IconAU/au_33.png");
    data.maxAddressCount = 8;
    data.typeIndex = 33;
    data.hasInsulator = true;
    NewSensorWizard dialog(data);
    NewSensorWizard::SensorData back = dialog.sensorData();
    QCOMPARE(back.name, data.name);
    QCOMPARE(back.consumptionMa, 1.23f);
    QCOMPARE(back.iconPath, data.iconPath);
    QCOMPARE(back.maxAddressCount, 8);
    QCOMPARE(back.typeIndex, 33);
    QCOMPARE(back.hasInsulator, true);

    // A kind without a type is offered as the first type.
    data.typeIndex = -1;
    dialog.setSensorData(data);
    // A type index of -1 is shown as the first type, so it reads back as 0.
    QCOMPARE(dialog.sensorData().typeIndex, 0);
}

// The icon kept after the picker closes depends on whether the user actually chose an icon, not on
// the button that closes the picker.
void TestComponentBaseEditor::selectIconKeepsIconUnlessChosen_data()
{
    QTest::addColumn<QString>("present");
    // What the user does in the picker: "focus" (Qt makes the first icon current), "click a",
    // "click empty", "double-click a".
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("expected");

    const QString a = QStringLiteral("./Resources/IconAU/a.png");
    const QString b = QStringLiteral("./Resources/IconAU/b.png");
    // button is the result the dialog runner hands back as the picker's exec result.
    const int select = QDialog::Accepted;
    const int cancel = QDialog::Rejected;
    QTest::newRow("no choice, Select keeps the icon") << b << "focus" << select << b;
    QTest::newRow("no choice, Cancel keeps the icon") << b << "focus" << cancel << b;
    QTest::newRow("no icon yet, no choice") << QString() << "focus" << select << QString();
    // An icon path that is not in the list shows no icon as chosen in the picker, yet the kind
    // keeps that path.
    QTest::newRow("icon not in the list, no choice") << "./Resources/IconAU/gone.png"
                                                     << "focus" << select << "./Resources/IconAU/gone.png";
    QTest::newRow("choice, Select") << b << "click a" << select << a;
    // A click on an icon chooses it even when the picker is then cancelled.
    QTest::newRow("choice, Cancel") << b << "click a" << cancel << a;
    QTest::newRow("click on empty space chooses none") << b << "click empty" << select << b;
    // In the double-click row, button is compared with the result the picker itself set when the
    // double-click closed it.
    QTest::newRow("double-click chooses") << QString() << "double-click a" << int(QDialog::Accepted) << a;
}

// The picker lists a.png then b.png, so index 0 in its model is a.png.
void TestComponentBaseEditor::selectIconKeepsIconUnlessChosen()
{
    QFETCH(QString, present);
    QFETCH(QString, action);
    QFETCH(int, button);
    QFETCH(QString, expected);

    // The list and images are written before the wizard exists, because the picker reads them when
    // selectIcon builds it.
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    writeImage(folder + QStringLiteral("b.png"), QSize(128, 128), Qt::blue);
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"), "a.png\nb.png\n"));

    NewSensorWizard::SensorData data;
    data.name = QStringLiteral("Unit");
    data.iconPath = present;
    NewSensorWizard dialog(data);
    int pickerRuns = 0;
    QString shownAsChosen;
    int doubleClickResult = -1;
    // The runner is used in place of exec for dialogs the wizard opens. It counts runs and returns
    // the result that selectIcon acts on, and it rejects any dialog that is not the picker.
    dialog.setDialogRunner([&](QDialog *dialogToRun) {
        ++pickerRuns;
        auto *picker = qobject_cast<AddIconAU *>(dialogToRun);
        if (!picker)
            return int(QDialog::Rejected);
        // Read before any input, this is the icon the picker opens with.
        shownAsChosen = picker->selectedIconPath();
        picker->show();
        if (!QTest::qWaitForWindowExposed(picker))
            return int(QDialog::Rejected);
        ListViewImage *list = picker->listView();
        // A tab-reason FocusIn makes Qt set the first icon current, and in the "focus" rows this
        // alone must not count as a choice.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, &focus);
        // The centre of row 0 is on a.png.
        const QPoint onA = list->visualRect(picker->model()->index(0, 0)).center();
        if (action == QLatin1String("click a"))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onA);
        // The point 5 pixels in from the bottom-right corner of the viewport lies below the two
        // icons, on empty space.
        if (action == QLatin1String("click empty"))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                QPoint(list->viewport()->width() - 5, list->viewport()->height() - 5));
        if (action == QLatin1String("double-click a")) {
            // A double-click alone closes the picker with the icon chosen: press, release, the
            // double-click event, release, as a window system delivers it.
            QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, onA);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, onA);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onA);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, onA);
            // The result is read straight after the events, so the double-click itself must have
            // closed the picker.
            doubleClickResult = picker->result();
            return doubleClickResult;
        }
        return button;
    });
    // selectIcon must open the picker exactly once through the runner.
    dialog.selectIcon();
    QCOMPARE(pickerRuns, 1);
    // The picker opens on the kind's present icon.
    QCOMPARE(shownAsChosen, present.endsWith(QLatin1String("gone.png")) ? QString() : present);
    QCOMPARE(dialog.sensorData().iconPath, expected);
    if (action == QLatin1String("double-click a"))
        QCOMPARE(doubleClickResult, button);
    QVERIFY(prompter().messages.isEmpty());
}

// makeAppDir creates no icon list, so the picker must open empty, show one critical plain-text
// error and have no selected icon.
void TestComponentBaseEditor::iconBaseMissingListShowsError()
{
    makeAppDir();
    AddIconAU picker;
    QCOMPARE(picker.model()->rowCount(), 0);
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).icon, Prompter::Icon::Critical);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Error"));
    QVERIFY(!prompter().messages.at(0).text.isEmpty());
    QVERIFY(prompter().messages.at(0).plainText);
    QCOMPARE(picker.selectedIconPath(), QString());
}

// The Russian row loads pk_ru.qm from the application folder, so the reason must come from the
// translation files.
void TestComponentBaseEditor::iconBaseListThatIsNoFileSaysWhy_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("en") << QString() << "not a regular file";
    QTest::newRow("ru") << "pk_ru.qm" << QString::fromUtf8("это не обычный файл");
}

void TestComponentBaseEditor::iconBaseListThatIsNoFileSaysWhy()
{
    QFETCH(QString, translation);
    QFETCH(QString, reason);
    QTranslator translator;
    if (!translation.isEmpty()) {
        // The translator is installed before the picker is built, so the message it writes on
        // construction is already translated.
        QVERIFY(translator.load(appDir() + QLatin1Char('/') + translation));
        QCoreApplication::installTranslator(&translator);
    }
    // The guard removes the translator even when a check returns early, so later tests run
    // untranslated.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    // A folder made in the list file's place is neither missing nor readable as a file.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("IconAUBase.iau")));
    AddIconAU picker;
    QCOMPARE(prompter().messages.size(), 1);
    // The message is the native path of the list, a newline, then the translated reason.
    QCOMPARE(prompter().messages.at(0).text,
        QDir::toNativeSeparators(folder + QStringLiteral("IconAUBase.iau")) + QLatin1Char('\n') + reason);
}

// List entries that hold a path separator are skipped, and names that are not regular files are
// left out. A name whose file is missing stays listed, only without an icon.
void TestComponentBaseEditor::iconBaseLoadSkipsUnsafeNames()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    // Names that lead to no file: opening the FIFO would block the picker.
    QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("pipe.png")).constData(), 0600), 0);
    // A symbolic link to a device file also passes for an image name.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("device.png")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("folder.png")));
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"),
        "a.png\n../b.png\nsub/c.png\n\nmissing.png\npipe.png\ndevice.png\nfolder.png\n"));
    // Entries with a path separator get the "skipped" warning, while the FIFO, the device and the
    // folder get the "not a file" warning.
    QTest::ignoreMessage(QtWarningMsg, "Icon base entry skipped: ../b.png");
    QTest::ignoreMessage(QtWarningMsg, "Icon base entry skipped: sub/c.png");
    QTest::ignoreMessage(QtWarningMsg, "Icon base entry left out, not a file: pipe.png");
    QTest::ignoreMessage(QtWarningMsg, "Icon base entry left out, not a file: device.png");
    QTest::ignoreMessage(QtWarningMsg, "Icon base entry left out, not a file: folder.png");
    AddIconAU picker;
    QVERIFY(prompter().messages.isEmpty());
    // Only a.png and missing.png survive, in list order.
    QCOMPARE(itemTexts(picker.model()), (QStringList { "a.png", "missing.png" }));
    QVERIFY(!picker.model()->item(0)->icon().isNull());
    // missing.png is listed, but with a null icon because its file does not exist.
    QVERIFY(picker.model()->item(1)->icon().isNull());
}

// Added images are stored as files of 128 by 128 in the icon folder, under their own name.
void TestComponentBaseEditor::iconBaseStoresAddedImageAt128()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"), QByteArray()));
    // Two source folders hold images of the same name but different sizes and colours.
    QDir().mkpath(tempPath(QStringLiteral("one")));
    QDir().mkpath(tempPath(QStringLiteral("two")));
    writeImage(tempPath(QStringLiteral("one/small.png")), QSize(64, 32), Qt::red);
    writeImage(tempPath(QStringLiteral("two/small.png")), QSize(16, 16), Qt::blue);

    AddIconAU picker;
    QVERIFY(picker.addImageFile(tempPath(QStringLiteral("one/small.png"))));
    QVERIFY(picker.saveIconBase());
    QImage stored(folder + QStringLiteral("small.png"));
    // The 64 by 32 red image is stored at 128 by 128, and its bottom-right pixel is red, so the
    // image covers the whole square.
    QCOMPARE(stored.size(), QSize(128, 128));
    QCOMPARE(QColor(stored.pixel(127, 127)), QColor(Qt::red));
    QCOMPARE(readFile(folder + QStringLiteral("IconAUBase.iau")), QByteArray("small.png\n"));

    // The same name from another folder is listed twice; the folder keeps the later image.
    QVERIFY(picker.addImageFile(tempPath(QStringLiteral("two/small.png"))));
    QVERIFY(picker.saveIconBase());
    // Adding a name that is already listed appends it again rather than merging it.
    QCOMPARE(readFile(folder + QStringLiteral("IconAUBase.iau")), QByteArray("small.png\nsmall.png\n"));
    stored = QImage(folder + QStringLiteral("small.png"));
    QCOMPARE(stored.size(), QSize(128, 128));
    // The second add overwrote small.png: its top-left pixel is now blue.
    QCOMPARE(QColor(stored.pixel(0, 0)), QColor(Qt::blue));
    QVERIFY(prompter().messages.isEmpty());
}

// A file that is no image is reported and not listed, and a name with a newline is refused.
void TestComponentBaseEditor::iconBaseSkipsBadImagesAndRefusesBadNames()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"), QByteArray()));
    QVERIFY(writeFile(tempPath(QStringLiteral("broken.png")), "not an image"));
    writeImage(tempPath(QStringLiteral("good.png")), QSize(32, 32), Qt::green);

    AddIconAU picker;
    // The queued answer is returned by the next file request, in place of a file chosen by the
    // user.
    prompter().fileAnswers.enqueue(tempPath(QStringLiteral("broken.png")));
    picker.addNewIcon();
    QCOMPARE(prompter().fileRequests.size(), 1);
    const Prompter::FileRequest request = prompter().fileRequests.at(0);
    QCOMPARE(request.caption, QStringLiteral("Select icon file"));
    // The desktop folder when there is one, else the home folder: never a folder that is missing.
    const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
    // The start folder is compared with whichever of the two exists on the test machine.
    QCOMPARE(request.dir, QFileInfo(desktop).isDir() ? desktop : QDir::homePath());
    // Only the shape of the filter is checked: "Images (" then patterns that include *.png, then a
    // closing parenthesis.
    QVERIFY(request.filter.startsWith(QStringLiteral("Images (")));
    QVERIFY(request.filter.contains(QStringLiteral("*.png ")));
    QVERIFY(request.filter.endsWith(QLatin1Char(')')));
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Error"));
    // The message names the file.
    QCOMPARE(prompter().messages.at(0).text,
        QStringLiteral("Image is not opened!\n") + QDir::toNativeSeparators(tempPath(QStringLiteral("broken.png"))));
    // The broken image adds no row.
    QCOMPARE(picker.model()->rowCount(), 0);

    prompter().fileAnswers.enqueue(tempPath(QStringLiteral("good.png")));
    picker.addNewIcon();
    // addNewIcon writes the list at once, without a call to saveIconBase.
    QCOMPARE(readFile(folder + QStringLiteral("IconAUBase.iau")), QByteArray("good.png\n"));

    // A name that would break the one-name-a-line list is refused.
    const QString badName = tempPath(QStringLiteral("bad\nname.png"));
    // A newline is valid in a file name on this platform, so the file exists and can be offered.
    writeImage(badName, QSize(32, 32), Qt::green);
    // The refusal adds a second message, and the list keeps its one row.
    QVERIFY(!picker.addImageFile(badName));
    QCOMPARE(prompter().messages.size(), 2);
    QCOMPARE(picker.model()->rowCount(), 1);
}

// named is relative to the application folder. An empty value means the add must succeed without
// any message.
void TestComponentBaseEditor::iconBaseListsOnlyStoredIcons_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("listWritable");
    QTest::addColumn<bool>("listed");
    // The file the warning names: the image's place in the icon folder or the list; empty for none.
    QTest::addColumn<QString>("named");

    QTest::newRow("PNG is stored") << "good.png" << QByteArray("PNG") << true << true << QString();
    // Qt can read this format but not write it, so the image cannot be stored and the error names
    // its place in the icon folder.
    QTest::newRow("GIF cannot be written")
        << "anim.gif" << QByteArray("GIF") << true << false << "Resources/IconAU/anim.gif";
    // A name with no suffix gives no format to store in, so it fails the same way.
    QTest::newRow("name without suffix") << "picture" << QByteArray("PNG") << true << false
                                         << "Resources/IconAU/picture";
    // With the list file in the way, a valid image is not listed and the error names the list.
    QTest::newRow("list cannot be written")
        << "good.png" << QByteArray("PNG") << false << false << "Resources/IconAU/IconAUBase.iau";
}

void TestComponentBaseEditor::iconBaseListsOnlyStoredIcons()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(bool, listWritable);
    QFETCH(bool, listed);
    QFETCH(QString, named);

    const QString app = makeAppDir();
    const QString folder = app + QStringLiteral("/Resources/IconAU/");
    const QString list = folder + QStringLiteral("IconAUBase.iau");
    // These bytes are written to the file as they are, because the format they hold cannot be
    // written with QImage::save.
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    const QString source = tempPath(fileName);
    if (format == "GIF") {
        QVERIFY(writeFile(source, gif));
    } else {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(source, format.constData()));
    }
    // Icons already listed stay listed, also one in a format that cannot be written.
    writeImage(folder + QStringLiteral("old.png"), QSize(128, 128), Qt::red);
    // old.gif is listed next to old.png and must stay listed after the add, whatever the outcome.
    QVERIFY(writeFile(folder + QStringLiteral("old.gif"), gif));
    if (listWritable)
        QVERIFY(writeFile(list, "old.png\nold.gif\n"));
    else
        QVERIFY(QDir().mkpath(list)); // a folder in the list file's place

    AddIconAU picker;
    const QStringList before = itemTexts(picker.model());
    // Messages from building the picker are cleared, so only those from the add are counted.
    prompter().reset();
    prompter().fileAnswers.enqueue(source);
    picker.addNewIcon();

    // On success the new name is appended after the names already listed; otherwise the rows stay
    // as they were.
    const QStringList expected = listed ? before + QStringList { fileName } : before;
    QCOMPARE(itemTexts(picker.model()), expected);
    // The list file's content is compared only when it is a real file.
    if (listWritable) {
        QByteArray stored;
        for (const QString &name : expected)
            stored += name.toUtf8() + '\n';
        QCOMPARE(readFile(list), stored);
    }
    if (named.isEmpty()) {
        QVERIFY(prompter().messages.isEmpty());
        // On success the image is stored at 128 by 128 in the icon folder.
        QCOMPARE(QImage(folder + fileName).size(), QSize(128, 128));
        return;
    }
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Error"));
    // The error must contain the full native path of the named file.
    QVERIFY2(prompter().messages.at(0).text.contains(QDir::toNativeSeparators(app + QLatin1Char('/') + named)),
        qPrintable(prompter().messages.at(0).text));
}

// Removing an icon removes it from the list and rewrites the list file, but leaves the image file
// on disk.
void TestComponentBaseEditor::iconBaseRemoveKeepsImageFile()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    writeImage(folder + QStringLiteral("b.png"), QSize(128, 128), Qt::blue);
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"), "a.png\nb.png\n"));

    AddIconAU picker;
    ListViewImage *list = picker.listView();
    // With no current index, remove does nothing.
    list->doAction(list->removeImageAction());
    QCOMPARE(picker.model()->rowCount(), 2);

    list->setCurrentIndex(picker.model()->index(0, 0));
    list->doAction(list->removeImageAction());
    QCOMPARE(itemTexts(picker.model()), QStringList { QStringLiteral("b.png") });
    QCOMPARE(readFile(folder + QStringLiteral("IconAUBase.iau")), QByteArray("b.png\n"));
    // The removed icon's image file is still in the folder.
    QVERIFY(QFile::exists(folder + QStringLiteral("a.png")));
}

// Remove all asks for confirmation only when there is something to remove.
void TestComponentBaseEditor::iconBaseRemoveAllAsksOnlyWhenNotEmpty()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"), QByteArray()));
    {
        AddIconAU empty;
        // An empty list removes nothing and asks nothing.
        empty.listView()->doAction(empty.listView()->removeAllAction());
        QVERIFY(prompter().messages.isEmpty());
    }

    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"), "a.png\n"));
    AddIconAU picker;
    ListViewImage *list = picker.listView();
    // Answers are button indices: 1 is "No", so the first remove all keeps the row.
    prompter().answers.enqueue(1);
    list->doAction(list->removeAllAction());
    QCOMPARE(picker.model()->rowCount(), 1);
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message question = prompter().messages.at(0);
    QCOMPARE(question.title, QStringLiteral("Remove All"));
    QCOMPARE(question.text, QStringLiteral("Are you sure?"));
    QCOMPARE(question.buttons, (QStringList { "Yes", "No" }));

    // 0 is "Yes": all rows go, and the list file is emptied, but the image stays.
    prompter().answers.enqueue(0);
    list->doAction(list->removeAllAction());
    QCOMPARE(picker.model()->rowCount(), 0);
    QCOMPARE(readFile(folder + QStringLiteral("IconAUBase.iau")), QByteArray());
    QVERIFY(QFile::exists(folder + QStringLiteral("a.png")));
}

// The context menu offers remove on an item, and add and remove all on empty space.
void TestComponentBaseEditor::iconListContextMenuOffersByPlace()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    QVERIFY(writeFile(folder + QStringLiteral("IconAUBase.iau"), "a.png\n"));
    AddIconAU picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    ListViewImage *list = picker.listView();
    QList<QAction *> offered;
    // The runner records the menu's actions and returns no action, so nothing is run.
    list->setMenuRunner([&](QMenu *menu, const QPoint &) {
        offered = menu->actions();
        return nullptr;
    });

    const QPoint onItem = list->visualRect(picker.model()->index(0, 0)).center();
    // A right press on an item offers only remove and makes that item current, which remove relies
    // on.
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, onItem);
    QCOMPARE(offered, QList<QAction *> { list->removeImageAction() });
    QCOMPARE(list->currentIndex().row(), 0);

    const QPoint empty(list->viewport()->width() - 5, list->viewport()->height() - 5);
    // A right press on empty space clears the current index, so no icon stays selected.
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, empty);
    QCOMPARE(offered, (QList<QAction *> { list->addImageAction(), list->removeAllAction() }));
    QVERIFY(!list->currentIndex().isValid());
    QCOMPARE(picker.selectedIconPath(), QString());
}

// The widget tests need a full QApplication, which this main function builds.
QTEST_MAIN(TestComponentBaseEditor)
