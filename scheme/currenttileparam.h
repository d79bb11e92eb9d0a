// The property panel: the parameters of the one selected tile, or of the one selected line
// controller, as a group of properties. A tile's change leaves as a signal and comes back as an
// undoable command; a controller's limits are written into the model at once.
#pragma once

#include "basegenerations.h"

#include <QMetaObject>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class QAbstractItemModel;
class QStandardItemModel;
class QtProperty;
class QtTreePropertyBrowser;
class QtVariantProperty;
class QtVariantEditorFactory;
class QtVariantPropertyManager;

class CurrentTileParam : public QWidget
{
    Q_OBJECT
public:
    // One row of a group of properties.
    struct Row;

    explicit CurrentTileParam(QWidget *parent = nullptr);
    ~CurrentTileParam() override;

    // The browser for the properties dock; the caller gives it a parent.
    QtTreePropertyBrowser *propertyBrowser() const { return m_browser; }
    // The solution model; tile indexes of a tile view's own line model are used as they come.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model; }

    // Fills the cable model and the names from a component base file; false when it will not do.
    bool loadCableBase(const QString &path);
    // Whose base-changed generations the cable list follows; Tarrow's shared counter unless a test
    // gives another.
    void setGenerations(BaseGenerations *generations) { m_base.setGenerations(generations); }
    QStringList cableNames() const { return m_cableNames; }
    QStandardItemModel *cableModel() const { return m_cableModel; }

    // For tests: the manager and the group shown (null when nothing is shown).
    QtVariantPropertyManager *propertyManager() const { return m_manager; }
    QtProperty *shownGroup() const;
    // The shown group's row of the given untranslated label, or null.
    QtVariantProperty *shownProperty(const QString &label) const;

signals:
    void newValue();
    // A tile parameter changed: the controller above the tile (in the tile's own model), the tile,
    // the parameter's untranslated label and the new value (a cable as its name).
    void addCommandChangeParam(
        const QModelIndex &controller, const QModelIndex &tile, const QString &label, const QVariant &value);
    void userValueChanged(QtProperty *property, const QVariant &value);
    // A line controller's parameter was written into the model: the solution has changed, and
    // whatever shows the controller's limits shows them anew.
    void controllerEdited(const QModelIndex &controller);

public slots:
    void currentPropertyFromTile(QtProperty *property);
    void currentTile(const QModelIndex &index);
    void currentIndex(const QModelIndexList &indexes);
    void updatePropertyFromBrowser(const QModelIndexList &indexes);
    void updatePropertyFromBrowser(const QModelIndex &index);
    void itemChanged(QtProperty *property, const QVariant &value);
    void clear();
    // The item was changed elsewhere (the line-controller dialog): when it is the one shown, its
    // rows show what it holds now.
    void showChangesOf(const QModelIndex &item);

private:
    // Shows a group built from rows filled from the item at index.
    void showGroup(const QString &title, const QVector<Row> &rows, const QModelIndex &index);
    void fillValue(QtProperty *property, const Row &row, const QModelIndex &index);
    // After a tile change came back from its command: the other rows show what the tile holds now.
    void refreshOthers(QtProperty *edited, const QModelIndex &tile);
    void changeController(const QModelIndex &controller, const QString &label, const QVariant &value);
    void changeTile(QtProperty *property, const QModelIndex &tile, const QString &label, const QVariant &value);
    // The cable list a line's "Cable model" offers is read again when the base has changed since.
    void followBase();
    void loadBase();
    void connectValues();
    void disconnectValues();
    // Empties the browser and deletes the properties of the group it showed.
    void dropGroup();

    QtTreePropertyBrowser *m_browser = nullptr;
    QtVariantPropertyManager *m_manager = nullptr;
    QtVariantEditorFactory *m_factory = nullptr;
    QAbstractItemModel *m_model = nullptr;
    QList<QPersistentModelIndex> m_selection;
    QStandardItemModel *m_cableModel = nullptr;
    QStringList m_cableNames;
    BaseCopy m_base;
    QMetaObject::Connection m_valueConnection;
    QVector<Row> m_rows;
    // Counts the groups built and dropped, so that code after a signal can tell that its group went.
    quint64 m_generation = 0;
};
