// The Prompter that programs install: real QMessageBox and QFileDialog windows.
#pragma once

#include "prompter.h"

class MessageBoxPrompter : public Prompter
{
public:
    int ask(const Message &message) override;
    QString openFileName(const FileRequest &request) override;
    QStringList openFileNames(const FileRequest &request) override;
    QString saveFileName(const FileRequest &request) override;
    QString existingDirectory(const FileRequest &request) override;
};
