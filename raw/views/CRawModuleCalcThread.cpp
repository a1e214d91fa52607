/*
 * Runs one development off the GUI thread. The job is stored at construction; run() checks it,
 * calls the optional test hook, copies the value block and hands both pixel buffers to the current
 * exposure series. The result flag is atomic because run() writes it on the worker thread while
 * IsApplied reads it from another thread.
 */
#include "raw/views/CRawModuleCalcThread.h"
#include "document/ExposureSeries.h"

#include <cstring>

CRawModuleCalcThread *g_pRawModuleCalcThread = nullptr;
std::function<void()> CRawModuleCalcThread::s_BeforeDevelop;

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, const SRawModuleCalcJob &job) : QThread(parent), m_Job(job)
{
}

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, std::uint16_t *source, int sourceWidth, int sourceHeight,
                                           std::uint16_t *destination, int destinationWidth,
                                           int destinationHeight, const SRawModuleData &values)
    : CRawModuleCalcThread(parent, SRawModuleCalcJob{source, sourceWidth, sourceHeight, destination, destinationWidth,
                                                     destinationHeight, values})
{
}

void CRawModuleCalcThread::run()
{
    // Cleared first, so a run that stops early reports false even after an earlier success.
    m_bApplied = false;
    CExposureSeries *series = g_pCurrentExposureSeries;
    const SRawModuleCalcJob &job = m_Job;
    if (!series || !job.pSource || !job.pDestination)
        return;
    if (job.iSourceWidth <= 0 || job.iSourceHeight <= 0 || job.iDestinationWidth <= 0 || job.iDestinationHeight <= 0)
        return;
    // Only equal sizes pass, because the buffer call is given the source size alone.
    if (job.iSourceWidth != job.iDestinationWidth || job.iSourceHeight != job.iDestinationHeight)
        return;
    if (s_BeforeDevelop)
        s_BeforeDevelop();
    // The values as a plain copy of the value block; the identity header is not needed.
    SRawModuleData values;
    // From m_iReserved0 up to and including m_iPanoramaMode, since one past it ends the range;
    // members outside that range keep the values of the freshly made object.
    const char *blockBegin = reinterpret_cast<const char *>(&job.Values.m_iReserved0);
    const char *blockEnd = reinterpret_cast<const char *>(&job.Values.m_iPanoramaMode + 1);
    std::memcpy(&values.m_iReserved0, blockBegin, size_t(blockEnd - blockBegin));
    m_bApplied = series->CalcRAWAdjustOnBuffer(values, job.iSourceWidth, job.iSourceHeight, job.pSource,
                                               job.pDestination, -1, 0.0f, 1.0f, 1.0f);
}
