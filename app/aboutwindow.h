// The small window with the program's name, version and build.
#pragma once

#include <QWidget>

class QLabel;

class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // "major.minor.patch.build"
    static QString versionText() { return QStringLiteral("1.0.4.25399"); }

    QLabel *label() const { return m_label; }

private:
    QLabel *m_label = nullptr;
};
