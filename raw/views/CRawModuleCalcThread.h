#pragma once
// The worker thread that develops one picture of the RAW module with a copy of the values. Only
// one exists at a time (g_pRawModuleCalcThread); the label that starts it connects finished() and
// deletes it on the GUI thread.

#include "document/SRawModuleData.h"

#include <QtCore/QThread>

#include <cstdint>
#include <functional>

class CRawModuleCalcThread : public QThread {
    Q_OBJECT
public:
    // Pixels are RGB16 (three 16-bit channels); source and destination may be one buffer.
    CRawModuleCalcThread(QObject *parent, std::uint16_t *source, int sourceWidth, int sourceHeight,
                         std::uint16_t *destination, int destinationWidth, int destinationHeight,
                         const SRawModuleData &values);

    // Test seam: runs on the worker thread before a valid development starts.
    static std::function<void()> s_BeforeDevelop;

protected:
    // Develops the destination from the source with CExposureSeries::CalcRAWAdjustOnBuffer of the
    // current series; nothing without a series, without both pixel pointers or with sizes that
    // are not positive and equal.
    void run() override;

private:
    std::uint16_t *m_pSource;
    int m_iSourceWidth;
    int m_iSourceHeight;
    std::uint16_t *m_pDestination;
    int m_iDestinationWidth;
    int m_iDestinationHeight;
    SRawModuleData m_Values;
};

// The one development running or waiting to be deleted; null when none.
extern CRawModuleCalcThread *g_pRawModuleCalcThread;
