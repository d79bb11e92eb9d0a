#include "xmlfile.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

namespace XmlFile {

QString read(const QString &path, QDomDocument &document)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.error() != QFileDevice::NoError)
        return QCoreApplication::translate("QObject", "File not open!");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QCoreApplication::translate("QObject", "File not open!");
    file.close();
    if (!document.setContent(bytes))
        return QCoreApplication::translate("QObject", "Dom document not open!");
    return QString();
}

bool write(const QString &path, const QDomDocument &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.toString(4).toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

QString formatDouble(double value)
{
    return QString::number(value, 'g', 16);
}

} // namespace XmlFile
