// One seam for every message box, question and file dialog, so that code below the
// widgets layer can ask the user something and tests can answer without a real exec().
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class Prompter
{
public:
    enum class Icon { NoIcon, Information, Warning, Critical, Question };

    struct Message
    {
        Icon icon = Icon::Information;
        QWidget *parent = nullptr;
        QString title;
        QString text;
        // Shown below the text, in the box's smaller type; empty for none.
        QString informativeText;
        // Button captions, already translated, left to right; empty means one "Ok".
        QStringList buttons;
        int defaultButton = 0;
        // Answer when the box is closed without a button (Escape or the title bar); -1 if none.
        int escapeButton = -1;
        // Path of the window icon, empty for none.
        QString windowIcon;
        // Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint, as the scheme editor's boxes are.
        bool fixedSizeDialog = false;
        // Texts that come from users or files are never interpreted as markup.
        bool plainText = true;
    };

    struct FileRequest
    {
        QWidget *parent = nullptr;
        QString caption;
        QString dir;
        QString filter;
    };

    // A save dialog's answer: the file name (empty when cancelled) and the filter chosen with it.
    struct SaveChoice
    {
        QString fileName;
        QString selectedFilter;
    };

    virtual ~Prompter();

    // Returns the index of the pressed button in Message::buttons, or escapeButton.
    virtual int ask(const Message &message) = 0;
    // Empty text when the user cancels.
    virtual QString openFileName(const FileRequest &request) = 0;
    // One or more existing files; by default the single choice of openFileName().
    virtual QStringList openFileNames(const FileRequest &request);
    virtual QString saveFileName(const FileRequest &request) = 0;
    // The same with the chosen filter; by default saveFileName() and no filter.
    virtual SaveChoice saveFileChoice(const FileRequest &request);
    virtual QString existingDirectory(const FileRequest &request) = 0;

    // The prompter in use. Programs install the message-box one at start-up, tests a fake.
    // Without one, questions are logged and answered with their escape button.
    static Prompter *current();
    static void install(Prompter *prompter);

    // A question: the buttons left to right, the first the default and the last the answer of a box
    // closed without a button. Callers set what else the box needs, then ask() it.
    static Message question(Icon icon, QWidget *parent, const QString &title, const QString &text,
        const QStringList &buttons, const QString &windowIcon = QString());

    // Shorthands for one-button boxes; the caption is the translated "Ok".
    static void show(Icon icon, QWidget *parent, const QString &title, const QString &text, const QString &okCaption,
        const QString &windowIcon = QString());
};
