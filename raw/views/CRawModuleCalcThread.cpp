#include "raw/views/CRawModuleCalcThread.h"
#include "document/ExposureSeries.h"

#include <cstring>

CRawModuleCalcThread *g_pRawModuleCalcThread = nullptr;
std::function<void()> CRawModuleCalcThread::s_BeforeDevelop;

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, std::uint16_t *source, int sourceWidth, int sourceHeight,
                                           std::uint16_t *destination, int destinationWidth,
                                           int destinationHeight, const SRawModuleData &values)
    : QThread(parent),
      m_pSource(source),
      m_iSourceWidth(sourceWidth),
      m_iSourceHeight(sourceHeight),
      m_pDestination(destination),
      m_iDestinationWidth(destinationWidth),
      m_iDestinationHeight(destinationHeight),
      m_Values(values)
{
}

void CRawModuleCalcThread::run()
{
    CExposureSeries *series = g_pCurrentExposureSeries;
    if (!series || !m_pSource || !m_pDestination)
        return;
    if (m_iSourceWidth <= 0 || m_iSourceHeight <= 0 || m_iDestinationWidth <= 0 || m_iDestinationHeight <= 0)
        return;
    if (m_iSourceWidth != m_iDestinationWidth || m_iSourceHeight != m_iDestinationHeight)
        return;
    if (s_BeforeDevelop)
        s_BeforeDevelop();
    // The values as a plain copy of the value block; the identity header is not needed.
    SRawModuleData values;
    const char *blockBegin = reinterpret_cast<const char *>(&m_Values.m_iReserved0);
    const char *blockEnd = reinterpret_cast<const char *>(&m_Values.m_iPanoramaMode + 1);
    std::memcpy(&values.m_iReserved0, blockBegin, size_t(blockEnd - blockBegin));
    series->CalcRAWAdjustOnBuffer(values, m_iSourceWidth, m_iSourceHeight, m_pSource, m_pDestination, -1, 0.0f, 1.0f,
                                  1.0f);
}
