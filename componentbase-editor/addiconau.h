// The icon picker: shows the icon base, adds images to it, removes entries and hands out the chosen path.
#pragma once

#include <QDialog>
#include <QScopedPointer>
#include <QString>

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

    // "./Resources/IconAU/" + the current icon's file name; empty when no icon is current.
    QString selectedIconPath() const;

    // Appends the image file scaled to 128 x 128 under its own file name; false (after the
    // warning) when it cannot be read or its name cannot be kept in the list.
    bool addImageFile(const QString &path);
    // Writes every icon into the icon folder and the list of their names.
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
    void appendIcon(const QPixmap &pixmap, const QString &fileName);
    void showError(const QString &text);

    QScopedPointer<Ui::AddIconAU> m_ui;
    QStandardItemModel *m_model;
};
