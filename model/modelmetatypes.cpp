// Registration of the model's value types, under the names that queued signals and QVariants use.
#include "recentelement.h"
#include "tileitem.h"
#include "treeitem.h"
#include "vyxitem.h"

#include <mutex>

void registerModelMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<TreeItem::ItemType>("TreeItem::ItemType");
        QMetaType::registerConverter<TreeItem::ItemType, int>();
        qRegisterMetaType<TileItem::TypeTile>("TileItem::TypeTile");
        QMetaType::registerConverter<TileItem::TypeTile, int>();
        qRegisterMetaType<TileItem::DataAddressUnitStruct>("TileItem::DataAddressUnitStruct");
        qRegisterMetaType<TileItem::DataLineStruct>("TileItem::DataLineStruct");
        qRegisterMetaType<TileItem::AllDataTile>("TileItem::AllDataTile");
        qRegisterMetaType<QVector<TileItem::AllDataTile>>("QVector<TileItem::AllDataTile>");
        qRegisterMetaType<VyxItem::ConturePaths>("VyxItem::ConturePaths");
        qRegisterMetaType<VyxItem::DataVyx>("VyxItem::DataVyx");
        qRegisterMetaType<VyxItem::Temperature>("VyxItem::Temperature");
        // A variant compares a type without a comparator byte by byte, which tells apart equal
        // records (their texts and padding differ in memory): they compare by value.
        QMetaType::registerEqualsComparator<TileItem::DataAddressUnitStruct>();
        QMetaType::registerEqualsComparator<TileItem::DataLineStruct>();
        QMetaType::registerEqualsComparator<TileItem::AllDataTile>();
        QMetaType::registerEqualsComparator<VyxItem::ConturePaths>();
        QMetaType::registerEqualsComparator<VyxItem::DataVyx>();
        QMetaType::registerEqualsComparator<VyxItem::Temperature>();
        qRegisterMetaType<RecentElement>("RecentElement");
        qRegisterMetaType<RecentElement>("ListViewRecent::RecentElement");
    });
}
