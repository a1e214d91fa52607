#include "presets/HDRPresetGroupBox.h"

#include "postprocessing/PostProcessing.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

HDRPresetGroupBox::HDRPresetGroupBox(QWidget *parent) : QGroupBox(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_pPreviewLabel = new QLabel(this);
    m_pPreviewLabel->setFixedSize(160, 120);
    m_pReloadButton = new QPushButton(this);
    m_pReloadButton->setEnabled(false);
    layout->addWidget(m_pPreviewLabel);
    layout->addWidget(m_pReloadButton);
}

void HDRPresetGroupBox::updatePreviewFromResult()
{
    const QPixmap thumbnail = CPostProcessing::CreateResultPixmap(false, true);
    if (!thumbnail.isNull())
        m_pPreviewLabel->setPixmap(thumbnail);
}
