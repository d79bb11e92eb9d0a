// One recent solution: what the solution manager hands to the start page's recent list
// (whose class names it ListViewRecent::RecentElement).
#pragma once

#include <QMetaType>
#include <QString>

struct RecentElement
{
    QString name; // the solution name
    QString path; // full path of the ".svorn" file
    bool pinned = false;
};

Q_DECLARE_METATYPE(RecentElement)
