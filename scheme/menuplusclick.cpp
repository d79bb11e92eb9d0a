/*
 * Builds the plus-button menu from three actions whose data is their code, and records which code
 * the user triggered.
 */
#include "menuplusclick.h"

#include "apppaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QVector>

namespace {

QVector<QIcon> *g_plusIcons = nullptr;

// Loaded by the first menu and kept while the application lives; pictures must not outlive it.
const QVector<QIcon> &plusIcons()
{
    if (!g_plusIcons) {
        g_plusIcons = new QVector<QIcon>;
        // The order matches the codes: AddAddressUnit (1) takes icon 0, AddNode icon 1 and AddLine
        // icon 2.
        for (const char *name : { "au", "node", "line" }) {
            g_plusIcons->append(QIcon(AppPaths::resolve(
                QStringLiteral("./Resources/PlusTileActions/%1_action_add.png").arg(QLatin1String(name)))));
        }
        qAddPostRoutine([] {
            delete g_plusIcons;
            g_plusIcons = nullptr;
        });
    }
    return *g_plusIcons;
}

} // namespace

MenuPlusClick::MenuPlusClick(QWidget *parent)
    : QMenu(parent)
{
    createActions();
    addAction(m_addAddressUnit);
    addAction(m_addNode);
    addAction(m_addLine);
}

void MenuPlusClick::createActions()
{
    const QVector<QIcon> &icons = plusIcons();
    const auto make = [this, &icons](int code, const QString &text) {
        // value() gives an empty icon for a code with no picture instead of reading past the list.
        auto *action = new QAction(icons.value(code - 1), text, this);
        action->setData(code);
        connect(action, &QAction::triggered, this, &MenuPlusClick::setTypeAction);
        return action;
    };
    m_addAddressUnit = make(AddAddressUnit, tr("Add Address Unit"));
    m_addNode = make(AddNode, tr("Add Node"));
    m_addLine = make(AddLine, tr("Add Line"));
}

void MenuPlusClick::setTypeAction()
{
    // The code stays until another action is chosen, as nothing here resets it.
    if (auto *action = qobject_cast<QAction *>(sender()))
        m_typeAction = action->data().toInt();
}
