// How a modal dialog is run: exec() in the programs, a script in tests.
#pragma once

#include <QDialog>

#include <functional>

using DialogRunner = std::function<int(QDialog *)>;

inline DialogRunner execDialogRunner()
{
    return [](QDialog *dialog) { return dialog->exec(); };
}
