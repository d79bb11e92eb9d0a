/*
 * Routes every message box and file dialog through one process-wide Prompter pointer. current()
 * returns whatever install() set. Without one, it returns a built-in prompter that writes the
 * question to the warning log, answers with the escape button and returns empty names from every
 * file dialog. question() builds a Message whose first button is the default and whose last
 * answers a box closed without a button. show() sends a one-button Message through current().
 */
#include "prompter.h"

#include <QDebug>

namespace {

class LoggingPrompter : public Prompter
{
public:
    int ask(const Message &message) override
    {
        qWarning().noquote() << "No prompter installed:" << message.title << "-" << message.text;
        return message.escapeButton;
    }
    QString openFileName(const FileRequest &) override { return QString(); }
    QString saveFileName(const FileRequest &) override { return QString(); }
    QString existingDirectory(const FileRequest &) override { return QString(); }
};

LoggingPrompter g_loggingPrompter;
// Null until install() is called; install(nullptr) brings back the logging prompter.
Prompter *g_current = nullptr;

} // namespace

Prompter::~Prompter() = default;

QStringList Prompter::openFileNames(const FileRequest &request)
{
    const QString file = openFileName(request);
    return file.isEmpty() ? QStringList() : QStringList { file };
}

Prompter::SaveChoice Prompter::saveFileChoice(const FileRequest &request)
{
    SaveChoice choice;
    choice.fileName = saveFileName(request);
    return choice;
}

Prompter *Prompter::current()
{
    return g_current ? g_current : &g_loggingPrompter;
}

void Prompter::install(Prompter *prompter)
{
    g_current = prompter;
}

Prompter::Message Prompter::question(Icon icon, QWidget *parent, const QString &title, const QString &text,
    const QStringList &buttons, const QString &windowIcon)
{
    Message m;
    m.icon = icon;
    m.parent = parent;
    m.title = title;
    m.text = text;
    m.buttons = buttons;
    m.defaultButton = 0;
    // Two buttons give 1 and one button gives 0. An empty list gives -1, the value Message uses
    // for no escape answer.
    m.escapeButton = buttons.size() - 1;
    m.windowIcon = windowIcon;
    return m;
}

void Prompter::show(Icon icon, QWidget *parent, const QString &title, const QString &text, const QString &okCaption,
    const QString &windowIcon)
{
    current()->ask(question(icon, parent, title, text, { okCaption }, windowIcon));
}
