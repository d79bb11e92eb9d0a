/*
 * Builds the data of an order for one line controller and writes it as plain text or HTML.
 * OrderFill runs one CalculateVyx calculation, hands its ordinary drops to CableLengthSummary for
 * the pieces and totals tables, copies limits, sums and verdict into a VyxOrder as formatted
 * strings, and lists the cables the engine's search found. OrderDocument turns a finished VyxOrder
 * into bytes: toTxt lays out star-ruled sections whose widths and tabs change when the labels are
 * translated, and toHtml builds a DOM with one table per section plus a cable table. write passes
 * the bytes to XmlFile::saveFile.
 */
#include "orderdocument.h"

#include "cablelengthsummary.h"
#include "calculatevyx.h"

#include "projectitem.h"
#include "solutionitem.h"
#include "vyxitem.h"
#include "xmlfile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFileInfo>
#include <QStandardItemModel>

// What the constructor leaves behind; the three models are owned here and lent out by raw pointer,
// so they live as long as the OrderFill.
struct OrderFill::Data
{
    VyxOrder order;
    QScopedPointer<QStandardItemModel> pieces;
    QScopedPointer<QStandardItemModel> totals;
    QScopedPointer<QStandardItemModel> suitable;
    bool piecesCut = false;
};

namespace {

// Up to six significant digits, in exponent form only for large or tiny values: 0.0001234567 gives
// "0.000123457", 1234567 gives "1.23457e+06".
QString general(double value)
{
    return QString::number(value, 'g', 6);
}

// A copy of the search's table with the size as a number, so that sorting by it is numeric.
QStandardItemModel *sortableCopy(const QStandardItemModel &found)
{
    // Column count and headers are kept; only column 1 is turned into a double, so text that is
    // not a number becomes 0 there, while "10" still sorts after "2.5".
    auto *model = new QStandardItemModel(0, found.columnCount());
    for (int column = 0; column < found.columnCount(); ++column)
        model->setHeaderData(
            column, Qt::Horizontal, found.headerData(column, Qt::Horizontal, Qt::EditRole), Qt::EditRole);
    for (int row = 0; row < found.rowCount(); ++row) {
        QList<QStandardItem *> items;
        for (int column = 0; column < found.columnCount(); ++column) {
            const QString text = found.index(row, column).data(Qt::EditRole).toString();
            auto *item = new QStandardItem;
            if (column == 1)
                item->setData(text.toDouble(), Qt::EditRole);
            else
                item->setData(text, Qt::EditRole);
            items << item;
        }
        model->appendRow(items);
    }
    return model;
}

} // namespace

// With no model or an invalid controller the order stays empty and all three models stay null.
OrderFill::OrderFill(QAbstractItemModel *model, const QModelIndex &controller, const QString &baseFile)
    : d(new Data)
{
    if (!model || !controller.isValid())
        return;
    VyxOrder &order = d->order;

    // One calculation serves both tabs and the tables; the search runs once after it, as it
    // leaves the sums of its last cable in the engine.
    CalculateVyx calc(model);
    // results() and dropsOrdinary() read what this preparation left, so it must come first.
    calc.prepareChannel(controller);
    const VyxCalcResult result = calc.results(controller);
    const QMap<QModelIndex, double> drops = calc.dropsOrdinary();

    CableLengthSummary summary;
    summary.setDrops(controller, model, drops);
    d->pieces.reset(summary.cablesModel());
    d->totals.reset(summary.totalsModel());
    d->piecesCut = summary.piecesCut();

    order.verdict = result.message;
    order.verdictColor = result.color;
    order.error = result.error;

    // The table belongs to the engine and dies with calc when the constructor returns, so
    // everything needed from it is copied before then.
    const QStandardItemModel *found = calc.suitableCables(controller, baseFile);
    // On a calculation error the suitable model stays null.
    if (!result.error)
        d->suitable.reset(sortableCopy(*found));

    // Reads a limit from the controller's item; a missing value reads as 0.
    const auto limit = [&](int role) { return model->data(controller, role).toDouble(); };
    order.vyxName = model->data(controller, VyxRole::Name).toString();
    const QModelIndex project = controller.parent();
    // A controller without a project keeps only its name; one without a solution also keeps the
    // project name, and limits, sums and cables stay empty in both cases.
    if (!project.isValid())
        return;
    order.projectName = model->data(project, ProjectRole::Name).toString();
    const QModelIndex solution = project.parent();
    if (!solution.isValid())
        return;
    // The figures belong to a controller of a solution; a lone controller shows its name only.
    order.solutionName = model->data(solution, SolutionRole::Name).toString();

    // Capacity alone has a fixed four decimals, so 0.5 shows as "0.5000".
    order.maxCapacity = QString::number(limit(VyxRole::Capacity), 'f', 4);
    order.maxResistance = general(limit(VyxRole::SumResistance));
    order.maxPower = general(limit(VyxRole::SumConsumption));
    order.maxCount = general(limit(VyxRole::MaxCountAddress));
    order.maxDrop = general(limit(VyxRole::VoltageDown));

    // The first entry seeds the maximum, so negative drops are compared correctly; empty drops
    // leave 0.
    double maxDropV = 0;
    for (auto it = drops.cbegin(); it != drops.cend(); ++it)
        maxDropV = it == drops.cbegin() ? it.value() : qMax(maxDropV, it.value());

    order.sumCapacity = general(result.capacitanceUf);
    order.sumResistance = general(result.resistanceOhm);
    order.power = general(result.consumptionMa);
    order.countAddresses = QString::number(result.occupiedAddresses);
    order.maxVoltageDrop = general(maxDropV);

    // Each comparison is strict, so a sum equal to its limit is not marked over; addresses are
    // compared as integers.
    order.dropOver = maxDropV > limit(VyxRole::VoltageDown);
    order.capacityOver = result.capacitanceUf > limit(VyxRole::Capacity);
    order.resistanceOver = result.resistanceOhm > limit(VyxRole::SumResistance);
    order.powerOver = result.consumptionMa > limit(VyxRole::SumConsumption);
    order.addressesOver = result.occupiedAddresses > model->data(controller, VyxRole::MaxCountAddress).toInt();

    // A scheme that cannot be calculated fits no cable: whoever writes the order recommends none.
    if (result.error)
        return;
    // Columns 0, 2 and 3 fill the cable's fields in their declared order; column 1 is left out.
    for (int row = 0; row < found->rowCount(); ++row) {
        const auto text = [&](int column) { return found->index(row, column).data(Qt::EditRole).toString(); };
        order.suitable.append({ text(0), text(2), text(3) });
    }
}

// Defined here, where Data is complete, so the scoped pointer can delete it.
OrderFill::~OrderFill() = default;

const VyxOrder &OrderFill::order() const
{
    return d->order;
}

// Null when the constructor returned before the calculation.
QStandardItemModel *OrderFill::pieces() const
{
    return d->pieces.data();
}

QStandardItemModel *OrderFill::totals() const
{
    return d->totals.data();
}

// Null also when the calculation reported an error.
QStandardItemModel *OrderFill::suitable() const
{
    return d->suitable.data();
}

bool OrderFill::piecesCut() const
{
    return d->piecesCut;
}

namespace OrderDocument {

namespace {

// The documents share their labels with the order dialog's form.
QString translated(const char *text)
{
    // Uses the "OutlayWidget" context so both documents share that form's translations; an
    // untranslated text comes back as its source.
    return QCoreApplication::translate("OutlayWidget", text);
}

QString stars(int count)
{
    return QString(count, QLatin1Char('*'));
}

// The wide layout fits the longer labels of a translation.
bool wideLayout()
{
    // A translation is taken to be loaded when "VORN" translates to something else.
    return translated("VORN") != QLatin1String("VORN");
}

QDomElement appendText(QDomDocument &document, QDomElement &parent, const QString &tag, const QString &text)
{
    QDomElement element = document.createElement(tag);
    // Always a text node, so an empty text still gives an opening and a closing tag.
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}

// A bordered, half-width table whose first child is the caption.
QDomElement tableElement(QDomDocument &document, const QString &caption)
{
    QDomElement table = document.createElement(QStringLiteral("table"));
    table.setAttribute(QStringLiteral("border"), QStringLiteral("1"));
    table.setAttribute(QStringLiteral("width"), QStringLiteral("50%"));
    table.setAttribute(QStringLiteral("cellpadding"), QStringLiteral("5"));
    appendText(document, table, QStringLiteral("caption"), caption);
    return table;
}

// One row per header, a th and a td; values.value gives an empty string past its end, so the
// header count decides the rows.
QDomElement createTable(
    QDomDocument &document, const QStringList &headers, const QStringList &values, const QString &caption)
{
    QDomElement table = tableElement(document, caption);
    for (int i = 0; i < headers.size(); ++i) {
        QDomElement row = document.createElement(QStringLiteral("tr"));
        appendText(document, row, QStringLiteral("th"), headers.at(i));
        appendText(document, row, QStringLiteral("td"), values.value(i));
        table.appendChild(row);
    }
    return table;
}

} // namespace

// Sections are headed by a label padded with stars and closed by a rule of 61 stars in the wide
// layout or 50 otherwise, e.g. narrow: 23 stars, "VORN param", 24 stars. The text ends with a rule
// and is returned as UTF-8.
QByteArray toTxt(const VyxOrder &order)
{
    const bool wide = wideLayout();
    const int rule = wide ? 61 : 50;
    const QString ruleLine = stars(rule) + QLatin1Char('\n');
    const QString oneTab = QStringLiteral("\t*\t");
    const QString twoTabs = QStringLiteral("\t\t*\t");
    QString text;
    const auto line = [&](const char *label, const QString &separator, const QString &value) {
        text += translated(label) + separator + value + QLatin1Char('\n');
    };

    if (wide)
        text += stars(31) + translated(QT_TRANSLATE_NOOP("OutlayWidget", "VORN")) + stars(27) + QLatin1Char('\n');
    else
        text += stars(23) + translated(QT_TRANSLATE_NOOP("OutlayWidget", "VORN param")) + stars(24) + QLatin1Char('\n');
    text += ruleLine;
    // The name lines get one more tab in the wide layout.
    const QString nameTab = wide ? QStringLiteral("\t\t\t*\t") : twoTabs;
    line(QT_TRANSLATE_NOOP("OutlayWidget", "VORN name"), nameTab, order.vyxName);
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Solution name"), nameTab, order.solutionName);
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Project name"), nameTab, order.projectName);
    text += ruleLine + QLatin1Char('\n');

    text += (wide ? stars(27) : stars(22)) + translated(QT_TRANSLATE_NOOP("OutlayWidget", "Limits"))
        + (wide ? stars(23) : stars(22)) + QLatin1Char('\n');
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Max capacity"), twoTabs, order.maxCapacity);
    // Tabs differ per label and layout to keep the values in one column.
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Max resistance"), wide ? oneTab : twoTabs, order.maxResistance);
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Max power address units"), oneTab, order.maxPower);
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Max count address units"), oneTab, order.maxCount);
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Max drop voltage"), oneTab, order.maxDrop);
    text += ruleLine + QLatin1Char('\n');

    text += (wide ? stars(30) : stars(22)) + translated(QT_TRANSLATE_NOOP("OutlayWidget", "Scheme"))
        + (wide ? stars(26) : stars(22)) + QLatin1Char('\n');
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Sum capacity"), twoTabs, order.sumCapacity);
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Sum resistance"), twoTabs, order.sumResistance);
    line(wide ? QT_TRANSLATE_NOOP("OutlayWidget", "Powera address Units")
              : QT_TRANSLATE_NOOP("OutlayWidget", "Power address units"),
        oneTab, order.power);
    line(wide ? QT_TRANSLATE_NOOP("OutlayWidget", "Count address Units")
              : QT_TRANSLATE_NOOP("OutlayWidget", "Count address units"),
        oneTab, order.countAddresses);
    line(QT_TRANSLATE_NOOP("OutlayWidget", "Maximum voltage drop"), oneTab, order.maxVoltageDrop);
    text += ruleLine + QLatin1Char('\n');

    // Also reached on a calculation error or for a controller outside a solution, as those leave
    // the list empty.
    if (order.suitable.isEmpty()) {
        text += stars(12) + translated(QT_TRANSLATE_NOOP("OutlayWidget", "Cables for this scheme is not found!"))
            + stars(11) + QLatin1Char('\n');
    } else {
        text += (wide ? stars(26) : stars(16)) + translated(QT_TRANSLATE_NOOP("OutlayWidget", "Selection of cable"))
            + (wide ? stars(22) : stars(16)) + QLatin1Char('\n');
        text += ruleLine;
        text += translated(QT_TRANSLATE_NOOP("OutlayWidget", "Name")) + QStringLiteral("\t\t\t")
            + translated(QT_TRANSLATE_NOOP("OutlayWidget", "Resistance"))
            + (wide ? QStringLiteral("\t\t") : QStringLiteral("\t"))
            + translated(QT_TRANSLATE_NOOP("OutlayWidget", "Capacity")) + QLatin1Char('\n');
        text += ruleLine;
        // Cells are joined by two tabs with no padding, so long names can push later columns out
        // of line.
        for (const VyxOrder::Cable &cable : order.suitable)
            text += cable.name + QStringLiteral("\t\t") + cable.resistance + QStringLiteral("\t\t") + cable.capacity
                + QLatin1Char('\n');
    }
    text += ruleLine;
    return text.toUtf8();
}

// Three label-value tables for controller, limits and scheme, then the cable table, which is
// written even when empty and then holds only its header row.
QByteArray toHtml(const VyxOrder &order)
{
    QDomDocument document;
    QDomElement html = document.createElement(QStringLiteral("html"));
    document.appendChild(html);
    QDomElement head = document.createElement(QStringLiteral("head"));
    html.appendChild(head);
    QDomElement meta = document.createElement(QStringLiteral("meta"));
    meta.setAttribute(QStringLiteral("content"), QStringLiteral("text/html; charset=UTF-8"));
    meta.setAttribute(QStringLiteral("http-equiv"), QStringLiteral("content-type"));
    head.appendChild(meta);
    appendText(document, head, QStringLiteral("title"), order.vyxName);

    QDomElement body = document.createElement(QStringLiteral("body"));
    html.appendChild(body);
    body.appendChild(createTable(document,
        { translated(QT_TRANSLATE_NOOP("OutlayWidget", "VORN name")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Solution name")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Project name")) },
        { order.vyxName, order.solutionName, order.projectName },
        translated(QT_TRANSLATE_NOOP("OutlayWidget", "VORN"))));
    body.appendChild(createTable(document,
        { translated(QT_TRANSLATE_NOOP("OutlayWidget", "Max capacity")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Max resistance")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Max power address unit")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Max count address unit")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Max drop voltage")) },
        { order.maxCapacity, order.maxResistance, order.maxPower, order.maxCount, order.maxDrop },
        translated(QT_TRANSLATE_NOOP("OutlayWidget", "Limits"))));
    body.appendChild(createTable(document,
        { translated(QT_TRANSLATE_NOOP("OutlayWidget", "Sum capacity")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Sum resistance")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Power address units")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Count address units")),
            translated(QT_TRANSLATE_NOOP("OutlayWidget", "Maximum voltage drop")) },
        { order.sumCapacity, order.sumResistance, order.power, order.countAddresses, order.maxVoltageDrop },
        translated(QT_TRANSLATE_NOOP("OutlayWidget", "Scheme"))));

    QDomElement cables = tableElement(document, translated(QT_TRANSLATE_NOOP("OutlayWidget", "Selection Of Cable")));
    QDomElement header = document.createElement(QStringLiteral("tr"));
    // These headers are translated through QObject::tr, not the "OutlayWidget" context used
    // elsewhere.
    appendText(document, header, QStringLiteral("th"), QObject::tr("Name"));
    appendText(document, header, QStringLiteral("th"), QObject::tr("Resistance"));
    appendText(document, header, QStringLiteral("th"), QObject::tr("Capacity"));
    cables.appendChild(header);
    for (const VyxOrder::Cable &cable : order.suitable) {
        QDomElement row = document.createElement(QStringLiteral("tr"));
        appendText(document, row, QStringLiteral("td"), cable.name);
        appendText(document, row, QStringLiteral("td"), cable.resistance);
        appendText(document, row, QStringLiteral("td"), cable.capacity);
        cables.appendChild(row);
    }
    body.appendChild(cables);
    // Serialised with an indent of four spaces.
    return document.toByteArray(4);
}

// The text after the last dot of the file name only, so dots in folders are ignored:
// "order.final.html" gives "html", "order" gives an empty string, ".txt" gives "txt".
QString typeOfPath(const QString &path)
{
    const QStringList parts = QFileInfo(path).fileName().split(QLatin1Char('.'));
    return parts.size() > 1 ? parts.last() : QString();
}

// Returns saveFile's result; reason is filled as saveFile fills it.
bool write(const QString &path, const QByteArray &bytes, QString *reason)
{
    return XmlFile::saveFile(path, bytes, reason);
}

} // namespace OrderDocument
