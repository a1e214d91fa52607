// The file-format group of the options: what the image writer needs of it.
#include "gui/ShellServices.h"

#include "gui/HDRSlider.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>

void HDROptionsWindow::createFileFormatWidgets()
{
    QLayout *box = layout();
    m_pJpegQualitySlider = new HDRSlider(this, QStringLiteral("Qualität"), QStringLiteral("kleine Datei"),
                                         QStringLiteral("hoch"), QStringLiteral("%"), 10, 100, 1, 1, false,
                                         QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), false, 1);
    m_pJpegQualitySlider->setDefaultValue(95);
    m_pJpegQualitySlider->setValueSilent(95);
    m_pJpegOptimizeCheckBox = new QCheckBox(QStringLiteral("Optimiertes Jpeg"), this);
    m_pJpegProgressiveCheckBox = new QCheckBox(QStringLiteral("Progressive Jpeg speichern"), this);
    m_pTiffCompressionComboBox = new QComboBox(this);
    m_pTiffCompressionComboBox->addItems({QStringLiteral("nicht komprimiert"), QStringLiteral("Packbits"),
                                          QStringLiteral("Deflate"), QStringLiteral("LZW")});
    m_pPngCompressionComboBox = new QComboBox(this);
    m_pPngCompressionComboBox->addItems({QStringLiteral("nicht komprimiert"), QStringLiteral("png compress schnell"),
                                         QStringLiteral("png compress normal"),
                                         QStringLiteral("png compress maximal")});
    m_pPngInterlacedCheckBox = new QCheckBox(QStringLiteral("Interlaced"), this);
    for (QWidget *w : {static_cast<QWidget *>(m_pJpegQualitySlider), static_cast<QWidget *>(m_pJpegOptimizeCheckBox),
                       static_cast<QWidget *>(m_pJpegProgressiveCheckBox),
                       static_cast<QWidget *>(m_pTiffCompressionComboBox),
                       static_cast<QWidget *>(m_pPngCompressionComboBox),
                       static_cast<QWidget *>(m_pPngInterlacedCheckBox)})
        if (box)
            box->addWidget(w);
}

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
