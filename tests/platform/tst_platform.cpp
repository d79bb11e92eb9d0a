#include "apppaths.h"
#include "testfixture.h"

#include <QDir>
#include <QtTest>

class TestPlatform : public TestFixture
{
    Q_OBJECT
private slots:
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

    void siblingDataFolderReplacesLastElement()
    {
        AppPaths::setDataFolder(QStringLiteral("/home/u/.local/share/Pellmark/"));
        QCOMPARE(AppPaths::siblingDataFolder(QStringLiteral("Tarrow")), QStringLiteral("/home/u/.local/share/Tarrow"));
    }

    void fixtureRestoresWorkingDirectory()
    {
        const QString before = QDir::currentPath();
        // Another fixture, run as QtTest runs one around a test function that changes directory.
        TestFixture other;
        QVERIFY(QMetaObject::invokeMethod(&other, "init"));
        QVERIFY(QDir::setCurrent(tempPath()));
        QVERIFY(QMetaObject::invokeMethod(&other, "cleanup"));
        QCOMPARE(QDir::currentPath(), before);
        Prompter::install(&prompter());
    }

    void fakePrompterAnswersFromScript()
    {
        Prompter::Message m;
        m.buttons = QStringList { QStringLiteral("Yes"), QStringLiteral("No") };
        m.defaultButton = 1;
        QCOMPARE(Prompter::current()->ask(m), 1);
        prompter().answers.enqueue(0);
        QCOMPARE(Prompter::current()->ask(m), 0);
        QCOMPARE(prompter().messages.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
