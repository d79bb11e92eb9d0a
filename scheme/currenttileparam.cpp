#include "currenttileparam.h"

#include "addressunittypes.h"
#include "apppaths.h"
#include "basecablelist.h"
#include "componentbasefile.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"
#include "tileitem.h"
#include "variantinteger.h"
#include "vyxitem.h"

#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

// One row of a group: its source label (also the property's id), what it edits, the role it shows,
// and the editor's limits (NaN: none).
struct CurrentTileParam::Row
{
    enum Kind { Text, Integer, Real, TypeList, CableName };

    const char *label;
    Kind kind;
    int role;
    double minimum = NAN;
    double maximum = NAN;
    double step = NAN;
    int decimals = -1;
};

namespace {

using Row = CurrentTileParam::Row;

// Lengths, sizes and electrical figures of a cable or a unit are never negative; a length is
// typed up to the limit the tile keeps.
constexpr double MaxLengthM = 100000.0;

Row nonNegative(const char *label, Row::Kind kind, int role)
{
    return { label, kind, role, 0.0 };
}

Row length(const char *label, int role)
{
    return { label, Row::Real, role, 0.0, MaxLengthM };
}

const char *const GroupTitle = QT_TRANSLATE_NOOP("CurrentTileParam", "Address units group param");
const char *const UnitTitle = QT_TRANSLATE_NOOP("CurrentTileParam", "Address unit param");
const char *const LineTitle = QT_TRANSLATE_NOOP("CurrentTileParam", "Line param");
const char *const ControllerTitle = QT_TRANSLATE_NOOP("CurrentTileParam", "VORN param");

const char *const CableModel = QT_TRANSLATE_NOOP("CurrentTileParam", "Cable model");
const char *const EmployedDevices = QT_TRANSLATE_NOOP("CurrentTileParam", "Number of employed devices Vyx (n), pcs");

QVector<Row> groupRows()
{
    return {
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Name"), Row::Text, TileRole::Name },
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Count address units, pcs"), Row::Integer, TileRole::Count),
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Has insulator"), Row::Integer, TileRole::HasInsulator, 0, 1 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Busy address"), Row::Text, TileRole::BusyAddressesStr },
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Consumption, mA"), Row::Real, TileRole::Consumption),
        { CableModel, Row::Text, TileRole::NameCable },
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Size, mm"), Row::Real, TileRole::Size),
        length(QT_TRANSLATE_NOOP("CurrentTileParam", "Length between, m"), TileRole::LengthUnclamped),
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Resistance, Ohm/km"), Row::Real, TileRole::Resistance),
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Capacity, nF/km"), Row::Real, TileRole::Capacity),
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Type AU"), Row::TypeList, TileRole::TypeAU },
    };
}

QVector<Row> unitRows()
{
    return {
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Name"), Row::Text, TileRole::Name },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Busy address"), Row::Text, TileRole::BusyAddressesStr },
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Consumption, mA"), Row::Real, TileRole::Consumption),
        nonNegative(
            QT_TRANSLATE_NOOP("CurrentTileParam", "Count address, pcs"), Row::Integer, TileRole::CountBusyAddress),
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Has insulator"), Row::Integer, TileRole::HasInsulator, 0, 1 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Type AU"), Row::TypeList, TileRole::TypeAU },
    };
}

QVector<Row> lineRows()
{
    return {
        { CableModel, Row::CableName, TileRole::NameCable },
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Size, mm"), Row::Real, TileRole::Size),
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Resistance, Ohm/km"), Row::Real, TileRole::Resistance),
        nonNegative(QT_TRANSLATE_NOOP("CurrentTileParam", "Capacity, nF"), Row::Real, TileRole::Capacity),
        length(QT_TRANSLATE_NOOP("CurrentTileParam", "Length, m"), TileRole::Length),
    };
}

// The limits of the line-controller dialog, so that the panel accepts what the dialog accepts.
QVector<Row> controllerRows()
{
    return {
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Name"), Row::Text, VyxRole::Name },
        { EmployedDevices, Row::Real, VyxRole::CountSens, NAN, NAN, NAN, 0 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Max number of addresses in the Vyx (n), pcs"), Row::Integer,
            VyxRole::MaxCountAddress, 0, 999 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Max voltage drop across VORN (U), V"), Row::Real, VyxRole::VoltageDown,
            1, 99.99 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Max total capacity VORN (C), uF"), Row::Real, VyxRole::Capacity, 0, 10,
            0.01 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Max total resistance VORN (R), Ohm"), Row::Real,
            VyxRole::SumResistance, 1, 1000 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Max total consumption VORN (I), mA"), Row::Real,
            VyxRole::SumConsumption, 1, 100, 0.1 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Temperature coefficient material cable (α), 10e-3/K"), Row::Real,
            VyxRole::TemperatureCoefficient, 0, 99.99 },
        { QT_TRANSLATE_NOOP("CurrentTileParam", "Ambient temperature (t), °"), Row::Real, VyxRole::Temperature, -70,
            400, NAN, 1 },
    };
}

const Row *findRow(const QVector<Row> &rows, const QString &label)
{
    for (const Row &row : rows) {
        if (label == QString::fromUtf8(row.label))
            return &row;
    }
    return nullptr;
}

int kindOf(const QModelIndex &index)
{
    return index.data(TreeItem::RoleItemType).toInt();
}

ComponentBaseFile::FailureTexts baseTexts()
{
    return { CurrentTileParam::tr("File base is not open!"),
        CurrentTileParam::tr("Document base with cables is not opening!"), CurrentTileParam::tr("Error"),
        CurrentTileParam::tr("Ok"), AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_calc_icon.ico")) };
}

} // namespace

CurrentTileParam::CurrentTileParam(QWidget *parent)
    : QWidget(parent)
    , m_browser(new QtTreePropertyBrowser)
    , m_manager(new QtVariantPropertyManager(this))
    , m_factory(new QtVariantEditorFactory(this))
    , m_cableModel(new QStandardItemModel(this))
{
    m_browser->setPropertiesWithoutValueMarked(true);
    m_browser->setRootIsDecorated(false);
    m_browser->setHeaderVisible(false);
    m_browser->setMinimumWidth(300);
    // The labels are long for a narrow dock: they take two or three lines rather than being cut.
    m_browser->setWordWrap(true);
    // The dock owns the browser once it is docked; until then the panel does.
    connect(m_browser, &QObject::destroyed, this, [this] { m_browser = nullptr; });
    // One factory for every group: a factory per group would pile up for the life of the program.
    m_browser->setFactoryForManager(m_manager, m_factory);

    connect(this, &CurrentTileParam::userValueChanged, this, &CurrentTileParam::itemChanged);

    loadBase();
}

CurrentTileParam::~CurrentTileParam()
{
    disconnectValues();
    if (m_browser) {
        disconnect(m_browser, nullptr, this, nullptr);
        m_browser->unsetFactoryForManager(m_manager);
        if (!m_browser->parent())
            delete m_browser;
    }
}

void CurrentTileParam::setModel(QAbstractItemModel *model)
{
    m_model = model;
}

QtProperty *CurrentTileParam::shownGroup() const
{
    if (!m_browser)
        return nullptr;
    const QList<QtProperty *> shown = m_browser->properties();
    return shown.isEmpty() ? nullptr : shown.first();
}

QtVariantProperty *CurrentTileParam::shownProperty(const QString &label) const
{
    QtProperty *group = shownGroup();
    if (!group)
        return nullptr;
    for (QtProperty *property : group->subProperties()) {
        if (property->propertyId() == label)
            return m_manager->variantProperty(property);
    }
    return nullptr;
}

bool CurrentTileParam::loadCableBase(const QString &path)
{
    return BaseCableList::append(path, baseTexts(), m_cableModel, &m_cableNames);
}

void CurrentTileParam::loadBase()
{
    m_base.markLoaded();
    BaseCableList::appendUserOrStarter(baseTexts(), m_cableModel, &m_cableNames);
}

void CurrentTileParam::followBase()
{
    bool stale = false;
    // A missing flag is the dialogs' to report: a click on a line is no time for a box.
    m_base.check(stale, false);
    if (!stale)
        return;
    m_cableModel->removeRows(0, m_cableModel->rowCount());
    m_cableNames.clear();
    loadBase();
}

void CurrentTileParam::connectValues()
{
    if (!m_valueConnection)
        m_valueConnection
            = connect(m_manager, &QtVariantPropertyManager::valueChanged, this, &CurrentTileParam::userValueChanged);
}

void CurrentTileParam::disconnectValues()
{
    if (m_valueConnection)
        disconnect(m_valueConnection);
    m_valueConnection = QMetaObject::Connection();
}

void CurrentTileParam::dropGroup()
{
    ++m_generation;
    m_rows.clear();
    if (m_browser)
        m_browser->clear();
    m_manager->clear();
}

void CurrentTileParam::currentIndex(const QModelIndexList &indexes)
{
    if (indexes.size() == 1 && indexes.first().isValid() && kindOf(indexes.first()) == TreeItem::TileItem) {
        currentTile(indexes.first());
        return;
    }
    clear();
    for (const QModelIndex &index : indexes)
        m_selection.append(index);
}

void CurrentTileParam::currentTile(const QModelIndex &index)
{
    disconnectValues();
    if (!index.isValid()) {
        // A group left without its tile would take changes and send none.
        clear();
        return;
    }
    m_selection = { index };
    switch (index.data(TileRole::TypeTile).toInt()) {
    case TileItem::TileAddressUnit:
        if (index.data(TileRole::Count).toInt() > 1)
            showGroup(tr(GroupTitle), groupRows(), index);
        else
            showGroup(tr(UnitTitle), unitRows(), index);
        break;
    case TileItem::TileLine:
        // The list offered is the base that a picked name is then looked up in.
        followBase();
        showGroup(tr(LineTitle), lineRows(), index);
        break;
    default:
        // Nodes have nothing to edit.
        dropGroup();
        return;
    }
    connectValues();
}

void CurrentTileParam::updatePropertyFromBrowser(const QModelIndexList &indexes)
{
    // An invalid index leaves the shown controller as it is, still editable.
    if (indexes.size() == 1 && !indexes.first().isValid())
        return;
    disconnectValues();
    const bool controller = indexes.size() == 1 && kindOf(indexes.first()) == TreeItem::VyxItem;
    if (!controller) {
        // Several items, a solution, a project, or what the explorer never shows: nothing to edit.
        clear();
        for (const QModelIndex &index : indexes)
            m_selection.append(index);
        return;
    }
    m_selection = { indexes.first() };
    showGroup(tr(ControllerTitle), controllerRows(), indexes.first());
    connectValues();
}

void CurrentTileParam::updatePropertyFromBrowser(const QModelIndex &index)
{
    updatePropertyFromBrowser(QModelIndexList { index });
}

void CurrentTileParam::showGroup(const QString &title, const QVector<Row> &rows, const QModelIndex &index)
{
    dropGroup();
    m_rows = rows;
    QtVariantProperty *group = m_manager->addProperty(QtVariantPropertyManager::groupTypeId(), title);
    for (const Row &row : rows) {
        int type = QVariant::String;
        switch (row.kind) {
        case Row::Text:
            break;
        case Row::Integer:
            type = QVariant::Int;
            break;
        case Row::Real:
            type = QVariant::Double;
            break;
        case Row::TypeList:
            type = QtVariantPropertyManager::enumTypeId();
            break;
        case Row::CableName:
            type = QtVariantPropertyManager::nameEnumComboTypeId();
            break;
        }
        QtVariantProperty *property = m_manager->addProperty(type, tr(row.label));
        // Changes are told by the source label, which stays the same in every language.
        property->setPropertyId(QString::fromUtf8(row.label));
        // Limits first, so that the value is shown within them. A value stored outside them (a file
        // written elsewhere) widens them: the panel shows the figure the calculation uses, and only
        // what is typed is held to the limits.
        const auto limit
            = [&row](double value) { return row.kind == Row::Integer ? QVariant(int(value)) : QVariant(value); };
        double minimum = row.minimum;
        double maximum = row.maximum;
        if (row.kind == Row::Integer || row.kind == Row::Real) {
            const double stored = index.data(row.role).toDouble();
            if (std::isfinite(stored) && !std::isnan(minimum))
                minimum = std::min(minimum, stored);
            if (std::isfinite(stored) && !std::isnan(maximum))
                maximum = std::max(maximum, stored);
        }
        if (!std::isnan(minimum))
            property->setAttribute(QStringLiteral("minimum"), limit(minimum));
        if (!std::isnan(maximum))
            property->setAttribute(QStringLiteral("maximum"), limit(maximum));
        if (!std::isnan(row.step))
            property->setAttribute(QStringLiteral("singleStep"), row.step);
        if (row.decimals >= 0)
            property->setAttribute(QStringLiteral("decimals"), row.decimals);
        if (row.kind == Row::TypeList)
            property->setAttribute(QStringLiteral("enumNames"), AddressUnitTypes::typeList());
        if (row.kind == Row::CableName)
            property->setAttribute(QStringLiteral("nameEnum"), m_cableNames);
        // The scheme view counts the employed devices itself.
        if (qstrcmp(row.label, EmployedDevices) == 0)
            property->setEnabled(false);
        fillValue(property, row, index);
        group->addSubProperty(property);
    }
    currentPropertyFromTile(group);
}

void CurrentTileParam::fillValue(QtProperty *property, const Row &row, const QModelIndex &index)
{
    const QVariant value = index.data(row.role);
    QVariant shown;
    switch (row.kind) {
    case Row::Text:
        shown = value.toString();
        break;
    case Row::Integer:
    case Row::TypeList:
        shown = value.toInt();
        break;
    case Row::Real:
        shown = value.toDouble();
        break;
    case Row::CableName:
        shown = value.userType() == QMetaType::QString ? value.toString() : QString();
        break;
    }
    m_manager->setValue(property, shown);
}

void CurrentTileParam::currentPropertyFromTile(QtProperty *property)
{
    if (!m_browser)
        return;
    m_browser->clear();
    if (property)
        m_browser->addProperty(property);
    m_browser->update();
}

void CurrentTileParam::clear()
{
    disconnectValues();
    m_selection.clear();
    dropGroup();
    if (m_browser)
        m_browser->update();
}

void CurrentTileParam::showChangesOf(const QModelIndex &item)
{
    if (m_selection.size() != 1 || !m_selection.first().isValid() || !item.isValid())
        return;
    // The same item may come through another model than the one it is shown from.
    const QModelIndex shown = m_selection.first();
    if (shown.internalPointer() != item.internalPointer())
        return;
    if (kindOf(shown) == TreeItem::VyxItem)
        updatePropertyFromBrowser(shown);
    else
        currentTile(shown);
}

void CurrentTileParam::itemChanged(QtProperty *property, const QVariant &value)
{
    if (!property || !property->hasValue() || m_selection.size() != 1 || !m_selection.first().isValid())
        return;
    const QModelIndex index = m_selection.first();
    const QString label = property->propertyId();
    switch (kindOf(index)) {
    case TreeItem::VyxItem:
        changeController(index, label, value);
        break;
    case TreeItem::TileItem:
        changeTile(property, index, label, value);
        break;
    default:
        break;
    }
}

void CurrentTileParam::changeController(const QModelIndex &controller, const QString &label, const QVariant &value)
{
    const QVector<Row> rows = controllerRows();
    const Row *row = findRow(rows, label);
    if (!row || qstrcmp(row->label, EmployedDevices) == 0)
        return;
    // The controller takes each figure only in its own type.
    QVariant written;
    switch (row->kind) {
    case Row::Integer:
        written = value.toInt();
        break;
    case Row::Real:
        written = value.toDouble();
        break;
    default:
        written = value.toString();
        break;
    }
    auto *model = const_cast<QAbstractItemModel *>(controller.model());
    if (model && model->setData(controller, written, row->role))
        emit controllerEdited(controller);
}

void CurrentTileParam::changeTile(
    QtProperty *property, const QModelIndex &tile, const QString &label, const QVariant &value)
{
    QVariant sent = value;
    if (label == QLatin1String(CableModel) && isIntegerVariant(value)) {
        // A name picked from the list comes as its position in the list the editor shows, which
        // is the one to read it in, whatever has been loaded since.
        const QtVariantProperty *combo = m_manager->variantProperty(property);
        const QStringList shown
            = combo ? combo->attributeValue(QStringLiteral("nameEnum")).toStringList() : QStringList();
        const qlonglong position = value.toLongLong();
        if (position < 0 || position >= shown.size())
            return;
        sent = shown.at(int(position));
    }
    // The controller above the tile, in the tile's own model: the item decides, not the row.
    QModelIndex controller = tile.parent();
    while (controller.isValid() && kindOf(controller) != TreeItem::VyxItem)
        controller = controller.parent();

    const quint64 generation = m_generation;
    const QPersistentModelIndex kept(tile);
    emit addCommandChangeParam(controller, tile, label, sent);
    // The command ran meanwhile; a listener may have cleared the panel or moved on to another item.
    if (generation != m_generation || !kept.isValid() || m_selection.size() != 1 || m_selection.first() != kept)
        return;
    refreshOthers(property, kept);
}

void CurrentTileParam::refreshOthers(QtProperty *edited, const QModelIndex &tile)
{
    QtProperty *group = shownGroup();
    if (!group)
        return;
    // The edited row keeps what the user typed: its editor may still be open.
    const bool connected = bool(m_valueConnection);
    disconnectValues();
    const QList<QtProperty *> properties = group->subProperties();
    for (QtProperty *property : properties) {
        if (property == edited)
            continue;
        if (const Row *row = findRow(m_rows, property->propertyId()))
            fillValue(property, *row, tile);
    }
    if (connected)
        connectValues();
}
