#pragma once
// One set of RAW development settings: 101 values (fractions 0..1 of their controls' ranges), two
// switches and a small identity header. A plain value type; the value block (the members up to
// m_iPanoramaMode) is what callers copy when they need only the parameters.

#include <QtCore/QString>
#include <cstdint>

class QSettings;

struct SRawModuleData {
    enum EValueFloat {
        eWHITEBALANCE_TEMPERATURE = 0,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY, // 4
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR, // 12
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV, // 23
        eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_SOFTCONTRAST,
        eEXPOSE_BALANCE_SHADOWS,
        eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY, // 36
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN, // 45
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        eCOLOR_PASTELL,
        eCOLOR_BLEACHBYPASS,
        eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE,
        eCOLOR_HUE,
        ePALETTE_RED, // 59
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE, // 67
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG, // 80
        eFX_HIGHLIGHTS,
        eFX_VEILINGGLARE,
        eFX_POLFILTER,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_FRACTALGRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eCOLORFILTER_RED, // 93
        eCOLORFILTER_ORANGE,
        eCOLORFILTER_YELLOW,
        eCOLORFILTER_YELLOGREEN,
        eCOLORFILTER_GREEN,
        eCOLORFILTER_CYAN,
        eCOLORFILTER_BLUE,
        eCOLORFILTER_PURPLE,
        eVALUE_COUNT // 101
    };
    enum EValueBool { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE = 1, eBOOL_COUNT };

    SRawModuleData() { Clear(); }

    void Clear();

    // Address of the value's member; null for any number outside 0..100.
    float *GetValueAddress(EValueFloat e);
    const float *GetValueAddress(EValueFloat e) const;
    // Address of the switch's member; null for any number but 0 and 1.
    std::int32_t *GetBoolAddress(EValueBool e);
    const std::int32_t *GetBoolAddress(EValueBool e) const;

    // The stored value clamped to 0..1 (NaN and unknown numbers read as 0): values come from
    // profile files and must not carry anything else into the calculations.
    float GetValue(EValueFloat e) const;
    // Stores x clamped to 0..1 (NaN as 0); nothing for an unknown number.
    void SetValue(EValueFloat e, float x);
    bool GetBool(EValueBool e) const;
    void SetBool(EValueBool e, bool b);

    static const char *GetValueName(EValueFloat e);
    static const char *GetBoolName(EValueBool e);

    // Values compared through GetValue within 1.1920929e-6, switches by truth; the identity
    // header takes no part.
    bool IsEqual(const SRawModuleData &other) const;

    // ---- profile form: INI groups "Header" and "Param" ----
    // Writes the header and the values in use (RawModuleContent.h) into settings; keys of values
    // no longer in use stay as an earlier store left them. fileName is the path the log line
    // names; the settings' own file when empty.
    void Store(QSettings &settings, const QString &fileName = QString()) const;
    // Replaces the set by the file's header and its values in use; every other value, and every
    // missing key, comes from fallback. Values go through SetValue, so nothing outside 0..1 (and
    // no NaN) reaches a calculation, whatever the file holds.
    void Load(QSettings &settings, const SRawModuleData &fallback);
    // The header check against the hash of the file's name and the type its folder holds; logs
    // the first failing field.
    bool IsValid(const QString &expectedHash, int expectedType) const;
    // One value in "Param" when it is in use, else a log line.
    void WriteToSettings(EValueFloat e, QSettings &settings) const;
    void WriteToSettings(EValueBool e, QSettings &settings) const;
    void ReadFromSettings(EValueFloat e, QSettings &settings, const SRawModuleData &fallback);
    void ReadFromSettings(EValueBool e, QSettings &settings, const SRawModuleData &fallback);

    // ---- value block, in storage order ----
    std::int32_t m_iReserved0;
    std::int32_t m_iReserved1;
    float m_fReserved2;
    float m_fBase[67];        // eWHITEBALANCE_TEMPERATURE .. ePALETTE_MAGENTA
    float m_fColorFilter[8];  // eCOLORFILTER_RED .. eCOLORFILTER_PURPLE
    float m_fDistortion[13];  // eDISTORTION_VIGNETTE .. eDISTORTION_SCROLLV
    std::int32_t m_iAutoFit;  // eDISTORTION_AUTOFIT
    float m_fFxLight[4];      // eFX_FOG .. eFX_POLFILTER
    float m_fFxTexture[3];    // eFX_SEPIA, eFX_GRAIN, eFX_FRACTALGRAIN
    float m_fFxBlur[2];       // eFX_GAUSS_BLUR, eFX_AURA
    float m_fFxND[4];         // eFX_ND_TOP .. eFX_ND_RIGHT
    std::int32_t m_iPanoramaMode; // ePANORAMA_MODE
    // ---- identity ----
    QString strName;
    QString strHash;
    std::int32_t iType;
    std::int32_t iVersionMajor;
    std::int32_t iVersionMinor;
};
