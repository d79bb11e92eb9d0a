// Whole files in tests: the fixture files a test writes and the bytes it reads back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of the file; empty when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as the whole file; false when it cannot be opened or not every byte is written.
Q_REQUIRED_RESULT inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
