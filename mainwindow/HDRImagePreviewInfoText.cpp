// The text the central view shows over its picture, for instance the value a real-time preview
// has just rendered.

#include "mainwindow/HDRImagePreview.h"
#include "mainwindow/HDRPreviewLabel.h"

#include <QtWidgets/QLabel>

void HDRImagePreview::setInfoText(const QString &text)
{
    if (!m_pInfoTextLabel) {
        // A child of the picture label is painted over the picture and scrolls with it.
        m_pInfoTextLabel = new QLabel(m_pLabel ? static_cast<QWidget *>(m_pLabel) : this);
        m_pInfoTextLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pInfoTextLabel->setStyleSheet(
            QStringLiteral("color: rgb(255,255,255); background-color: rgba(0,0,0,140); padding: 4px;"));
        m_pInfoTextLabel->move(8, 8);
    }
    m_pInfoTextLabel->setText(text);
    m_pInfoTextLabel->adjustSize();
    m_pInfoTextLabel->setVisible(!text.isEmpty());
    m_pInfoTextLabel->raise();
}

QString HDRImagePreview::infoText() const
{
    return m_pInfoTextLabel ? m_pInfoTextLabel->text() : QString();
}
