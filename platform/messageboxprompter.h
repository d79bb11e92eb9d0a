// The Prompter that programs install: real QMessageBox and QFileDialog windows.
#pragma once

#include "dialogrunner.h"
#include "prompter.h"

class MessageBoxPrompter : public Prompter
{
public:
    // Boxes are run by runner: exec() unless a test sets another.
    explicit MessageBoxPrompter(const DialogRunner &runner = execDialogRunner());

    int ask(const Message &message) override;
    QString openFileName(const FileRequest &request) override;
    QStringList openFileNames(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    SaveChoice saveFileChoice(const FileRequest &request) override;
    QString existingDirectory(const FileRequest &request) override;

private:
    DialogRunner m_runner;
};
