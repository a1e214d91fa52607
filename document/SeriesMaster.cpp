// Master choice and removal of exposures.
#include "document/ExposureSeries.h"

#include "engine/core/MP_Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Picks the master among the non-synthetic exposures. It clears every candidate's flag, sorts the
// candidates by average luminance and takes the one closest to a base level. Synthetic exposures
// are rebuilt only when the master changes.
void CExposureSeries::UpdateMaster()
{
    std::vector<CExposure *> candidates;
    for (CExposure *e : m_Exposures)
        if (!e->m_bSynthetic) {
            e->m_bMaster = false;
            candidates.push_back(e);
        }
    if (candidates.empty())
        return;
    // Stable bubble sort by luminance.
    const size_t n = candidates.size();
    // n passes of adjacent swaps with a strict > keep equal luminances in their original order, so
    // ties later resolve to the earlier exposure.
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t i = 0; i + 1 < n; ++i)
            if (candidates[i]->m_fAvgLuminance > candidates[i + 1]->m_fAvgLuminance)
                std::swap(candidates[i], candidates[i + 1]);

    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose)
        std::printf("UpdateMaster()\n");
    float minLum = 1.0f, maxLum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float l = candidates[i]->m_fAvgLuminance;
        // Only luminances in 0.07..0.9 shape the base level. If none qualify, minLum stays 1 and
        // maxLum stays 0.
        const bool inRange = l >= 0.07f && l <= 0.9f;
        if (inRange) {
            minLum = std::min(minLum, l);
            maxLum = std::max(maxLum, l);
        }
        if (verbose)
            std::printf("%sExposure: %d - Lum: %f\n", inRange ? "->" : "  ", int(i), double(l));
    }
    // Example: in-range values 0.2 and 0.5 give 0.7*0.2 + 0.3*0.5 = 0.29. With nothing in range
    // the base falls back to 0.25.
    const float baseLum = maxLum >= minLum ? 0.7f * minLum + 0.3f * maxLum : 0.25f;
    if (verbose)
        std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", double(minLum), double(maxLum), double(baseLum));

    // The middle exposure is kept only if no distance is below 1. The strict < keeps the darker of
    // two equally close exposures.
    size_t master = n / 2;
    float best = 1.0f;
    for (size_t i = 0; i < n; ++i) {
        const float d = std::fabs(candidates[i]->m_fAvgLuminance - baseLum);
        if (d < best) {
            best = d;
            master = i;
        }
    }
    if (verbose)
        std::printf("Masterindex: %d - Lum: %f\n", int(master), double(candidates[master]->m_fAvgLuminance));

    // The previous source may not be among the candidates, so its flag is cleared separately.
    CExposure *previous = m_pSyntheticSource;
    if (previous)
        previous->m_bMaster = false;
    m_pSyntheticSource = candidates[master];
    m_pSyntheticSource->m_bMaster = true;
    // Synthetic exposures are rebuilt and GetExifInfo is called only when the source actually
    // changes.
    if (m_pSyntheticSource != previous) {
        UpdateSyntheticExposures();
        m_pSyntheticSource->GetExifInfo();
    }
}

namespace {

// Steps shared by both removals; false when nothing was removed.
bool takeOut(std::vector<CExposure *> &exposures, CExposure *&source, CExposure *exposure, bool deleteIt,
             bool masterAllowed)
{
    // When the master may not go, asking to remove it does nothing and reports false.
    if (!masterAllowed && exposure == source)
        return false;
    const auto it = std::find(exposures.begin(), exposures.end(), exposure);
    // An exposure not in the list is neither erased nor deleted.
    if (it == exposures.end())
        return false;
    // The source pointer is cleared before the erase and delete, so it never refers to a removed
    // exposure.
    if (exposure == source)
        source = nullptr;
    exposures.erase(it);
    if (deleteIt)
        delete exposure;
    return true;
}

} // namespace

void CExposureSeries::RemoveExposure(CExposure *exposure, bool deleteIt, bool masterAllowed)
{
    if (!takeOut(m_Exposures, m_pSyntheticSource, exposure, deleteIt, masterAllowed))
        return;
    // The master is chosen again only when it could have been removed; otherwise it is still in
    // place.
    if (masterAllowed && !m_Exposures.empty())
        UpdateMaster();
}

void CExposureSeries::DeleteExposure(CExposure *exposure, bool deleteIt, bool masterAllowed)
{
    if (!takeOut(m_Exposures, m_pSyntheticSource, exposure, deleteIt, masterAllowed))
        return;
    // When exposures remain, the master is chosen again and HDR is recomputed; an empty series is
    // left as it is.
    if (!m_Exposures.empty()) {
        UpdateMaster();
        CalcHDR(false, true);
    }
}
