// Writes the generated pictures below the application directory, each file through QSaveFile.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

class ImageSink
{
public:
    explicit ImageSink(const QString &rootDir);

    // Paths are relative to the root, e.g. "Resources/IconAction/undo.png".
    void png(const QString &relativePath, const QImage &image);
    // One ICO file holding every given image (each at most 256 pixels wide).
    void ico(const QString &relativePath, const QVector<QImage> &images);
    void text(const QString &relativePath, const QByteArray &bytes);

    QStringList errors() const { return m_errors; }
    int writtenCount() const { return m_written; }

private:
    void write(const QString &relativePath, const QByteArray &bytes);

    QString m_root;
    QStringList m_errors;
    int m_written = 0;
};
