// Tests of the scheme view: where the tile trees land on the grid, the cells' pictures, the labels,
// the contour loop, the marks of calculate mode and the rebuilds between them.
#include "scenechecks.h"

#include "apppaths.h"
#include "blockingmousescrollbar.h"
#include "cablelengthitem.h"
#include "calculatevyx.h"
#include "celllayer.h"
#include "qtile.h"
#include "testfixture.h"
#include "tileviewwidget.h"

#include <QDirIterator>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTextCursor>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

using namespace SceneChecks;

// Each private slot is one test, and a slot ending in _data fills the table of rows that QtTest
// runs its namesake once for. The fixture base supplies tempPath, appDir and loadProject, and
// SceneChecks supplies the helpers that read the view's items back as strings and pictures.
class TestScheme : public TestFixture
{
    Q_OBJECT

private slots:
    void layoutOfFixtureFiles_data();
    void layoutOfFixtureFiles();
    void combKeepsCellsApart();
    void extraChannelsAreLeftOut();
    void groupPictures_data();
    void groupPictures();
    void labelsShowPlainText_data();
    void labelsShowPlainText();
    void addressLabelColour_data();
    void addressLabelColour();
    void controllerPicture_data();
    void controllerPicture();
    void grid_data();
    void grid();
    void contourLoop_data();
    void contourLoop();
    void dropMarks_data();
    void dropMarks();
    void rebuildsReleaseEveryItem();
    void wheelLeavesHorizontalScrollBar();
    void cellItems_data();
    void cellItems();
    void thinWiresDrawnFarOut_data();
    void thinWiresDrawnFarOut();
    void largeSchemeKeepsItsItemsInGroups();
    void groupsHoldTheirItems_data();
    void groupsHoldTheirItems();
    void cellLayerAnswersAsTheScene_data();
    void cellLayerAnswersAsTheScene();

private:
    // An application directory of the test's own: the view's images copied from the build, and
    // pictures where the cases' icon paths lead, inside "Resources/IconAU/" and outside it.
    QString makeAppDir();
};

QString TestScheme::makeAppDir()
{
    // The folder layout here is what groupPictures depends on: root holds app and also x.png
    // beside it, so "../x.png" taken from app, and "Resources/IconAU/../../x.png", both lead to a
    // real picture.
    const QString root = tempPath(QStringLiteral("root"));
    const QString app = root + QStringLiteral("/app");
    // The build's own images are copied file by file, and relativeFilePath keeps each file's
    // subfolder. The mkpath is needed because QFile::copy creates no folders.
    const QString source = appDir() + QStringLiteral("/Resources/IconTileView");
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = app + QStringLiteral("/Resources/IconTileView/") + QDir(source).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
    // The sub folder has to exist before deep.png is saved into it, because QImage::save does not
    // create folders.
    QDir().mkpath(app + QStringLiteral("/Resources/IconAU/sub"));
    // own.png holds four coloured quadrants, and groupPictures rebuilds the same image to stand
    // for the "own" result.
    quadrants(Qt::red, Qt::green, Qt::blue, Qt::yellow).save(app + QStringLiteral("/Resources/IconAU/own.png"));
    // The same kind of picture, so that only the path's place decides whether it is shown.
    const QImage outside = quadrants(Qt::black, Qt::cyan, Qt::magenta, Qt::gray);
    outside.save(root + QStringLiteral("/x.png"));
    outside.save(app + QStringLiteral("/Resources/IconAU/sub/deep.png"));
    // Names from a project that lead to no file: opening the FIFO would block the view.
    ::mkfifo(QFile::encodeName(app + QStringLiteral("/Resources/IconAU/pipe.png")).constData(), 0600);
    QDir().mkpath(app + QStringLiteral("/Resources/IconAU/folder.png"));
    // broken.png exists and is readable, but its bytes are plain text, so it cannot be read as an
    // image.
    QFile broken(app + QStringLiteral("/Resources/IconAU/broken.png"));
    if (broken.open(QIODevice::WriteOnly))
        broken.write("not a picture");
    broken.close();
    // The application directory is set only after every file is in place, so the view never sees a
    // half-built folder.
    AppPaths::setApplicationDir(app);
    return app;
}

// Each row names a controller row of layouts.pvorn and lists the cells expected for it. Each cell
// is written "x,y:kind@path", built the way combKeepsCellsApart builds it: the grid column and
// row, the tile kind's number, and the row path with the channel first, joined by dots. In these
// rows, channel 0 cells stand at negative columns and channel 1 cells at positive ones.
void TestScheme::layoutOfFixtureFiles_data()
{
    QTest::addColumn<int>("controller");
    QTest::addColumn<QStringList>("cells");

    // With nothing in them, each channel shows a single cell on grid row 1, at column -1 for
    // channel 0 and column 1 for channel 1.
    QTest::newRow("two empty channels") << 0 << QStringList { "-1,1:1@0", "1,1:1@1" };
    QTest::newRow("node first in channel 0") << 1
                                             << QStringList { "-1,1:1@0", "-1,2:2@0.0", "-2,2:0@0.0", "-3,2:4@0.0",
                                                    "-3,3:6@0.0.0", "-3,4:1@0.0.1", "1,1:1@1" };
    // The lower node's corner would stand on the upper branch's first line: the upper branch moves
    // two columns out and its connector run grows by two.
    QTest::newRow("upper branch pushed left")
        << 2
        << QStringList { "-1,1:1@0", "-1,2:2@0.0", "-2,2:0@0.0", "-3,2:0@0.0", "-4,2:0@0.0", "-5,2:4@0.0",
               "-5,3:1@0.0.0", "-5,4:1@0.0.1", "-1,3:2@0.1", "-2,3:0@0.1", "-3,3:4@0.1", "-3,4:6@0.1.0", "1,1:1@1" };
    // This row mirrors "upper branch pushed left" on channel 1. Every column changes sign, the
    // kinds 2 and 4 of that row become 3 and 5, and the channel 0 cell stands alone.
    QTest::newRow("upper branch pushed right")
        << 3
        << QStringList { "1,1:1@1", "1,2:3@1.0", "2,2:0@1.0", "3,2:0@1.0", "4,2:0@1.0", "5,2:5@1.0", "5,3:1@1.0.0",
               "5,4:1@1.0.1", "1,3:3@1.1", "2,3:0@1.1", "3,3:5@1.1", "3,4:6@1.1.0", "-1,1:1@0" };
}

// Sorting the expected list makes the comparison independent of the order the rows list their
// cells in. checkLayout then runs the shared layout checks against the model.
void TestScheme::layoutOfFixtureFiles()
{
    QFETCH(int, controller);
    QFETCH(QStringList, cells);

    ModelSolution solution;
    // If the data file cannot be found, loadProject gives an invalid index, and the QVERIFY ends
    // the row before index() is built on it.
    const QModelIndex project = loadProject(solution, QFINDTESTDATA("layouts.pvorn"));
    QVERIFY(project.isValid());
    // The view model covers only the controller at the row this row names, under the project.
    VORNViewModel lineModel(solution.index(controller, 0, project));
    TileViewWidget view;
    view.setModel(&lineModel);

    cells.sort();
    QCOMPARE(cellList(view), cells);
    checkLayout(view, lineModel);
}

// The same comb is built on both channels. The layout has to keep every cell apart, and both
// channels have to come out as mirror images of each other.
void TestScheme::combKeepsCellsApart()
{
    SchemeBuilder builder;
    buildComb(builder, 0);
    buildComb(builder, 1);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);

    checkLayout(view, lineModel);
    // When the layout checks have already failed, the mirror comparison would only add a second
    // failure for the same cause, so the test stops here.
    if (QTest::currentTestFailed())
        return;
    // Both channels hold the same comb, so the right one is the left one's mirror image.
    QStringList left;
    QStringList right;
    for (QGraphicsItem *item : view.cells()) {
        const QTile *tile = tileOf(item);
        // A cell's row path begins with its channel row. takeFirst splits that off and leaves the
        // path inside the channel, so both channels' paths can be compared directly.
        RowPath path = RowPaths::pathOf(tile->index());
        const int channel = path.takeFirst();
        int kind = tile->kind();
        // The decrement turns the right-hand node and corner kinds of channel 1 into the kinds the
        // left side writes. The comparison only holds if each right kind is numbered one above its
        // left counterpart.
        if (channel == 1 && (kind == QTile::NodeRight || kind == QTile::CornerRight))
            --kind;
        const QPoint grid = gridOf(tile);
        // Negating channel 1's column puts a mirrored cell at its twin's place. A right cell at
        // 3,2 is written as -3,2, just as its left twin is.
        const QString path0
            = QStringLiteral("%1,%2:%3@").arg(channel == 0 ? grid.x() : -grid.x()).arg(grid.y()).arg(kind);
        QStringList rows;
        for (int row : path)
            rows.append(QString::number(row));
        (channel == 0 ? left : right).append(path0 + rows.join(QLatin1Char('.')));
    }
    // view.cells() does not give the two channels' cells in matching order, so both lists are
    // sorted before they are compared.
    left.sort();
    right.sort();
    QCOMPARE(right, left);

    // Rebuilt from the same model, the scheme stands where it stood.
    const QStringList before = cellList(view);
    // repaint rebuilds the scene, and the cells read back afterwards must be the same list.
    view.repaint();
    QCOMPARE(cellList(view), before);
}

void TestScheme::extraChannelsAreLeftOut()
{
    ModelSolution solution;
    const QModelIndex project = loadProject(solution, QFINDTESTDATA("three_channels.pvorn"));
    QVERIFY(project.isValid());
    const QModelIndex controller = solution.index(0, 0, project);
    // The test only means something if the controller really has a third channel row.
    QCOMPARE(solution.rowCount(controller), 3);
    VORNViewModel lineModel(controller);
    TileViewWidget view;

    // The warning has to come up exactly once during setModel. ignoreMessage also makes the test
    // fail if it never comes.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("channel"), QRegularExpression::CaseInsensitiveOption));
    view.setModel(&lineModel);
    // Only paths starting with rows 0 and 1 are drawn, so the third row's contents leave no cell
    // behind.
    QCOMPARE(cellList(view), (QStringList { "-1,1:1@0", "-1,2:1@0.0", "1,1:1@1", "1,2:6@1.0" }));
    checkLayout(view, lineModel);

    // Once per view: the rebuilds after it stay quiet.
    static int warnings;
    // The static counter keeps its value between runs of this function, so it is reset here.
    warnings = 0;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
              if (type == QtWarningMsg)
                  ++warnings;
          });
    // These three steps each rebuild the scene: a repaint, entering calculate mode and leaving it.
    // None of them may warn again.
    view.repaint();
    view.viewVoltageDown(true);
    view.viewVoltageDown(false);
    // The previous handler is put back before the comparisons, so only the three steps above are
    // counted.
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, 0);
    QCOMPARE(cellList(view).size(), 4);
}

// The columns give the icon path stored on the group, its type code, whether the view uses
// standard icons, the group's unit count and the picture expected.
void TestScheme::groupPictures_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<bool>("standardIcons");
    QTest::addColumn<int>("count");
    // "own", "none" or "standard": the picture the group's cell shows, before any copies.
    QTest::addColumn<QString>("picture");

    const QString own = QStringLiteral("./Resources/IconAU/own.png");
    QTest::newRow("own picture") << own << 3 << false << 1 << "own";
    QTest::newRow("own picture without ./") << QStringLiteral("Resources/IconAU/own.png") << 3 << false << 1 << "own";
    // In the body, any count above 1 expects four half-size copies. Counts 0 and 1 expect the
    // plain picture.
    QTest::newRow("count 2: four half-size copies") << own << 3 << false << 2 << "own";
    QTest::newRow("count 3: four half-size copies") << own << 3 << false << 3 << "own";
    QTest::newRow("count 0: one picture") << own << 3 << false << 0 << "own";
    QTest::newRow("no icon path") << QString() << 3 << false << 1 << "none";
    QTest::newRow("missing file") << QStringLiteral("./Resources/IconAU/missing.png") << 3 << false << 1 << "none";
    QTest::newRow("file that is no picture")
        << QStringLiteral("./Resources/IconAU/broken.png") << 3 << false << 1 << "none";
    // The FIFO row can only end, rather than hang, if the view never opens a FIFO for reading.
    QTest::newRow("FIFO") << QStringLiteral("./Resources/IconAU/pipe.png") << 3 << false << 1 << "none";
    QTest::newRow("folder") << QStringLiteral("./Resources/IconAU/folder.png") << 3 << false << 1 << "none";
    // In these rows the path leaves the icon folder or goes below it. "../x.png" and
    // "sub/deep.png" are real pictures, yet the expected result is still "none".
    QTest::newRow("parent folder") << QStringLiteral("../x.png") << 3 << false << 1 << "none";
    QTest::newRow("out of the icon folder")
        << QStringLiteral("Resources/IconAU/../../x.png") << 3 << false << 1 << "none";
    QTest::newRow("below the icon folder")
        << QStringLiteral("Resources/IconAU/sub/deep.png") << 3 << false << 1 << "none";
    QTest::newRow("absolute path") << QStringLiteral("/etc/passwd") << 3 << false << 1 << "none";
    // In the body, ROOT is replaced by the folder that holds app, which turns this path into the
    // absolute path of root/x.png.
    QTest::newRow("absolute path of a picture") << QStringLiteral("ROOT/x.png") << 3 << false << 1 << "none";
    QTest::newRow("no icon, count 3") << QString() << 3 << false << 3 << "none";
    QTest::newRow("standard icon") << own << 3 << true << 1 << "standard";
    // Standard codes run from 0 to 35. The body's own range check uses the same bounds, so 36, -1
    // and a huge value all fall outside them.
    QTest::newRow("last standard icon") << own << 35 << true << 1 << "standard";
    QTest::newRow("standard icon, count 3") << own << 7 << true << 3 << "standard";
    QTest::newRow("type code past the list") << own << 36 << true << 1 << "none";
    QTest::newRow("negative type code") << own << -1 << true << 1 << "none";
    QTest::newRow("huge type code") << own << 1000000 << true << 1 << "none";
    // With standard icons off, the type code is never looked at, so even a code past the list
    // shows the group's own icon.
    QTest::newRow("type code past the list, own icons") << own << 36 << false << 1 << "own";
}

void TestScheme::groupPictures()
{
    QFETCH(QString, icon);
    QFETCH(int, typeCode);
    QFETCH(bool, standardIcons);
    QFETCH(int, count);
    QFETCH(QString, picture);

    const QString app = makeAppDir();
    // The replacement is done after makeAppDir so that QFileInfo(app).path() names the temporary
    // root.
    icon.replace(QStringLiteral("ROOT"), QFileInfo(app).path());
    SchemeBuilder builder;
    const RowPath group = builder.group({ 0 }, 0.3, count);
    builder.set(group, TileRole::Name, QStringLiteral("Detector"));
    builder.set(group, TileRole::Icon, icon);
    builder.set(group, TileRole::TypeAU, typeCode);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    // Standard icons are switched on before setModel, because setModel already builds the scene
    // that is read below.
    view.setStandardIcons(standardIcons);
    view.setModel(&lineModel);

    QPixmap expected;
    if (picture == QLatin1String("own"))
        expected = QPixmap::fromImage(quadrants(Qt::red, Qt::green, Qt::blue, Qt::yellow));
    else if (picture == QLatin1String("standard"))
        expected = TileViewWidget::standardTypeIcon(typeCode);
    else
        expected = TileViewWidget::tileImage(TileViewWidget::ImageNoIcon);
    // Without the build's pictures every comparison below would pass on null pixmaps.
    QVERIFY(!expected.isNull());
    // Unless the standard picture differs from the no-icon one, a "standard" row could pass by
    // showing nothing. Out-of-range codes are checked against code 0 instead.
    QVERIFY(!samePicture(TileViewWidget::standardTypeIcon(typeCode >= 0 && typeCode < 36 ? typeCode : 0),
        TileViewWidget::tileImage(TileViewWidget::ImageNoIcon)));

    // indexAt turns the builder's row path into a model index under the controller's first row,
    // and cellFor finds the cell drawn for that index.
    const QTile *cell = view.cellFor(RowPaths::indexAt(&lineModel, lineModel.index(0, 0), group));
    QVERIFY(cell);
    QCOMPARE(cell->kind(), int(QTile::AddressUnit));
    // Either way of drawing at half size will do.
    if (count > 1)
        QVERIFY(samePicture(cell->pixmap(), fourCopies(expected, false))
            || samePicture(cell->pixmap(), fourCopies(expected, true)));
    else
        QVERIFY(samePicture(cell->pixmap(), expected));
}

// Names longer than nine characters keep their first seven and gain "..": "Detector10" has ten and
// becomes "Detecto..". Characters are counted, not bytes, so the ten-letter Cyrillic name is cut
// the same way.
void TestScheme::labelsShowPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("show");

    QTest::newRow("9 characters shown whole") << "Detector9"
                                              << "Detector9" << QString() << false;
    QTest::newRow("10 characters shortened") << "Detector10"
                                             << "Detecto.." << QString() << false;
    QTest::newRow("long name shortened") << "Manual call point MCP-3"
                                         << "Manual .." << QString() << false;
    QTest::newRow("Cyrillic name counted in characters")
        << QStringLiteral("Извещатель") << QStringLiteral("Извещат..") << QString() << false;
    QTest::newRow("markup in the name shown literally") << "<b>x</b>"
                                                        << "<b>x</b>" << QString() << false;
    // The group label is drawn only when Show is true. A label text with Show false draws nothing.
    QTest::newRow("label hidden") << "Pump"
                                  << "Pump"
                                  << "Hall" << false;
    QTest::newRow("label shown") << "Pump"
                                 << "Pump"
                                 << "Hall 2" << true;
    QTest::newRow("markup in the label shown literally") << "Pump"
                                                         << "Pump"
                                                         << "<i>Hall</i> &amp; <b>2</b>" << true;
}

void TestScheme::labelsShowPlainText()
{
    QFETCH(QString, name);
    QFETCH(QString, shownName);
    QFETCH(QString, label);
    QFETCH(bool, show);

    SchemeBuilder builder;
    // A line stands first on channel row 1, and the group is placed after it.
    builder.line({ 1 }, 36.6, 70, 10);
    const RowPath group = builder.group({ 1 }, 0.3, 1);
    builder.set(group, TileRole::Name, name);
    builder.set(group, TileRole::Label, label);
    builder.set(group, TileRole::Show, show);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);

    const QTile *cell = view.cellFor(RowPaths::indexAt(&lineModel, lineModel.index(0, 0), group));
    QVERIFY(cell);
    const QPointF at = cell->position();

    // A single group gives a single name label. It stands one cell to the right of the cell and 32
    // units lower, while the label shown above it sits level with the cell.
    QCOMPARE(view.nameLabels().size(), 1);
    const QGraphicsItem *nameLabel = view.nameLabels().first();
    QCOMPARE(textOf(nameLabel), shownName);
    QCOMPARE(nameLabel->pos(), at + QPointF(Cell, 32));
    // Both tooltips carry the full name, even where the label shortens it.
    QCOMPARE(shownToolTip(nameLabel->toolTip()), name);
    QCOMPARE(shownToolTip(cell->toolTip()), name);
    // If the label is a text item, its HTML must not contain the raw tags, which proves the text
    // was set as plain text. "<b>x</b>" then comes out escaped.
    if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(nameLabel))
        QVERIFY2(!text->toHtml().contains(QStringLiteral("<b>")), qPrintable(text->toHtml()));

    QCOMPARE(view.groupLabels().size(), show ? 1 : 0);
    if (show) {
        const QGraphicsItem *groupLabel = view.groupLabels().first();
        QCOMPARE(textOf(groupLabel), label);
        QCOMPARE(groupLabel->pos(), at + QPointF(Cell, 0));
        if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(groupLabel)) {
            QVERIFY2(!text->toHtml().contains(QStringLiteral("<b>")), qPrintable(text->toHtml()));
            QVERIFY2(!text->toHtml().contains(QStringLiteral("<i>")), qPrintable(text->toHtml()));
        }
    }
}

// The counts come from the groups: each one adds four addresses, so two groups give 8. That stays
// green against a maximum of 8 and turns red against 7.
void TestScheme::addressLabelColour_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("maxAddresses");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");

    // Each group: two units of two addresses.
    QTest::newRow("empty scheme") << 0 << 0 << "0/0"
                                  << "#00ff00";
    QTest::newRow("below the maximum") << 1 << 10 << "4/10"
                                       << "#00ff00";
    QTest::newRow("at the maximum") << 2 << 8 << "8/8"
                                    << "#00ff00";
    QTest::newRow("above the maximum") << 2 << 7 << "8/7"
                                       << "#ff0000";
}

void TestScheme::addressLabelColour()
{
    QFETCH(int, groups);
    QFETCH(int, maxAddresses);
    QFETCH(QString, text);
    QFETCH(QString, colour);

    SchemeBuilder builder;
    builder.setLimits(1.0, 1.0, 100.0, 100.0, maxAddresses);
    // i % 2 spreads the groups over both channels, so the count is added up across channels.
    for (int i = 0; i < groups; ++i)
        builder.group({ i % 2 }, 0.3, 2, 2);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);

    const QGraphicsTextItem *label = addressLabel(view);
    QVERIFY(label);
    // The label's text is built from fixed words around "used/maximum".
    QCOMPARE(label->toPlainText(), QStringLiteral("Count address au:\n") + text + QStringLiteral(" pcs."));
    QCOMPARE(label->defaultTextColor(), QColor(colour));
    // The controller's CountSens has to hold the used count, the part before the slash.
    QCOMPARE(lineModel.index(0, 0).data(VyxRole::CountSens).toInt(), text.section(QLatin1Char('/'), 0, 0).toInt());
}

void TestScheme::controllerPicture_data()
{
    QTest::addColumn<bool>("standardIcons");
    QTest::addColumn<int>("image");

    QTest::newRow("own icons") << false << int(TileViewWidget::ImageController);
    QTest::newRow("standard icons") << true << int(TileViewWidget::ImageControllerStandard);
}

// The controller's picture stands at -Cell,-Cell, and exactly one item there may show the picture
// expected for the icon setting.
void TestScheme::controllerPicture()
{
    QFETCH(bool, standardIcons);
    QFETCH(int, image);

    SchemeBuilder builder;
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setStandardIcons(standardIcons);
    view.setModel(&lineModel);

    const QPixmap expected = TileViewWidget::tileImage(image);
    QVERIFY(!expected.isNull());
    // Unless the two controller images differ, either row could pass with the wrong one.
    QVERIFY(!samePicture(TileViewWidget::tileImage(TileViewWidget::ImageController),
        TileViewWidget::tileImage(TileViewWidget::ImageControllerStandard)));
    int found = 0;
    for (const QGraphicsPixmapItem *item : pixmapItemsAt(view.scene()->items().toVector(), QPointF(-Cell, -Cell))) {
        if (samePicture(item->pixmap(), expected))
            ++found;
    }
    QCOMPARE(found, 1);
}

// An invalid QVariant means the key is never written. Grid lines are expected only when a settings
// object is given and the key holds true.
void TestScheme::grid_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<QVariant>("showGrid");
    QTest::addColumn<bool>("lines");

    QTest::newRow("no settings object") << false << QVariant() << false;
    QTest::newRow("key missing") << true << QVariant() << false;
    QTest::newRow("grid off") << true << QVariant(false) << false;
    QTest::newRow("grid on") << true << QVariant(true) << true;
}

void TestScheme::grid()
{
    QFETCH(bool, withSettings);
    QFETCH(QVariant, showGrid);
    QFETCH(bool, lines);

    // The INI file lives in the test's temporary folder, so no user settings are read.
    QSettings settings(tempPath(QStringLiteral("grid.ini")), QSettings::IniFormat);
    if (showGrid.isValid())
        settings.setValue(QStringLiteral("Main/ShowGrid"), showGrid);
    SchemeBuilder builder;
    builder.line({ 0 }, 36.6, 70, 10);
    builder.group({ 1 }, 0.3, 1);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);
    // The settings arrive after setModel has already built the scene, so rebuildScene is called to
    // build it again with them.
    if (withSettings)
        view.setSettings(&settings);
    view.rebuildScene();

    int found = 0;
    // Every line item in the scene is counted as a grid line. Each must be horizontal or vertical
    // and lie on a multiple of Cell. A negative border such as -2·Cell gives an fmod of -0, which
    // still equals 0.
    for (QGraphicsItem *item : view.scene()->items()) {
        const auto *line = dynamic_cast<QGraphicsLineItem *>(item);
        if (!line)
            continue;
        ++found;
        // Every grid line runs along a cell border.
        const QLineF l = line->line();
        QVERIFY(l.x1() == l.x2() || l.y1() == l.y2());
        const qreal along = l.x1() == l.x2() ? l.x1() : l.y1();
        QCOMPARE(std::fmod(along, qreal(Cell)), qreal(0));
    }
    QCOMPARE(found > 0, lines);
}

// An empty RowPath means that end has no contour. Each item string gives the piece's position in
// scene units.
void TestScheme::contourLoop_data()
{
    QTest::addColumn<RowPath>("first");
    QTest::addColumn<RowPath>("second");
    // "x,y piece": a straight piece or a corner, as drawn or turned by the degrees given.
    QTest::addColumn<QStringList>("items");

    // Channel row 0 holds cells at gy 2, 3 and 4, channel row 1 at gy 2 and 3.
    QTest::newRow("one end in channel 0") << RowPath { 0, 2 } << RowPath() << QStringList { "-128,640 line" };
    QTest::newRow("one end in channel 1") << RowPath() << RowPath { 1, 1 } << QStringList { "128,512 line" };
    // Down from the upper end, along the row under the lower end, corners at both turns.
    QTest::newRow("upper end in channel 1")
        << RowPath { 0, 2 } << RowPath { 1, 0 }
        << QStringList { "128,384 line", "128,512 line", "0,640 line 90", "128,640 corner -90", "-128,640 corner" };
    QTest::newRow("upper end in channel 0")
        << RowPath { 0, 0 } << RowPath { 1, 1 }
        << QStringList { "-128,384 line", "0,512 line 90", "-128,512 corner", "128,512 corner -90" };
    QTest::newRow("two ends on one row") << RowPath { 0, 0 } << RowPath { 1, 0 }
                                         << QStringList { "0,384 line 90", "128,384 corner -90", "-128,384 corner" };
    QTest::newRow("no contour") << RowPath() << RowPath() << QStringList();
}

// Channel row 0 gets two lines and a group, with paths {0,0}, {0,1} and {0,2}. Channel row 1 gets
// a line and a group, with {1,0} and {1,1}. The contour ends refer to these paths.
void TestScheme::contourLoop()
{
    QFETCH(RowPath, first);
    QFETCH(RowPath, second);
    QFETCH(QStringList, items);

    SchemeBuilder builder;
    builder.line({ 0 }, 36.6, 70, 10);
    builder.line({ 0 }, 36.6, 70, 10);
    builder.group({ 0 }, 0.3, 1);
    builder.line({ 1 }, 36.6, 70, 10);
    builder.group({ 1 }, 0.3, 1);
    // The contours are set on the model before the view is built, so setModel draws them.
    builder.setContours(first, second);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);

    // Without the contour images the pieces could not be told apart by contourPiece, so their
    // presence is checked first.
    QVERIFY(!TileViewWidget::tileImage(TileViewWidget::ImageContourLine).isNull());
    QVERIFY(!TileViewWidget::tileImage(TileViewWidget::ImageContourCorner).isNull());
    QStringList drawn;
    // Each piece must belong to the view's current scene and sit at z 0.8. Both lists are sorted
    // because the order of contourItems() is not fixed.
    for (const QGraphicsItem *item : view.contourItems()) {
        QCOMPARE(item->scene(), view.scene());
        QCOMPARE(item->zValue(), 0.8);
        drawn.append(QStringLiteral("%1,%2 %3").arg(item->pos().x()).arg(item->pos().y()).arg(contourPiece(item)));
    }
    drawn.sort();
    items.sort();
    QCOMPARE(drawn, items);
}

// The limit is a phrase that the body turns into a number from the engine's own drops, so no row
// depends on the drop values themselves.
void TestScheme::dropMarks_data()
{
    QTest::addColumn<int>("damageMode");
    // "loop": the ends of both channels; "one channel": both ends in channel row 1; "one end".
    QTest::addColumn<QString>("contours");
    // The controller's maximum drop, from the drops the engine gives this scheme.
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("damageViews");
    // Lines a, b (channel row 0) and c (channel row 1).
    QTest::addColumn<QStringList>("marks");

    const QStringList allNormal { "normal", "normal", "normal" };
    const QStringList farLineFails { "normal", "fail", "normal" };
    QTest::newRow("within the limit") << 0 << "loop"
                                      << "twice the largest drop" << false << allNormal;
    QTest::newRow("drop equal to the limit passes") << 0 << "loop"
                                                    << "largest drop" << false << allNormal;
    QTest::newRow("drop over the limit fails") << 0 << "loop"
                                               << "below the largest drop" << false << farLineFails;
    QTest::newRow("no contours") << 0 << "none"
                                 << "below the largest drop" << false << farLineFails;
    // Two-point drops are worked out in the body only for "loop". In this row and the next, the
    // marks come from the ordinary drops alone.
    QTest::newRow("two-point walks fail") << 1 << "one channel"
                                          << "below the largest drop" << false << farLineFails;
    QTest::newRow("one contour end") << 1 << "one end"
                                     << "below the largest drop" << false << farLineFails;
    QTest::newRow("damage views within the limit") << 1 << "loop"
                                                   << "twice the largest two-point drop" << true << allNormal;
    // Fed from one channel, every line carries more than in the ordinary drops.
    QTest::newRow("damage views: the two-point drops decide")
        << 1 << "loop"
        << "above the largest drop" << true << QStringList { "fail", "fail", "fail" };
    QTest::newRow("damage views: a two-point drop equal to the limit fails")
        << 1 << "loop"
        << "largest two-point drop" << true << QStringList { "fail", "normal", "normal" };
}

void TestScheme::dropMarks()
{
    QFETCH(int, damageMode);
    QFETCH(QString, contours);
    QFETCH(QString, limit);
    QFETCH(bool, damageViews);
    QFETCH(QStringList, marks);

    SchemeBuilder builder;
    // a and b sit on channel row 0 with a group of three units between them. c sits on channel row
    // 1, and each channel ends in a single-unit group.
    const RowPath a = builder.line({ 0 }, 36.6, 70, 100);
    const RowPath group = builder.group({ 0 }, 2.0, 3, 1, false, 36.6, 70, 10);
    const RowPath b = builder.line({ 0 }, 36.6, 70, 300);
    const RowPath end1 = builder.group({ 0 }, 1.0, 1);
    const RowPath c = builder.line({ 1 }, 36.6, 70, 50);
    const RowPath end2 = builder.group({ 1 }, 1.0, 1);
    if (contours == QLatin1String("loop"))
        builder.setContours(end1, end2);
    else if (contours == QLatin1String("one channel"))
        builder.setContours(c, end2); // the contour of channel row 0 ends in channel row 1
    else if (contours == QLatin1String("one end"))
        builder.setContours(end1, RowPath());
    VORNViewModel lineModel(builder.controller());
    const QModelIndex root = lineModel.index(0, 0);
    const QVector<QModelIndex> lines { RowPaths::indexAt(&lineModel, root, a), RowPaths::indexAt(&lineModel, root, b),
        RowPaths::indexAt(&lineModel, root, c) };

    // The drops as the engine gives them, the two-point ones only for a loop.
    CalculateVyx engine(&lineModel);
    const QPair<QModelIndex, QModelIndex> ends = VyxItem::contourEnds(&lineModel);
    engine.setPoints(ends.first, ends.second);
    engine.prepareAll();
    const QMap<QModelIndex, double> ordinary = engine.dropsOrdinary();
    QMap<QModelIndex, double> between;
    QMap<QModelIndex, double> swapped;
    // The two-point maps are filled only for a loop. Otherwise they stay empty, and QMap::value
    // returns 0 for every line.
    if (contours == QLatin1String("loop")) {
        QVERIFY(engine.calcBetweenPoints());
        between = engine.dropsBetweenPoints();
        QVERIFY(engine.calcBetweenPointsSwapped());
        swapped = engine.dropsBetweenPointsSwapped();
    }
    double largest = 0;
    double largestTwoPoint = 0;
    for (const QModelIndex &line : lines) {
        QVERIFY(ordinary.contains(line));
        largest = qMax(largest, ordinary.value(line));
        // largestTwoPoint is the largest of the direct and swapped two-point drops over the three
        // lines.
        largestTwoPoint = qMax(largestTwoPoint, qMax(between.value(line), swapped.value(line)));
    }
    QVERIFY(largest > 0);
    // Line b carries the largest ordinary drop. A limit just below it therefore fails b alone,
    // which is the farLineFails row: normal, fail, normal.
    QCOMPARE(ordinary.value(lines.at(1)), largest);
    double maxV = 0;
    if (limit == QLatin1String("twice the largest drop"))
        maxV = 2 * largest;
    else if (limit == QLatin1String("largest drop"))
        maxV = largest;
    else if (limit == QLatin1String("below the largest drop"))
        maxV = largest * (1 - 1e-9);
    else if (limit == QLatin1String("above the largest drop"))
        maxV = largest * (1 + 1e-9);
    else if (limit == QLatin1String("largest two-point drop"))
        maxV = largestTwoPoint;
    else if (limit == QLatin1String("twice the largest two-point drop"))
        maxV = 2 * largestTwoPoint;
    // A positive limit proves that the phrase matched and that the drops were not zero.
    QVERIFY(maxV > 0);
    // The limit is written into the controller after the engine has read the drops but before the
    // view is built, so the view's own calculation uses it.
    builder.setController(VyxRole::VoltageDown, maxV);

    TileViewWidget view;
    view.setModel(&lineModel);
    // The damage mode is set before calculate mode begins, so the first calculation already draws
    // with it.
    view.setDamageMode(damageMode);
    view.viewVoltageDown(true);
    QVERIFY(view.isCalculateMode());

    const QPixmap normal = TileViewWidget::tileImage(TileViewWidget::ImageDropNormal);
    const QPixmap fail = TileViewWidget::tileImage(TileViewWidget::ImageDropFail);
    QVERIFY(!normal.isNull());
    QVERIFY(!samePicture(normal, fail));
    QStringList shown;
    int markCount = 0;
    // All normal and fail marks are counted over every calculate item, so a mark on a tile other
    // than a, b and c would show up in markCount.
    for (QGraphicsItem *item : view.calculateItems()) {
        const auto *pixmapItem = dynamic_cast<const QGraphicsPixmapItem *>(item);
        if (pixmapItem && (samePicture(pixmapItem->pixmap(), normal) || samePicture(pixmapItem->pixmap(), fail)))
            ++markCount;
    }
    for (const QModelIndex &line : lines) {
        const QTile *cell = view.cellFor(line);
        QVERIFY(cell);
        QString mark = QStringLiteral("none");
        // A line's mark is the normal or fail picture standing at its cell's position. If several
        // stood there, the last one found would decide.
        for (const QGraphicsPixmapItem *item : pixmapItemsAt(view.calculateItems(), cell->position())) {
            if (samePicture(item->pixmap(), normal))
                mark = QStringLiteral("normal");
            else if (samePicture(item->pixmap(), fail))
                mark = QStringLiteral("fail");
        }
        shown.append(mark);
    }
    QCOMPARE(shown, marks);
    // Lines only: a multi-unit group has a drop too, but no mark.
    QCOMPARE(markCount, lines.size());

    const auto shownAt = [&](int key, const QPointF &position) {
        for (const QGraphicsPixmapItem *item : pixmapItemsAt(view.calculateItems(), position)) {
            if (samePicture(item->pixmap(), TileViewWidget::tileImage(key)))
                return true;
        }
        return false;
    };
    // The two damage pictures stand one cell below the controller's row, one on each side, and
    // only when damage views are on.
    QCOMPARE(shownAt(TileViewWidget::ImageDamageFirst, QPointF(-Cell, Cell)), damageViews);
    QCOMPARE(shownAt(TileViewWidget::ImageDamageSecond, QPointF(Cell, Cell)), damageViews);
    if (damageViews) {
        // Each tile's two-point drops stand beside it, the swapped one above the other, lower down
        // beside a group of several units.
        QStringList texts;
        for (const QGraphicsItem *item : view.calculateItems())
            texts.append(QStringLiteral("%1,%2 %3").arg(item->pos().x()).arg(item->pos().y()).arg(textOf(item)));
        // The multi-unit group is added to the lines, because its two-point drops are drawn too.
        QVector<QModelIndex> tiles = lines;
        tiles.append(RowPaths::indexAt(&lineModel, root, group));
        QVERIFY(swapped.contains(tiles.last()) && between.contains(tiles.last()));
        for (const QModelIndex &tile : tiles) {
            const QPointF at = view.cellFor(tile)->position();
            // Count 1 or less places the swapped drop 35 units down and the direct drop 71 units
            // down. Larger groups use 64 and 96. Drops are written with six significant digits, so
            // 1.2345678 becomes "1.23457V".
            const bool single = tile.data(TileRole::Count).toInt() <= 1;
            const auto label = [&](double y, double drop) {
                return QStringLiteral("%1,%2 %3V")
                    .arg(at.x() + Cell)
                    .arg(at.y() + y)
                    .arg(QString::number(drop, 'g', 6));
            };
            if (swapped.contains(tile))
                QVERIFY(texts.contains(label(single ? 35 : 64, swapped.value(tile))));
            if (between.contains(tile))
                QVERIFY(texts.contains(label(single ? 71 : 96, between.value(tile))));
        }
    }

    // Leaving calculate mode removes every calculate item.
    view.viewVoltageDown(false);
    QVERIFY(view.calculateItems().isEmpty());
}

void TestScheme::rebuildsReleaseEveryItem()
{
    SchemeBuilder builder;
    // Three lines give three length items, and three groups give three name labels. Only the
    // labelled group shows a group label.
    builder.line({ 0 }, 36.6, 70, 100);
    const RowPath node = builder.node({ 0 });
    builder.line(node, 36.6, 70, 30);
    const RowPath labelled = builder.group(node, 2.0, 3, 1, false, 36.6, 70, 10);
    builder.set(labelled, TileRole::Name, QStringLiteral("Smoke detector"));
    builder.set(labelled, TileRole::Label, QStringLiteral("Hall"));
    builder.set(labelled, TileRole::Show, true);
    const RowPath end1 = builder.group({ 0 }, 1.0, 1);
    builder.line({ 1 }, 36.6, 70, 50);
    const RowPath end2 = builder.group({ 1 }, 1.0, 1);
    builder.setContours(end1, end2);
    builder.setLimits(10.0, 10.0, 1000.0, 1000.0, 100);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);

    // The sizes read after the first build are what every later step must keep.
    const int cells = view.cells().size();
    const int lengths = view.lengthItems().size();
    const int names = view.nameLabels().size();
    const int contourItems = view.contourItems().size();
    QCOMPARE(lengths, 3);
    QCOMPARE(names, 3);
    QCOMPARE(view.groupLabels().size(), 1);
    QVERIFY(contourItems > 2);

    // Every item a list holds is alive in the current scene, every cell drawn by its cell layer
    // (the sanitizer catches the rest), and no list keeps the items of an earlier scene.
    const auto check = [&](bool calculating) {
        const QSet<const QGraphicsItem *> drawn = drawnCells(view.scene());
        QCOMPARE(drawn.size(), view.cells().size());
        for (QGraphicsItem *cell : view.cells())
            QVERIFY(drawn.contains(cell));
        QVector<QGraphicsItem *> all;
        for (CableLengthItem *item : view.lengthItems())
            all.append(item);
        all += view.nameLabels();
        all += view.groupLabels();
        all += view.contourItems();
        all += view.calculateItems();
        for (QGraphicsItem *item : all)
            QCOMPARE(item->scene(), view.scene());
        // The counts must stay the same after each step, so no rebuild loses items or adds them
        // twice. Calculate items exist exactly while calculate mode is on.
        QCOMPARE(view.cells().size(), cells);
        QCOMPARE(view.lengthItems().size(), lengths);
        QCOMPARE(view.nameLabels().size(), names);
        QCOMPARE(view.groupLabels().size(), 1);
        QCOMPARE(view.contourItems().size(), contourItems);
        QCOMPARE(view.calculateItems().isEmpty(), !calculating);
    };
    // Each step carries a name, which QFAIL reports when the check after that step fails.
    const QVector<QPair<const char *, std::function<void()>>> steps {
        { "calculate", [&] { view.viewVoltageDown(true); } },
        { "damage views on", [&] { view.setDamageMode(1); } },
        { "repaint", [&] { view.repaint(); } },
        { "damage views off", [&] { view.setDamageMode(0); } },
        { "damage views again", [&] { view.setDamageMode(1); } },
        { "unknown damage mode", [&] { view.setDamageMode(7); } },
        { "rebuild", [&] { view.rebuildScene(); } },
        { "labels and extent",
            [&] {
                view.updateLabel();
                view.resetRectScene();
            } },
        { "calculate off", [&] { view.viewVoltageDown(false); } },
        { "repaint off", [&] { view.repaint(); } },
    };
    // A failing QCOMPARE inside the check lambda only returns from the lambda. currentTestFailed
    // is how the loop notices the failure and stops at the step that caused it.
    for (const auto &step : steps) {
        step.second();
        check(view.isCalculateMode());
        if (QTest::currentTestFailed())
            QFAIL(step.first);
    }
    // The last accepted mode was 1. Setting 7 afterwards left it at 1.
    QCOMPARE(view.damageMode(), 1);

    // Leaving calculate mode from the view rebuilds later, and then without the marks.
    view.viewVoltageDown(true);
    QVERIFY(!view.calculateItems().isEmpty());
    // leaveCalculateMode returns true and emits the signal once. A second call, made with
    // calculate mode already off, returns false and emits nothing.
    QSignalSpy left(&view, &TileViewWidget::userOffCalculateMode);
    QVERIFY(view.leaveCalculateMode());
    QCOMPARE(left.count(), 1);
    QVERIFY(!view.isCalculateMode());
    // QTRY_VERIFY runs the event loop until the condition holds or its timeout passes, which lets
    // the later rebuild happen.
    QTRY_VERIFY(view.calculateItems().isEmpty());
    check(false);
    QVERIFY(!view.leaveCalculateMode());
    QCOMPARE(left.count(), 1);

    // A tab whose line controller is removed keeps a view that still rebuilds, with no cells.
    view.viewVoltageDown(true);
    const QModelIndex controller = builder.controller();
    // The controller row is removed from the builder's model, so the view's model now refers to a
    // row that no longer exists.
    QVERIFY(builder.model().removeRows(controller.row(), 1, controller.parent()));
    view.repaint();
    QVERIFY(view.cells().isEmpty());
    QVERIFY(view.lengthItems().isEmpty());
    QVERIFY(view.nameLabels().isEmpty());
    QVERIFY(view.contourItems().isEmpty());
    QVERIFY(!view.cellFor(QModelIndex()));
    const QGraphicsTextItem *label = addressLabel(view);
    QVERIFY(label);
    // With no controller left, the address label reads 0/0.
    QVERIFY(label->toPlainText().endsWith(QStringLiteral("0/0 pcs.")));
    view.viewVoltageDown(false);
    QVERIFY(view.calculateItems().isEmpty());
}

// Two combs in a 200×200 view overflow the viewport, so the horizontal bar has a range to move in.
void TestScheme::wheelLeavesHorizontalScrollBar()
{
    SchemeBuilder builder;
    buildComb(builder, 0);
    buildComb(builder, 1);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.resize(200, 200);
    view.setModel(&lineModel);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QScrollBar *horizontal = view.horizontalScrollBar();
    QVERIFY(qobject_cast<BlockingMouseScrollbar *>(horizontal));
    QVERIFY(horizontal->maximum() > horizontal->minimum());
    // Starting from the middle means a move in either direction would change the value.
    horizontal->setValue((horizontal->minimum() + horizontal->maximum()) / 2);
    const int value = horizontal->value();
    const int vertical = view.verticalScrollBar()->value();
    const double zoom = view.zoom();

    // Wheel steps in all four directions reach the horizontal bar. Each is accepted, yet none
    // moves either scroll bar or changes the zoom.
    for (const QPoint &delta : { QPoint(0, -120), QPoint(0, 120), QPoint(-120, 0), QPoint(120, 0) }) {
        const QPointF at(horizontal->width() / 2.0, horizontal->height() / 2.0);
        QWheelEvent wheel(at, horizontal->mapToGlobal(at.toPoint()), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(horizontal, &wheel);
        QVERIFY(wheel.isAccepted());
        QCOMPARE(horizontal->value(), value);
        QCOMPARE(view.verticalScrollBar()->value(), vertical);
        QCOMPARE(view.zoom(), zoom);
    }
    // The same wheel moves a plain scroll bar.
    QScrollBar plain(Qt::Horizontal);
    plain.setRange(0, 1000);
    plain.setValue(500);
    const QPointF at(5, 5);
    QWheelEvent wheel(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plain, &wheel);
    QVERIFY(plain.value() != 500);
}

void TestScheme::cellItems_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withIndex");
    QTest::addColumn<bool>("set");

    // A horizontal connector counts as set only once it has an index. The other kinds count as set
    // without one.
    QTest::newRow("connector without index") << int(QTile::Horizontal) << false << false;
    QTest::newRow("connector with index") << int(QTile::Horizontal) << true << true;
    QTest::newRow("vertical") << int(QTile::Vertical) << false << true;
    QTest::newRow("corner") << int(QTile::CornerLeft) << false << true;
    QTest::newRow("address unit") << int(QTile::AddressUnit) << false << true;
}

void TestScheme::cellItems()
{
    QFETCH(int, kind);
    QFETCH(bool, withIndex);
    QFETCH(bool, set);

    SchemeBuilder builder;
    builder.line({ 0 }, 36.6, 70, 10);
    // A new tile starts at the origin, with no index and no attached item.
    QTile tile(kind);
    QCOMPARE(tile.position(), QPointF());
    QVERIFY(!tile.index().isValid());
    QVERIFY(!tile.attachedItem());
    if (withIndex)
        tile.setIndex(builder.at({ 0, 0 }));
    QCOMPARE(tile.isSet(), set);

    // A NodeTile lists itself as its first connected item, so adding a tile brings the count to 2
    // and puts the tile at position 1.
    NodeTile node(kind == QTile::CornerLeft ? QTile::NodeLeft : QTile::NodeRight);
    QCOMPARE(node.connectedCount(), 1);
    QCOMPARE(node.connectedAt(0), static_cast<QGraphicsItem *>(&node));
    node.addConnected(&tile);
    QCOMPARE(node.connectedCount(), 2);
    QCOMPARE(node.connectedAt(1), static_cast<QGraphicsItem *>(&tile));
}

void TestScheme::thinWiresDrawnFarOut_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("shift");

    // Every shift of the cell against the view's pixels, at the smallest scale and between.
    for (double zoom : { 0.125, 0.15, 0.2, 0.3, 0.5, 1.0 }) {
        for (int shift = 0; shift < 16; ++shift)
            QTest::addRow("zoom %g shift %d", zoom, shift) << zoom << shift;
    }
}

void TestScheme::thinWiresDrawnFarOut()
{
    QFETCH(double, zoom);
    QFETCH(int, shift);

    // A wire four units wide down the middle of a cell, like the scheme's own.
    QPixmap wire(Cell, Cell);
    wire.fill(Qt::transparent);
    {
        QPainter painter(&wire);
        painter.fillRect(Cell / 2 - 2, 0, 4, Cell, Qt::black);
    }
    QGraphicsScene scene;
    // The scene is four cells by two, and the cell stands one cell plus the shift from the left,
    // so the wire is never at an edge.
    scene.setSceneRect(0, 0, 4 * Cell, 2 * Cell);
    auto *cell = new QTile(QTile::Vertical);
    cell->setPixmap(wire);
    cell->setPosition(QPointF(Cell + shift, 0));
    scene.addItem(cell);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setBackgroundBrush(Qt::white);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The extra pixel keeps the scaled scene from being cut off by rounding.
    view.resize(int(4 * Cell * zoom) + 1, int(2 * Cell * zoom) + 1);
    view.scale(zoom, zoom);
    view.centerOn(scene.sceneRect().center());

    const QImage shot = view.grab().toImage();
    // across is the cell's rectangle in view pixels. Its middle row is scanned across the wire,
    // clipped to the image.
    const QRect across = view.mapFromScene(cell->mapRectToScene(cell->boundingRect())).boundingRect();
    const int row = across.center().y();
    int darkest = 255;
    for (int x = qMax(0, across.left()); x <= qMin(shot.width() - 1, across.right()); ++x)
        darkest = qMin(darkest, qGray(shot.pixel(x, row)));
    QVERIFY2(darkest < 240, qPrintable(QStringLiteral("darkest pixel %1").arg(darkest)));
}

void TestScheme::largeSchemeKeepsItsItemsInGroups()
{
    // A comb whose branches push each other far out: thousands of cells.
    SchemeBuilder builder;
    // Two channels of 40 nodes with eight lines each.
    for (int channel : { 0, 1 }) {
        for (int i = 0; i < 40; ++i) {
            const RowPath node = builder.node({ channel });
            for (int k = 0; k < 8; ++k)
                builder.line(node, 36.6, 70, 10);
        }
    }
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);
    const QList<QGraphicsItem *> items = view.scene()->items();
    QVERIFY2(view.cells().size() > 2000, qPrintable(QString::number(view.cells().size())));

    // The scene paints and picks by its top-level items, and sorts them after every change of
    // them: they stay few however large the scheme.
    const int topLevel
        = int(std::count_if(items.begin(), items.end(), [](const QGraphicsItem *item) { return !item->parentItem(); }));
    QVERIFY2(topLevel < 100, qPrintable(QString::number(topLevel)));

    // A selection reuses the marks of the one before: selecting neither adds nor deletes items.
    QList<QTile *> many;
    // Up to 200 cells are scanned, keeping the vertical ones whose model type is a line.
    for (int i = 0; i < 200 && i < view.cells().size(); ++i) {
        QTile *cell = tileOf(view.cells().at(i));
        if (cell->kind() == QTile::Vertical && cell->index().data(TileRole::TypeTile).toInt() == TileItem::TileLine)
            many.append(cell);
    }
    QVERIFY(many.size() > 10);
    // The scene's item count after the first selection is the reference. Selecting one tile, and
    // then all but the first, must leave it unchanged.
    view.selectTiles(many);
    const int marked = view.scene()->items().size();
    view.selectTile(many.first());
    QCOMPARE(view.scene()->items().size(), marked);
    view.selectTiles(many.mid(1));
    QCOMPARE(view.scene()->items().size(), marked);
    // Selecting many.mid(1) leaves one fewer index than the first selection.
    QCOMPARE(view.selectedIndexes().size(), many.size() - 1);

    // Resetting the extent, as every rubber band's release does, replaces its marks rather than
    // adding more.
    for (int i = 0; i < 3; ++i)
        view.resetRectScene();
    QCOMPARE(view.scene()->items().size(), marked);
}

namespace {

// Every item lies within the rectangle of each group it is in: the scene skips a group, and
// all its items, where the group's rectangle is not painted or looked at. An empty text draws
// nothing and is found nowhere.
QString itemOutsideItsGroups(const QGraphicsScene *scene)
{
    // Items of the CellLayer type hold cells that are not scene items, so each such layer's own
    // cells are checked against the layer's rectangle.
    for (QGraphicsItem *item : scene->items()) {
        if (item->type() == CellLayer::Type) {
            for (const QGraphicsItem *cell : static_cast<const CellLayer *>(item)->cells()) {
                if (!item->sceneBoundingRect().contains(cell->sceneBoundingRect()))
                    return QStringLiteral("a cell");
            }
        }
        const QRectF own = item->sceneBoundingRect();
        // QRectF::isNull holds when both width and height are zero, and such an item is skipped.
        if (own.isNull())
            continue;
        // The item's rectangle is checked against every ancestor, not only its parent. The result
        // names the offending item by its text where it has any.
        for (QGraphicsItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->sceneBoundingRect().contains(own))
                return textOf(item).isEmpty() ? QStringLiteral("an item") : textOf(item);
        }
    }
    // An empty string means every item fits inside all of its groups.
    return QString();
}

} // namespace

void TestScheme::groupsHoldTheirItems_data()
{
    QTest::addColumn<bool>("typed");
    // The panel row sets the text directly. The typed row goes through edit mode and a text
    // cursor.
    QTest::newRow("a length set from the panel") << false;
    QTest::newRow("a length typed") << true;
}

void TestScheme::groupsHoldTheirItems()
{
    QFETCH(bool, typed);
    SchemeBuilder builder;
    buildComb(builder, 0);
    buildComb(builder, 1);
    VORNViewModel lineModel(builder.controller());
    TileViewWidget view;
    view.setModel(&lineModel);
    QCOMPARE(itemOutsideItsGroups(view.scene()), QString());

    // A length grows after its group was made, past the whole scheme.
    QVERIFY(!view.lengthItems().isEmpty());
    CableLengthItem *length = view.lengthItems().first();
    // Two thousand digits make the text wider than the whole scheme, so its group has to grow
    // after it was made.
    const QString longer(2000, QLatin1Char('8'));
    if (typed) {
        // The scene is checked once more after edit mode starts and before any text is typed.
        length->setEditing(true, false);
        // The scene looks again while the user types.
        QCOMPARE(itemOutsideItsGroups(view.scene()), QString());
        QTextCursor cursor = length->textCursor();
        cursor.insertText(longer);
    } else {
        length->setPlainText(longer + QStringLiteral(" m"));
    }
    QCOMPARE(itemOutsideItsGroups(view.scene()), QString());
}

namespace {

// Cells of three pictures: a wire down the left half, the rest transparent; a whole cell; and a
// picture larger than a cell, which overlaps its neighbours.
QPixmap layerPicture(char kind)
{
    // The wire picture is transparent except for a band 48 units wide, starting 8 units in.
    if (kind == 'w') {
        QPixmap wire(Cell, Cell);
        wire.fill(Qt::transparent);
        QPainter painter(&wire);
        painter.fillRect(8, 0, 48, Cell, Qt::darkRed);
        return wire;
    }
    // 'L' gives a 300×200 picture in a translucent blue with alpha 160. Any other letter gives a
    // solid cell.
    QPixmap whole(kind == 'L' ? QSize(300, 200) : QSize(Cell, Cell));
    whole.fill(kind == 'L' ? QColor(40, 40, 200, 160) : QColor(Qt::darkGreen));
    return whole;
}

// A cell's picture that counts how often it is drawn.
class CountedPicture : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        // The counter is static, so every CountedPicture adds to one total, and callers reset it
        // before the paints they measure.
        ++drawn;
        QGraphicsPixmapItem::paint(painter, option, widget);
    }
    static int drawn;
};
int CountedPicture::drawn = 0;

// A part of the scene drawn as a picture of it, as the report draws a scheme in bands.
QImage scenePart(QGraphicsScene *scene, const QRectF &part)
{
    // The image is exactly the size of the part, so the render maps scene units one to one onto
    // pixels.
    QImage image(part.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), part, Qt::IgnoreAspectRatio);
    return image;
}

QImage viewPicture(QGraphicsScene *scene, double zoom, const QPointF &centre)
{
    // Both scenes are viewed through the same fixed scene rectangle, so they scroll alike however
    // far their own contents reach.
    QGraphicsView view(scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setSceneRect(-4000, -4000, 8000, 8000);
    view.resize(300, 240);
    view.scale(zoom, zoom);
    view.centerOn(centre);
    // Only the viewport is grabbed, so no frame or scroll bar enters the picture.
    return view.viewport()->grab().toImage();
}

} // namespace

void TestScheme::cellLayerAnswersAsTheScene_data()
{
    // "picture@x,y" for each cell in the order they are made; the layer's squares are eight cells
    // wide, so that cells at 896 and 1024 stand on both sides of a border.
    QTest::addColumn<QStringList>("cells");

    // The letter before @ chooses the picture from layerPicture. The values after it are the
    // position given to setPos.
    QTest::newRow("cells on the grid") << QStringList { "c@0,0", "w@128,0", "c@896,896", "w@1024,896", "c@896,1024",
        "c@1024,1024", "w@-128,-128", "c@-1024,-1024", "w@-1152,-1024" };
    QTest::newRow("larger pictures over their neighbours")
        << QStringList { "c@896,896", "L@900,950", "w@1024,1024", "L@-200,-150", "c@-128,-128", "L@-1100,1000" };
    // Positions with fractions and cells placed just off the layer's borders test how cells are
    // sorted into the layer's squares.
    QTest::newRow("off the grid") << QStringList { "w@1000,1000", "c@1023.5,1020", "w@-1.5,1023.75", "c@2047,2047" };
}

void TestScheme::cellLayerAnswersAsTheScene()
{
    QFETCH(QStringList, cells);

    // The same cells as items of a scene and in a layer, each made in the same order.
    QGraphicsScene itemScene;
    // With NoIndex the item scene finds items by going through all of them, and it serves as the
    // reference that the layer must answer like.
    itemScene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QGraphicsScene layerScene;
    auto *layer = new CellLayer;
    QList<QGraphicsItem *> items;
    for (const QString &cell : qAsConst(cells)) {
        // The first character picks the picture, and the text after "x@" splits into the two
        // coordinates.
        const QPixmap picture = layerPicture(cell.at(0).toLatin1());
        const QStringList at = cell.mid(2).split(QLatin1Char(','));
        const QPointF position(at.at(0).toDouble(), at.at(1).toDouble());
        auto *item = new QGraphicsPixmapItem(picture);
        item->setPos(position);
        itemScene.addItem(item);
        items.append(item);
        // The layer gets its own CountedPicture copy of every cell, so its paints can be counted
        // apart from the item scene's.
        auto *drawn = new CountedPicture(picture);
        drawn->setPos(position);
        layer->addCell(drawn);
    }
    layerScene.addItem(layer);
    // A cell by the order it was made in.
    const auto numbers = [](const QList<QGraphicsItem *> &found, const QList<QGraphicsItem *> &all) {
        QList<int> result;
        for (QGraphicsItem *item : found)
            result.append(all.indexOf(item));
        return result;
    };
    const QList<QGraphicsItem *> layerCells = layer->cells().toList();

    // The point probes step by 37 and 41 units, which do not divide the layer's square size, so
    // they land at many offsets inside cells and squares.
    for (qreal y = -1300; y < 2400; y += 37) {
        for (qreal x = -1300; x < 2400; x += 41) {
            const QPointF point(x, y);
            const QList<int> expected = numbers(itemScene.items(point), items);
            QCOMPARE(numbers(layer->cellsAt(point), layerCells), expected);
            QCOMPARE(layerScene.items(point).isEmpty(), expected.isEmpty());
        }
    }
    // Rectangles of three sizes, from a single unit to wider than one square, are tried in both
    // selection modes.
    for (const QSizeF &size : { QSizeF(1, 1), QSizeF(140, 90), QSizeF(700, 1300) }) {
        for (qreal y = -1300; y < 2400; y += 113) {
            for (qreal x = -1300; x < 2400; x += 127) {
                const QRectF rect(QPointF(x, y), size);
                QPainterPath area;
                area.addRect(rect);
                for (Qt::ItemSelectionMode mode : { Qt::IntersectsItemShape, Qt::ContainsItemShape }) {
                    const QList<int> expected = numbers(itemScene.items(rect, mode), items);
                    QCOMPARE(numbers(layer->cellsAt(area, mode), layerCells), expected);
                }
                // The layer must count as an item of its scene wherever it holds a cell.
                QCOMPARE(layerScene.items(rect).isEmpty(), itemScene.items(rect).isEmpty());
            }
        }
    }
    // Drawn as the scene draws its items, near and far out, where only a part is seen.
    for (const QPointF &centre : { QPointF(1024, 1024), QPointF(0, 0), QPointF(-1024, 1024) }) {
        // Pictures at zoom 1 and 0.3 around three centres must match the item scene pixel for
        // pixel.
        for (double zoom : { 1.0, 0.3 })
            QCOMPARE(viewPicture(&layerScene, zoom, centre), viewPicture(&itemScene, zoom, centre));
    }
    // And a band of the scene drawn as a picture, which draws the cells near the band alone.
    for (const QRectF &band : { QRectF(-1300, -200, 3700, 300), QRectF(-1300, 950, 3700, 140) }) {
        CountedPicture::drawn = 0;
        QCOMPARE(scenePart(&layerScene, band), scenePart(&itemScene, band));
        // The band grown by one cell on every side sets the bound: no more cells may be drawn than
        // the ones that touch that grown band.
        const QRectF near = band.adjusted(-Cell, -Cell, Cell, Cell);
        const int meeting = int(std::count_if(items.begin(), items.end(),
            [&](const QGraphicsItem *item) { return item->sceneBoundingRect().intersects(near); }));
        QVERIFY2(CountedPicture::drawn <= meeting,
            qPrintable(QStringLiteral("%1 cells drawn for %2 near the band").arg(CountedPicture::drawn).arg(meeting)));
    }
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestScheme)
#include "tst_scheme.moc"
