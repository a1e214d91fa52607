// The file-format group of the options: what the image writer needs of it.
#include "gui/ShellServices.h"

#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>

SImageFormatSettings HDROptionsWindow::getImageFormatSettings() const
{
    SImageFormatSettings s;
    s.iTiffCompression = m_pTiffCompressionComboBox->currentIndex();
    s.iPngCompression = m_pPngCompressionComboBox->currentIndex();
    s.bPngInterlaced = m_pPngInterlacedCheckBox->isChecked();
    s.fJpegQuality = m_pJpegQualitySlider->relativeValue();
    s.bJpegOptimize = m_pJpegOptimizeCheckBox->isChecked();
    s.bJpegProgressive = m_pJpegProgressiveCheckBox->isChecked();
    return s;
}

SImageFormatSettings HDROptionsWindow::currentImageFormatSettings()
{
    // Widgets belong to the GUI thread; another thread gets the defaults rather than a race.
    const QCoreApplication *app = QCoreApplication::instance();
    if (!g_pOptionsWindow || !app || QThread::currentThread() != app->thread())
        return SImageFormatSettings();
    return g_pOptionsWindow->getImageFormatSettings();
}
