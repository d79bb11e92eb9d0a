// A Prompter for tests: records every request and answers from a script.
#pragma once

#include "prompter.h"

#include <QList>
#include <QQueue>

class FakePrompter : public Prompter
{
public:
    QList<Message> messages;
    QList<FileRequest> fileRequests;
    // Answers for ask(), in order; when empty, the message's default button is pressed.
    QQueue<int> answers;
    // Answers for the file dialogs, in order; when empty, the dialog is cancelled.
    QQueue<QString> fileAnswers;
    // The filters chosen with the save dialog's answers, in order; when empty, none.
    QQueue<QString> filterAnswers;

    int ask(const Message &message) override
    {
        messages.append(message);
        return answers.isEmpty() ? message.defaultButton : answers.dequeue();
    }
    QString openFileName(const FileRequest &request) override { return answerFile(request); }
    QString saveFileName(const FileRequest &request) override { return answerFile(request); }
    QString existingDirectory(const FileRequest &request) override { return answerFile(request); }
    SaveChoice saveFileChoice(const FileRequest &request) override
    {
        SaveChoice choice;
        choice.fileName = answerFile(request);
        choice.selectedFilter = filterAnswers.isEmpty() ? QString() : filterAnswers.dequeue();
        return choice;
    }

    void reset()
    {
        messages.clear();
        fileRequests.clear();
        answers.clear();
        fileAnswers.clear();
        filterAnswers.clear();
    }

private:
    QString answerFile(const FileRequest &request)
    {
        fileRequests.append(request);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
};
