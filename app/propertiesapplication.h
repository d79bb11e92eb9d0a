// Tarrow's options dialog. It owns the program's one settings object, which the main window lends
// to the rest of the program, and the model of the recent-solution list.
#pragma once

#include <QDialog>
#include <QScopedPointer>

#include <memory>

class QSettings;
class QStandardItemModel;

namespace Ui {
class PropertiesApplication;
}

class PropertiesApplication : public QDialog
{
    Q_OBJECT
public:
    // Rows of the recent model: the display text is the solution name.
    enum RecentRole : int { RecentPathRole = Qt::UserRole, RecentPinnedRole = Qt::UserRole + 1 };

    explicit PropertiesApplication(QWidget *parent = nullptr);
    ~PropertiesApplication() override;

    // 0 Russian, 1 English, other values no translation.
    int getLanguage() const;
    // The one recent model for the life of the dialog; each change of its rows is written at once.
    QStandardItemModel *recentModel() const { return m_recentModel.get(); }
    QSettings *settings() const { return m_settings.get(); }

    void loadSettingsToWin();
    void loadRecentSolutions();
    void updateNewSettings();
    void saveRecentSolutions();

signals:
    void saved();

public slots:
    void savePropertyToFile();
    void checkNewSettings();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void writeRecentArray(int count);
    void recentListChanged();
    // Writes the settings to the disk; a failure is told to the user and gives false.
    bool syncSettings();

    QScopedPointer<Ui::PropertiesApplication> m_form;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QStandardItemModel> m_recentModel;
    int m_savedCount = 0;
    // Set while the recent model is filled from the file, which must not write it back meanwhile.
    bool m_loadingRecent = false;
};
