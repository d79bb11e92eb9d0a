/*
 * Drives MessageBoxPrompter with a scripted DialogRunner instead of a user. pressing() returns a
 * runner that shows the QMessageBox it is handed, records its look into a Shown record, then
 * presses a key, clicks a caption or closes the box, and returns the box's result. Each slot
 * builds a Prompter::Message, passes it to ask(), and compares the answer and the recorded fields
 * with its data row. The runner captures Shown by reference, so each slot declares Shown before
 * the prompter that uses it.
 */
#include "messageboxprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace {

// What a box looked like when it was run.
struct Shown
{
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    // Button texts in on-screen left-to-right order, so index i is the i-th button a user sees.
    QStringList captions;
    QString defaultCaption;
    QString escapeCaption;
    // Only whether a non-null window icon was set; the image itself is not compared.
    bool windowIcon = false;
    Qt::WindowFlags flags;
    // Visibility after the key, click or close, read before the runner hides the box; true means
    // that action did not dismiss it.
    bool stillOpen = false;
    // Width in pixels right after show(), read by the title-room test.
    int width = 0;
};

// A missing button gives an empty caption, so a box without a default or escape button compares
// equal to an empty expectation.
QString caption(QAbstractButton *button)
{
    return button ? button->text() : QString();
}

// Runs each box by showing it, then pressing key, clicking the button captioned click, or else
// closing it through its title bar.
DialogRunner pressing(Shown &shown, int key, const QString &click)
{
    // shown is captured by reference and written during ask(); key and click are copied, so the
    // data row's locals may go out of scope.
    return [&shown, key, click](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // A dialog that is not a QMessageBox is never shown and counts as rejected.
        if (!box)
            return int(QDialog::Rejected);
        // QtTest fails the test if this warning is ignored here but never emitted, so the platform
        // plugin must emit it when the box is shown.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        // Showing first lays out the buttons, so their positions and the box width read below are
        // real.
        box->show();
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.informativeText = box->informativeText();
        shown.icon = box->icon();
        shown.format = box->textFormat();
        shown.windowIcon = !box->windowIcon().isNull();
        shown.flags = box->windowFlags();
        shown.width = box->width();
        // Left to right, as the user sees them.
        QList<QAbstractButton *> buttons = box->buttons();
        // Sorted by each button's top-left mapped into the box, because buttons() need not list
        // them in layout order.
        std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton *a, QAbstractButton *b) {
            return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
        });
        // Stays null when click is empty or matches no caption; with repeated captions the last
        // match wins.
        QAbstractButton *clicked = nullptr;
        for (QAbstractButton *button : qAsConst(buttons)) {
            shown.captions.append(button->text());
            if (button->text() == click)
                clicked = button;
        }
        shown.defaultCaption = caption(box->defaultButton());
        shown.escapeCaption = caption(box->escapeButton());
        // A key of 0 means no key; otherwise the keystroke goes to the box, e.g. Escape triggers
        // its escape button if one is set.
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        if (clicked)
            clicked->click();
        // Only when neither a key nor a click was asked for is the box closed, as through its
        // title bar.
        if (!key && click.isEmpty())
            box->close();
        // Read before hide(), so a box that ignored the key or the close still counts as open.
        shown.stillOpen = box->isVisible();
        box->hide();
        // The box's result is what ask() receives from the runner and maps to an answer.
        return box->result();
    };
}

} // namespace

class TestMessageBoxPrompter : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives captions, the default and escape indexes into them, a key (0 for none) or a
    // caption to click, and the answer ask() must return; -1 marks both a missing escape button
    // and an answer from a box left open.
    void answers_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("escapeButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("answer");
        const QStringList three { QStringLiteral("Save"), QStringLiteral("Don't save"), QStringLiteral("Cancel") };
        const int none = -1;
        // Return presses the default: with default 1 the answer is 1, the second caption.
        QTest::newRow("Return presses the default") << three << 1 << 2 << int(Qt::Key_Return) << QString() << 1;
        QTest::newRow("Enter presses the default") << three << 0 << 2 << int(Qt::Key_Enter) << QString() << 0;
        QTest::newRow("Escape gives the escape answer") << three << 0 << 2 << int(Qt::Key_Escape) << QString() << 2;
        // Escape at index 0 with the default last shows that roles do not reorder the buttons:
        // Save still stands first, and Escape answers 0.
        QTest::newRow("escape button first stays first") << three << 2 << 0 << int(Qt::Key_Escape) << QString() << 0;
        QTest::newRow("a click gives that button") << three << 0 << 2 << 0 << QStringLiteral("Don't save") << 1;
        QTest::newRow("a click on the escape button") << three << 0 << 2 << 0 << QStringLiteral("Cancel") << 2;
        QTest::newRow("title bar gives the escape answer") << three << 0 << 2 << 0 << QString() << 2;
        // Without an escape button, neither the title bar nor Escape dismisses the box, so ask()
        // returns -1 and stillOpen is true.
        QTest::newRow("no escape button: the title bar leaves it open")
            << QStringList { QStringLiteral("Yes"), QStringLiteral("No") } << 0 << none << 0 << QString() << none;
        QTest::newRow("no escape button: Escape leaves it open")
            << QStringList { QStringLiteral("Yes"), QStringLiteral("No") } << 0 << none << int(Qt::Key_Escape)
            << QString() << none;
        QTest::newRow("one button answers Escape")
            << QStringList { QStringLiteral("Ok") } << 0 << 0 << int(Qt::Key_Escape) << QString() << 0;
        // An empty caption list still shows one Ok button, which Return presses for answer 0; the
        // escape index -1 is then not checked.
        QTest::newRow("no captions: one Ok") << QStringList() << 0 << none << int(Qt::Key_Return) << QString() << 0;
    }
    void answers()
    {
        QFETCH(QStringList, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, escapeButton);
        QFETCH(int, key);
        QFETCH(QString, click);
        QFETCH(int, answer);
        Shown shown;
        // The runner is built per row, so it carries this row's key and click.
        MessageBoxPrompter prompter(pressing(shown, key, click));
        Prompter::Message message;
        message.buttons = buttons;
        message.defaultButton = defaultButton;
        message.escapeButton = escapeButton;
        QCOMPARE(prompter.ask(message), answer);

        // Mirrors the lone Ok the prompter shows for an empty list.
        const QStringList captions = buttons.isEmpty() ? QStringList { QStringLiteral("Ok") } : buttons;
        // The buttons stand in the order given, whatever their roles.
        QCOMPARE(shown.captions, captions);
        // value() gives an empty string for an out-of-range index, matching caption() of a missing
        // default button.
        QCOMPARE(shown.defaultCaption, captions.value(defaultButton));
        if (escapeButton >= 0)
            QCOMPARE(shown.escapeCaption, captions.at(escapeButton));
        // stillOpen must hold exactly for the -1 answers.
        QCOMPARE(shown.stillOpen, answer < 0);
    }

    // Rows map each Prompter::Icon to the QMessageBox icon it must show, and toggle plain text,
    // the fixed-size flag, a window icon path and informative text.
    void looks_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("shownIcon");
        QTest::addColumn<bool>("plainText");
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<QString>("windowIcon");
        QTest::addColumn<QString>("informativeText");
        QTest::newRow("information") << int(Prompter::Icon::Information) << int(QMessageBox::Information) << true
                                     << false << QString() << QString();
        QTest::newRow("warning") << int(Prompter::Icon::Warning) << int(QMessageBox::Warning) << true << false
                                 << QString() << QString();
        QTest::newRow("critical") << int(Prompter::Icon::Critical) << int(QMessageBox::Critical) << true << false
                                  << QString() << QString();
        QTest::newRow("question with informative text")
            << int(Prompter::Icon::Question) << int(QMessageBox::Question) << true << false << QString()
            << QStringLiteral("Do you want to save your changes?");
        QTest::newRow("no icon, fixed size")
            << int(Prompter::Icon::NoIcon) << int(QMessageBox::NoIcon) << true << true << QString() << QString();
        QTest::newRow("markup allowed") << int(Prompter::Icon::Warning) << int(QMessageBox::Warning) << false << false
                                        << QString() << QString();
        // A resource path inside Qt's own message-box resources, so a non-null icon is expected
        // without files of the test's own.
        QTest::newRow("window icon") << int(Prompter::Icon::Warning) << int(QMessageBox::Warning) << true << false
                                     << QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png")
                                     << QString();
    }
    void looks()
    {
        QFETCH(int, icon);
        QFETCH(int, shownIcon);
        QFETCH(bool, plainText);
        QFETCH(bool, fixedSize);
        QFETCH(QString, windowIcon);
        QFETCH(QString, informativeText);
        Shown shown;
        // Return presses the only button, Ok, so every row answers 0.
        MessageBoxPrompter prompter(pressing(shown, Qt::Key_Return, QString()));
        Prompter::Message message;
        message.icon = Prompter::Icon(icon);
        message.title = QStringLiteral("Title");
        // Markup in the text lets the format check tell plain text from auto text; the text itself
        // must come back unchanged.
        message.text = QStringLiteral("<b>file</b>.svorn");
        message.plainText = plainText;
        message.fixedSizeDialog = fixedSize;
        message.windowIcon = windowIcon;
        message.informativeText = informativeText;
        QCOMPARE(prompter.ask(message), 0);
        QCOMPARE(shown.title, message.title);
        QCOMPARE(shown.text, message.text);
        QCOMPARE(shown.informativeText, informativeText);
        QCOMPARE(int(shown.icon), shownIcon);
        QCOMPARE(shown.format, plainText ? Qt::PlainText : Qt::AutoText);
        // A message box is a fixed-size dialog in either case.
        QCOMPARE(shown.flags & Qt::WindowType_Mask, Qt::Dialog);
        // Both fixed-size rows, true and false, must carry the hint.
        QVERIFY(shown.flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(shown.windowIcon, !windowIcon.isEmpty());
    }

    // The window manager draws the title beside its icon and buttons (about 100 pixels on
    // Openbox), in a bold face: a box narrower than that shows "Loa…file".
    void titleHasRoomInTheTitleBar_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        // A short title, a Cyrillic one, a long title, and a long text that widens the box on its
        // own.
        QTest::newRow("short text") << "Load from file" << "File not open!" << QStringList { "Ok" };
        QTest::newRow("Russian") << QString::fromUtf8("Загрузка из файла") << QString::fromUtf8("Файл не открыт!")
                                 << QStringList { QString::fromUtf8("ОК") };
        QTest::newRow("long title") << "The settings have been changed but not saved" << "Save?"
                                    << QStringList { "Yes", "No" };
        QTest::newRow("long text") << "Error" << QString(60, QLatin1Char('x')) << QStringList { "Ok" };
    }
    void titleHasRoomInTheTitleBar()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        Shown shown;
        // Escape with escapeButton 0 dismisses the box once its width has been recorded.
        MessageBoxPrompter prompter(pressing(shown, Qt::Key_Escape, QString()));
        Prompter::Message message;
        message.title = title;
        message.text = text;
        message.buttons = buttons;
        message.escapeButton = 0;
        prompter.ask(message);
        QFont bold = QApplication::font("QMessageBox");
        bold.setBold(true);
        // The box must be at least as wide as the title in a bold message-box font plus 100
        // pixels; a failure prints the actual width.
        QVERIFY2(shown.width >= QFontMetrics(bold).horizontalAdvance(title) + 100, qPrintable(QString::number(shown.width)));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestMessageBoxPrompter)
#include "tst_messageboxprompter.moc"
