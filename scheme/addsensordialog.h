// The modal dialog in which the user picks address-unit kinds of the component base, with a unit
// count for each, for new address-unit tiles or to replace one.
#pragma once

#include "basegenerations.h"
#include "tileitem.h"
#include "unittableview.h"

#include <QDialog>
#include <QItemSelection>
#include <QScopedPointer>
#include <QVector>

class BaseGenerations;
class ComboBoxItemDelegate1;
class QIcon;
class QItemSelectionModel;
class QSettings;
class QStandardItemModelProxyCheck;

namespace ComponentBaseFile {
struct ReadResult;
}
namespace Ui {
class AddSensorForm;
}

class AddSensorDialog : public QDialog
{
    Q_OBJECT
public:
    // One chosen kind.
    struct SelectedUnit
    {
        QString name;
        double consumption = 0; // mA, one unit
        QString icon;
        int count = 0; // units
        int countAddress = 0; // addresses of one unit
        bool hasInsulator = false;
        QString busyAddressesStr;
        QString label;
        bool show = true;
        int typeAU = 0;
    };

    explicit AddSensorDialog(QWidget *parent = nullptr);
    ~AddSensorDialog() override;

    // As AddCableDialog::setGenerations.
    void setGenerations(BaseGenerations *generations);
    // Where the column widths of the two layouts are kept; not owned.
    void setSettings(QSettings *settings);

    // Looks at the base-changed flag and reloads the table when the base is newer than the one
    // shown; false when the flag could not be read (the table is kept).
    bool checkBaseChanged();
    bool loadBase(const QString &path);

    // Clears, then checks the rows that match the tile's address unit with its count.
    void setUnitForEdit(const TileItem::AllDataTile &tile);
    void clearSelection();
    void setStandardIcons(bool standard);
    QVector<SelectedUnit> selectedUnits() const;
    void setExtraSettings(bool on);
    bool isExtraSettings() const;

    // For tests and the owner's settings.
    QTableView *tableView() const { return m_view; }
    QStandardItemModelProxyCheck *unitModel() const { return m_model; }

public slots:
    void acceptCheckData();
    void changeCurrentSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void setEnabledLabel(bool enabled);
    void togglededExtraSettings(bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Puts a new, empty model with its headers into the view and deletes the old one.
    void setModel(QStandardItemModelProxyCheck *model);
    // The user's base, else the starter base.
    void loadBaseFiles();
    // Adds a row for each kind of the read base that has readable numbers.
    void appendKinds(const ComponentBaseFile::ReadResult &read);
    void reloadBase();
    // Shows or hides the extra columns and fields and restores that layout's column widths.
    void applyExtraSettings(bool on);
    void saveColumnWidths(const QString &layout) const;
    void restoreColumnWidths(const QString &layout);
    QIcon kindIcon(const QString &iconPath, int typeCode) const;
    // The type code of a row, from its caption; AddressUnitKind::NoType for a row without type.
    int rowTypeCode(int row) const;
    // The same for the records the dialog gives and matches: 0 for a row without type.
    int recordTypeCode(int row) const;

    QStandardItemModelProxyCheck *m_model = nullptr;
    QItemSelectionModel *m_selection = nullptr;
    QItemSelection m_currentSelection;
    UnitTableView *m_view = nullptr;
    QScopedPointer<Ui::AddSensorForm> m_form;
    ComboBoxItemDelegate1 *m_delegate = nullptr;
    bool m_standardIcons = false;
    QSettings *m_settings = nullptr;
    BaseCopy m_base;
};

Q_DECLARE_METATYPE(AddSensorDialog::SelectedUnit)
