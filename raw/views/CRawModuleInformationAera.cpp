/*
 * Builds the collapsible shooting-data section and fills it from the exposure series. The
 * constructor puts a framed layout in place, and AddInfoLabels adds a resolution line above a row
 * of four value labels whose pointers it keeps as members. UpdateInfoField writes into those
 * labels through a helper that ignores null ones. The values come from the series' master
 * exposure, and the two static helpers turn empty or invalid data into "---".
 */
#include "raw/views/CRawModuleInformationAera.h"

#include "gui/Tooltip.h"
#include "raw/CRawModule.h"
#include "raw/views/RawModuleAreaFrame.h"
#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"

#include <algorithm>
#include <cmath>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CRawModuleInformationAera::CRawModuleInformationAera(CRawModule *module) : HDRCollapsible(module), m_pModule(module)
{
    AddInfoLabels(RawArea::BuildFrame(this, tr("Aufnahmedaten")));
}

void CRawModuleInformationAera::AddInfoLabels(QBoxLayout *layout)
{
    const QString tooltips[4] = {tr("tooltip CRawModuleInformationAera Exif FNumber"),
                                 tr("tooltip CRawModuleInformationAera Exif ExposureTime"),
                                 tr("tooltip CRawModuleInformationAera Exif FocalLength"),
                                 tr("tooltip CRawModuleInformationAera Exif ISOSpeedRatings")};
    const QString empty = QStringLiteral("___EMPTY___");

    auto *content = new QWidget(this);
    // The frame's background shows through, and only the width grows with the section.
    content->setAttribute(Qt::WA_TranslucentBackground, true);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);

    contentLayout->addSpacing(10);
    auto *infoRow = new QHBoxLayout();
    m_pInfoLabel = new QLabel(empty, content);
    // The texts come from the picture's metadata: shown as written, never as markup.
    m_pInfoLabel->setTextFormat(Qt::PlainText);
    m_pInfoLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pInfoLabel->setAlignment(Qt::AlignLeft);
    infoRow->addWidget(m_pInfoLabel, 0, Qt::AlignHCenter);
    contentLayout->addLayout(infoRow);
    contentLayout->addSpacing(10);

    auto *valueRow = new QHBoxLayout();
    // Addresses of the member pointers, in the same order as the tooltips, so the loop can store
    // each new label in its own field.
    QLabel **values[4] = {&m_pFNumberLabel, &m_pExposureTimeLabel, &m_pFocalLengthLabel, &m_pISOLabel};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(empty, content);
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        label->setAlignment(Qt::AlignHCenter);
        label->setToolTip(GUI::TooltipHtml(tooltips[i]));
        valueRow->addWidget(label);
        *values[i] = label;
    }
    contentLayout->addLayout(valueRow);
}

namespace {

// Skips a label that has not been created yet, and text that is already shown.
void setTextIfChanged(QLabel *label, const QString &text)
{
    if (label && label->text() != text)
        label->setText(text);
}

// Null without shell services or with an empty series. Otherwise it returns the first exposure
// flagged master, or the first exposure when none is flagged, which can itself be null.
const CExposure *masterExposure()
{
    const CExposureSeries *series = g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr;
    if (!series || series->m_Exposures.empty())
        return nullptr;
    for (const CExposure *exposure : series->m_Exposures)
        if (exposure && exposure->m_bMaster)
            return exposure;
    return series->m_Exposures.front();
}

} // namespace

QString CRawModuleInformationAera::FormatMegapixels(qint64 width, qint64 height)
{
    // Negative sizes count as 0. For example, 640x480 gives 0.3072, shown as 0.31. 100x40 gives
    // 0.004, which rounds to 0 at two decimals and is kept at three. 5x5 is 0 at all three scales
    // and prints "0".
    const double megapixels = double(std::max<qint64>(0, width) * std::max<qint64>(0, height)) / 1000000.0;
    double shown = 0.0;
    for (const double scale : {100.0, 1000.0, 10000.0}) {
        shown = std::round(megapixels * scale) / scale;
        if (shown != 0.0)
            break;
    }
    return QString::asprintf("%g", shown);
}

QString CRawModuleInformationAera::FormatExposureTime(float seconds)
{
    if (!std::isfinite(seconds) || !(seconds > 0.0f))
        return QStringLiteral("---");
    if (seconds >= 1.0f)
        return QStringLiteral("%1 sec").arg(QString::asprintf("%g", double(seconds)));
    // In double and capped: the shortest times must not overflow the integer.
    const double n = std::min(std::round(1.0 / double(seconds)), 1e15);
    qint64 shown = qint64(n);
    // Shorter times get coarser steps. 1/1234 s gives 1234, shown as 1/1200. 1/833.3 s gives 833,
    // shown as 1/830. 1/8000 s stays 1/8000. Below 100 the rounded value is kept as it is.
    if (shown >= 100000)
        shown -= shown % 10000;
    else if (shown >= 10000)
        shown -= shown % 1000;
    else if (shown > 999)
        shown -= shown % 100;
    else if (shown > 99)
        shown -= shown % 10;
    return QStringLiteral("1/%1 sec").arg(shown);
}

void CRawModuleInformationAera::UpdateInfoField()
{
    GUI::Log(QStringLiteral("CRawModuleHistogrammAera::UpdateInfoField()"));
    const CExposure *exposure = masterExposure();
    if (!exposure)
        return;
    // Negative stored sizes become 0, and qint64 keeps the product in FormatMegapixels from
    // overflowing.
    const qint64 width = std::max(0, int(exposure->m_iWidth));
    const qint64 height = std::max(0, int(exposure->m_iHeight));
    setTextIfChanged(m_pInfoLabel, tr("Resolution: %1x%2 Pixel (%3 MP)")
                                       .arg(width)
                                       .arg(height)
                                       .arg(FormatMegapixels(width, height)));
    const QString none = QStringLiteral("---");
    setTextIfChanged(m_pFNumberLabel, exposure->m_strAperture.isEmpty() ? none : exposure->m_strAperture);
    setTextIfChanged(m_pExposureTimeLabel, FormatExposureTime(exposure->m_fExposureTime));
    QString focalLength = exposure->m_strFocalLength;
    // Removes every ".0" in the text, so "50.0" shows as "50".
    focalLength.remove(QStringLiteral(".0"));
    setTextIfChanged(m_pFocalLengthLabel, focalLength.isEmpty() ? none : focalLength);
    setTextIfChanged(m_pISOLabel, exposure->m_iISO > 0 ? QStringLiteral("ISO %1").arg(exposure->m_iISO) : none);
}
