/*
 * Qt Test cases that drive an OutlayWidget the way a user would and check what it shows and
 * writes. Each test calls loadOrderSolution, which copies an order solution into the fixture's
 * temporary folder, saves a base of three cables and loads the model. The test then connects the
 * widget to that model and picks a tree item with setCurrentIndex, currentChanged or a mouse
 * click. It checks the page, labels, tables and save action that result. File names and
 * confirmations come from answers queued on the fixture's prompter, and the requests and messages
 * it recorded are read back afterwards; FileSizeLimit makes one save fail as on a full disk.
 */
#include "outlaywidget.h"
#include "testfixture.h"

#include "componentbasefile.h"
#include "componentbaselocation.h"
#include "modelsolution.h"
#include "tileitem.h"
#include "treeitem.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// These are the answers the save dialog reports as the chosen filter; joined by ";;" in this
// order, they must equal the filter string the widget requests.
const QString TxtFilter = QStringLiteral("TXT files (*.txt)");
const QString HtmlFilter = QStringLiteral("HTML files (*.html)");

// Row paths below the solution: the project, and its controllers Alpha, Beta and Empty.
const QVector<int> ProjectPath { 0 };
const QVector<int> AlphaPath { 0, 0 };
const QVector<int> BetaPath { 0, 1 };
const QVector<int> EmptyPath { 0, 2 };

// Lowers the size a file of this process may reach, as a full disk would stop a write.
class FileSizeLimit
{
public:
    // A limit of zero or less leaves m_active false, so neither the constructor nor the destructor
    // touches the process.
    explicit FileSizeLimit(qint64 bytes)
    {
        if (bytes <= 0)
            return;
        // If the current limit cannot be read, nothing is lowered, because the destructor would
        // have no saved value to restore.
        m_active = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        if (!m_active)
            return;
        // By default SIGXFSZ ends the process when a write passes the limit; ignoring it makes the
        // write fail with an error instead, so the widget's own failure path runs.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft limit back to the saved value without privileges.
        lowered.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the saved limit and the earlier SIGXFSZ handler when the scope in savesTheOrder
    // ends, so later writes by the test and fixture are not cut short.
    ~FileSizeLimit()
    {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // True only after the old limit was read successfully; it guards the restore in the
    // destructor.
    bool m_active = false;
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

// Returns count copies of text; a count of zero or less gives an empty list. It builds the
// expected cable lists in applyGoesToTheShownControllerOnly.
QStringList repeated(int count, const QString &text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(text);
    return texts;
}

} // namespace

// Each private slot is run by QTest as a test; a slot ending in _data supplies the rows that the
// slot of the same name runs once each.
class TestOutlayWidget : public TestFixture
{
    Q_OBJECT
private slots:
    void showsThePageOfEachKind_data();
    void showsThePageOfEachKind();
    void savesTheOrder_data();
    void savesTheOrder();
    void anOrderWithoutCalculationRecommendsNoCable();
    void applyGoesToTheShownControllerOnly();
    void cableTablesSortByTheClickedColumn();
    void eachFillReplacesTheModelsOfTheLast();

private:
    // The solution of three controllers in the temporary folder, with a base of three cables in
    // the data folder; null when the fixture could not be laid out.
    ModelSolution *loadOrderSolution();
    // Returns the item reached by following path from the solution item.
    static QModelIndex indexAt(const QAbstractItemModel &model, const QVector<int> &path);
    // Searches every descendant of the dialog by object name; the result is null when no table has
    // that name.
    static QTableView *table(const OutlayWidget &dialog, const char *name);
    // Reads only top-level rows; a null model yields an empty list rather than a crash.
    static QStringList column(const QAbstractItemModel *model, int column);
    // The cable of every line and every group of several units below index, depth first.
    static QStringList cableNames(const QModelIndex &index);
    // Clicks the centre of the row's first cell so the view selects it as a user click would; the
    // row must be visible in the viewport.
    static void clickRow(QTableView *view, int row);
    // Every file and folder below the temporary folder, relative to it.
    QStringList entries() const;
    // Each message shown is rendered as "title|text", in the order shown, so a whole sequence can
    // be checked with one QCOMPARE.
    QStringList shownMessages() const;
};

ModelSolution *TestOutlayWidget::loadOrderSolution()
{
    // Both files go into the temporary folder; a missing test file or a failed copy (QFile::copy
    // does not overwrite an existing file) makes the whole fixture null.
    for (const QString &name : { QStringLiteral("order.svorn"), QStringLiteral("order.pvorn") }) {
        const QString source = QFINDTESTDATA(name);
        if (source.isEmpty() || !QFile::copy(source, tempPath(name)))
            return nullptr;
    }
    // Sizes whose order as texts differs from their order as numbers.
    ComponentBase base;
    base.cables = {
        { QStringLiteral("Thick 2x10"), QStringLiteral("10"), 10, 2, 90 },
        { QStringLiteral("Thin 2x0.8"), QStringLiteral("0.8"), 0.8, 30, 60 },
        { QStringLiteral("Mid 2x2.5"), QStringLiteral("2.5"), 2.5, 8, 70 },
    };
    // The base is saved under the data folder with the name ComponentBaseLocation gives; these
    // three cables are the ones the tests later find in the widget's tables.
    const QString basePath = dataFolder() + QLatin1Char('/') + ComponentBaseLocation::fileName();
    if (!ComponentBaseFile::save(basePath, base).ok())
        return nullptr;

    // The caller owns the returned model; on a failed load it is deleted here so that a null
    // result never leaks.
    auto *model = new ModelSolution;
    // Only the .svorn file is loaded; the .pvorn copy merely lies beside it in the same folder.
    if (!model->loadFromFile(tempPath(QStringLiteral("order.svorn")))) {
        delete model;
        return nullptr;
    }
    return model;
}

QModelIndex TestOutlayWidget::indexAt(const QAbstractItemModel &model, const QVector<int> &path)
{
    // Row 0 of the root is the solution, and each entry of path descends one level by row in
    // column 0. Example: BetaPath {0, 1} goes solution, then its row 0 (the project), then row 1
    // (Beta); an empty path stays on the solution.
    QModelIndex index = model.index(0, 0);
    for (int row : path)
        index = model.index(row, 0, index);
    return index;
}

QTableView *TestOutlayWidget::table(const OutlayWidget &dialog, const char *name)
{
    return dialog.findChild<QTableView *>(QLatin1String(name));
}

QStringList TestOutlayWidget::column(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts;
}

QStringList TestOutlayWidget::cableNames(const QModelIndex &index)
{
    QStringList names;
    const QAbstractItemModel *model = index.model();
    // Every row of column 0 under index is visited, and each child is searched before its next
    // sibling.
    for (int row = 0; row < model->rowCount(index); ++row) {
        const QModelIndex child = model->index(row, 0, index);
        // Only tile items count: every line, and an address unit only when its Count is not 1, so
        // single units add no name.
        if (child.data(TreeItem::RoleItemType).toInt() == TreeItem::TileItem) {
            const int kind = child.data(TileRole::TypeTile).toInt();
            if (kind == TileItem::TileLine
                || (kind == TileItem::TileAddressUnit && child.data(TileRole::Count).toInt() != 1))
                names.append(child.data(TileRole::NameCable).toString());
        }
        // The search descends into every child, tile or not, so names nested below skipped items
        // are still collected.
        names += cableNames(child);
    }
    return names;
}

void TestOutlayWidget::clickRow(QTableView *view, int row)
{
    // visualRect is in viewport coordinates, so the click must go to the viewport rather than to
    // the view itself.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QStringList TestOutlayWidget::entries() const
{
    QStringList found;
    // Hidden entries and subfolders are included so that any stray file a save leaves behind shows
    // up; paths are made relative and sorted so the comparison ignores the order of iteration.
    QDirIterator it(tempPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(tempPath()).relativeFilePath(it.next()));
    found.sort();
    return found;
}

QStringList TestOutlayWidget::shownMessages() const
{
    QStringList shown;
    // The prompter is reached through a non-const this because the fixture's accessor is called on
    // a non-const object here.
    for (const Prompter::Message &message : qAsConst(const_cast<TestOutlayWidget *>(this)->prompter().messages))
        shown.append(message.title + QLatin1Char('|') + message.text);
    return shown;
}

void TestOutlayWidget::showsThePageOfEachKind_data()
{
    QTest::addColumn<QVector<int>>("path");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("saveEnabled");
    // "label=text" for labels of the page shown; "%1" is the temporary folder.
    QTest::addColumn<QStringList>("labels");

    // An empty path selects the solution itself; "%1/" expects the folder path with a trailing
    // slash.
    QTest::newRow("solution") << QVector<int>() << "SolutionOrder" << false
                              << QStringList { "nameValue=order", "pathValue=%1/", "projectCountValue=1" };
    QTest::newRow("project") << ProjectPath << "ProjectOrder" << false
                             << QStringList { "nameValue=order", "vyxCountValue=3" };
    // Only controller pages enable the save action; the solution and project pages leave it
    // disabled.
    QTest::newRow("controller") << BetaPath << "VyxOrder" << true
                                << QStringList { "vyxNameValue=Beta", "projectNameValue=order",
                                       "solutionNameValue=order", "maxCapacityValue=1.0000",
                                       "selectionMessage=Also, you can use the cables for the whole circuit" };
    // A controller with no scheme still gets the controller page and an enabled save action; only
    // its selection message differs.
    QTest::newRow("controller without a scheme")
        << EmptyPath << "VyxOrder" << true
        << QStringList { "vyxNameValue=Empty", "selectionMessage=Suitable cables not found." };
}

void TestOutlayWidget::showsThePageOfEachKind()
{
    QFETCH(QVector<int>, path);
    QFETCH(QString, page);
    QFETCH(bool, saveEnabled);
    QFETCH(QStringList, labels);

    // A null fixture fails the test before any widget is built.
    QScopedPointer<ModelSolution> model(loadOrderSolution());
    QVERIFY(model);
    OutlayWidget dialog;
    dialog.connectCableSignals(model.data());
    auto *pages = dialog.findChild<QStackedWidget *>(QStringLiteral("pages"));
    auto *save = dialog.findChild<QAction *>(QStringLiteral("actionSaveOrder"));
    QVERIFY(pages && save);
    // Before any index is set, the dialog starts on the solution page with saving disabled.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("SolutionOrder"));
    QVERIFY(!save->isEnabled());

    // From a filled controller page, so that every row also shows what the click turns off.
    dialog.setCurrentIndex(indexAt(*model, AlphaPath));
    QVERIFY(save->isEnabled());
    dialog.show();
    // The window must be exposed so that visualRect and the mouse click map onto laid-out widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    // Expanding all rows makes every path reachable; a collapsed row has an empty visualRect, and
    // the click would miss.
    tree->expandAll();
    const QModelIndex target = indexAt(*model, path);
    // The page must change from the click in the tree alone, without a call to setCurrentIndex.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(target).center());

    QCOMPARE(pages->currentWidget()->objectName(), page);
    QCOMPARE(save->isEnabled(), saveEnabled);
    for (const QString &expected : qAsConst(labels)) {
        // The name is the text before the first '='; section(…, 1) keeps everything after it, so
        // an expected text holding '=' stays whole.
        const QString name = expected.section(QLatin1Char('='), 0, 0);
        const auto *label = pages->currentWidget()->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), expected.section(QLatin1Char('='), 1).replace(QStringLiteral("%1"), tempPath()));
    }
    // Switching pages must show no message in any row.
    QVERIFY(prompter().messages.isEmpty());
}

void TestOutlayWidget::savesTheOrder_data()
{
    // The name the save dialog gives, relative to the temporary folder; empty: cancelled.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("filter");
    // A file (with "old order" in it) or a folder there before the save; a folder to save into.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("existingIsFolder");
    QTest::addColumn<QString>("folder");
    // The largest file the process may write, bytes; 0 for no limit.
    QTest::addColumn<qint64>("limitBytes");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("messages");

    // With no message expected, shownMessages must be empty.
    const QStringList none;
    const QStringList notSaved { QStringLiteral("Error|File order is not save!") };
    QTest::newRow("no suffix, TXT chosen")
        << "order" << TxtFilter << QString() << false << QString() << qint64(0) << "order.txt"
        << "txt" << none;
    QTest::newRow("no suffix, HTML chosen")
        << "order" << HtmlFilter << QString() << false << QString() << qint64(0) << "order.html"
        << "html" << none;
    // "a.html" is written as HTML although the TXT filter is reported, so the suffix the user
    // typed decides the kind.
    QTest::newRow("typed suffix wins over the filter")
        << "a.html" << TxtFilter << QString() << false << QString() << qint64(0) << "a.html"
        << "html" << none;
    // The dot in "plans.v2" belongs to the folder and is not taken as a suffix, so ".txt" is
    // appended to the file name, giving plans.v2/order.txt.
    QTest::newRow("dot in a folder name")
        << "plans.v2/order" << TxtFilter << QString() << false << "plans.v2" << qint64(0) << "plans.v2/order.txt"
        << "txt" << none;
    QTest::newRow("an existing order is replaced")
        << "order.txt" << TxtFilter << "order.txt" << false << QString() << qint64(0) << "order.txt"
        << "txt" << none;
    // ".TXT" is refused with a warning and nothing is written, so suffixes are matched
    // case-sensitively.
    QTest::newRow("upper-case suffix")
        << "a.TXT" << TxtFilter << QString() << false << QString() << qint64(0) << QString() << QString()
        << QStringList { QStringLiteral(
               "Warning|The order is saved as a TXT or HTML file: give the file the suffix .txt or .html.") };
    // An empty answer stands for a cancelled dialog: no file and no message.
    QTest::newRow("cancelled") << QString() << TxtFilter << QString() << false << QString() << qint64(0) << QString()
                               << QString() << none;
    // Here order.txt is a non-empty folder; the save must report an error and leave the folder in
    // place.
    QTest::newRow("a folder in the way") << "order.txt" << TxtFilter << "order.txt" << true << QString() << qint64(0)
                                         << QString() << QString() << notSaved;
    // The old file is written before the limit applies; the new order must not fit in 16 bytes,
    // yet afterwards the old text must still be there, unchanged.
    QTest::newRow("disk full keeps the old order") << "order.txt" << TxtFilter << "order.txt" << false << QString()
                                                   << qint64(16) << QString() << QString() << notSaved;
}

void TestOutlayWidget::savesTheOrder()
{
    QFETCH(QString, answer);
    QFETCH(QString, filter);
    QFETCH(QString, existing);
    QFETCH(bool, existingIsFolder);
    QFETCH(QString, folder);
    QFETCH(qint64, limitBytes);
    QFETCH(QString, written);
    QFETCH(QString, kind);
    QFETCH(QStringList, messages);

    QScopedPointer<ModelSolution> model(loadOrderSolution());
    QVERIFY(model);
    // Ten bytes, which fit under the 16-byte limit but are written before that limit is set.
    const QByteArray oldOrder("old order\n");
    if (!folder.isEmpty())
        QVERIFY(QDir(tempPath()).mkpath(folder));
    if (existingIsFolder) {
        // Making "inside" below existing turns existing into a folder that is not empty.
        QVERIFY(QDir(tempPath()).mkpath(existing + QStringLiteral("/inside")));
    } else if (!existing.isEmpty()) {
        QFile file(tempPath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(oldOrder), qint64(oldOrder.size()));
    }

    OutlayWidget dialog;
    dialog.connectCableSignals(model.data());
    dialog.setCurrentIndex(indexAt(*model, BetaPath));
    // The listing is taken after every fixture file exists, so only what the save itself adds is
    // compared.
    const QStringList before = entries();
    // A cancelled save is answered with a null QString, the empty case of answer; otherwise the
    // answer is an absolute path in the temporary folder.
    prompter().fileAnswers.enqueue(answer.isEmpty() ? QString() : tempPath(answer));
    prompter().filterAnswers.enqueue(filter);
    {
        // The limit is scoped to the trigger alone, so reading the result and the fixture's
        // cleanup run without it.
        FileSizeLimit limit(limitBytes);
        dialog.findChild<QAction *>(QStringLiteral("actionSaveOrder"))->trigger();
    }

    // One save asks for exactly one file name, whatever the outcome.
    QCOMPARE(prompter().fileRequests.size(), 1);
    const Prompter::FileRequest request = prompter().fileRequests.first();
    QCOMPARE(request.parent, &dialog);
    QCOMPARE(request.caption, QStringLiteral("Order document"));
    QCOMPARE(request.filter, QStringLiteral("TXT files (*.txt);;HTML files (*.html)"));
    QCOMPARE(shownMessages(), messages);
    for (const Prompter::Message &message : qAsConst(prompter().messages))
        QVERIFY(message.windowIcon.endsWith(QLatin1String("Resources/IconWindow/outlay_icon.png")));

    QStringList after = before;
    // When the written file existed before, as in the replace row, the expected listing stays
    // exactly as before.
    if (!written.isEmpty() && !after.contains(written)) {
        after.append(written);
        after.sort();
    }
    // An exact match also proves that no temporary or partial file is left, including after the
    // disk-full and folder cases.
    QCOMPARE(entries(), after);
    if (existingIsFolder)
        QVERIFY(QFileInfo(tempPath(existing)).isDir());
    // With nothing written, any pre-existing order file must still hold its old bytes.
    if (written.isEmpty()) {
        if (!existing.isEmpty() && !existingIsFolder) {
            QFile file(tempPath(existing));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), oldOrder);
        }
        return;
    }
    QFile file(tempPath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("Beta"));
    // A TXT order starts with '*' and has no HTML tag; an HTML order carries the controller name
    // as its title.
    if (kind == QLatin1String("txt"))
        QVERIFY2(text.startsWith('*') && !text.contains("<html"), text.constData());
    else
        QVERIFY2(text.contains("<html>") && text.contains("<title>Beta</title>"), text.constData());
}

void TestOutlayWidget::anOrderWithoutCalculationRecommendsNoCable()
{
    QScopedPointer<ModelSolution> model(loadOrderSolution());
    QVERIFY(model);
    OutlayWidget dialog;
    dialog.connectCableSignals(model.data());
    // Every cable of the base keeps the limits of an empty scheme, but nothing can be calculated.
    dialog.setCurrentIndex(indexAt(*model, EmptyPath));
    // Each name already carries its suffix, and only a file answer is queued before the save is
    // called directly.
    for (const QString &name : { QStringLiteral("empty.txt"), QStringLiteral("empty.html") }) {
        prompter().fileAnswers.enqueue(tempPath(name));
        dialog.saveCurrentVyxOrder();
        QFile file(tempPath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("Empty") && !text.contains("Thin 2x0.8"), text.constData());
    }
    QVERIFY(prompter().messages.isEmpty());
}

void TestOutlayWidget::applyGoesToTheShownControllerOnly()
{
    QScopedPointer<ModelSolution> model(loadOrderSolution());
    QVERIFY(model);
    const QModelIndex alpha = indexAt(*model, AlphaPath);
    const QModelIndex beta = indexAt(*model, BetaPath);
    const QStringList alphaCables = cableNames(alpha);
    const QStringList betaCables = cableNames(beta);
    // Before any change, both controllers use the cable "Old cable" in three places each.
    QCOMPARE(alphaCables, repeated(3, QStringLiteral("Old cable")));
    QCOMPARE(betaCables, repeated(3, QStringLiteral("Old cable")));

    OutlayWidget dialog;
    // The spy exists before the signals are connected, so no emission is missed.
    QSignalSpy changed(&dialog, &OutlayWidget::schemeChanged);
    dialog.connectCableSignals(model.data());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableView *recommended = table(dialog, "recommendedView");
    auto *apply = dialog.findChild<QPushButton *>(QStringLiteral("applyButton"));
    QVERIFY(recommended && apply);

    // A row picked for Alpha is forgotten when Beta's page is filled.
    dialog.setCurrentIndex(alpha);
    clickRow(recommended, 0);
    QVERIFY(recommended->selectionModel()->hasSelection());
    dialog.setCurrentIndex(beta);
    // Apply stays enabled with no row selected; the press must only warn and change neither
    // controller.
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(shownMessages(), QStringList { QStringLiteral("Warning|Please, select cable.") });
    QCOMPARE(changed.count(), 0);
    QCOMPARE(cableNames(alpha), alphaCables);
    QCOMPARE(cableNames(beta), betaCables);

    // The second row by size is 2.5 mm (as texts, "10" would come before "2.5").
    prompter().reset();
    prompter().answers.enqueue(0);
    // Rows are in ascending order of size, 0.8, 2.5 and 10, so row 1 is Mid 2x2.5.
    clickRow(recommended, 1);
    QTest::mouseClick(apply, Qt::LeftButton);
    QCOMPARE(shownMessages(),
        QStringList {
            QStringLiteral("Warning|ALL cables in the scheme will be replaced by the selected brand, continue?") });
    QCOMPARE(changed.count(), 1);
    // The signal's first argument is the index of the controller that changed, here Beta.
    QCOMPARE(changed.first().first().toModelIndex(), beta);
    QCOMPARE(cableNames(beta), repeated(3, QStringLiteral("Mid 2x2.5")));
    QCOMPARE(cableNames(alpha), alphaCables);
    // The page shows the scheme as it is now.
    const QStringList used = column(table(dialog, "usedView")->model(), 0);
    QVERIFY(!used.isEmpty());
    QCOMPARE(used, repeated(used.size(), QStringLiteral("Mid 2x2.5")));
    // After the replacement, the totals table holds a single row for the one cable now used.
    QCOMPARE(column(table(dialog, "totalsView")->model(), 0), QStringList { QStringLiteral("Mid 2x2.5") });

    // A scheme that cannot be calculated has no list to pick from.
    dialog.setCurrentIndex(indexAt(*model, EmptyPath));
    // On the empty controller, Apply is disabled and the recommended list is empty.
    QVERIFY(!apply->isEnabled());
    QCOMPARE(recommended->model()->rowCount(), 0);
    QVERIFY(table(dialog, "selectionView")->isHidden());
}

void TestOutlayWidget::cableTablesSortByTheClickedColumn()
{
    QScopedPointer<ModelSolution> model(loadOrderSolution());
    QVERIFY(model);
    OutlayWidget dialog;
    dialog.connectCableSignals(model.data());
    dialog.setCurrentIndex(indexAt(*model, BetaPath));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QStringList ascending { QStringLiteral("0.8"), QStringLiteral("2.5"), QStringLiteral("10") };
    const QStringList descending { QStringLiteral("10"), QStringLiteral("2.5"), QStringLiteral("0.8") };
    QTableView *recommended = table(dialog, "recommendedView");
    QHeaderView *header = recommended->horizontalHeader();
    // The recommended table opens sorted on column 1 in ascending order.
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(column(recommended->model(), 1), ascending);
    // Clicks the middle of a section in viewport coordinates, as a user click on the header would.
    const auto clickSection = [](QHeaderView *view, int section) {
        const QPoint at(view->sectionViewportPosition(section) + view->sectionSize(section) / 2, view->height() / 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // A second click on the column already sorted reverses its order.
    clickSection(header, 1);
    QCOMPARE(column(recommended->model(), 1), descending);
    // Clicking column 0 sorts the names, and they come out in ascending alphabetic order.
    clickSection(header, 0);
    QCOMPARE(column(recommended->model(), 0),
        (QStringList { QStringLiteral("Mid 2x2.5"), QStringLiteral("Thick 2x10"), QStringLiteral("Thin 2x0.8") }));

    // The "Detail" tab's table sorts on its own.
    dialog.findChild<QTabWidget *>(QStringLiteral("tabs"))->setCurrentIndex(1);
    QTableView *selection = table(dialog, "selectionView");
    QVERIFY(selection->isVisible());
    // One click on column 1 sorts the sizes ascending there, while the recommended table keeps its
    // sort by name.
    clickSection(selection->horizontalHeader(), 1);
    QCOMPARE(column(selection->model(), 1), ascending);
    QCOMPARE(column(recommended->model(), 0).first(), QStringLiteral("Mid 2x2.5"));
}

void TestOutlayWidget::eachFillReplacesTheModelsOfTheLast()
{
    QScopedPointer<ModelSolution> model(loadOrderSolution());
    QVERIFY(model);
    OutlayWidget dialog;
    dialog.connectCableSignals(model.data());
    const QModelIndex beta = indexAt(*model, BetaPath);
    // A QPointer to the source model behind each table's proxy turns null once that model is
    // deleted, which lets the test see whether a fill freed it.
    const auto sourceOf = [&](const char *name) {
        return QPointer<QAbstractItemModel>(
            qobject_cast<QSortFilterProxyModel *>(table(dialog, name)->model())->sourceModel());
    };
    const char *const tables[] = { "usedView", "totalsView", "recommendedView", "selectionView" };

    dialog.setCurrentIndex(beta);
    // Fifty refills of the same controller: each one must delete all four previous source models
    // and install new ones, so models never pile up.
    for (int fill = 0; fill < 50; ++fill) {
        QVector<QPointer<QAbstractItemModel>> previous;
        for (const char *name : tables) {
            previous.append(sourceOf(name));
            QVERIFY2(previous.last(), name);
        }
        // Calling currentChanged with the same index refills the page directly.
        dialog.currentChanged(beta);
        for (int i = 0; i < previous.size(); ++i) {
            QVERIFY2(!previous.at(i), tables[i]);
            QVERIFY2(sourceOf(tables[i]), tables[i]);
        }
    }

    // Another page leaves the last fill's models to the next fill.
    const QPointer<QAbstractItemModel> last = sourceOf("usedView");
    // Moving to the project page leaves the controller's models alive; only the next controller
    // fill deletes them.
    dialog.currentChanged(indexAt(*model, ProjectPath));
    QVERIFY(last);
    dialog.currentChanged(indexAt(*model, AlphaPath));
    QVERIFY(!last);
}

// QTEST_MAIN creates the application and runs every slot; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestOutlayWidget)
#include "tst_outlaywidget.moc"
