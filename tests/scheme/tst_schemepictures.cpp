// The scheme view as the user sees it, compared pixel by pixel with pictures kept beside the test:
// small schemes of each shape, with the grid, a selected node and the mouse over a group, at half
// and at full size. A change of how the view keeps or finds its items must not move a pixel.
//
// With VORN_RECORD_SCHEME_PICTURES naming a folder, the pictures are written there instead.
#include "scenechecks.h"

#include "qtile.h"
#include "testfixture.h"
#include "tileviewwidget.h"
#include "vornviewmodel.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSettings>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

using namespace SceneChecks;

namespace {

// The Control+wheel turn that takes a new view from half size to (nearly) full size.
constexpr int WheelToFullSize = 648;
const QSize ViewportSize(800, 640);

// The first tile of the given kind below parent, depth first; invalid when there is none.
QModelIndex firstOfKind(const QAbstractItemModel &model, const QModelIndex &parent, int kind)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        if (child.data(TileRole::TypeTile).toInt() == kind)
            return child;
        const QModelIndex below = firstOfKind(model, child, kind);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// A view point in the lower half of the cell where the view finds that very cell (its picture is
// transparent in places).
QPoint lowerHalfOf(const TileViewWidget &view, QTile *cell)
{
    for (int dy : { 96, 80, 104, 72 }) {
        for (int dx = 64; dx < Cell; dx += 4) {
            const QPoint at = view.mapFromScene(cell->position() + QPointF(dx, dy));
            if (view.tileAt(at) == cell)
                return at;
        }
    }
    return QPoint();
}

} // namespace

class TestSchemePictures : public TestFixture
{
    Q_OBJECT

private slots:
    void viewPicture_data();
    void viewPicture();
};

void TestSchemePictures::viewPicture_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("fullSize");

    for (const char *scheme : { "default", "comb", "comb12" }) {
        QTest::addRow("%s, half size", scheme) << QString::fromLatin1(scheme) << false;
        QTest::addRow("%s, full size", scheme) << QString::fromLatin1(scheme) << true;
    }
}

void TestSchemePictures::viewPicture()
{
    QFETCH(QString, scheme);
    QFETCH(bool, fullSize);

    ModelSolution solution;
    const QModelIndex project = loadProject(solution, QFINDTESTDATA("pictures/" + scheme + ".pvorn"));
    QVERIFY(project.isValid());
    QSettings settings(tempPath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Main/ShowGrid"), true);
    VORNViewModel lineModel(solution.index(0, 0, project));
    TileViewWidget view;
    view.setSettings(&settings);
    view.setModel(&lineModel);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(ViewportSize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (fullSize) {
        const QPointF at = view.viewport()->rect().center();
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, WheelToFullSize),
            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        QVERIFY(std::abs(view.zoom() - 1.0) < 0.001);
    }

    // The first node of the first channel, selected with its branch, and the mouse over the lower
    // half of the first group below it (or in the channel): the marker and the plus button are shown.
    const QModelIndex channel = lineModel.index(0, 0, lineModel.index(0, 0));
    const QModelIndex node = firstOfKind(lineModel, channel, TileItem::TileNode);
    QModelIndex group = firstOfKind(lineModel, node, TileItem::TileAddressUnit);
    if (!group.isValid())
        group = firstOfKind(lineModel, channel, TileItem::TileAddressUnit);
    QTile *nodeCell = cellOfTile(view, node);
    QTile *groupCell = cellOfTile(view, group);
    QVERIFY(nodeCell && groupCell);
    view.centerOn((nodeCell->position() + groupCell->position()) / 2 + QPointF(Cell / 2, Cell / 2));
    view.selectTile(nodeCell);
    const QPoint hover = lowerHalfOf(view, groupCell);
    QVERIFY(!hover.isNull());
    QMouseEvent move(
        QEvent::MouseMove, hover, view.viewport()->mapToGlobal(hover), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QCoreApplication::processEvents();

    const QImage picture = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString name = scheme + (fullSize ? QStringLiteral("-full.png") : QStringLiteral("-half.png"));
    const QString recordTo = qEnvironmentVariable("VORN_RECORD_SCHEME_PICTURES");
    if (!recordTo.isEmpty()) {
        QVERIFY(QDir().mkpath(recordTo));
        QVERIFY(picture.save(recordTo + QLatin1Char('/') + name));
        QSKIP("Picture recorded");
    }
    const QString referencePath = QFINDTESTDATA("pictures/" + name);
    QVERIFY2(!referencePath.isEmpty(), qPrintable(name));
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), reference.size());
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != reference.pixel(x, y))
                ++differing;
        }
    }
    if (differing > 0) {
        const QString kept = QDir::temp().filePath(QStringLiteral("vorn-scheme-") + name);
        picture.save(kept);
        qInfo().noquote() << "The view's picture is kept in" << kept;
    }
    QCOMPARE(differing, 0);
}

QTEST_MAIN(TestSchemePictures)
#include "tst_schemepictures.moc"
