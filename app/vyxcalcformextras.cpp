#include "vyxcalcformextras.h"

#include "apppaths.h"
#include "ui_vyxcalc.h"

#include <QAction>
#include <QIcon>
#include <QLayout>
#include <QStringList>
#include <QTimer>
#include <QToolBox>

namespace {

// Every file is added for the normal, off state; the icon picks among them by size.
void setIconFiles(QAction *action, const QStringList &files)
{
    QIcon icon;
    for (const QString &file : files)
        icon.addFile(
            AppPaths::resolve(QStringLiteral("Resources/IconAction/") + file), QSize(), QIcon::Normal, QIcon::Off);
    action->setIcon(icon);
}

} // namespace

void setupFormExtras(Ui::VyxCalcClass &form)
{
    setIconFiles(form.actionOpenSolution, { QStringLiteral("actionOpen.png") });
    setIconFiles(form.actionSaveAll, { QStringLiteral("actionSaveAll.png"), QStringLiteral("actionSave.png") });
    setIconFiles(form.actionCloseSolution, { QStringLiteral("actionClose.png") });
    setIconFiles(form.actionExit, { QStringLiteral("actionClose.png") });
    setIconFiles(form.actionCreateProject, { QStringLiteral("actionCreateProject.png") });
    setIconFiles(form.actionComponent_Manager, { QStringLiteral("resistor.png") });
    setIconFiles(form.actionView_Voltage_Down, { QStringLiteral("calculate.png"), QStringLiteral("calculateOn.png") });
    setIconFiles(form.actionOutLay, { QStringLiteral("actionOutlay.png") });
    setIconFiles(form.actionUndo, { QStringLiteral("undo.png") });
    setIconFiles(form.actionRedo, { QStringLiteral("redo.png") });
    setIconFiles(form.actionReport, { QStringLiteral("actionLimereport.png") });

    // The tool box resizes a page in its scroll area while the page is hidden, and the page's layout,
    // whose captions wrap, keeps the old height; it is redone once the page is shown.
    QToolBox *box = form.toolBoxCalculation;
    QObject::connect(box, &QToolBox::currentChanged, box, [box] {
        QTimer::singleShot(0, box, [box] {
            if (QWidget *page = box->currentWidget(); page && page->layout()) {
                page->layout()->invalidate();
                page->layout()->activate();
            }
        });
    });
}
