#pragma once
// Small series for the series tests: exposures made straight from pixel planes (no files), a
// recorder of the progress channel's texts, and the engine settings every case starts from.

#include "document/AlignmentThread.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Settings.h"
#include "engine/operators/hdr/MP_StandInCalls.h"
#include "gui/ShellServices.h"
#include "tests/document/TestSupport.h"

#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace seriestest {

// A plane of w x h RGB16 whose pixels differ by position and by seed.
inline uint16_t *PatternPlane(int w, int h, int seed)
{
    auto *p = static_cast<uint16_t *>(std::malloc(size_t(w) * size_t(h) * 6));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 997 + y * 131 + c * 7 + seed * 4099);
    return p;
}

// An exposure of w x h (preview half the size) with ghost maps and the given mean luminance.
inline CExposure *MakeExposure(float luminance, int seed = 1, int w = 64, int h = 48)
{
    auto *e = new CExposure;
    e->m_strFileName = QStringLiteral("Belichtung %1.tif").arg(seed);
    e->m_strFilePath = QStringLiteral("/nicht/vorhanden/") + e->m_strFileName;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    e->m_pImage = PatternPlane(w, h, seed);
    e->m_pPreviewImage = PatternPlane(w / 2, h / 2, seed + 1000);
    e->m_pGhostMap = static_cast<int16_t *>(std::calloc(size_t(w) * h, 2));
    e->m_pPreviewGhostMap = static_cast<int16_t *>(std::calloc(size_t(w / 2) * (h / 2), 2));
    e->m_fAvgLuminance = luminance;
    e->m_bExifRead = true;  // no file behind it
    return e;
}

// Appends exposures of the given luminances in this order and gives the series their sizes.
inline void Fill(CExposureSeries &s, std::initializer_list<float> luminances, int w = 64, int h = 48)
{
    int seed = int(s.m_Exposures.size()) + 1;
    for (float l : luminances)
        s.m_Exposures.push_back(MakeExposure(l, seed++, w, h));
    s.m_iWidth = w;
    s.m_iHeight = h;
    s.m_iPreviewWidth = w / 2;
    s.m_iPreviewHeight = h / 2;
}

// Gives dst the preview picture of src, so that their threshold bitmaps agree everywhere.
inline void CopyPreview(CExposure *dst, const CExposure *src)
{
    std::memcpy(dst->m_pPreviewImage, src->m_pPreviewImage,
                size_t(src->m_iPreviewWidth) * size_t(src->m_iPreviewHeight) * 6);
}

inline int IndexOf(const CExposureSeries &s, const CExposure *e)
{
    for (size_t i = 0; i < s.m_Exposures.size(); ++i)
        if (s.m_Exposures[i] == e)
            return int(i);
    return -1;
}

// Texts the series sends through the progress channel while it lives.
class CMessages {
public:
    CMessages() : m_Thread(10, 0)
    {
        QObject::connect(
            &m_Thread, &HDRProgressThread::sendMessage, &m_Thread,
            [this](const SMessage &m, f32) { texts << m.strText; types.push_back(m.iType); }, Qt::DirectConnection);
        // Only announced steps reach the window.
        for (int step : {0, 1, 2, 3, 7, 8})
            HDRProgressThread::announceStep(step, false);
    }
    bool Contains(const QString &text) const
    {
        for (const QString &t : texts)
            if (t.contains(text))
                return true;
        return false;
    }
    QStringList texts;
    std::vector<int> types;

private:
    HDRProgressThread m_Thread;
};

struct SJob {
    int job;
    const IExposure *exposure;
    float luminance, target;
    int width, height;
    const int16_t *map;
    float p0, p1;
};

// Every job the series starts, in start order (the pool runs one at a time in these tests).
class CJobLog {
public:
    CJobLog()
    {
        MP_UI_SetMultithreading(0);
        CAlignmentThread::s_JobObserver = [this](CAlignmentThread *t, bool started) {
            if (!started)
                return;
            QMutexLocker lock(&m_Mutex);
            jobs.push_back({t->m_iJob, t->m_pExposure, t->m_fLuminance, t->m_fTarget, t->m_iWidth, t->m_iHeight,
                            t->m_pMap, t->m_pParams ? t->m_pParams->p[0][0] : -1.0f,
                            t->m_pParams ? t->m_pParams->p[1][0] : -1.0f});
        };
    }
    ~CJobLog() { CAlignmentThread::s_JobObserver = nullptr; }
    std::vector<SJob> Of(int job) const
    {
        std::vector<SJob> r;
        for (const SJob &j : jobs)
            if (j.job == job)
                r.push_back(j);
        return r;
    }
    std::vector<SJob> jobs;

private:
    QMutex m_Mutex;
};

class SeriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(2, 1920, 1080);
        MP_SettingsApplyStartValues();
        MP_UI_SetVerbose(0);
        MP_UI_SetProgressWindowOption(3);
        MP_StandInReset();
        COptions::instance()->m_bPreviewMode = true;
    }
    void TearDown() override
    {
        MP_StandInReset();
        COptions::instance()->m_bPreviewMode = true;
        MP_SettingsResetToProgramStart();
    }
    STestWindows windows;
};

} // namespace seriestest
