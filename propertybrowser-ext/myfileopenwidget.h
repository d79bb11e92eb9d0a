// Path editor: a line edit with a browse button that asks for a file to open.
#pragma once

#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QToolButton;

class myFileOpenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit myFileOpenWidget(QWidget *parent = nullptr);

signals:
    void textChanged(QString text);

public slots:
    QString text() const;
    // Sets the text only when it differs, so an equal text emits nothing.
    void setText(QString text);
    QString displayText() const;
    void getFileOpenDialog();

private:
    QLineEdit *m_lineEdit;
    QToolButton *m_browseButton;
    QHBoxLayout *m_layout;
};
