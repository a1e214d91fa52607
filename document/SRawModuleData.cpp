/*
 * Holds one RAW settings record. Float values are addressed by enumeration index and spread over
 * several member arrays; two flags are int32 fields. Every float read or write is held to 0..1.
 * Store writes the header and only the values in the active lists as "Param/<name>" keys. Load
 * reads the active ones from settings and copies the rest from a fallback record. IsValid checks a
 * loaded header against the expected hash and type.
 */
#include "document/SRawModuleData.h"
#include "document/RawModuleContent.h"
#include "gui/Modal.h"

#include <QtCore/QSettings>

#include <cmath>
#include <cstring>

namespace {

// Indexed by EValueFloat and doubling as settings keys, so the order must follow the enumeration,
// and a renamed entry no longer finds its stored value.
const char *const kValueNames[SRawModuleData::eVALUE_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN", "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR", "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING",
    "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL", "eDENOISE_SHARPEN", "eCOLORBALANCE_CR", "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB", "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR", "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR", "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB", "eEXPOSE_EV", "eEXPOSE_EV_FINE", "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS", "eEXPOSE_CONTRAST", "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS", "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY", "eDETAIL_CLARITY_SHADOWS", "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL", "eDETAIL_MICRODETAIL_SHADOWS", "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS", "eDETAIL_SOFTDETAIL", "eCOLOR_CA_GREEN", "eCOLOR_CA_BLUE", "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC", "eCOLOR_INTENSITY", "eCOLOR_SHADOWS", "eCOLOR_LIGHTS",
    "eCOLOR_PASTELL", "eCOLOR_BLEACHBYPASS", "eCOLOR_GAMMA_RED", "eCOLOR_GAMMA_GREEN", "eCOLOR_GAMMA_BLUE",
    "eCOLOR_HUE", "ePALETTE_RED", "ePALETTE_ORANGE", "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN",
    "ePALETTE_BLUE", "ePALETTE_PURPLE", "ePALETTE_MAGENTA", "eDISTORTION_VIGNETTE", "eDISTORTION_LENS",
    "eDISTORTION_ROTATE", "eDISTORTION_VERTICAL", "eDISTORTION_HORIZONTAL", "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH", "eDISTORTION_TRAPEZV", "eDISTORTION_STRETCHV", "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT", "eDISTORTION_SCROLLH", "eDISTORTION_SCROLLV", "eFX_FOG", "eFX_HIGHLIGHTS",
    "eFX_VEILINGGLARE", "eFX_POLFILTER", "eFX_GAUSS_BLUR", "eFX_AURA", "eFX_SEPIA", "eFX_GRAIN",
    "eFX_FRACTALGRAIN", "eFX_ND_TOP", "eFX_ND_BOTTOM", "eFX_ND_LEFT", "eFX_ND_RIGHT", "eCOLORFILTER_RED",
    "eCOLORFILTER_ORANGE", "eCOLORFILTER_YELLOW", "eCOLORFILTER_YELLOGREEN", "eCOLORFILTER_GREEN",
    "eCOLORFILTER_CYAN", "eCOLORFILTER_BLUE", "eCOLORFILTER_PURPLE"};

// Returned for any index outside the enumeration, so name lookups never give null.
const char kUnknown[] = "___UNKNOWN___";

float clamp01(float v)
{
    // The negated test sends 0, negatives and NaN to 0; e.g. -0.2 gives 0, 1.7 gives 1, 0.4 stays
    // 0.4.
    if (!(v > 0.0f)) // NaN too
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

} // namespace

void SRawModuleData::Clear()
{
    m_iReserved0 = 0;
    m_iReserved1 = 0;
    m_fReserved2 = 0.05f;
    std::memset(m_fBase, 0, sizeof(m_fBase));
    std::memset(m_fColorFilter, 0, sizeof(m_fColorFilter));
    std::memset(m_fDistortion, 0, sizeof(m_fDistortion));
    m_iAutoFit = 0;
    std::memset(m_fFxLight, 0, sizeof(m_fFxLight));
    std::memset(m_fFxTexture, 0, sizeof(m_fFxTexture));
    std::memset(m_fFxBlur, 0, sizeof(m_fFxBlur));
    std::memset(m_fFxND, 0, sizeof(m_fFxND));
    m_iPanoramaMode = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    iVersionMajor = 1;
    iVersionMinor = 0;
}

const float *SRawModuleData::GetValueAddress(EValueFloat e) const
{
    const int i = int(e);
    if (i < 0 || i >= eVALUE_COUNT)
        return nullptr;
    // Each range check relies on the enumeration blocks following each other in this order.
    // Indices below the vignette value go to m_fBase. The distortion block runs through scroll V,
    // then come light effects fog..polfilter, blur gauss..aura, texture sepia..fractal grain, the
    // four ND values, and the colour filters last. E.g. eFX_AURA maps to m_fFxBlur[1].
    if (i < eDISTORTION_VIGNETTE)
        return &m_fBase[i];
    if (i <= eDISTORTION_SCROLLV)
        return &m_fDistortion[i - eDISTORTION_VIGNETTE];
    if (i <= eFX_POLFILTER)
        return &m_fFxLight[i - eFX_FOG];
    if (i <= eFX_AURA)
        return &m_fFxBlur[i - eFX_GAUSS_BLUR];
    if (i <= eFX_FRACTALGRAIN)
        return &m_fFxTexture[i - eFX_SEPIA];
    if (i <= eFX_ND_RIGHT)
        return &m_fFxND[i - eFX_ND_TOP];
    return &m_fColorFilter[i - eCOLORFILTER_RED];
}

float *SRawModuleData::GetValueAddress(EValueFloat e)
{
    // The writable overload reuses the const mapping, so the index layout lives in one place.
    return const_cast<float *>(static_cast<const SRawModuleData *>(this)->GetValueAddress(e));
}

const std::int32_t *SRawModuleData::GetBoolAddress(EValueBool e) const
{
    switch (int(e)) {
    case eDISTORTION_AUTOFIT:
        return &m_iAutoFit;
    case ePANORAMA_MODE:
        return &m_iPanoramaMode;
    default:
        // Any other value has no field: GetBool reports false and SetBool does nothing.
        return nullptr;
    }
}

std::int32_t *SRawModuleData::GetBoolAddress(EValueBool e)
{
    return const_cast<std::int32_t *>(static_cast<const SRawModuleData *>(this)->GetBoolAddress(e));
}

float SRawModuleData::GetValue(EValueFloat e) const
{
    const float *p = GetValueAddress(e);
    // The stored number is clamped on reading too, so a field written outside 0..1 reads as its
    // clamped value; an unknown index reads 0.
    return p ? clamp01(*p) : 0.0f;
}

void SRawModuleData::SetValue(EValueFloat e, float x)
{
    if (float *p = GetValueAddress(e))
        *p = clamp01(x);
}

bool SRawModuleData::GetBool(EValueBool e) const
{
    const std::int32_t *p = GetBoolAddress(e);
    // Any nonzero stored integer counts as true.
    return p && *p != 0;
}

void SRawModuleData::SetBool(EValueBool e, bool b)
{
    if (std::int32_t *p = GetBoolAddress(e))
        *p = b ? 1 : 0;
}

const char *SRawModuleData::GetValueName(EValueFloat e)
{
    const int i = int(e);
    return i >= 0 && i < eVALUE_COUNT ? kValueNames[i] : kUnknown;
}

const char *SRawModuleData::GetBoolName(EValueBool e)
{
    switch (int(e)) {
    case eDISTORTION_AUTOFIT:
        return "eDISTORTION_AUTOFIT";
    case ePANORAMA_MODE:
        return "ePANORAMA_MODE";
    default:
        return kUnknown;
    }
}

bool SRawModuleData::IsEqual(const SRawModuleData &other) const
{
    for (int i = 0; i < eVALUE_COUNT; ++i) {
        const auto e = EValueFloat(i);
        // Values are compared after clamping, so 1.5 and 1.0 count as equal; differences under the
        // tolerance are ignored. Name, hash, type and version are not compared.
        if (!(std::fabs(GetValue(e) - other.GetValue(e)) < 1.1920929e-6f))
            return false;
    }
    for (int i = 0; i < eBOOL_COUNT; ++i)
        if (GetBool(EValueBool(i)) != other.GetBool(EValueBool(i)))
            return false;
    return true;
}

namespace {

QString paramKey(const char *name) { return QStringLiteral("Param/") + QLatin1String(name); }

void logSkip(const char *name)
{
    GUI::Log(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + QLatin1String(name) +
             QStringLiteral("'."));
}

} // namespace

void SRawModuleData::Store(QSettings &settings, const QString &fileName) const
{
    // The header is written in full; of the values, only those in the active lists follow.
    settings.setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
    settings.setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
    settings.setValue(QStringLiteral("Header/strName"), strName);
    settings.setValue(QStringLiteral("Header/strHash"), strHash);
    settings.setValue(QStringLiteral("Header/iType"), iType);
    GUI::Log(QStringLiteral("SRawModuleData::Store() -> File: ") +
             (fileName.isEmpty() ? settings.fileName() : fileName));
    for (int i = 0; i < eVALUE_COUNT; ++i)
        WriteToSettings(EValueFloat(i), settings);
    for (int i = 0; i < eBOOL_COUNT; ++i)
        WriteToSettings(EValueBool(i), settings);
}

void SRawModuleData::WriteToSettings(EValueFloat e, QSettings &settings) const
{
    // An inactive value is only logged, so a key of that name already in the file stays as it was.
    if (g_RawActiveFloatValues.contains(int(e)))
        settings.setValue(paramKey(GetValueName(e)), GetValue(e)); // a float, not a double
    else
        logSkip(GetValueName(e));
}

void SRawModuleData::WriteToSettings(EValueBool e, QSettings &settings) const
{
    if (g_RawActiveBoolValues.contains(int(e)))
        settings.setValue(paramKey(GetBoolName(e)), GetBool(e));
    else
        logSkip(GetBoolName(e));
}

void SRawModuleData::Load(QSettings &settings, const SRawModuleData &fallback)
{
    // Clear runs first, so fields that nothing below sets keep their cleared defaults.
    Clear();
    // The default 0 replaces Clear's major version 1, so a file without a header loads as version
    // 0 and IsValid refuses it.
    iVersionMajor = settings.value(QStringLiteral("Header/iVersionMajor"), 0).toInt();
    iVersionMinor = settings.value(QStringLiteral("Header/iVersionMinor"), 0).toInt();
    strName = settings.value(QStringLiteral("Header/strName"), QString()).toString();
    strHash = settings.value(QStringLiteral("Header/strHash"), QString()).toString();
    iType = settings.value(QStringLiteral("Header/iType"), 0).toInt();
    for (int i = 0; i < eVALUE_COUNT; ++i) {
        const auto e = EValueFloat(i);
        // An active value missing from the file takes the fallback's value; an inactive one is
        // copied from the fallback without reading the file. Both go through SetValue's clamp.
        if (g_RawActiveFloatValues.contains(i))
            ReadFromSettings(e, settings, fallback);
        else
            SetValue(e, fallback.GetValue(e));
    }
    for (int i = 0; i < eBOOL_COUNT; ++i) {
        const auto e = EValueBool(i);
        if (g_RawActiveBoolValues.contains(i))
            ReadFromSettings(e, settings, fallback);
        else
            SetBool(e, fallback.GetBool(e));
    }
}

void SRawModuleData::ReadFromSettings(EValueFloat e, QSettings &settings, const SRawModuleData &fallback)
{
    // Text that is no number gives 0; SetValue takes NaN as 0 and clamps the rest.
    SetValue(e, settings.value(paramKey(GetValueName(e)), fallback.GetValue(e)).toFloat());
}

void SRawModuleData::ReadFromSettings(EValueBool e, QSettings &settings, const SRawModuleData &fallback)
{
    // A missing key gives the fallback's truth value; the stored variant is turned into bool by
    // Qt's own conversion.
    SetBool(e, settings.value(paramKey(GetBoolName(e)), fallback.GetBool(e)).toBool());
}

bool SRawModuleData::IsValid(const QString &expectedHash, int expectedType) const
{
    // The checks run in order (empty name or hash, type, hash, major version), and only the first
    // failure is logged before false is returned.
    if (strName.isEmpty() || strHash.isEmpty()) {
        GUI::Log(QStringLiteral("strName isn't valid: ") + strName);
        return false;
    }
    if (iType != expectedType) {
        GUI::Log(QStringLiteral("iType isn't valid: %1 - Expected: %2").arg(iType).arg(expectedType));
        return false;
    }
    if (strHash != expectedHash) {
        GUI::Log(QStringLiteral("strHash isn't valid: ") + strHash);
        return false;
    }
    if (iVersionMajor < 1) {
        GUI::Log(QStringLiteral("iVersionMajor isn't valid: %1").arg(iVersionMajor));
        return false;
    }
    return true;
}
