#pragma once
// The selective painter names its masks by (type, sub-type id). Six types with a fixed number of
// slots each; type 0 holds the masks of the effect pass, slot i for effect i. Every mask carries a
// parameter record whose ranged values are stored as the fraction 0..1 their slider reports.

#include <QtCore/QString>

#include <array>
#include <vector>

class CSePa_MaskDescription {
public:
    static constexpr int kTypeCount = 6;
    using SubTypeLists = std::array<std::vector<int>, kTypeCount>;

    // (-1, -1): no mask.
    CSePa_MaskDescription() = default;
    // The pair when sIsEnabled accepts it, otherwise (-1, -1).
    CSePa_MaskDescription(int type, int subTypeId);

    int GetType() const { return m_iType; }
    int GetSubTypeId() const { return m_iSubTypeId; }
    // Slots of the description's type: 15, 8, 16, 1, 8, 8 for types 0-5, else 0.
    int GetSlotCount() const { return sSlotCount(m_iType); }
    int GetSlotIndex() const { return sSlotIndex(m_iType, m_iSubTypeId); }
    // Neither field is -1 and the slot index lies below the slot count (compared unsigned, so a
    // missing index never passes).
    bool NamesSlot() const;

    bool operator==(const CSePa_MaskDescription &other) const = default;

    static int sSlotCount(int type);
    // Type 0: ids 0-14 are their own slots whatever list 0 holds; types 1-5: the position of the id
    // in the type's list; -1 otherwise.
    static int sSlotIndex(int type, int subTypeId);
    // The inverse of sSlotIndex; -1 for a type or an index it does not know.
    static int sSubTypeId(int type, int slotIndex);
    // The type is 0-5 and the id is in the enabled list; a refusal is logged.
    static bool sIsEnabled(int type, int subTypeId);
    static int sSubTypeCount(int type);
    static int sSubTypeCount(const CSePa_MaskDescription &description) { return sSubTypeCount(description.m_iType); }
    // Both build their lists once per run; later calls return at once.
    static void sInitSubTypeLists();
    static void sInitEnabledList();

    // The sub-type ids the painter offers, by type.
    static const SubTypeLists &sSourceLists();
    // Tests only: rebuild both lists from other source lists; null returns to sSourceLists.
    static void sRebuildListsFrom(const SubTypeLists *sources);

private:
    int m_iType = -1;
    int m_iSubTypeId = -1;
};

struct SSePa_MaskParam;

// One ranged parameter: its value range, its default value and where the record keeps it.
struct SSePa_ParamRange {
    const char *name;
    float SSePa_MaskParam::*field;
    float fMin;
    float fMax;
    float fDefault;

    // (default - min) / (max - min) clamped to 0..1; 0 for an empty range.
    float StoredDefault() const;
    // min + (max - min) x fraction, clamped to the range.
    float ValueOf(float fraction) const;
};

struct SSePa_MaskParam {
    static constexpr int kKindComposite = 2;
    static constexpr int kKindTexture = 3;
    static constexpr int kFractionCount = 24;

    SSePa_MaskParam() { Reset(); }

    int m_iKind = 0;
    QString m_strImagePath;
    bool m_bTiling = false;
    bool m_bAutoAspect = false;
    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    // Composite fractions.
    float m_fZoom = 0.0f;
    float m_fScrollH = 0.0f;
    float m_fScrollV = 0.0f;
    float m_fLuminance = 0.0f;
    float m_fContrast = 0.0f;
    float m_fSaturation = 0.0f;
    float m_fAspect = 0.0f;
    int m_iTextureIndex = -1;
    // Selects the texture relief's sample pattern; no control changes it.
    int m_iTextureQuality = 0;
    // Texture fractions.
    float m_fScale = 0.0f;
    float m_fScaleH = 0.0f;
    float m_fScaleV = 0.0f;
    float m_fOffsetH = 0.0f;
    float m_fOffsetV = 0.0f;
    float m_fProfileH = 0.0f;
    float m_fProfileV = 0.0f;
    float m_fSpecularity = 0.0f;
    float m_fTexLuminance = 0.0f;
    float m_fTexContrast = 0.0f;
    float m_fGammaR = 0.0f;
    float m_fGammaG = 0.0f;
    float m_fGammaB = 0.0f;
    float m_fImageStructure = 0.0f;
    float m_fDistortionH = 0.0f;
    float m_fDistortionV = 0.0f;
    float m_fColorSource = 0.0f;

    // Every fraction to its stored default and the texture quality to 0; kind, picture, flags and
    // texture stay.
    void SetDefaults();
    // No picture, no flags, size 0 x 0, no texture, then SetDefaults.
    void Reset();
    // A fraction or the texture quality differs (a NaN always differs); the rest is not compared.
    static bool IsDifferent(const SSePa_MaskParam &a, const SSePa_MaskParam &b);

    // The ranged parameters in record order.
    static const std::array<SSePa_ParamRange, kFractionCount> &sRanges();
};
