// Tests of the component-base editor: start-up language, main window, entry dialogs and icon base.
#pragma once

#include "testfixture.h"

#include <QString>

class Pellmark;

// Test class run by QtTest: each private slot is one test. A slot ending in _data fills rows for
// the slot of the same name, which then runs once per row. init runs before each run and cleanup
// after it.
class TestComponentBaseEditor : public TestFixture
{
    Q_OBJECT

private:
    // Writes a base into Tarrow's data folder, where the window reads and saves it.
    void writeBase(const QByteArray &xml);
    // Full path of the base file inside the fixture's data folder. The window saves there under
    // the name ComponentBase.cbvyx, and the tests read it back from there.
    QString basePath() const;
    // An application directory of its own, with the window icon and an icon folder.
    QString makeAppDir();

    // Key for BaseChangedFlag, handed to each window that saves. init builds it anew for every run
    // from the process id and a counter, so no two runs or processes share one.
    QString m_flagKey;

private slots:
    // Builds a fresh m_flagKey after the fixture's own set-up, once per test and per data row.
    void init();
    // Puts the default locale back to C before the fixture's own cleanup, since a test may set
    // another one.
    void cleanup();

    // Start-up (tst_window.cpp).
    void languageChoice_data();
    // Checks which translation files LanguageChoice::choose picks for the given arguments and
    // stored setting, and which code it reports.
    void languageChoice();
    void englishTypeListKeepsSourceNames();

    // Main window (tst_window.cpp).
    void loadsDataFolderBaseFirstAndSortsCables();
    void fallsBackToApplicationDirectoryBase();
    void loadFailuresAreReported_data();
    void loadFailuresAreReported();
    void appendCable_data();
    void appendCable();
    void duplicatesComparedAsStored_data();
    void duplicatesComparedAsStored();
    void cancelledEntryDialogMarksModified();
    void editCableRefusesDuplicateAndWritesNumbers();
    void appendAndEditSensor();
    void editAndRemoveNeedCurrentRow();
    void removeRows();
    void panelsFollowSelection();
    void keyboardReachesEveryButton_data();
    void keyboardReachesEveryButton();
    void kindWithoutValidTypeShowsEmptyType();
    void headerClickSorts();
    void numberColumnsSortAsNumbers_data();
    void numberColumnsSortAsNumbers();
    void longNamesAreCutShortWithTooltip();
    void saveWritesBaseAndRaisesFlag();
    void saveWithRunningTarrowRaisesFlagSilently();
    void failedSaveKeepsChanges();
    void damagedUserBaseIsKept_data();
    void damagedUserBaseIsKept();
    void twoCopiesAskBeforeOverwriting_data();
    void twoCopiesAskBeforeOverwriting();
    void invalidRecordsAreShownOnLoad();
    void invalidRecordsKeepTheirTexts_data();
    void invalidRecordsKeepTheirTexts();
    void closeAsksWhenModified_data();
    void closeAsksWhenModified();

    // Entry dialogs and icon base (tst_dialogs.cpp).
    void cableDialogRefusals_data();
    void cableDialogRefusals();
    void sensorDialogRefusals_data();
    void sensorDialogRefusals();
    void returnPressesAdd_data();
    void returnPressesAdd();
    void typingOnSelectedRowEditsIt_data();
    void typingOnSelectedRowEditsIt();
    void dialogsReadShownValuesWhateverTheLocale();
    void sensorDialogReadsBackItsRecord();
    void selectIconKeepsIconUnlessChosen_data();
    void selectIconKeepsIconUnlessChosen();
    void iconBaseMissingListShowsError();
    void iconBaseListThatIsNoFileSaysWhy_data();
    void iconBaseListThatIsNoFileSaysWhy();
    void iconBaseLoadSkipsUnsafeNames();
    void iconBaseStoresAddedImageAt128();
    void iconBaseSkipsBadImagesAndRefusesBadNames();
    void iconBaseListsOnlyStoredIcons_data();
    void iconBaseListsOnlyStoredIcons();
    void iconBaseRemoveKeepsImageFile();
    void iconBaseRemoveAllAsksOnlyWhenNotEmpty();
    void iconListContextMenuOffersByPlace();
};
