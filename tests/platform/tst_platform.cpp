/*
 * Checks platform helpers without a GUI: AppPaths resolving and sibling folders, AttributeScan's
 * refusal of an element with too many attributes across encodings and hiding places, TestFixture's
 * restoring of the working directory, and Prompter's question and notice builders with its
 * fallback when none is installed. TestPlatform derives from TestFixture and uses its tempPath()
 * and the recording prompter() whose messages list the notice test reads. QtTest runs the slots in
 * declaration order, so questionAnswers installs no prompter before noticeReachesThePrompter runs.
 */
#include "apppaths.h"
#include "attributescan.h"
#include "testfixture.h"

#include <QDir>
#include <QTextCodec>
#include <QtTest>

class TestPlatform : public TestFixture
{
    Q_OBJECT
private slots:
    // With the application folder set to /app, a leading ./ is dropped and relative paths are
    // joined to it, while absolute paths pass unchanged.
    void resolveAgainstApplicationDir_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dot-slash") << "./Resources/a.png"
                                   << "/app/Resources/a.png";
        QTest::newRow("plain") << "Resources/a.png"
                               << "/app/Resources/a.png";
        QTest::newRow("absolute") << "/elsewhere/x.png"
                                  << "/elsewhere/x.png";
    }
    void resolveAgainstApplicationDir()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        AppPaths::setApplicationDir(QStringLiteral("/app"));
        QCOMPARE(AppPaths::resolve(relative), expected);
    }

    // Whatever hides attributes from the scan must not let a flood through, and what only looks
    // like attributes must not refuse a file.
    void attributeFloodFound_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("encoding");
        // Empty when the document is accepted.
        QTest::addColumn<QString>("position");
        // Builds count attributes a0="v", a1="v" and so on, each with a distinct name, so only
        // their number can trip the scan.
        const auto attributes = [](int count, char quote = '"') {
            QByteArray text;
            for (int i = 0; i < count; ++i)
                text += " a" + QByteArray::number(i) + '=' + quote + "v" + quote;
            return text;
        };
        // Exactly the allowed number passes, and one more is a flood.
        const QByteArray allowed = attributes(AttributeScan::MaxAttributes);
        const QByteArray flood = attributes(AttributeScan::MaxAttributes + 1);
        QTest::newRow("as many as allowed") << "<r" + allowed + "/>"
                                            << "UTF-8"
                                            << "";
        QTest::newRow("one too many") << "<r>\n  <e" + flood + "/></r>"
                                      << "UTF-8"
                                      << "line 2, column 3";
        // 2000 attributes in all but only 20 per element: the limit holds per element, not per
        // document.
        QTest::newRow("many elements of few attributes")
            << "<r>" + QByteArray("<e" + attributes(20) + "/>").repeated(100) + "</r>"
            << "UTF-8"
            << "";
        // A flood inside a comment, a CDATA section or a processing instruction is text, not
        // attributes, and is accepted.
        QTest::newRow("in a comment") << "<r><!-- <e" + flood + "/> --></r>"
                                      << "UTF-8"
                                      << "";
        QTest::newRow("in character data") << "<r><![CDATA[<e" + flood + "/>]]></r>"
                                           << "UTF-8"
                                           << "";
        QTest::newRow("in a processing instruction") << "<?pi <e" + flood + "/> ?><r/>"
                                                     << "UTF-8"
                                                     << "";
        // Quotes in character data must not be taken as the start of an attribute value.
        QTest::newRow("quotes in text") << "<r>" + QByteArray(2000, '"') + "</r>"
                                        << "UTF-8"
                                        << "";
        // A '>' or a comment marker inside a quoted value ends neither the tag nor starts a
        // comment, so the flood is still found at the '<' of the element, column 4.
        QTest::newRow("'>' in a value") << "<r><e x=\">\"" + flood + "/></r>"
                                        << "UTF-8"
                                        << "line 1, column 4";
        QTest::newRow("comment markers in a value") << "<r><e x=\"<!--\"" + flood + "/></r>"
                                                    << "UTF-8"
                                                    << "line 1, column 4";
        // 300 single-quoted attributes exceed the limit as double-quoted ones do.
        QTest::newRow("single quotes") << "<r" + attributes(300, '\'') + "/>"
                                       << "UTF-8"
                                       << "line 1, column 1";
        // Two two-byte UTF-8 characters precede the element: counting characters gives column 6,
        // where counting bytes would give 8.
        QTest::newRow("columns count characters") << QByteArray("<r>\xd0\xb6\xd0\xb6<e") + flood + "/></r>"
                                                  << "UTF-8"
                                                  << "line 1, column 6";
        // The UTF-16 codec writes a byte-order mark and the LE and BE codecs do not, so the scan
        // must detect each form; positions stay in characters.
        QTest::newRow("UTF-16 with a byte-order mark") << "<r" + flood + "/>"
                                                       << "UTF-16"
                                                       << "line 1, column 1";
        QTest::newRow("UTF-16 without one") << "<r" + flood + "/>"
                                            << "UTF-16LE"
                                            << "line 1, column 1";
        QTest::newRow("UTF-16 big-endian without one") << "<r" + flood + "/>"
                                                       << "UTF-16BE"
                                                       << "line 1, column 1";
        // The declaration is 43 characters long, so the root starts at column 44; every byte here
        // is ASCII, which reads the same in Latin-1.
        QTest::newRow("declared as Latin-1") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r" + flood + "/>"
                                             << "UTF-8"
                                             << "line 1, column 44";
    }
    void attributeFloodFound()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, encoding);
        QFETCH(QString, position);
        QByteArray bytes = document;
        // Non-UTF-8 rows re-encode the text with the named codec before the scan.
        if (encoding != QLatin1String("UTF-8"))
            bytes = QTextCodec::codecForName(encoding.toLatin1())->fromUnicode(QString::fromUtf8(document));
        QString reason;
        // check() returns true for an accepted document; reason is only compared when it refuses,
        // as the position plus the fixed message.
        QCOMPARE(AttributeScan::check(bytes, &reason), position.isEmpty());
        if (!position.isEmpty())
            QCOMPARE(reason, position + QStringLiteral(": an element with more than 256 attributes"));
    }

    void siblingDataFolderReplacesLastElement()
    {
        // The trailing slash must not make the last element empty: the sibling replaces the last
        // real folder.
        AppPaths::setDataFolder(QStringLiteral("/home/u/.local/share/Pellmark/"));
        QCOMPARE(AppPaths::siblingDataFolder(QStringLiteral("Tarrow")), QStringLiteral("/home/u/.local/share/Tarrow"));
    }

    void fixtureRestoresWorkingDirectory()
    {
        const QString before = QDir::currentPath();
        // Another fixture, run as QtTest runs one around a test function that changes directory.
        TestFixture other;
        // Calls the other fixture's init and cleanup slots by name, as QtTest does around each
        // test function.
        QVERIFY(QMetaObject::invokeMethod(&other, "init"));
        QVERIFY(QDir::setCurrent(tempPath()));
        QVERIFY(QMetaObject::invokeMethod(&other, "cleanup"));
        QCOMPARE(QDir::currentPath(), before);
        // Installs this fixture's recording prompter again so later slots report to it.
        Prompter::install(&prompter());
    }

    // A question's first button is what Return presses; its last is the answer of a box closed
    // without a choice, so that closing a save question keeps the user's work as Cancel does. A
    // program without a prompter answers every question so.
    void questionAnswers_data()
    {
        // closedAnswer is the index of the last caption: 0 for one button, 2 for three.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("closedAnswer");
        QTest::newRow("a notice") << QStringList { QStringLiteral("Ok") } << 0;
        QTest::newRow("yes or no") << QStringList { QStringLiteral("Yes"), QStringLiteral("No") } << 1;
        QTest::newRow("save, discard or cancel")
            << QStringList { QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel") } << 2;
    }
    void questionAnswers()
    {
        QFETCH(QStringList, buttons);
        QFETCH(int, closedAnswer);
        // A null parent is passed; the builder must still fill every field.
        const Prompter::Message question = Prompter::question(Prompter::Icon::Warning, nullptr, QStringLiteral("Title"),
            QStringLiteral("Text"), buttons, QStringLiteral("/icons/box.png"));
        QCOMPARE(question.icon, Prompter::Icon::Warning);
        QCOMPARE(question.title, QStringLiteral("Title"));
        QCOMPARE(question.text, QStringLiteral("Text"));
        QCOMPARE(question.buttons, buttons);
        QCOMPARE(question.windowIcon, QStringLiteral("/icons/box.png"));
        QCOMPARE(question.defaultButton, 0);
        QCOMPARE(question.escapeButton, closedAnswer);

        // With no prompter installed, current() still returns one that warns with the title and
        // text and answers the escape button.
        Prompter::install(nullptr);
        QTest::ignoreMessage(QtWarningMsg, "No prompter installed: Title - Text");
        QCOMPARE(Prompter::current()->ask(question), closedAnswer);
    }

    // A one-button box says its text and is closed by its one button.
    void noticeReachesThePrompter()
    {
        Prompter::show(Prompter::Icon::Critical, nullptr, QStringLiteral("Error"), QStringLiteral("File not open!"),
            QStringLiteral("Ok"), QStringLiteral("/icons/error.png"));
        // Exactly one message reached the recording prompter.
        QCOMPARE(prompter().messages.size(), 1);
        const Prompter::Message &notice = prompter().messages.first();
        QCOMPARE(notice.icon, Prompter::Icon::Critical);
        QCOMPARE(notice.title, QStringLiteral("Error"));
        QCOMPARE(notice.text, QStringLiteral("File not open!"));
        QCOMPARE(notice.buttons, QStringList { QStringLiteral("Ok") });
        QCOMPARE(notice.escapeButton, 0);
        QCOMPARE(notice.windowIcon, QStringLiteral("/icons/error.png"));
    }
};

// A QCoreApplication suffices, since no widget is created.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
