/*
 * Keeps the lookup between mask (type, sub-type id) pairs and slot positions, and the range table
 * of the mask parameters. The per-type id lists and one merged enabled list live in a single
 * function-local store that is built on first query; sRebuildListsFrom repoints its source lists
 * and builds both again. Slot and id lookups first make sure the per-type lists exist, while
 * sIsEnabled builds the enabled list, which builds the per-type lists first. The parameter table
 * pairs each ranged field, by member pointer, with its range and default, and SetDefaults and
 * IsDifferent walk that table.
 */
#include "dormant/selectivepainter/SePa_MaskTypes.h"

#include <algorithm>
#include <cstdio>

namespace {

// Slots per type, indexed by type; sInitEnabledList also uses these counts to cap how many ids of
// each type's list are enabled.
constexpr int kSlotCounts[CSePa_MaskDescription::kTypeCount] = {15, 8, 16, 1, 8, 8};
constexpr int kEffectSlots = 15;

// Consecutive ids from first to first + count - 1, so Ids(100, 8) gives 100 to 107; a count of 0
// gives an empty list.
std::vector<int> Ids(int first, int count)
{
    std::vector<int> ids(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        ids[size_t(i)] = first + i;
    return ids;
}

// Ids differ between the types: the enabled list does not record which type an id came from.
// Made at first use: descriptions may be built while other files' statics are initialised.
const CSePa_MaskDescription::SubTypeLists &Sources()
{
    static const CSePa_MaskDescription::SubTypeLists sources = {
        Ids(0, 15), Ids(100, 8), Ids(200, 16), Ids(300, 1), Ids(400, 8), Ids(500, 8),
    };
    return sources;
}

// The one shared store: the lists the copies are made from, the per-type copies, the merged
// enabled list and a built flag for each.
struct SLists {
    const CSePa_MaskDescription::SubTypeLists *sources = &Sources();
    CSePa_MaskDescription::SubTypeLists subTypes;
    std::vector<int> enabled;
    bool subTypesBuilt = false;
    bool enabledBuilt = false;
};

SLists &Lists()
{
    static SLists lists;
    return lists;
}

bool IsType(int type)
{
    return type >= 0 && type < CSePa_MaskDescription::kTypeCount;
}

} // namespace

CSePa_MaskDescription::CSePa_MaskDescription(int type, int subTypeId)
{
    if (sIsEnabled(type, subTypeId)) {
        m_iType = type;
        m_iSubTypeId = subTypeId;
    }
}

bool CSePa_MaskDescription::NamesSlot() const
{
    if (m_iType == -1 || m_iSubTypeId == -1)
        return false;
    // An id that is not found makes sSlotIndex return -1, which as unsigned exceeds any count; (2,
    // 215) passes with index 15 below 16, while (2, 216) is not in the list and fails.
    return unsigned(sSlotIndex(m_iType, m_iSubTypeId)) < unsigned(GetSlotCount());
}

int CSePa_MaskDescription::sSlotCount(int type)
{
    return IsType(type) ? kSlotCounts[type] : 0;
}

void CSePa_MaskDescription::sInitSubTypeLists()
{
    SLists &l = Lists();
    if (l.subTypesBuilt)
        return;
    // The clear matters after sRebuildListsFrom resets the flag, so ids of an earlier build are
    // not kept.
    for (int t = 0; t < kTypeCount; ++t) {
        l.subTypes[size_t(t)].clear();
        for (int id : (*l.sources)[size_t(t)])
            l.subTypes[size_t(t)].push_back(id);
    }
    l.subTypesBuilt = true;
}

void CSePa_MaskDescription::sInitEnabledList()
{
    SLists &l = Lists();
    if (l.enabledBuilt)
        return;
    sInitSubTypeLists();
    l.enabled.clear();
    for (int t = 0; t < kTypeCount; ++t) {
        const std::vector<int> &ids = l.subTypes[size_t(t)];
        // Each type adds at most its slot count: a source list of 20 ids for type 1 enables only
        // its first 8.
        const size_t n = std::min(ids.size(), size_t(kSlotCounts[t]));
        l.enabled.insert(l.enabled.end(), ids.begin(), ids.begin() + std::ptrdiff_t(n));
    }
    l.enabledBuilt = true;
}

int CSePa_MaskDescription::sSlotIndex(int type, int subTypeId)
{
    sInitSubTypeLists();
    // Type 0 maps ids straight to slots without consulting the lists, so id 3 is slot 3 even after
    // the source lists change.
    if (type == 0)
        return subTypeId >= 0 && subTypeId < kEffectSlots ? subTypeId : -1;
    if (!IsType(type))
        return -1;
    const std::vector<int> &ids = Lists().subTypes[size_t(type)];
    const auto it = std::find(ids.begin(), ids.end(), subTypeId);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

int CSePa_MaskDescription::sSubTypeId(int type, int slotIndex)
{
    sInitSubTypeLists();
    if (type == 0)
        return slotIndex >= 0 && slotIndex < kEffectSlots ? slotIndex : -1;
    if (!IsType(type))
        return -1;
    const std::vector<int> &ids = Lists().subTypes[size_t(type)];
    return slotIndex >= 0 && size_t(slotIndex) < ids.size() ? ids[size_t(slotIndex)] : -1;
}

bool CSePa_MaskDescription::sIsEnabled(int type, int subTypeId)
{
    sInitEnabledList();
    const std::vector<int> &enabled = Lists().enabled;
    // The id is searched in the merged list of all types, so the type only has to lie in 0-5; (2,
    // 203) passes because 203 comes from type 2's list.
    if (IsType(type) && std::find(enabled.begin(), enabled.end(), subTypeId) != enabled.end())
        return true;
    const QByteArray line = QStringLiteral("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %1 / %2")
                                .arg(type)
                                .arg(subTypeId)
                                .toLatin1();
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
    return false;
}

int CSePa_MaskDescription::sSubTypeCount(int type)
{
    sInitSubTypeLists();
    return IsType(type) ? int(Lists().subTypes[size_t(type)].size()) : 0;
}

const CSePa_MaskDescription::SubTypeLists &CSePa_MaskDescription::sSourceLists()
{
    return Sources();
}

void CSePa_MaskDescription::sRebuildListsFrom(const SubTypeLists *sources)
{
    SLists &l = Lists();
    // A null pointer returns to the built-in lists; resetting both flags before the two builds
    // makes them run again.
    l.sources = sources ? sources : &Sources();
    l.subTypesBuilt = false;
    l.enabledBuilt = false;
    sInitSubTypeLists();
    sInitEnabledList();
}

// ---- Parameter records ----

float SSePa_ParamRange::StoredDefault() const
{
    // The negated test also yields 0 when a bound is NaN. Zoom: (1.0 - 0.5) / (1.5 - 0.5) = 0.5;
    // image structure: 0.4 / 2.0 = 0.2.
    if (!(fMax > fMin))
        return 0.0f;
    return std::clamp((fDefault - fMin) / (fMax - fMin), 0.0f, 1.0f);
}

float SSePa_ParamRange::ValueOf(float fraction) const
{
    // Clamping between the smaller and the larger bound keeps fractions outside 0..1 inside the
    // range; luminance at 0.5 gives 0.1 + 1.8 x 0.5 = 1.0.
    return std::clamp(fMin + (fMax - fMin) * fraction, std::min(fMin, fMax), std::max(fMin, fMax));
}

const std::array<SSePa_ParamRange, SSePa_MaskParam::kFractionCount> &SSePa_MaskParam::sRanges()
{
    using P = SSePa_MaskParam;
    // Exactly kFractionCount entries, and each entry's member pointer names the record field it
    // governs; SetDefaults and IsDifferent reach the fractions only through these pointers.
    static const std::array<SSePa_ParamRange, kFractionCount> ranges = {{
        {"zoom", &P::m_fZoom, 0.5f, 1.5f, 1.0f},
        {"scroll horizontal", &P::m_fScrollH, -1.0f, 1.0f, 0.0f},
        {"scroll vertical", &P::m_fScrollV, -1.0f, 1.0f, 0.0f},
        {"luminance", &P::m_fLuminance, 0.1f, 1.9f, 1.0f},
        {"contrast", &P::m_fContrast, 0.0f, 1.0f, 0.5f},
        {"saturation", &P::m_fSaturation, 0.0f, 1.0f, 0.5f},
        {"aspect", &P::m_fAspect, 0.1f, 1.9f, 1.0f},
        {"scale", &P::m_fScale, 1.0f, 20.0f, 1.0f},
        {"scale horizontal", &P::m_fScaleH, -1.0f, 1.0f, 0.0f},
        {"scale vertical", &P::m_fScaleV, -1.0f, 1.0f, 0.0f},
        {"offset horizontal", &P::m_fOffsetH, -1.0f, 1.0f, 0.0f},
        {"offset vertical", &P::m_fOffsetV, -1.0f, 1.0f, 0.0f},
        {"profile horizontal", &P::m_fProfileH, -1.0f, 1.0f, 0.0f},
        {"profile vertical", &P::m_fProfileV, -1.0f, 1.0f, 0.0f},
        {"specularity", &P::m_fSpecularity, 1.0f, 256.0f, 1.0f},
        {"texture luminance", &P::m_fTexLuminance, 0.0f, 2.0f, 1.0f},
        {"texture contrast", &P::m_fTexContrast, -1.0f, 1.0f, 0.0f},
        {"gamma red", &P::m_fGammaR, 0.0f, 1.0f, 0.5f},
        {"gamma green", &P::m_fGammaG, 0.0f, 1.0f, 0.5f},
        {"gamma blue", &P::m_fGammaB, 0.0f, 1.0f, 0.5f},
        {"image structure", &P::m_fImageStructure, 0.0f, 2.0f, 0.4f},
        {"distortion horizontal", &P::m_fDistortionH, -1.0f, 1.0f, 0.0f},
        {"distortion vertical", &P::m_fDistortionV, -1.0f, 1.0f, 0.0f},
        {"colour source", &P::m_fColorSource, 0.0f, 1.0f, 0.5f},
    }};
    return ranges;
}

void SSePa_MaskParam::SetDefaults()
{
    for (const SSePa_ParamRange &r : sRanges())
        this->*r.field = r.StoredDefault();
    m_iTextureQuality = 0;
}

void SSePa_MaskParam::Reset()
{
    m_strImagePath.clear();
    m_bTiling = false;
    m_bAutoAspect = false;
    m_iPictureWidth = 0;
    m_iPictureHeight = 0;
    m_iTextureIndex = -1;
    SetDefaults();
}

bool SSePa_MaskParam::IsDifferent(const SSePa_MaskParam &a, const SSePa_MaskParam &b)
{
    if (a.m_iTextureQuality != b.m_iTextureQuality)
        return true;
    for (const SSePa_ParamRange &r : sRanges())
        if (!(a.*r.field == b.*r.field))
            return true;
    return false;
}
