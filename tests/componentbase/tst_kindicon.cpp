/*
 * Checks which picture KindIcon picks for an element from an icon path and a type code. A user
 * icon is expected only when the path, taken relative to the application directory, names an
 * existing file, not a folder, inside Resources/IconAU. Every other path falls back to the
 * standard picture for the type code in Resources/IconTileView/icons_gost_48. With no picture for
 * the code, the path is empty and the icon is null. init builds a fresh application directory for
 * each row and hands it to AppPaths, so each expected path starts with that directory.
 */
#include "apppaths.h"
#include "kindicon.h"
#include "testfixture.h"

#include <QDir>
#include <QImage>
#include <QtTest>

class TestKindIcon : public TestFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { TestFixture::cleanup(); }

    void fallsBackToTheTypePicture_data();
    void fallsBackToTheTypePicture();

private:
    QString m_app;
};

void TestKindIcon::init()
{
    TestFixture::init();
    // An application directory of its own: one icon of the user's, one standard picture.
    m_app = tempPath(QStringLiteral("app"));
    // folder.png is created as a directory, so the row naming it shows that a folder with a
    // picture's name still falls back.
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/Resources/IconAU/folder.png")));
    QVERIFY(QDir().mkpath(m_app + QStringLiteral("/Resources/IconTileView/icons_gost_48")));
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_app + QStringLiteral("/Resources/IconAU/own.png")));
    // A second copy of the icon outside the icon folder: the rows that climb out, give an absolute
    // path or name another folder all reach it, and each must be refused although the file exists.
    QVERIFY(image.save(m_app + QStringLiteral("/own.png")));
    // Only type code 20 gets a standard picture, so the rows with 21 and 36 find none.
    QVERIFY(image.save(m_app + QStringLiteral("/Resources/IconTileView/icons_gost_48/20.png")));
    AppPaths::setApplicationDir(m_app);
}

void TestKindIcon::fallsBackToTheTypePicture_data()
{
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<int>("typeCode");
    // Relative to the application directory; empty for no picture.
    QTest::addColumn<QString>("shown");

    const QString own = QStringLiteral("Resources/IconAU/own.png");
    const QString standard = QStringLiteral("Resources/IconTileView/icons_gost_48/20.png");
    QTest::newRow("plain name in the icon folder") << "./Resources/IconAU/own.png" << 20 << own;
    QTest::newRow("without the leading dot") << "Resources/IconAU/own.png" << 20 << own;
    // An own icon needs no type code: with -1 it is still shown.
    QTest::newRow("own icon, no type") << "./Resources/IconAU/own.png" << -1 << own;
    QTest::newRow("missing file") << "./Resources/IconAU/gone.png" << 20 << standard;
    QTest::newRow("folder of that name") << "./Resources/IconAU/folder.png" << 20 << standard;
    QTest::newRow("climbs out of the folder") << "./Resources/IconAU/../../own.png" << 20 << standard;
    QTest::newRow("absolute path") << m_app + "/own.png" << 20 << standard;
    QTest::newRow("other folder") << "./own.png" << 20 << standard;
    QTest::newRow("empty path") << QString() << 20 << standard;
    QTest::newRow("type without picture") << QString() << 21 << QString();
    QTest::newRow("no type") << "./Resources/IconAU/gone.png" << -1 << QString();
    QTest::newRow("type outside the list") << QString() << 36 << QString();
}

void TestKindIcon::fallsBackToTheTypePicture()
{
    QFETCH(QString, iconPath);
    QFETCH(int, typeCode);
    QFETCH(QString, shown);

    // For example, own becomes m_app + "/Resources/IconAU/own.png"; an empty shown stays empty.
    const QString expected = shown.isEmpty() ? QString() : m_app + QLatin1Char('/') + shown;
    QCOMPARE(KindIcon::filePath(iconPath, typeCode), expected);
    // filePath and icon must agree: the icon is null exactly on the rows that expect no picture.
    QCOMPARE(KindIcon::icon(iconPath, typeCode).isNull(), shown.isEmpty());
}

QTEST_MAIN(TestKindIcon)
#include "tst_kindicon.moc"
