// Base of the main window's tests: settings in English, one window at a time on a base-changed
// key of the test's own, dropped after each test function, and the solution of two line
// controllers to open in it.
#pragma once

#include "testfixture.h"

#include <QModelIndex>
#include <QString>

#include <memory>

class QDialog;
class QtVariantProperty;
class VyxCalc;

class MainWindowFixture : public TestFixture
{
    Q_OBJECT
public:
    explicit MainWindowFixture(QObject *parent = nullptr);
    ~MainWindowFixture() override;

    // Answers the dialogs of creating a solution as a user does: the wizard with OK, the
    // controller dialog with the name given and Add; any other dialog is rejected.
    static int answerCreation(QDialog *dialog, const QString &controllerName);

protected:
    // The base-changed key of this test's windows, unique to the test class and this process.
    QString windowKey() const;
    // A new window, not yet shown, whose dialogs are rejected.
    void newWindow();
    // Every dialog the window runs from now on is rejected.
    void rejectDialogs();
    // Answers the order dialog as a user who puts a recommended cable on the scheme: the table's
    // first row (sorted by sortColumn, highest first, when one is given) is selected and applied,
    // and the question that follows is answered with its first button. Any other dialog, or one
    // that recommends no cable, is rejected. picked, when given, receives the cable's name.
    int applyFirstCable(QDialog *dialog, int sortColumn = -1, QString *picked = nullptr);
    // Shows the window and waits until it is the active one; false when it does not become so.
    bool showActive();
    // The window, shown and active, on the solution file in the temporary folder: opened without
    // a message, its first project holds two line controllers.
    void openSolution(const QString &fileName);
    // The window on a copy of the solution of two line controllers.
    void openTwoLines();
    // The first project of the solution.
    QModelIndex project() const;
    // The shown group's sub-property of the property panel whose untranslated label is given.
    QtVariantProperty *shownProperty(const QString &label) const;

    std::unique_ptr<VyxCalc> m_window;

protected slots:
    void init();
    void cleanup();
};
