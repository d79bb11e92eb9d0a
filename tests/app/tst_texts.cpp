// Every window and dialog of both programs shows its texts whole, in Russian and in English.
#include "testfixture.h"
#include "textfit.h"

#include "aboutwindow.h"
#include "addcabledialog.h"
#include "addiconau.h"
#include "addsensordialog.h"
#include "addvyxdialog.h"
#include "apppaths.h"
#include "currenttileparam.h"
#include "magicwizard.h"
#include "modelsolution.h"
#include "newcablewizard.h"
#include "newsensorwizard.h"
#include "outlaywidget.h"
#include "pellmark.h"
#include "projectitem.h"
#include "propertiesapplication.h"
#include "qttreepropertybrowser.h"
#include "solutionitem.h"
#include "solutionmanager.h"
#include "treeviewsolutionexplorer.h"
#include "ui_vyxcalc.h"
#include "vyxcalc.h"
#include "vyxitem.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QToolBox>
#include <QTranslator>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// One unit of a .ts file: the context it belongs to, its source text, its translation and whether
// it is marked unfinished.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// The messages of a shipped .ts file, in file order; ok is false when it cannot be read whole.
QVector<Message> messagesOf(const QString &file, bool &ok)
{
    QVector<Message> messages;
    // VORN_TS_DIR is the folder of the .ts sources; file is a name without its extension, such as
    // "vyx_ru".
    QFile ts(QStringLiteral(VORN_TS_DIR "/") + file + QStringLiteral(".ts"));
    // If the file cannot be opened, ok is false, the loop never runs and the list stays empty.
    ok = ts.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&ts);
    QString context;
    while (ok && !reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // A context's name element comes before its messages, so each later source takes this
        // context.
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("source")) {
            // Each source element starts a new message, with an empty translation until one
            // follows.
            messages.append({ context, reader.readElementText(), QString(), false });
        } else if (reader.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().unfinished
                = reader.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // IncludeChildElements makes a translation built from child elements, such as plural
            // forms, give their text instead of a read error.
            messages.last().translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // A parse error anywhere also makes ok false, so a file cut short is not taken as read whole.
    ok = ok && !reader.hasError();
    return messages;
}

// What a user reads for a source text: its translation, or the source where there is none.
QString shownText(const QTranslator &translator, const QString &context, const QString &source)
{
    // The translator takes UTF-8 C strings, so both context and source are converted first.
    const QString shown = translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
    // An empty result means the translator has no entry, and the user then sees the source text.
    return shown.isEmpty() ? source : shown;
}

} // namespace

class TestTexts : public TestFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void shownTextsHaveNoSourceTypo_data();
    void shownTextsHaveNoSourceTypo();
    void shownTextsSayWhatIsMeant_data();
    void shownTextsSayWhatIsMeant();
    void unfinishedEntriesCarryNoGuess_data();
    void unfinishedEntriesCarryNoGuess();
    void reportLabelsNameTheirFigures_data();
    void reportLabelsNameTheirFigures();

private:
    // The window or dialog of the row, as its program builds it; null when it cannot be built.
    QWidget *makeWindow(const QString &window);
    // The translations of the program that owns the window, as its start-up loads them.
    void installTranslations(const QString &program, int language);

    // The translators installed for the current row; cleanup removes them from the application and
    // deletes them.
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    // Models and the panel that a window built by makeWindow uses; the test keeps them so they
    // outlive that window.
    std::unique_ptr<QStandardItemModel> m_templates;
    std::unique_ptr<ModelSolution> m_model;
    std::unique_ptr<CurrentTileParam> m_panel;
    std::unique_ptr<QWidget> m_window;
};

void TestTexts::initTestCase()
{
    // The font both programs get on X11 without a desktop theme; the offscreen platform's own is larger.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}

void TestTexts::init()
{
    TestFixture::init();
    QSettings settings(AppPaths::settingsFilePath(), QSettings::IniFormat);
    // Turns the start page on, as in the start page tests.
    settings.setValue(QStringLiteral("Startup/Show"), true);
    // Points the wizard's stored last path at the temp folder of the test.
    settings.setValue(QStringLiteral("MagicWizard/LastPathMagicWizard"), tempPath());
}

void TestTexts::cleanup()
{
    // Windows go before the models and the template model they use, and all of them go before the
    // translators are taken away.
    m_panel.reset();
    m_window.reset();
    m_model.reset();
    m_templates.reset();
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    TestFixture::cleanup();
}

void TestTexts::installTranslations(const QString &program, int language)
{
    QStringList files;
    // Language 0 is Russian and also loads the Qt base strings; 1 is English and loads only the
    // program's file, for example pk_en.qm for ("pk", 1).
    if (language == 0)
        files << QStringLiteral("qtbase_ru.qm") << program + QStringLiteral("_ru.qm");
    else
        files << program + QStringLiteral("_en.qm");
    for (const QString &file : qAsConst(files)) {
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load fails the row, naming the file.
        QVERIFY2(translator->load(appDir() + QLatin1Char('/') + file), qPrintable(file));
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
    // The language index also goes into the settings, for code that reads it there.
    QSettings(AppPaths::settingsFilePath(), QSettings::IniFormat).setValue(QStringLiteral("Main/Language"), language);
}

QWidget *TestTexts::makeWindow(const QString &window)
{
    if (window.startsWith(QLatin1String("main window"))) {
        auto *main = new VyxCalc(
            nullptr, QStringLiteral("VornTestTexts") + QString::number(QCoreApplication::applicationPid()));
        if (window.endsWith(QLatin1String("solution"))) {
            // A solution named as users name them, its tree open in the explorer.
            for (const QString &name : { QStringLiteral("two-lines.svorn"), QStringLiteral("two-lines.pvorn") }) {
                // A failed copy returns null, which the test reports as a window that could not be
                // built.
                if (!QFile::copy(QFINDTESTDATA(name), tempPath(name)))
                    return nullptr;
            }
            main->openFile(tempPath(QStringLiteral("two-lines.svorn")));
            // The solution is renamed to a long name, so its title and tree row are tested at a
            // realistic width.
            main->model()->setData(
                main->model()->index(0, 0), QStringLiteral("Office building, second floor"), SolutionRole::Name);
            main->explorer()->expandAll();
        }
        // The results dock as calculate mode shows it, on the page of the figures.
        main->form()->dockWidgetCalculateView->show();
        // Toolbox page 1 holds the figures.
        main->form()->toolBoxCalculation->setCurrentIndex(1);
        return main;
    }
    if (window.startsWith(QLatin1String("panel"))) {
        // The property panel at the width its dock starts with, showing a controller's limits.
        for (const QString &name : { QStringLiteral("two-lines.svorn"), QStringLiteral("two-lines.pvorn") }) {
            if (!QFile::copy(QFINDTESTDATA(name), tempPath(name)))
                return nullptr;
        }
        m_model = std::make_unique<ModelSolution>();
        if (!m_model->loadFromFile(tempPath(QStringLiteral("two-lines.svorn"))))
            return nullptr;
        m_panel = std::make_unique<CurrentTileParam>();
        m_panel->setModel(m_model.get());
        // The project is the first child of the solution row; the panel is shown for that
        // project's first child.
        const QModelIndex project = m_model->index(0, 0, m_model->index(0, 0));
        m_panel->updatePropertyFromBrowser(m_model->index(0, 0, project));
        // In a window of its own, as in its dock, which owns it.
        auto *dock = new QWidget;
        auto *layout = new QVBoxLayout(dock);
        // No margins, so the browser fills the whole 300 by 500 window.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_panel->propertyBrowser());
        dock->resize(300, 500);
        return dock;
    }
    if (window == QLatin1String("options"))
        return new PropertiesApplication;
    if (window == QLatin1String("about"))
        return new AboutWindow;
    if (window.startsWith(QLatin1String("controller dialog"))) {
        m_model = std::make_unique<ModelSolution>();
        // The model is built in memory with no file: a solution row with a name and a folder, and
        // one project row under it.
        const QModelIndex top = m_model->index(0, 0);
        m_model->setData(top, QStringLiteral("Solution"), SolutionRole::Name);
        m_model->setData(top, tempPath(), SolutionRole::Folder);
        m_model->insertRows(0, 1, top);
        const QModelIndex project = m_model->index(0, 0, top);
        m_model->setData(project, QStringLiteral("Project"), ProjectRole::Name);
        // The dialog gets the project's index and an invalid second index.
        auto *dialog = new AddVyxDialog(project, QModelIndex());
        if (window.endsWith(QLatin1String("extra")))
            dialog->findChild<QPushButton *>(QStringLiteral("extraPushButton"))->setChecked(true);
        return dialog;
    }
    if (window == QLatin1String("wizard")) {
        // templateModel hands back a model that m_templates then owns; the wizard only uses it.
        m_templates.reset(SolutionManager::templateModel());
        return new MagicWizard(m_templates.get());
    }
    if (window == QLatin1String("order dialog")) {
        // A controller with its scheme, so that the pages show their figures and cables.
        for (const QString &name : { QStringLiteral("order.svorn"), QStringLiteral("order.pvorn") }) {
            if (!QFile::copy(QFINDTESTDATA(name), tempPath(name)))
                return nullptr;
        }
        m_model = std::make_unique<ModelSolution>();
        if (!m_model->loadFromFile(tempPath(QStringLiteral("order.svorn"))))
            return nullptr;
        // A solution named as users name them, longer than the fixture's.
        m_model->setData(m_model->index(0, 0), QStringLiteral("Office building, second floor"), SolutionRole::Name);
        auto *dialog = new OutlayWidget;
        dialog->connectCableSignals(m_model.get());
        const QModelIndex project = m_model->index(0, 0, m_model->index(0, 0));
        // The dialog is set to the first child of the project, the controller of the order
        // fixture.
        dialog->setCurrentIndex(m_model->index(0, 0, project));
        return dialog;
    }
    if (window.startsWith(QLatin1String("address units"))) {
        auto *dialog = new AddSensorDialog;
        // Only names that end in "additionally" show the extra settings.
        dialog->setExtraSettings(window.endsWith(QLatin1String("additionally")));
        return dialog;
    }
    if (window.startsWith(QLatin1String("cable"))) {
        auto *dialog = new AddCableDialog;
        dialog->setExtraSettings(window.endsWith(QLatin1String("additionally")));
        // "cable for a group" starts with "cable" and ends with "group", so it gets both the group
        // message and the long title.
        if (window.endsWith(QLatin1String("group"))) {
            dialog->setGroupMessageVisible(true);
            // The title the editor gives it for groups of one kind, with a long name of the starter base.
            dialog->setWindowTitle(
                QCoreApplication::translate("ActionManager", "Add cable for the AU groups by model: ")
                + QStringLiteral("Passive infrared ceiling detector PIR-5S 6")
                + QCoreApplication::translate("ActionManager", " pcs."));
        }
        return dialog;
    }
    if (window == QLatin1String("component base"))
        return new Pellmark;
    if (window == QLatin1String("new cable"))
        return new NewCableWizard;
    if (window == QLatin1String("new address unit"))
        return new NewSensorWizard;
    if (window == QLatin1String("icon picker"))
        return new AddIconAU;
    // An unknown name gives null, and QVERIFY(m_window) then fails the row.
    return nullptr;
}

void TestTexts::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("language");

    // 14 windows of the main program, whose translations start with "vyx".
    const QStringList tarrow { "main window", "main window, solution", "panel", "options", "about", "controller dialog",
        "controller dialog, extra", "wizard", "order dialog", "address units", "address units, additionally", "cable",
        "cable, additionally", "cable for a group" };
    // 4 windows of the component base program, whose translations start with "pk".
    const QStringList pellmark { "component base", "new cable", "new address unit", "icon picker" };
    // Each window gets a row in each language: 18 times 2 makes 36 rows.
    for (const auto &[language, name] : { std::pair<int, const char *> { 0, "ru" }, { 1, "en" } }) {
        for (const QString &window : tarrow)
            QTest::addRow("%s, %s", qPrintable(window), name) << "vyx" << window << language;
        for (const QString &window : pellmark)
            QTest::addRow("%s, %s", qPrintable(window), name) << "pk" << window << language;
    }
}

void TestTexts::everyTextShowsWhole()
{
    QFETCH(QString, program);
    QFETCH(QString, window);
    QFETCH(int, language);

    // Translations go in before the window is built, so its texts are translated as it is built.
    installTranslations(program, language);
    m_window.reset(makeWindow(window));
    QVERIFY(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // These two keep their size whatever the language: their texts wrap or are short enough.
    const QMap<QString, QSize> fixedSizes { { QStringLiteral("options"), QSize(339, 462) },
        { QStringLiteral("about"), QSize(322, 260) } };
    // Only these two are checked for size; for example, the options window must be 339 by 462 in
    // both languages.
    if (fixedSizes.contains(window))
        QCOMPARE(m_window->size(), fixedSizes.value(window));
    const QStringList cuts = cutTexts(m_window.get());
    // On failure, each text that cutTexts returns is printed on a line of its own.
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(QLatin1Char('\n'))));
}

void TestTexts::shownTextsHaveNoSourceTypo_data()
{
    QTest::addColumn<QString>("typo");

    // The source texts keep these (they are keys); what a user reads, in either language, does not.
    // A line's capacitance is a cable's, per kilometre, as the group's is.
    for (const char *typo : { "Lenght", "adress", "\\b2st\\b", "Properities", "Uknow", "Childs", "UE group",
             "By location solutions", "Powera", "Cuprum", "lopped", "is not create\\b", "is fail", "Rechange", "°$",
             "(Capacity|Ёмкость), (nF|нФ)$" })
        QTest::newRow(typo) << QString::fromUtf8(typo);
}

void TestTexts::shownTextsHaveNoSourceTypo()
{
    QFETCH(QString, typo);
    const QRegularExpression pattern(typo);

    // The .qm file gives what the user is shown; the .ts file of the same name supplies the
    // sources to look up.
    for (const QString &file :
        { QStringLiteral("vyx_en"), QStringLiteral("pk_en"), QStringLiteral("vyx_ru"), QStringLiteral("pk_ru") }) {
        QTranslator translator;
        QVERIFY(translator.load(appDir() + QLatin1Char('/') + file + QStringLiteral(".qm")));
        bool ok = false;
        const QVector<Message> messages = messagesOf(file, ok);
        QVERIFY(ok);
        for (const Message &message : messages) {
            // A source with no translation is checked as it is, since that is what the user then
            // reads.
            const QString shown = shownText(translator, message.context, message.source);
            QVERIFY2(!pattern.match(shown).hasMatch(),
                qPrintable(file + QLatin1Char(' ') + message.context + QStringLiteral(": ") + shown));
        }
    }
}

void TestTexts::shownTextsSayWhatIsMeant_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("shown");

    // The labels beside the two channels of a closed loop in calculate mode.
    const QStringList damage { "1st channel damage", "2st channel damage" };
    QTest::newRow("channel damage, en") << "vyx_en"
                                        << "TileViewWidget" << damage
                                        << QStringList { "1st channel damage", "2nd channel damage" };
    QTest::newRow("channel damage, ru") << "vyx_ru"
                                        << "TileViewWidget" << damage
                                        << QStringList { QString::fromUtf8("Повреждение 1-го канала"),
                                               QString::fromUtf8("Повреждение 2-го канала") };

    // A base whose first element is not the cables may as well be cut short: the box names no cause
    // it cannot know.
    const QString damagedEn
        = QStringLiteral("The component base file could not be read: it is damaged or has no cable section.");
    const QString damagedRu
        = QString::fromUtf8("Не удалось прочитать файл базы компонентов: он повреждён или в нём нет раздела кабелей.");
    // Each row pairs a context with the sources and the exact texts that the translation must show
    // for them.
    QTest::newRow("unreadable base, Pellmark, en")
        << "pk_en"
        << "Pellmark" << QStringList { "Document base Cables is not opening!" } << QStringList { damagedEn };
    QTest::newRow("unreadable base, Pellmark, ru")
        << "pk_ru"
        << "Pellmark" << QStringList { "Document base Cables is not opening!" } << QStringList { damagedRu };
    QTest::newRow("unreadable base, panel, en")
        << "vyx_en"
        << "CurrentTileParam" << QStringList { "Document base with cables is not opening!" }
        << QStringList { damagedEn };
    QTest::newRow("unreadable base, panel, ru")
        << "vyx_ru"
        << "CurrentTileParam" << QStringList { "Document base with cables is not opening!" }
        << QStringList { QString::fromUtf8("Не удаётся прочитать кабели из базы!") };
    QTest::newRow("unreadable base, controller dialog, en")
        << "vyx_en"
        << "AddVyxDialog" << QStringList { "Document base cables is not opening!" } << QStringList { damagedEn };
    QTest::newRow("unreadable base, address unit dialog, en")
        << "vyx_en"
        << "AddSensorDialog" << QStringList { "Document base with address units is not opening!" }
        << QStringList { "The component base file could not be read: it is damaged or has no cable or address unit "
                         "section." };
}

void TestTexts::shownTextsSayWhatIsMeant()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, shown);

    QTranslator translator;
    QVERIFY(translator.load(appDir() + QLatin1Char('/') + file + QStringLiteral(".qm")));
    // Sources and shown texts are matched by index, so the two lists must be the same length.
    for (int i = 0; i < sources.size(); ++i)
        QCOMPARE(shownText(translator, context, sources.at(i)), shown.at(i));
}

void TestTexts::unfinishedEntriesCarryNoGuess_data()
{
    QTest::addColumn<QString>("file");

    // Also checks the Russian file of the report library, which the two programs use.
    for (const char *file : { "vyx_en", "vyx_ru", "pk_en", "pk_ru", "limereport_ru" })
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestTexts::unfinishedEntriesCarryNoGuess()
{
    QFETCH(QString, file);

    // The translation compiler takes unfinished entries as they stand: a text the update tool guessed
    // from a similar source would be shown as if it had been written for this one.
    bool ok = false;
    const QVector<Message> messages = messagesOf(file, ok);
    QVERIFY(ok);
    QStringList guesses;
    for (const Message &message : messages) {
        // An unfinished entry passes only when it is empty or just repeats its source; any other
        // text counts as a guess.
        if (message.unfinished && !message.translation.isEmpty() && message.translation != message.source)
            guesses << message.context + QStringLiteral(": ") + message.source + QStringLiteral(" -> ")
                    + message.translation;
    }
    QVERIFY2(guesses.isEmpty(), qPrintable(guesses.join(QLatin1Char('\n'))));
}

void TestTexts::reportLabelsNameTheirFigures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("column");
    // What the label must not call the figure beside it.
    QTest::addColumn<QString>("wrongName");

    // The figure is the factor 1 + α(t - 20)·10⁻³ (1 at 20 °C), not the coefficient α (3.8 for copper).
    QTest::newRow("temperature factor, ru") << "ru"
                                            << "factor_temp" << QString::fromUtf8("коэффициент");
    QTest::newRow("temperature factor, en") << "en"
                                            << "factor_temp"
                                            << "coefficient";
}

void TestTexts::reportLabelsNameTheirFigures()
{
    QFETCH(QString, language);
    QFETCH(QString, column);
    QFETCH(QString, wrongName);

    // One report template for each language, read from the report folder beside the executable.
    QFile file(appDir() + QStringLiteral("/report/vorn_report_") + language + QStringLiteral(".lrxml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QString label;
    // Stops at the first field whose column matches and whose label is not empty.
    while (!reader.atEnd() && label.isEmpty()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("field")
            && reader.attributes().value(QLatin1String("column")) == column)
            label = reader.attributes().value(QLatin1String("label")).toString();
    }
    // An empty label here means that no field with this column has a label.
    QVERIFY(!label.isEmpty());
    // Case is ignored, so "Coefficient" at the start of a label is also caught.
    QVERIFY2(!label.contains(wrongName, Qt::CaseInsensitive), qPrintable(label));
}

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
