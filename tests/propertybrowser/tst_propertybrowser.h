// Tests of the property browser: properties, typed managers, factories and the tree browser.
#pragma once

#include <QObject>
#include <QStringList>

class QtAbstractPropertyManager;

// Records the generic signals of a manager as text, in the order they arrive.
class ManagerLog : public QObject
{
    Q_OBJECT
public:
    explicit ManagerLog(QtAbstractPropertyManager *manager);
    QStringList entries;
};

class TestPropertyBrowser : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    // Properties and managers (tst_propertybrowser.cpp).
    void propertySettersSignalOnlyRealChanges_data();
    void propertySettersSignalOnlyRealChanges();
    void subPropertiesKeepOrderAndRefuseCycles();
    void destroyedPropertyLeavesParentsAndManager();
    void intManagerKeepsValueInRange_data();
    void intManagerKeepsValueInRange();
    void doubleManagerStoresUnroundedValue();
    void doubleManagerRefusesNonFiniteNumbers_data();
    void doubleManagerRefusesNonFiniteNumbers();
    void numberTextsIgnoreLocale();
    void enumManagerValueRules_data();
    void enumManagerValueRules();
    void enumNamesAndIconsSignals();
    void openEditorsFollowManagerWithoutEcho();
    void factoryForgetsDestroyedEditorsAndManagers();

    // Browser (tst_propertybrowser_tree.cpp).
    void browserTracksSubPropertiesOfManager();
    void removedPropertyLeavesEveryBrowser();
    void managerDestroyedBeforeBrowserAndFactory();
    void treeShowsNamesValuesAndMarks();
    void disabledPropertyIsGreyedAndNotEditable();
    void clickOnValueOpensEditorOnlyWithFactory();
    void rebindingFactoryReplacesEarlierBinding();
    void clearingFromEditorSignalDefersDeletion_data();
    void clearingFromEditorSignalDefersDeletion();
    void demonstrationEditsEveryType();
    void buildingAndClearingGrowLinearly();
    void groupRowsSpanBothColumnsOnceLaidOut();
    void splitterSetsNameColumnAndStaysDraggable_data();
    void splitterSetsNameColumnAndStaysDraggable();

    // Lifetimes of properties, editors and factories (tst_propertybrowser_lifetime.cpp).
    void removalCommitsOpenEditorAndSurvivesListener_data();
    void removalCommitsOpenEditorAndSurvivesListener();
    void factoryDeletedInsideItsEditorsSignal_data();
    void factoryDeletedInsideItsEditorsSignal();
    void editEndedByReturnSkipsEditorGoneMeanwhile_data();
    void editEndedByReturnSkipsEditorGoneMeanwhile();
    void editorOfDestroyedPropertyWritesNowhere();
    void replacedFactoryLeavesManager();

    // Random sequences of edits, removals and deletions (tst_propertybrowser_stress.cpp).
    void randomSequencesKeepBrowserWhole();
};
