// The start page: a tab of the main window with the open and new buttons, the recent-solution
// list and the two start-up options.
#pragma once

#include "listviewrecent.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSettings;
class QStandardItemModel;
class QTextEdit;

class StartPageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StartPageWidget(QWidget *parent = nullptr);

    void setSettings(QSettings *settings) { m_settings = settings; }
    // The list shows model (the options dialog's recent model, which keeps the rows on disk).
    void setRecentModel(QStandardItemModel *model);

    ListViewRecent *recentList() const { return m_recent; }
    QPushButton *openSolutionButton() const { return m_openSolutionButton; }
    QPushButton *newProjectButton() const { return m_newProjectButton; }
    QCheckBox *checkShowStartup() const { return m_checkShowStartup; }
    QCheckBox *checkCloaseAfterLoad() const { return m_checkCloaseAfterLoad; }

signals:
    void createProject();
    void openSolution();
    void openSolutionFromFilePath(QString path);

public slots:
    void addRecentElement(ListViewRecent::RecentElement element);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QSettings *m_settings = nullptr;
    ListViewRecent *m_recent = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_startLabel = nullptr;
    QLabel *m_recentLabel = nullptr;
    QPushButton *m_openSolutionButton = nullptr;
    QPushButton *m_newProjectButton = nullptr;
    QCheckBox *m_checkShowStartup = nullptr;
    QCheckBox *m_checkCloaseAfterLoad = nullptr;
    QTextEdit *m_text = nullptr;
};
