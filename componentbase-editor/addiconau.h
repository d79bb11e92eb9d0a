// The icon picker: shows the icon base, adds images to it, removes entries and hands out the chosen path.
#pragma once

#include <QDialog>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

class ListViewImage;
class QStandardItemModel;

namespace Ui {
class AddIconAU;
}

class AddIconAU : public QDialog
{
    Q_OBJECT
public:
    explicit AddIconAU(QWidget *parent = nullptr);
    ~AddIconAU() override;

    // "./Resources/IconAU/" + the chosen icon's file name; empty when the user chose none.
    QString selectedIconPath() const;
    // Shows the icon of the path as the one chosen, when the list holds it.
    void setSelectedIconPath(const QString &path);

    // Stores the image file scaled to 128 x 128 in the icon folder under its own file name and lists
    // it; false (after a warning naming the file) when it cannot be read, named or stored.
    bool addImageFile(const QString &path);
    // Writes the list of names; when that fails, says so and shows the list as it is stored.
    bool saveIconBase(const QString &fileName = QStringLiteral("IconAUBase.iau"));

    QStandardItemModel *model() const { return m_model; }
    ListViewImage *listView() const;

public slots:
    // Asks for image files and adds them.
    void addNewIcon();
    // Writes the icon base after the list changed.
    void update();

private:
    void loadIconBase(const QString &fileName = QStringLiteral("IconAUBase.iau"));
    void showStoredNames();
    void appendIcon(const QPixmap &pixmap, const QString &fileName);
    void showError(const QString &text);
    void showWarning(const QString &text);

    QScopedPointer<Ui::AddIconAU> m_form;
    QStandardItemModel *m_model;
    // The names as the list file holds them.
    QStringList m_storedNames;
};
