/*
 * Builds the start page by hand: a fixed-width left column holds the title, the two start buttons,
 * the recent list and two start-up check boxes, and a read-only text area beside it takes the rest
 * of the width. The check boxes mirror two settings keys. showEvent reads those keys into the
 * boxes, and hideEvent writes them back and syncs, each only once setSettings has given a
 * QSettings. Clicks on the buttons and an open request from the recent list are re-emitted as the
 * page's own signals. Every visible text is set in retranslateUi, once at construction and again
 * on each language change.
 */
#include "startpagewidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// These are the same keys the main window reads to decide whether to add the page and whether to
// close it after a load; a change here must be made there too.
const QString ShowKey = QStringLiteral("Startup/Show");
const QString CloseAfterLoadKey = QStringLiteral("Startup/CloseAfterLoad");
const int LeftColumnWidth = 200;

// A sunken horizontal rule between the column's groups; parent owns it until the layout places it.
QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A group heading: the label keeps its own font family and only its size is set, to 12 points.
QLabel *sectionLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

// A borderless, left-aligned, orange text button for the start actions; the object name lets it be
// looked up by name.
QPushButton *flatButton(QWidget *parent, const char *objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QPushButton {border-style: outset; border-width: 0px; color: rgb(255, 128, 64); text-align: left;}"));
    return button;
}

} // namespace

StartPageWidget::StartPageWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StartPage"));
    // Only the starting size; once the page is shown, the layouts decide the sizes.
    resize(980, 662);

    m_title = new QLabel(this);
    m_title->setStyleSheet(QStringLiteral("font: 16pt \"MS Shell Dlg 2\";"));
    m_title->setMinimumSize(200, 75);
    m_title->setMaximumHeight(100);
    // A longer title (Russian) wraps rather than being cut.
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_startLabel = sectionLabel(this);
    m_openSolutionButton = flatButton(this, "openSolutionButton");
    m_newProjectButton = flatButton(this, "newProjectButton");
    m_recentLabel = sectionLabel(this);
    m_recent = new ListViewRecent(this);
    m_checkShowStartup = new QCheckBox(this);
    m_checkShowStartup->setObjectName(QStringLiteral("checkShowStartup"));
    m_checkCloaseAfterLoad = new QCheckBox(this);
    m_checkCloaseAfterLoad->setObjectName(QStringLiteral("checkCloaseAfterLoad"));
    // Read-only: the page only shows text here, and it takes whatever width the column leaves.
    m_text = new QTextEdit(this);
    m_text->setReadOnly(true);

    auto *left = new QVBoxLayout;
    left->addWidget(m_title);
    left->addWidget(separator(this));
    left->addWidget(m_startLabel);
    left->addWidget(m_openSolutionButton);
    left->addWidget(m_newProjectButton);
    left->addWidget(separator(this));
    left->addWidget(m_recentLabel);
    left->addWidget(m_recent);
    left->addWidget(separator(this));
    left->addWidget(m_checkShowStartup);
    left->addWidget(m_checkCloaseAfterLoad);
    left->addStretch();
    // The column is wrapped in a widget so that it can carry a size policy and a minimum width,
    // which a bare layout cannot.
    auto *leftColumn = new QWidget(this);
    leftColumn->setLayout(left);
    // At least the column's own width, and as wide as a translation's check box texts need: a
    // narrow window squeezes the text area beside it, never the column, so they are never cut.
    leftColumn->setMinimumWidth(LeftColumnWidth + left->contentsMargins().left() + left->contentsMargins().right());
    leftColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(leftColumn);
    // Stretch 1 beside the column's Fixed policy sends all extra width to the text area.
    layout->addWidget(m_text, 1);

    // The texts are set once here; changeEvent sets them again on each LanguageChange.
    retranslateUi();

    connect(m_newProjectButton, &QPushButton::clicked, this, &StartPageWidget::createProject);
    connect(m_openSolutionButton, &QPushButton::clicked, this, &StartPageWidget::openSolution);
    // A path picked in the recent list passes straight through as openSolutionFromFilePath.
    connect(m_recent, &ListViewRecent::openRecentSolutionSignal, this, &StartPageWidget::openSolutionFromFilePath);
}

void StartPageWidget::setRecentModel(QStandardItemModel *model)
{
    m_recent->setViewModel(model);
}

void StartPageWidget::addRecentElement(ListViewRecent::RecentElement element)
{
    m_recent->addRecentElement(element);
}

void StartPageWidget::showEvent(QShowEvent *event)
{
    // Without settings the boxes keep their state. The keys are read on every show, so changes
    // made through the same settings while the page was hidden appear.
    if (m_settings) {
        m_checkCloaseAfterLoad->setChecked(m_settings->value(CloseAfterLoadKey).toBool());
        m_checkShowStartup->setChecked(m_settings->value(ShowKey).toBool());
    }
    QWidget::showEvent(event);
}

void StartPageWidget::hideEvent(QHideEvent *event)
{
    // Written on every hide; sync() puts the values on disk now rather than later.
    if (m_settings) {
        m_settings->setValue(CloseAfterLoadKey, m_checkCloaseAfterLoad->isChecked());
        m_settings->setValue(ShowKey, m_checkShowStartup->isChecked());
        m_settings->sync();
    }
    QWidget::hideEvent(event);
}

void StartPageWidget::changeEvent(QEvent *event)
{
    // LanguageChange arrives when a translator is installed or removed, and the texts are set
    // again before the base handling runs.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void StartPageWidget::retranslateUi()
{
    m_title->setText(tr("VORN Calculator"));
    m_startLabel->setText(tr("Start"));
    m_openSolutionButton->setText(tr("Open solution.."));
    m_newProjectButton->setText(tr("New project.."));
    m_recentLabel->setText(tr("Recent"));
    m_checkShowStartup->setText(tr("Show page on startup"));
    m_checkCloaseAfterLoad->setText(tr("Close page after project load"));
}
