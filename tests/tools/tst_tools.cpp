// Checks the pictures that the build draws into the application directory: every name both programs
// load, its size, that scheme cells join their neighbours, and that the ICO files load.
#include "testfixture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

// Number of unit type codes. The gost set, the au set and the IconAUBase.iau list all cover codes
// 0 to 35.
const int typeCount = 36;

// Every checked file is addressed relative to the application directory named by VORN_APP_DIR.
QString appFile(const QString &relative)
{
    return QDir(TestFixture::appDir()).filePath(relative);
}

QImage load(const QString &relative)
{
    return QImage(appFile(relative));
}

bool opaqueAt(const QImage &image, int x, int y)
{
    // A pixel counts as drawn only when it is more than half opaque, so the faint antialiased
    // fringe beside a wire does not count as wire.
    return qAlpha(image.pixel(x, y)) > 128;
}

} // namespace

class TestTools : public QObject
{
    Q_OBJECT
private slots:
    // Every path comes from appDir(). A failure here stops the run before the other functions
    // report a confusing list of missing files.
    void initTestCase() { QVERIFY2(!TestFixture::appDir().isEmpty(), "VORN_APP_DIR is not set"); }

    void imageExistsWithSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QSize cell(128, 128), icon(32, 32), window(64, 64), mark(16, 16);
        const QStringList tiles = { "tile_hor", "tile_ver", "tile_node_left", "tile_node_right", "tile_coner_left",
            "tile_coner_right", "no_icon_device", "current_item", "current_item_select", "tile_add_plus", "q7315vyx",
            "voltage_down_celect_fail", "voltage_down_celect_normal", "angle_copy", "conture_corner",
            "conture_ver_line", "icon_damage_first", "icon_damage_second", "q7315vyx_gost" };
        for (const QString &name : tiles) {
            const QString path = QString("Resources/IconTileView/128/" + name + "_128.png");
            // Both "q7315vyx" and "q7315vyx_gost" match startsWith and must be 384 x 256. Every
            // other cell must be 128 x 128.
            QTest::newRow(qPrintable(path)) << path << (name.startsWith("q7315vyx") ? QSize(384, 256) : cell);
        }
        // Each code adds two rows, one per picture set, giving 72 rows for 36 codes.
        for (int code = 0; code < typeCount; ++code) {
            const QString gost = QString("Resources/IconTileView/icons_gost_48/" + QString::number(code) + ".png");
            QTest::newRow(qPrintable(gost)) << gost << cell;
            const QString base = QString("Resources/IconAU/au_" + QString::number(code) + ".png");
            QTest::newRow(qPrintable(base)) << base << cell;
        }
        const QStringList actions = { "actionCreateSolution", "actionCreateProject", "addVyx", "iconSelectOpenedVORN",
            "actionOpen", "actionSaveAll", "actionSave", "actionClose", "resistor", "calculate", "calculateOn",
            "actionOutlay", "undo", "redo", "actionLimereport", "smallIconsButton", "mediumIconsButton" };
        for (const QString &name : actions)
            QTest::newRow(qPrintable(name)) << QString("Resources/IconAction/" + name + ".png") << icon;
        for (const QString &name : QStringList { "au", "node", "line" })
            QTest::newRow(qPrintable(name)) << QString("Resources/PlusTileActions/" + name + "_action_add.png") << icon;
        for (const QString &name : QStringList { "resise_line_action", "rechange_ad_action", "copy_tile_action",
                 "paste_tile_action", "remove_tile_action" })
            QTest::newRow(qPrintable(name)) << QString("Resources/ClickTileActions/" + name + ".png") << icon;
        for (const QString &name : QStringList { "select", "pined" })
            QTest::newRow(qPrintable(name)) << QString("Resources/StartPage/" + name + ".png") << mark;
        for (const QString &name : QStringList { "actionSaveAll", "actionOpen", "component_icon", "outlay_icon",
                 "remove_tile_action", "au_icon", "line_icon", "add_proj_icon", "vyx_icon" })
            QTest::newRow(qPrintable("window " + name)) << QString("Resources/IconWindow/" + name + ".png") << window;
        // This copy of line_icon.png is expected at the root of the application directory, outside
        // Resources.
        QTest::newRow("line_icon in the application directory") << QString("line_icon.png") << window;
    }
    void imageExistsWithSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image = load(path);
        QVERIFY2(!image.isNull(), qPrintable(appFile(path)));
        QCOMPARE(image.size(), size);
        // A picture saved without alpha would be opaque everywhere, and the edge checks below
        // could not tell wire from background.
        QVERIFY(image.hasAlphaChannel());
    }

    // A cell's wire must reach the middle of exactly the edges it joins, or the scheme breaks apart.
    void cellJoinsNeighbours_data()
    {
        QTest::addColumn<QString>("path");
        // Each letter names one edge the wire must reach. Any letter left out means that edge's
        // midpoint must be transparent.
        QTest::addColumn<QString>("edges"); // l, r, t, b
        const QString dir = "Resources/IconTileView/128/";
        QTest::newRow("tile_hor") << QString(dir + "tile_hor_128.png") << QString("lr");
        QTest::newRow("tile_ver") << QString(dir + "tile_ver_128.png") << QString("tb");
        QTest::newRow("tile_node_left") << QString(dir + "tile_node_left_128.png") << QString("ltb");
        QTest::newRow("tile_node_right") << QString(dir + "tile_node_right_128.png") << QString("rtb");
        QTest::newRow("tile_coner_left") << QString(dir + "tile_coner_left_128.png") << QString("rb");
        QTest::newRow("tile_coner_right") << QString(dir + "tile_coner_right_128.png") << QString("lb");
        QTest::newRow("no_icon_device") << QString(dir + "no_icon_device_128.png") << QString("tb");
        QTest::newRow("conture_ver_line") << QString(dir + "conture_ver_line_128.png") << QString("tb");
        QTest::newRow("conture_corner") << QString(dir + "conture_corner_128.png") << QString("tr");
        for (int code = 0; code < typeCount; ++code) {
            const QString n = QString::number(code);
            QTest::newRow(qPrintable("gost " + n))
                << QString("Resources/IconTileView/icons_gost_48/" + n + ".png") << QString("tb");
            QTest::newRow(qPrintable("au " + n)) << QString("Resources/IconAU/au_" + n + ".png") << QString("tb");
        }
    }
    void cellJoinsNeighbours()
    {
        QFETCH(QString, path);
        QFETCH(QString, edges);
        const QImage image = load(path);
        QVERIFY(!image.isNull());
        // The contour is dashed; its dashes sit 2 pixels in from each edge.
        const int in = path.contains("conture") ? 4 : 0;
        // Each edge is probed at its midpoint, row or column 64, which is where neighbouring
        // cells' wires meet.
        QCOMPARE(opaqueAt(image, in, 64), edges.contains('l'));
        QCOMPARE(opaqueAt(image, 127 - in, 64), edges.contains('r'));
        QCOMPARE(opaqueAt(image, 64, in), edges.contains('t'));
        QCOMPARE(opaqueAt(image, 64, 127 - in), edges.contains('b'));
        // The bottom-left corner must be transparent. Otherwise a picture that is opaque
        // everywhere would pass every edge check.
        QVERIFY(!opaqueAt(image, 0, 127));
    }

    void controllerHandsWiresToBothChannels_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("pictorial") << QString("Resources/IconTileView/128/q7315vyx_128.png");
        QTest::newRow("schematic") << QString("Resources/IconTileView/128/q7315vyx_gost_128.png");
    }
    void controllerHandsWiresToBothChannels()
    {
        QFETCH(QString, path);
        const QImage image = load(path);
        QVERIFY(!image.isNull());
        // Row 255 is the bottom edge. The wires at x = 64 and x = 320 must reach it, and x = 192,
        // between the two channel columns, must stay empty.
        QVERIFY(opaqueAt(image, 64, 255));
        QVERIFY(opaqueAt(image, 320, 255));
        QVERIFY(!opaqueAt(image, 192, 255));
    }

    void iconBaseListsEveryStarterIcon()
    {
        QFile list(appFile("Resources/IconAU/IconAUBase.iau"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QByteArray bytes = list.readAll();
        // Requires exactly one trailing LF and no CR. Dropping the last byte before splitting then
        // gives one entry per line, and any blank or extra trailing line adds an empty entry that
        // breaks the count.
        QVERIFY(bytes.endsWith('\n'));
        QVERIFY(!bytes.contains('\r'));
        const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
        QCOMPARE(lines.size(), typeCount);
        for (int code = 0; code < typeCount; ++code) {
            // Line i must name au_i.png, in code order, and that file must exist beside the list.
            QCOMPARE(lines.at(code), QByteArray("au_" + QByteArray::number(code) + ".png"));
            QVERIFY(QFile::exists(appFile(QString("Resources/IconAU/" + QString::fromUtf8(lines.at(code))))));
        }
    }

    void icoFilesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("window") << QString("Resources/IconWindow/vyx_calc_icon.ico");
        QTest::newRow("logo") << QString("Resources/IconAction/logo.ico");
    }
    void icoFilesLoad()
    {
        QFETCH(QString, path);
        QImageReader reader(appFile(path));
        // format() reports the detected format. "ico" is returned only when Qt's ico image plugin
        // is available in the run.
        QCOMPARE(reader.format(), QByteArray("ico"));
        QVERIFY(reader.imageCount() > 1);
        QList<int> widths;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            // Every entry in the icon must be square. Its width is then collected to check that
            // both 16 and 32 pixel sizes are present.
            QCOMPARE(image.width(), image.height());
            widths << image.width();
        }
        QVERIFY(widths.contains(16));
        QVERIFY(widths.contains(32));
        const QIcon icon(appFile(path));
        QVERIFY(!icon.isNull());
        // Besides QImageReader, the file must also load through QIcon and give a 32 x 32 pixmap.
        QVERIFY(!icon.pixmap(32, 32).isNull());
    }
};

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
