#include "addiconau.h"

#include "addressunitkind.h"
#include "editorresources.h"
#include "kindicon.h"
#include "listviewimage.h"
#include "prompter.h"
#include "ui_addiconau.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

// A name that the list file can hold and that stays inside the icon folder.
bool isPlainFileName(const QString &name)
{
    return !AddressUnitKind::safeIconPath(KindIcon::iconFolderText() + name).isEmpty();
}

} // namespace

AddIconAU::AddIconAU(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::AddIconAU)
    , m_model(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    setWindowIcon(EditorResources::windowIcon());
    // The item texts are file names: renaming one in place would point the list at another file.
    m_ui->listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->listView->setModel(m_model);

    connect(m_ui->listView, &ListViewImage::addImageSgnl, this, &AddIconAU::addNewIcon);
    connect(m_ui->listView, &ListViewImage::save, this, &AddIconAU::update);
    connect(m_ui->selectButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    loadIconBase();
}

AddIconAU::~AddIconAU() = default;

ListViewImage *AddIconAU::listView() const
{
    return m_ui->listView;
}

QString AddIconAU::selectedIconPath() const
{
    const QModelIndex current = m_ui->listView->currentIndex();
    if (!current.isValid())
        return QString();
    return KindIcon::iconFolderText() + m_model->data(current, Qt::DisplayRole).toString();
}

void AddIconAU::loadIconBase(const QString &fileName)
{
    QFile file(KindIcon::iconFolder() + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showError(file.errorString());
        return;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString name = in.readLine();
        if (!isPlainFileName(name)) {
            qWarning().noquote() << "Icon base entry skipped:" << name.toHtmlEscaped();
            continue;
        }
        appendIcon(QPixmap(KindIcon::iconFolder() + name), name);
    }
}

void AddIconAU::appendIcon(const QPixmap &pixmap, const QString &fileName)
{
    auto *item = pixmap.isNull() ? new QStandardItem(fileName) : new QStandardItem(QIcon(pixmap), fileName);
    item->setEditable(false);
    item->setToolTip(fileName);
    m_model->appendRow(item);
}

bool AddIconAU::addImageFile(const QString &path)
{
    const QPixmap pixmap(path);
    const QStringList parts = QDir::fromNativeSeparators(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString name = parts.isEmpty() ? QString() : parts.last();
    if (pixmap.isNull() || !isPlainFileName(name)) {
        Prompter::show(Prompter::Icon::Warning, nullptr, tr("Error"), tr("Image is not opened!"), tr("Ok"),
            EditorResources::windowIconPath());
        return false;
    }
    appendIcon(pixmap.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation), name);
    return true;
}

void AddIconAU::addNewIcon()
{
    QString filter = tr("Images (");
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QLatin1Char(' ');
    filter += tr(")");

    Prompter::FileRequest request;
    request.caption = tr("Select icon file");
    request.dir = QDir::homePath() + QStringLiteral("/Desktop");
    request.filter = filter;
    const QStringList files = Prompter::current()->openFileNames(request);
    for (const QString &file : files)
        addImageFile(file);
    if (!files.isEmpty())
        saveIconBase();
}

void AddIconAU::update()
{
    saveIconBase();
}

bool AddIconAU::saveIconBase(const QString &fileName)
{
    const QString folder = KindIcon::iconFolder();
    QSaveFile file(folder + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        showError(file.errorString());
        return false;
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        const QString name = item->text();
        if (!isPlainFileName(name))
            continue;
        // Only a name whose image could be written goes into the list.
        const QPixmap pixmap = item->icon().pixmap(QSize(128, 128));
        if (pixmap.isNull() || !pixmap.save(folder + name))
            continue;
        QByteArray line = name.toUtf8();
        line.append('\n');
        file.write(line);
    }
    if (!file.commit()) {
        showError(file.errorString());
        return false;
    }
    return true;
}

void AddIconAU::showError(const QString &text)
{
    Prompter::show(Prompter::Icon::Critical, nullptr, tr("Error"), text, tr("Ok"), EditorResources::windowIconPath());
}
