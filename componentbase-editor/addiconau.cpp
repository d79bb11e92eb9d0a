/*
 * Lists the icon base for picking and grows it with new image files. On construction it reads the
 * list file in the icon folder into m_storedNames, keeping only names that resolve inside that
 * folder, and fills the model with those whose pictures can be read. Adding files scales each
 * image, writes it into the folder in the format its suffix names, appends it to the model and
 * rewrites the list file once. The view's save signal also rewrites the list from the model rows.
 * When that write fails, the model is rebuilt from m_storedNames, so it never shows more than the
 * file holds.
 */
#include "addiconau.h"

#include "addressunitkind.h"
#include "editorresources.h"
#include "kindicon.h"
#include "listviewimage.h"
#include "prompter.h"
#include "ui_addiconau.h"
#include "xmlfile.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardItemModel>

namespace {

// A name that the list file can hold and that stays inside the icon folder.
bool isPlainFileName(const QString &name)
{
    // A name counts as plain when safeIconPath, given the folder text joined to it, returns a
    // non-empty path.
    return !AddressUnitKind::safeIconPath(KindIcon::iconFolderText() + name).isEmpty();
}

// The image in the format its file name asks for; empty, with the reason, when there is none.
QByteArray encodeImage(const QPixmap &pixmap, const QString &fileName, QString *reason)
{
    // The format is the lowercased suffix, so "Bell.PNG" asks for "png". A name without a suffix
    // gives an empty format and is refused.
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        *reason = AddIconAU::tr("Pellmark cannot write images of this kind; store it as PNG first.");
        return QByteArray();
    }
    // The writer encodes into bytes in memory, so nothing reaches the disk until the caller saves.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // On failure an empty array is returned, which addImageFile treats as "not saved".
    if (!writer.write(pixmap.toImage())) {
        *reason = writer.errorString();
        return QByteArray();
    }
    return bytes;
}

} // namespace

AddIconAU::AddIconAU(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::AddIconAU)
    , m_model(new QStandardItemModel(this))
{
    // setupUi must run first: it creates the list view that the lines below use.
    m_form->setupUi(this);
    setWindowIcon(EditorResources::windowIcon());
    // The item texts are file names: renaming one in place would point the list at another file.
    m_form->listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_form->listView->setModel(m_model);

    // The view's add request opens the file dialog. Its save signal rewrites the list file from
    // the model rows through update.
    connect(m_form->listView, &ListViewImage::addImageSgnl, this, &AddIconAU::addNewIcon);
    connect(m_form->listView, &ListViewImage::save, this, &AddIconAU::update);
    connect(m_form->listView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            accept();
    });
    connect(m_form->selectButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The list is read with the default list file name, so the dialog opens already filled.
    loadIconBase();
}

AddIconAU::~AddIconAU() = default;

ListViewImage *AddIconAU::listView() const
{
    return m_form->listView;
}

QString AddIconAU::selectedIconPath() const
{
    // The view makes the first icon current when it gets the focus, without selecting it: only a
    // selected icon is one the user chose.
    const QModelIndex current = m_form->listView->currentIndex();
    if (!current.isValid() || !m_form->listView->selectionModel()->isSelected(current))
        return QString();
    // The path is the folder text followed by the item's text, which is the file name as the list
    // file holds it.
    return KindIcon::iconFolderText() + m_model->data(current, Qt::DisplayRole).toString();
}

void AddIconAU::setSelectedIconPath(const QString &path)
{
    const QString folder = KindIcon::iconFolderText();
    // A path outside the icon folder leaves the view unchanged. So does a name the list lacks;
    // only the first matching row becomes current.
    if (!path.startsWith(folder))
        return;
    const QString name = path.mid(folder.size());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->text() == name) {
            m_form->listView->setCurrentIndex(m_model->index(row, 0));
            return;
        }
    }
}

void AddIconAU::loadIconBase(const QString &fileName)
{
    // When the list file cannot be read, the error names the path and reason, and the picker stays
    // empty.
    const QString path = KindIcon::iconFolder() + fileName;
    QByteArray bytes;
    QString reason;
    if (!XmlFile::readFile(path, bytes, &reason)) {
        showError(QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason);
        return;
    }
    // The list holds one name per line. A trailing '\r' is cut, so files with CRLF line ends read
    // alike, and blank lines are skipped.
    const QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QString name = QString::fromUtf8(line);
        // A refused name never reaches the model, so the next saveIconBase, which writes from the
        // model, leaves it out of the file.
        if (!isPlainFileName(name)) {
            qWarning().noquote() << "Icon base entry skipped:" << name.toHtmlEscaped();
            continue;
        }
        // Names are appended without clearing first; this runs from the constructor, when the list
        // is still empty.
        m_storedNames.append(name);
    }
    showStoredNames();
}

void AddIconAU::showStoredNames()
{
    // The model is cleared first. A name whose picture cannot be read stays in m_storedNames but
    // gets no row, so the next save drops it.
    m_model->removeRows(0, m_model->rowCount());
    for (const QString &name : qAsConst(m_storedNames)) {
        QPixmap pixmap;
        if (KindIcon::readPicture(KindIcon::iconFolder() + name, pixmap))
            appendIcon(pixmap, name);
        else
            qWarning().noquote() << "Icon base entry left out, not a file:" << name.toHtmlEscaped();
    }
}

void AddIconAU::appendIcon(const QPixmap &pixmap, const QString &fileName)
{
    // A null pixmap gives a row with text only.
    auto *item = pixmap.isNull() ? new QStandardItem(fileName) : new QStandardItem(QIcon(pixmap), fileName);
    item->setEditable(false);
    item->setToolTip(fileName);
    m_model->appendRow(item);
}

bool AddIconAU::addImageFile(const QString &path)
{
    QPixmap pixmap;
    // The result is not checked here; a failed read shows up as a null pixmap just below.
    KindIcon::readPicture(path, pixmap);
    // The file name is the last path part after separators are normalised. For example,
    // "C:\pics\bell.png" gives "bell.png"; empty parts from a trailing slash are skipped.
    const QStringList parts = QDir::fromNativeSeparators(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString name = parts.isEmpty() ? QString() : parts.last();
    if (pixmap.isNull() || !isPlainFileName(name)) {
        showWarning(tr("Image is not opened!") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
        return false;
    }
    // The aspect ratio is ignored: a 256 x 64 image is stretched to 128 x 128.
    const QPixmap scaled = pixmap.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString target = KindIcon::iconFolder() + name;
    QString reason;
    // The scaled image, not the original file, is stored. An empty encoding or a failed save gives
    // one warning with the target path and the reason.
    const QByteArray bytes = encodeImage(scaled, name, &reason);
    if (bytes.isEmpty() || !XmlFile::saveFile(target, bytes, &reason)) {
        showWarning(tr("Image is not saved!") + QLatin1Char('\n') + QDir::toNativeSeparators(target) + QLatin1Char('\n')
            + reason);
        return false;
    }
    // Only the model changes here; the list file is written by the caller.
    appendIcon(scaled, name);
    return true;
}

void AddIconAU::addNewIcon()
{
    // The filter lists every readable format, giving "Images (*.bmp *.png ... )".
    QString filter = tr("Images (");
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QLatin1Char(' ');
    filter += tr(")");

    Prompter::FileRequest request;
    request.caption = tr("Select icon file");
    const QString desktop = QDir::homePath() + QStringLiteral("/Desktop");
    // The dialog starts in the home folder's Desktop when that exists, otherwise in the home
    // folder.
    request.dir = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
    request.filter = filter;
    const QStringList files = Prompter::current()->openFileNames(request);
    bool added = false;
    for (const QString &file : files)
        added = addImageFile(file) || added;
    // The list file is written once, after all files, and only when at least one image was stored.
    if (added)
        saveIconBase();
}

void AddIconAU::update()
{
    saveIconBase();
}

bool AddIconAU::saveIconBase(const QString &fileName)
{
    QStringList names;
    QByteArray list;
    // Rows whose text is not a plain name are left out; names collects exactly what the file gets,
    // one name per '\n'-ended line.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString name = m_model->item(row)->text();
        if (!isPlainFileName(name))
            continue;
        names.append(name);
        list.append(name.toUtf8());
        list.append('\n');
    }
    const QString path = KindIcon::iconFolder() + fileName;
    QString reason;
    if (!XmlFile::saveFile(path, list, &reason)) {
        showError(QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason);
        // The picker offers only what the list file holds.
        showStoredNames();
        return false;
    }
    // Only after a successful write does m_storedNames follow the model.
    m_storedNames = names;
    return true;
}

void AddIconAU::showError(const QString &text)
{
    // Both message helpers use the title "Error" and no parent; only the icon tells an error from
    // a warning.
    Prompter::show(Prompter::Icon::Critical, nullptr, tr("Error"), text, tr("Ok"), EditorResources::windowIconPath());
}

void AddIconAU::showWarning(const QString &text)
{
    Prompter::show(Prompter::Icon::Warning, nullptr, tr("Error"), text, tr("Ok"), EditorResources::windowIconPath());
}
