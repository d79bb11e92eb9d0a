#include "tst_editor.h"

#include "addiconau.h"
#include "addressunittypes.h"
#include "apppaths.h"
#include "listviewimage.h"
#include "newcablewizard.h"
#include "newsensorwizard.h"
#include "shownvalue.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QStandardItemModel>
#include <QtTest>

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(text);
}

QByteArray readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeImage(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

QStringList itemTexts(const QStandardItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->item(row)->text();
    return texts;
}

} // namespace

void TestComponentBaseEditor::cableDialogRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty name") << QString() << 1.0 << false;
    QTest::newRow("size 0") << "Cable" << 0.0 << false;
    QTest::newRow("size shown as 0.00") << "Cable" << 0.004 << false;
    QTest::newRow("name and size") << "Cable" << 0.5 << true;
}

void TestComponentBaseEditor::cableDialogRefusals()
{
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, accepted);

    NewCableWizard dialog;
    NewCableWizard::CableData data;
    data.name = name;
    data.sizeMm = size;
    dialog.setCableData(data);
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
    QVERIFY(warning.windowIcon.endsWith(QStringLiteral("/Resources/IconWindow/component_icon.png")));
    // The values entered stay.
    QCOMPARE(dialog.cableData().name, name);
}

void TestComponentBaseEditor::sensorDialogRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty name") << QString() << false;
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
    QCOMPARE(prompter().messages.size(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(prompter().messages.at(0).text, QStringLiteral("Sensor data is null. Enter data or click \"cancel\""));
}

void TestComponentBaseEditor::dialogsReadShownValuesWhateverTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    NewCableWizard cableDialog;
    NewCableWizard::CableData cable;
    cable.name = QStringLiteral("K");
    cable.sizeMm = 0.8;
    cable.resistanceOhmPerKm = 48.256;
    cable.capacityNfPerKm = 12.5;
    cableDialog.setCableData(cable);
    const NewCableWizard::CableData back = cableDialog.cableData();
    QCOMPARE(back.sizeMm, 0.8);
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
    QCOMPARE(ShownValue::number(QStringLiteral("x"), -1.0), -1.0);
}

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
    QCOMPARE(dialog.sensorData().typeIndex, 0);
}

void TestComponentBaseEditor::selectIconTakesCurrentIconWhicheverButton()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    writeText(folder + QStringLiteral("IconAUBase.iau"), "a.png\n");

    NewSensorWizard dialog;
    int pickerRuns = 0;
    bool pickCurrent = true;
    dialog.setDialogRunner([&](QDialog *picker) {
        ++pickerRuns;
        auto *icons = qobject_cast<AddIconAU *>(picker);
        if (icons && pickCurrent)
            icons->listView()->setCurrentIndex(icons->model()->index(0, 0));
        return int(QDialog::Rejected);
    });
    dialog.selectIcon();
    QCOMPARE(pickerRuns, 1);
    QCOMPARE(dialog.sensorData().iconPath, QStringLiteral("./Resources/IconAU/a.png"));

    pickCurrent = false;
    dialog.selectIcon();
    QCOMPARE(dialog.sensorData().iconPath, QString());
    QVERIFY(prompter().messages.isEmpty());
}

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

void TestComponentBaseEditor::iconBaseLoadSkipsUnsafeNames()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    writeText(folder + QStringLiteral("IconAUBase.iau"), "a.png\n../b.png\nsub/c.png\n\nmissing.png\n");
    AddIconAU picker;
    QVERIFY(prompter().messages.isEmpty());
    QCOMPARE(itemTexts(picker.model()), (QStringList { "a.png", "missing.png" }));
    QVERIFY(!picker.model()->item(0)->icon().isNull());
    QVERIFY(picker.model()->item(1)->icon().isNull());
}

void TestComponentBaseEditor::iconBaseStoresAddedImageAt128()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeText(folder + QStringLiteral("IconAUBase.iau"), QByteArray());
    QDir().mkpath(tempPath(QStringLiteral("one")));
    QDir().mkpath(tempPath(QStringLiteral("two")));
    writeImage(tempPath(QStringLiteral("one/small.png")), QSize(64, 32), Qt::red);
    writeImage(tempPath(QStringLiteral("two/small.png")), QSize(16, 16), Qt::blue);

    AddIconAU picker;
    QVERIFY(picker.addImageFile(tempPath(QStringLiteral("one/small.png"))));
    QVERIFY(picker.saveIconBase());
    QImage stored(folder + QStringLiteral("small.png"));
    QCOMPARE(stored.size(), QSize(128, 128));
    QCOMPARE(QColor(stored.pixel(127, 127)), QColor(Qt::red));
    QCOMPARE(readText(folder + QStringLiteral("IconAUBase.iau")), QByteArray("small.png\n"));

    // The same name from another folder is listed twice; the folder keeps the later image.
    QVERIFY(picker.addImageFile(tempPath(QStringLiteral("two/small.png"))));
    QVERIFY(picker.saveIconBase());
    QCOMPARE(readText(folder + QStringLiteral("IconAUBase.iau")), QByteArray("small.png\nsmall.png\n"));
    stored = QImage(folder + QStringLiteral("small.png"));
    QCOMPARE(stored.size(), QSize(128, 128));
    QCOMPARE(QColor(stored.pixel(0, 0)), QColor(Qt::blue));
    QVERIFY(prompter().messages.isEmpty());
}

void TestComponentBaseEditor::iconBaseSkipsBadImagesAndRefusesBadNames()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeText(folder + QStringLiteral("IconAUBase.iau"), QByteArray());
    writeText(tempPath(QStringLiteral("broken.png")), "not an image");
    writeImage(tempPath(QStringLiteral("good.png")), QSize(32, 32), Qt::green);

    AddIconAU picker;
    prompter().fileAnswers.enqueue(tempPath(QStringLiteral("broken.png")));
    picker.addNewIcon();
    QCOMPARE(prompter().fileRequests.size(), 1);
    const Prompter::FileRequest request = prompter().fileRequests.at(0);
    QCOMPARE(request.caption, QStringLiteral("Select icon file"));
    QCOMPARE(request.dir, QDir::homePath() + QStringLiteral("/Desktop"));
    QVERIFY(request.filter.startsWith(QStringLiteral("Images (")));
    QVERIFY(request.filter.contains(QStringLiteral("*.png ")));
    QVERIFY(request.filter.endsWith(QLatin1Char(')')));
    QCOMPARE(prompter().messages.size(), 1);
    QCOMPARE(prompter().messages.at(0).title, QStringLiteral("Error"));
    QCOMPARE(prompter().messages.at(0).text, QStringLiteral("Image is not opened!"));
    QCOMPARE(picker.model()->rowCount(), 0);

    prompter().fileAnswers.enqueue(tempPath(QStringLiteral("good.png")));
    picker.addNewIcon();
    QCOMPARE(readText(folder + QStringLiteral("IconAUBase.iau")), QByteArray("good.png\n"));

    // A name that would break the one-name-a-line list is refused.
    const QString badName = tempPath(QStringLiteral("bad\nname.png"));
    writeImage(badName, QSize(32, 32), Qt::green);
    QVERIFY(!picker.addImageFile(badName));
    QCOMPARE(prompter().messages.size(), 2);
    QCOMPARE(picker.model()->rowCount(), 1);
}

void TestComponentBaseEditor::iconBaseRemoveKeepsImageFile()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    writeImage(folder + QStringLiteral("b.png"), QSize(128, 128), Qt::blue);
    writeText(folder + QStringLiteral("IconAUBase.iau"), "a.png\nb.png\n");

    AddIconAU picker;
    ListViewImage *list = picker.listView();
    list->doAction(list->removeImageAction());
    QCOMPARE(picker.model()->rowCount(), 2);

    list->setCurrentIndex(picker.model()->index(0, 0));
    list->doAction(list->removeImageAction());
    QCOMPARE(itemTexts(picker.model()), QStringList { QStringLiteral("b.png") });
    QCOMPARE(readText(folder + QStringLiteral("IconAUBase.iau")), QByteArray("b.png\n"));
    QVERIFY(QFile::exists(folder + QStringLiteral("a.png")));
}

void TestComponentBaseEditor::iconBaseRemoveAllAsksOnlyWhenNotEmpty()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeText(folder + QStringLiteral("IconAUBase.iau"), QByteArray());
    {
        AddIconAU empty;
        empty.listView()->doAction(empty.listView()->removeAllAction());
        QVERIFY(prompter().messages.isEmpty());
    }

    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    writeText(folder + QStringLiteral("IconAUBase.iau"), "a.png\n");
    AddIconAU picker;
    ListViewImage *list = picker.listView();
    prompter().answers.enqueue(1);
    list->doAction(list->removeAllAction());
    QCOMPARE(picker.model()->rowCount(), 1);
    QCOMPARE(prompter().messages.size(), 1);
    const Prompter::Message question = prompter().messages.at(0);
    QCOMPARE(question.title, QStringLiteral("Remove All"));
    QCOMPARE(question.text, QStringLiteral("Are you sure?"));
    QCOMPARE(question.buttons, (QStringList { "Yes", "No" }));

    prompter().answers.enqueue(0);
    list->doAction(list->removeAllAction());
    QCOMPARE(picker.model()->rowCount(), 0);
    QCOMPARE(readText(folder + QStringLiteral("IconAUBase.iau")), QByteArray());
    QVERIFY(QFile::exists(folder + QStringLiteral("a.png")));
}

void TestComponentBaseEditor::iconListContextMenuOffersByPlace()
{
    const QString folder = makeAppDir() + QStringLiteral("/Resources/IconAU/");
    writeImage(folder + QStringLiteral("a.png"), QSize(128, 128), Qt::red);
    writeText(folder + QStringLiteral("IconAUBase.iau"), "a.png\n");
    AddIconAU picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    ListViewImage *list = picker.listView();
    QList<QAction *> offered;
    list->setMenuRunner([&](QMenu *menu, const QPoint &) {
        offered = menu->actions();
        return nullptr;
    });

    const QPoint onItem = list->visualRect(picker.model()->index(0, 0)).center();
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, onItem);
    QCOMPARE(offered, QList<QAction *> { list->removeImageAction() });
    QCOMPARE(list->currentIndex().row(), 0);

    const QPoint empty(list->viewport()->width() - 5, list->viewport()->height() - 5);
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, empty);
    QCOMPARE(offered, (QList<QAction *> { list->addImageAction(), list->removeAllAction() }));
    QVERIFY(!list->currentIndex().isValid());
    QCOMPARE(picker.selectedIconPath(), QString());
}

QTEST_MAIN(TestComponentBaseEditor)
