// Tests of the property browser extensions: name lists, file paths, the variant manager and factory.
#pragma once

#include "testfixture.h"

class TestPropertyBrowserExt : public TestFixture
{
    Q_OBJECT
private slots:
    // Name lists and file paths (tst_propertybrowserext.cpp).
    void nameEnumOperations_data();
    void nameEnumOperations();
    void nameEnumIconFollowsValue();
    void nameEnumEditorKeepsInStepWithoutEcho();
    void nameEnumEditorSendsUserChoices();
    void nameEnumEditorTakesTextAsTyped_data();
    void nameEnumEditorTakesTextAsTyped();
    void nameEnumListShowsWholeNames();
    void filePathManagerAndEditors();
    void filePathBrowseThroughPrompter();
    void filePathEditorInBrowserTakesTyping();

    // Variant manager and factory (tst_propertybrowserext_variant.cpp).
    void variantTypeTable_data();
    void variantTypeTable();
    void variantValueConversions_data();
    void variantValueConversions();
    void variantAttributes();
    void nameEnumRouting_data();
    void nameEnumRouting();
    void variantFactoryCreatesTypedEditors();
    void panelRebuildFromEditorChange();
    void destroyingEditedPropertyReportsNoChange();
    void wrappedRowsTakeTheLinesTheyNeed();
    void identifiersAndCompare();
    void setPropertiesCopiesOtherManagers();
    void setPropertiesKeepsFreeTextsWhenSourceGoes();
};
