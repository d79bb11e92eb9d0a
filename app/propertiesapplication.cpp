/*
 * Keeps the dialog's controls and an INI settings file in step. loadSettingsToWin copies the
 * stored values into the controls; updateNewSettings and saveRecentSolutions copy them back;
 * syncSettings writes the file and reports a failure. The recent-solution model is refilled from
 * the file's array on each load and written back on every change of its rows, except while it is
 * being filled. Ok saves and hides, Save only saves, and Cancel hides and then asks to save if the
 * controls differ from the file.
 */
#include "propertiesapplication.h"

#include "ui_propertiesapplication.h"

#include "apppaths.h"
#include "prompter.h"

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QSettings>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// The recent list is an array under RecentKey; each entry holds a name, a path and a pin under the
// three keys that follow.
const QString LanguageKey = QStringLiteral("Main/Language");
const QString StandardIconKey = QStringLiteral("Main/ShowStandardIcon");
const QString AutosaveStepsKey = QStringLiteral("Main/AutosaveSteps");
const QString ShowGridKey = QStringLiteral("Main/ShowGrid");
const QString ShowStartupKey = QStringLiteral("Startup/Show");
const QString CloseAfterLoadKey = QStringLiteral("Startup/CloseAfterLoad");
const QString CountSavedKey = QStringLiteral("Startup/CountSolutionSaved");
const QString RecentKey = QStringLiteral("Startup/RecentProjects");
const QString RecentNameKey = QStringLiteral("Name Solution");
const QString RecentPathKey = QStringLiteral("Path Solution");
const QString RecentPinnedKey = QStringLiteral("Check Solution");

} // namespace

PropertiesApplication::PropertiesApplication(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::PropertiesApplication)
    , m_recentModel(new QStandardItemModel)
{
    m_form->setupUi(this);
    // Slots on one signal run in the order connected, so Ok saves before hiding, while Cancel
    // hides first and then checks for unsaved changes.
    connect(m_form->okButton, &QPushButton::clicked, this, &PropertiesApplication::savePropertyToFile);
    connect(m_form->okButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_form->saveButton, &QPushButton::clicked, this, &PropertiesApplication::savePropertyToFile);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &PropertiesApplication::checkNewSettings);

    // The start page changes the list (a new solution, a pin, a removal) while this dialog is
    // closed; the list is written at once, so that showing the dialog, which reads it back, or
    // ending the program loses nothing.
    QStandardItemModel *model = m_recentModel.get();
    connect(model, &QAbstractItemModel::rowsInserted, this, &PropertiesApplication::recentListChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &PropertiesApplication::recentListChanged);
    connect(model, &QAbstractItemModel::rowsMoved, this, &PropertiesApplication::recentListChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &PropertiesApplication::recentListChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &PropertiesApplication::recentListChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &PropertiesApplication::recentListChanged);

    // Created before the first load, which reads it; the model signals fired by that load are
    // ignored through m_loadingRecent.
    m_settings.reset(new QSettings(AppPaths::settingsFilePath(), QSettings::IniFormat));
    loadSettingsToWin();
}

PropertiesApplication::~PropertiesApplication() = default;

void PropertiesApplication::showEvent(QShowEvent *event)
{
    // Each showing reads the file again, so edits left unsaved from the last showing are dropped.
    loadSettingsToWin();
    QDialog::showEvent(event);
}

void PropertiesApplication::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}

void PropertiesApplication::loadSettingsToWin()
{
    // A missing key reads as 0 through toInt, so a file without it selects the first language.
    const int language = m_settings->value(LanguageKey).toInt();
    qDebug().noquote() << QStringLiteral("PropertiesApplication::loadSettingsToWin() index = ")
            + QString::number(language);
    m_form->comboLanguage->setCurrentIndex(language);
    m_form->checkShowStandardIconAU->setChecked(m_settings->value(StandardIconKey).toBool());
    m_form->showStartupCheck->setChecked(m_settings->value(ShowStartupKey).toBool());
    m_form->closeAfterLoadSolutioncheck->setChecked(m_settings->value(CloseAfterLoadKey).toBool());
    m_form->checkShowGrid->setChecked(m_settings->value(ShowGridKey).toBool());
    m_form->autosaveStepsSpin->setValue(m_settings->value(AutosaveStepsKey).toInt());
    loadRecentSolutions();
}

void PropertiesApplication::loadRecentSolutions()
{
    // The file may say anything: the count is taken as the spin box can show it, so the size of
    // the array that it admits stays small too.
    const QSpinBox *countSpin = m_form->countSolutionStartupSpin;
    // For example, if the spin box allows 1 to 20, a stored 1000 becomes 20 and a missing key,
    // read as 0, becomes 1.
    m_savedCount = qBound(countSpin->minimum(), m_settings->value(CountSavedKey).toInt(), countSpin->maximum());
    m_form->countSolutionStartupSpin->setValue(m_savedCount);

    // The same model is refilled, so that the start page, which shows it, never holds a stale one.
    m_loadingRecent = true;
    // Cleared with m_loadingRecent set, so the removal signal does not write an empty list over
    // the file being read.
    m_recentModel->setRowCount(0);
    const int size = m_settings->beginReadArray(RecentKey);
    // An array longer than the saved count is skipped as a whole, leaving the list empty; endArray
    // still closes the group that beginReadArray opened.
    if (size <= m_savedCount) {
        // A file listed twice under two spellings of its path is one entry, at the place of the
        // newer, pinned when either was.
        QHash<QString, QStandardItem *> listed;
        for (int i = 0; i < size; ++i) {
            m_settings->setArrayIndex(i);
            const QString name = m_settings->value(RecentNameKey).toString();
            // cleanPath folds spellings such as a/./b or a//b into one key for the duplicate
            // check.
            const QString path = QDir::cleanPath(m_settings->value(RecentPathKey).toString());
            const bool pinned = m_settings->value(RecentPinnedKey).toBool();
            // An entry the array counts but does not hold.
            if (name.isEmpty() && path.isEmpty())
                continue;
            // The first entry with a path keeps its row, and later duplicates only add their pin;
            // for example, [A, A pinned] gives one row A, pinned.
            if (QStandardItem *newer = listed.value(path)) {
                if (pinned)
                    newer->setData(true, RecentPinnedRole);
                continue;
            }
            // appendRow hands the item to the model, which deletes it with its row.
            auto *item = new QStandardItem(name);
            item->setData(path, RecentPathRole);
            item->setData(pinned, RecentPinnedRole);
            m_recentModel->appendRow(item);
            listed.insert(path, item);
        }
    }
    m_settings->endArray();
    m_loadingRecent = false;
}

int PropertiesApplication::getLanguage() const
{
    // currentIndex is -1 only when the combo has no current item; then the stored index is used,
    // with a stored -1 read as 0.
    const int index = m_form->comboLanguage->currentIndex();
    if (index != -1)
        return index;
    qDebug().noquote() << QStringLiteral("PropertiesApplication::getLanguage(). indexLanguage = ")
            + QString::number(index);
    const int stored = m_settings->value(LanguageKey).toInt();
    return stored == -1 ? 0 : stored;
}

void PropertiesApplication::checkNewSettings()
{
    // A stored number that the spin box cannot show is no change of the user's.
    const auto differs = [this](const QString &key, const QSpinBox *spin) {
        // Both sides are compared within the spin range; for example, a stored 50 and a spin at
        // its maximum of 20 count as equal.
        return qBound(spin->minimum(), m_settings->value(key).toInt(), spin->maximum()) != spin->value();
    };
    const bool changed = m_settings->value(LanguageKey).toInt() != m_form->comboLanguage->currentIndex()
        || m_settings->value(StandardIconKey).toBool() != m_form->checkShowStandardIconAU->isChecked()
        || m_settings->value(ShowStartupKey).toBool() != m_form->showStartupCheck->isChecked()
        || m_settings->value(CloseAfterLoadKey).toBool() != m_form->closeAfterLoadSolutioncheck->isChecked()
        || differs(CountSavedKey, m_form->countSolutionStartupSpin)
        || differs(AutosaveStepsKey, m_form->autosaveStepsSpin)
        || m_settings->value(ShowGridKey).toBool() != m_form->checkShowGrid->isChecked();
    if (!changed)
        return;
    const Prompter::Message question = Prompter::question(Prompter::Icon::Information, nullptr, tr("Close settings"),
        tr("The settings have been changed but not saved, save?"), { tr("Yes"), tr("No") });
    // Any answer but the first button, Yes, leaves the file as it was.
    if (Prompter::current()->ask(question) != 0)
        return;
    savePropertyToFile();
}

void PropertiesApplication::savePropertyToFile()
{
    qDebug().noquote() << QStringLiteral("savePropertyToFile() -> updateNewSettings()");
    // saveRecentSolutions inside this call already syncs once; only the sync after it decides
    // whether saved is emitted.
    updateNewSettings();
    // Only settings that reached the disk count as saved.
    if (syncSettings())
        emit saved();
}

void PropertiesApplication::updateNewSettings()
{
    const int language = getLanguage();
    qDebug().noquote() << QStringLiteral("PropertiesApplication::updateNewSettings(). currentLanguage = ")
            + QString::number(language);
    // Compared before the value is overwritten below, so the restart notice appears only when the
    // language really changes.
    if (language != m_settings->value(LanguageKey).toInt())
        Prompter::show(Prompter::Icon::Information, nullptr, tr("Language selection"),
            tr("Changing the language will take place after restarting the application."), tr("Ok"));
    m_settings->setValue(LanguageKey, language);
    m_settings->setValue(StandardIconKey, m_form->checkShowStandardIconAU->isChecked());
    m_settings->setValue(ShowStartupKey, m_form->showStartupCheck->isChecked());
    m_settings->setValue(CloseAfterLoadKey, m_form->closeAfterLoadSolutioncheck->isChecked());
    m_settings->setValue(AutosaveStepsKey, m_form->autosaveStepsSpin->value());
    m_settings->setValue(ShowGridKey, m_form->checkShowGrid->isChecked());
    saveRecentSolutions();
}

void PropertiesApplication::saveRecentSolutions()
{
    // The accepted count becomes m_savedCount, so later automatic writes of the list keep this
    // length.
    const int count = m_form->countSolutionStartupSpin->value();
    m_settings->setValue(CountSavedKey, count);
    m_savedCount = count;
    // The list is written cut to the new count; for example, a count of 5 with 8 rows stores rows
    // 0 to 4.
    writeRecentArray(count);
    m_settings->sync();
}

void PropertiesApplication::writeRecentArray(int count)
{
    // The old array is removed first, so no entry past the new length survives.
    m_settings->remove(RecentKey);
    const int rows = std::min(count, m_recentModel->rowCount());
    m_settings->beginWriteArray(RecentKey);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m_recentModel->index(row, 0);
        m_settings->setArrayIndex(row);
        m_settings->setValue(RecentNameKey, index.data().toString());
        m_settings->setValue(RecentPathKey, index.data(RecentPathRole).toString());
        m_settings->setValue(RecentPinnedKey, index.data(RecentPinnedRole).toBool());
    }
    m_settings->endArray();
}

void PropertiesApplication::recentListChanged()
{
    // A write during the load would change the array that beginReadArray is still reading.
    if (m_loadingRecent)
        return;
    // The count last read or saved, not the spin box, which may hold a change not yet accepted.
    writeRecentArray(m_savedCount);
    // A failed write is shown to the user by syncSettings; the result is not used further.
    syncSettings();
}

bool PropertiesApplication::syncSettings()
{
    m_settings->sync();
    // status reflects the sync just made; for example, AccessError when the file cannot be
    // written.
    if (m_settings->status() == QSettings::NoError)
        return true;
    Prompter::show(Prompter::Icon::Critical, nullptr, tr("Error"),
        tr("The settings could not be written to %1.").arg(QDir::toNativeSeparators(m_settings->fileName())), tr("Ok"));
    return false;
}
