/*
 * A line edit beside a narrow "..." button. The button asks the current Prompter for a file to
 * open and puts the chosen path into the line edit. Every change of the line edit's text, typed or
 * chosen, is re-emitted as this widget's textChanged signal.
 */
#include "myfileopenwidget.h"

#include "prompter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

myFileOpenWidget::myFileOpenWidget(QWidget *parent)
    : QWidget(parent)
    , m_lineEdit(new QLineEdit(this))
    , m_browseButton(new QToolButton(this))
    , m_layout(new QHBoxLayout(this))
{
    // The fixed 20-pixel button leaves the rest of the row to the path.
    m_browseButton->setFixedWidth(20);
    m_browseButton->setText(QStringLiteral("..."));
    connect(m_browseButton, &QToolButton::clicked, this, &myFileOpenWidget::getFileOpenDialog);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &myFileOpenWidget::textChanged);
    m_layout->addWidget(m_lineEdit);
    m_layout->addWidget(m_browseButton);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    // The browser focuses the editor it opens: the keys typed next belong in the path.
    setFocusProxy(m_lineEdit);
}

QString myFileOpenWidget::text() const
{
    return m_lineEdit->text();
}

void myFileOpenWidget::setText(QString text)
{
    if (m_lineEdit->text() != text)
        m_lineEdit->setText(text);
}

QString myFileOpenWidget::displayText() const
{
    return m_lineEdit->displayText();
}

void myFileOpenWidget::getFileOpenDialog()
{
    Prompter::FileRequest request;
    request.parent = this;
    request.caption = QStringLiteral("Open File");
    request.filter = QStringLiteral("Files (*.*)");
    const QString path = Prompter::current()->openFileName(request);
    // An empty answer, from a cancelled dialog or the logging prompter, leaves the path unchanged.
    if (path.isEmpty())
        return;
    // Reaches the manager through textChanged.
    m_lineEdit->setText(path);
}
