/*
 * Test fixture that builds the main window, answers its dialogs in place of a user, and opens a
 * prepared solution in it. newWindow replaces any earlier window and installs a dialog runner that
 * rejects every dialog, which a test may swap for one built on answerCreation or applyFirstCable.
 * openSolution and openTwoLines build on newWindow and showActive, and cleanup drops the window
 * after each test function.
 */
#include "mainwindowfixture.h"

#include "addvyxdialog.h"
#include "apppaths.h"
#include "formhelpers.h"
#include "magicwizard.h"
#include "modelsolution.h"
#include "outlaywidget.h"
#include "panelhelpers.h"
#include "vyxcalc.h"

#include <QCoreApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QtTest>

MainWindowFixture::MainWindowFixture(QObject *parent)
    : TestFixture(parent)
{
}

MainWindowFixture::~MainWindowFixture() = default;

int MainWindowFixture::answerCreation(QDialog *dialog, const QString &controllerName)
{
    if (auto *wizard = qobject_cast<MagicWizard *>(dialog)) {
        QTest::mouseClick(child<QPushButton>(wizard, "okButton"), Qt::LeftButton);
        // The result is whatever the wizard set when OK was clicked.
        return wizard->result();
    }
    if (auto *controller = qobject_cast<AddVyxDialog *>(dialog)) {
        typeInto(child<QLineEdit>(controller, "nameLineEdit"), controllerName);
        QTest::mouseClick(child<QPushButton>(controller, "addPushButton"), Qt::LeftButton);
        return controller->result();
    }
    return int(QDialog::Rejected);
}

QString MainWindowFixture::windowKey() const
{
    // The class name and the process id make the key differ between test classes and between test
    // processes.
    return QStringLiteral("Vorn") + QLatin1String(metaObject()->className())
        + QString::number(QCoreApplication::applicationPid());
}

void MainWindowFixture::newWindow()
{
    // The new window is built before the old one, if any, is destroyed.
    m_window.reset(new VyxCalc(nullptr, windowKey()));
    // Installed at once, so no dialog the new window opens waits for input.
    rejectDialogs();
}

void MainWindowFixture::rejectDialogs()
{
    m_window->setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
}

int MainWindowFixture::applyFirstCable(QDialog *dialog, int sortColumn, QString *picked)
{
    auto *order = qobject_cast<OutlayWidget *>(dialog);
    auto *table = order ? order->findChild<QTableView *>(QStringLiteral("recommendedView")) : nullptr;
    auto *apply = order ? order->findChild<QPushButton *>(QStringLiteral("applyButton")) : nullptr;
    // A missing table or button, or a table with no rows, means there is nothing to apply.
    if (!table || !apply || !table->model() || table->model()->rowCount() == 0)
        return int(QDialog::Rejected);
    if (sortColumn >= 0)
        table->sortByColumn(sortColumn, Qt::DescendingOrder);
    // Read after sorting, so the name is that of the row that then gets selected.
    if (picked)
        *picked = table->model()->index(0, 0).data().toString();
    // The whole first row is selected, replacing any earlier selection.
    table->selectionModel()->select(
        table->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Queued before the click, so the prompter already holds its answer when the apply raises its
    // question.
    prompter().answers.enqueue(0);
    apply->click();
    return int(QDialog::Accepted);
}

bool MainWindowFixture::showActive()
{
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

void MainWindowFixture::openSolution(const QString &fileName)
{
    newWindow();
    // QVERIFY and QCOMPARE return from this function on failure, so callers learn of it only
    // through the test's failed state.
    QVERIFY(showActive());
    m_window->openFile(tempPath(fileName));
    QVERIFY2(prompter().messages.isEmpty(), qPrintable(prompter().messages.value(0).text));
    QCOMPARE(m_window->model()->rowCount(project()), 2);
}

void MainWindowFixture::openTwoLines()
{
    QVERIFY(copyTwoLines(tempPath()));
    openSolution(QStringLiteral("two-lines.svorn"));
}

QModelIndex MainWindowFixture::project() const
{
    ModelSolution *model = m_window->model();
    // The first child of the model's first top-level row.
    return model->index(0, 0, model->index(0, 0));
}

QtVariantProperty *MainWindowFixture::shownProperty(const QString &label) const
{
    return shownPanelProperty(m_window->panel(), label);
}

void MainWindowFixture::init()
{
    TestFixture::init();
    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    // Written before any window of the test reads the settings.
    settings.setValue(QStringLiteral("Main/Language"), 1);
}

void MainWindowFixture::cleanup()
{
    // The window is destroyed before the base fixture's own cleanup runs.
    m_window.reset();
    TestFixture::cleanup();
}
