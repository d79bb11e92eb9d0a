/*
 * Builds a fixed-size About window whose only child is one rich-text label on a white background.
 * The label shows the logo, the program name, the version and build taken from versionText(), and
 * a one-line description.
 */
#include "aboutwindow.h"

#include "apppaths.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("About"));

    const QStringList parts = versionText().split(QLatin1Char('.'));
    const QString version = parts.mid(0, 3).join(QLatin1Char('.'));
    const QString build = parts.value(3);
    const QString logo
        = QUrl::fromLocalFile(AppPaths::resolve(QStringLiteral("./Resources/IconWindow/vyx_icon.png"))).toString();

    // Each of the seven pieces, translated ones included, is HTML-escaped before insertion so that
    // its text cannot alter the markup. %1 to %7 are filled in the order of the arguments.
    const QString html
        = QStringLiteral("<html><body style=\"background-color: #ffffff;\">"
                         "<table width=\"100%\" cellpadding=\"8\"><tr>"
                         "<td valign=\"middle\"><img src=\"%1\" width=\"64\" height=\"64\"/></td>"
                         "<td valign=\"middle\"><p style=\"font-size: 14pt; font-weight: bold;\">%2</p>"
                         "<p>%3%4%5%6</p></td></tr></table>"
                         "<p style=\"margin-left: 8px;\">%7</p>"
                         "</body></html>")
              .arg(logo.toHtmlEscaped(), tr("VORN Calc").toHtmlEscaped(), tr("Version: ").toHtmlEscaped(),
                  version.toHtmlEscaped(), tr(" Build: ").toHtmlEscaped(), build.toHtmlEscaped(),
                  tr("Calculation of the alarm lines of the VORN line controller: limits, voltage "
                     "drops, cables and documents.")
                      .toHtmlEscaped());

    m_label = new QLabel(html, this);
    m_label->setTextFormat(Qt::RichText);
    m_label->setOpenExternalLinks(true);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // autoFillBackground with a white Window role paints the whole label area white, so the label
    // matches the page's white body.
    m_label->setAutoFillBackground(true);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_label->setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);

    resize(322, 260);
    // setFixedSize sets the minimum and maximum size to the same values, so the user cannot resize
    // the window.
    setFixedSize(322, 260);
}
