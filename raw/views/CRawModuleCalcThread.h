#pragma once
// The worker thread that develops one picture of the RAW module with a copy of the values. Only
// one exists at a time (g_pRawModuleCalcThread); the label that starts it connects finished() and
// deletes it on the GUI thread.

#include "document/SRawModuleData.h"

#include <QtCore/QThread>

#include <atomic>
#include <cstdint>
#include <functional>

// One development: RGB16 pixels (three 16-bit channels) in and out; the destination may be the
// source. Sizes are -1 in an empty job.
struct SRawModuleCalcJob {
    std::uint16_t *pSource = nullptr;
    int iSourceWidth = -1;
    int iSourceHeight = -1;
    std::uint16_t *pDestination = nullptr;
    int iDestinationWidth = -1;
    int iDestinationHeight = -1;
    SRawModuleData Values;
};

class CRawModuleCalcThread : public QThread {
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject *parent, const SRawModuleCalcJob &job);
    CRawModuleCalcThread(QObject *parent, std::uint16_t *source, int sourceWidth, int sourceHeight,
                         std::uint16_t *destination, int destinationWidth, int destinationHeight,
                         const SRawModuleData &values);

    // True once run() has developed the destination; false when it did nothing or the engine
    // refused (another run held it). Read after finished().
    bool IsApplied() const { return m_bApplied.load(); }

    // Test seam: runs on the worker thread before a valid development starts.
    static std::function<void()> s_BeforeDevelop;

protected:
    // Develops the destination from the source with CExposureSeries::CalcRAWAdjustOnBuffer of the
    // current series; nothing without a series, without both pixel pointers or with sizes that
    // are not positive and equal.
    void run() override;

private:
    SRawModuleCalcJob m_Job;
    std::atomic<bool> m_bApplied{false};
};

// The one development running or waiting to be deleted; null when none.
extern CRawModuleCalcThread *g_pRawModuleCalcThread;
