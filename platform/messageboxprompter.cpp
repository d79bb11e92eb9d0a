/*
 * Shows each Message as a QMessageBox whose buttons are the given captions and maps the clicked
 * one back to its index. Only the box goes through the DialogRunner. The file requests call
 * QFileDialog's static functions directly.
 */
#include "messageboxprompter.h"

#include "titlebar.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A box with a short text is narrow, and the window manager cuts its title short ("Loa…file").
void keepTitleInSight(QMessageBox &box)
{
    // A spacer as wide as widthForTitle says, spanning every column in a new last row, keeps the
    // box at least that wide. Nothing is added when the layout is not a grid or the width is 0.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    const int width = widthForTitle(&box);
    if (!grid || width == 0)
        return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
        grid->columnCount());
}

} // namespace

MessageBoxPrompter::MessageBoxPrompter(const DialogRunner &runner)
    : m_runner(runner)
{
}

int MessageBoxPrompter::ask(const Message &message)
{
    QMessageBox box(message.parent);
    switch (message.icon) {
    case Icon::NoIcon:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setWindowTitle(message.title);
    box.setTextFormat(message.plainText ? Qt::PlainText : Qt::AutoText);
    box.setText(message.text);
    if (!message.informativeText.isEmpty())
        box.setInformativeText(message.informativeText);
    if (!message.windowIcon.isEmpty())
        box.setWindowIcon(QIcon(message.windowIcon));
    // Replaces the whole set of flags, so only the dialog flag and the fixed-size hint remain.
    if (message.fixedSizeDialog)
        box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // With no captions, a single "Ok" button is shown at index 0.
    const QStringList captions = message.buttons.isEmpty() ? QStringList { QStringLiteral("Ok") } : message.buttons;
    // One role for all, so that the buttons stand in the order given; the escape button is set apart.
    QList<QAbstractButton *> buttons;
    for (const QString &caption : captions)
        buttons.append(box.addButton(caption, QMessageBox::AcceptRole));
    // An index out of range is ignored, and Qt's own choice stands.
    if (message.defaultButton >= 0 && message.defaultButton < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.at(message.defaultButton)));
    if (message.escapeButton >= 0 && message.escapeButton < buttons.size())
        box.setEscapeButton(buttons.at(message.escapeButton));
    keepTitleInSight(box);
    m_runner(&box);
    // indexOf gives -1 when none of the listed buttons was clicked, for example when the box is
    // closed from its title bar. Then the escape index is returned, which is itself -1 when none
    // was given. With {"Yes", "No"} and escapeButton 1, closing the box returns 1.
    const int pressed = buttons.indexOf(box.clickedButton());
    return pressed >= 0 ? pressed : message.escapeButton;
}

QString MessageBoxPrompter::openFileName(const FileRequest &request)
{
    return QFileDialog::getOpenFileName(request.parent, request.caption, request.dir, request.filter);
}

QStringList MessageBoxPrompter::openFileNames(const FileRequest &request)
{
    return QFileDialog::getOpenFileNames(request.parent, request.caption, request.dir, request.filter);
}

QString MessageBoxPrompter::saveFileName(const FileRequest &request)
{
    return QFileDialog::getSaveFileName(request.parent, request.caption, request.dir, request.filter);
}

Prompter::SaveChoice MessageBoxPrompter::saveFileChoice(const FileRequest &request)
{
    SaveChoice choice;
    // selectedFilter receives the filter the user picked along with the name.
    choice.fileName = QFileDialog::getSaveFileName(
        request.parent, request.caption, request.dir, request.filter, &choice.selectedFilter);
    return choice;
}

QString MessageBoxPrompter::existingDirectory(const FileRequest &request)
{
    return QFileDialog::getExistingDirectory(request.parent, request.caption, request.dir);
}
