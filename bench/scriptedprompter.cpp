/*
 * Echoes every message box to stderr and answers 0, its first button.
 */
#include "scriptedprompter.h"

#include <QTextStream>

int ScriptedPrompter::ask(const Message &message)
{
    QTextStream(stderr) << message.title << ": " << message.text << '\n';
    return 0;
}
