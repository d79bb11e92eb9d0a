// Base of test classes that need settings, a temporary data folder, a fake Prompter and the
// application directory of the build. init()/cleanup() reset all of it between test functions,
// the working directory included.
#pragma once

#include "fakeprompter.h"

#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QTemporaryDir>

class TestFixture : public QObject
{
    Q_OBJECT
public:
    explicit TestFixture(QObject *parent = nullptr);

    // The application directory laid out by the build (build-test/bin).
    static QString appDir();

protected:
    // A fresh temporary folder per test function.
    QString tempPath(const QString &name = QString()) const;
    QString dataFolder() const;
    FakePrompter &prompter() { return m_prompter; }

protected slots:
    void init();
    void cleanup();

private:
    FakePrompter m_prompter;
    QScopedPointer<QTemporaryDir> m_temp;
    QString m_workingDir;
};
