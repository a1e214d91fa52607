// The CPU dispatch table: every kernel key with its driver, in dispatch order.
// A family that builds a driver replaces MP_KernelNotBuiltYet in its entries with the
// driver declared in its MP_Drivers<Family>.h; the entries still pointing at
// MP_KernelNotBuiltYet are the operators not built yet.
#include "engine/core/MP_Dispatcher.h"
#include "engine/core/MP_DriversColour.h"
#include "engine/core/MP_DriversHDR.h"
#include "engine/core/MP_DriversToneMapping.h"
#include "engine/core/MP_DriversDenoise.h"
#include "engine/core/MP_DriversSharpen.h"
#include "engine/core/MP_DriversGeometry.h"
#include "engine/core/MP_DriversArtistic.h"
#include "engine/core/MP_DriversTexture.h"

// Each entry holds a key, two driver slots and a family tag. MP_calcPixelGaussAura is the one
// entry that fills only the second slot and leaves the first null; every other entry fills the
// first slot and leaves the second null. Each key spells the name of the function in its entry.
// The family comments follow each entry's tag, but runs of one family recur, so grouping comes
// from the tag, not from position. Moving an entry changes its place in the order.
MP_KernelDispatchEntry MP_KernelDispatchTable[] = {
    // sharpening, smoothing and contrast
    {"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelEnhance", MP_calcPixelEnhance, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance, nullptr, MP_FAMILY_SHARPEN},
    // artistic and light-effect
    {"MP_calcPixelOilpaint", MP_calcPixelOilpaint, nullptr, MP_FAMILY_ARTISTIC},
    // tone-mapping
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance, nullptr, MP_FAMILY_TONEMAPPING},
    // geometry and mask
    {"MP_calcPixelMaskRemove", MP_calcPixelMaskRemove, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMaskArtifacts", MP_calcPixelMaskArtifacts, nullptr, MP_FAMILY_GEOMETRY},
    // noise-reduction
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD, nullptr, MP_FAMILY_DENOISE},
    // tonal and colour
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelSmartColorVibrance", MP_calcPixelSmartColorVibrance, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature, nullptr, MP_FAMILY_COLOUR},
    // artistic and light-effect
    {"MP_calcPixelDaytime", MP_calcPixelDaytime, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelYeartime", MP_calcPixelYeartime, nullptr, MP_FAMILY_ARTISTIC},
    // texture, style, grain and lens
    {"MP_calcPixelPolfilter", MP_calcPixelPolfilter, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelPastell", MP_calcPixelPastell, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelHalfWeighedBW", MP_calcPixelHalfWeighedBW, nullptr, MP_FAMILY_TEXTURE},
    // tonal and colour
    {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB, nullptr, MP_FAMILY_COLOUR},
    // texture, style, grain and lens
    {"MP_calcPixelReduceFog", MP_calcPixelReduceFog, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance, nullptr, MP_FAMILY_TEXTURE},
    // tonal and colour
    {"MP_calcPixelColorTint", MP_calcPixelColorTint, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelExposureValue", MP_calcPixelExposureValue, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorHarmonic", MP_calcPixelColorHarmonic, nullptr, MP_FAMILY_COLOUR},
    // texture, style, grain and lens
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, nullptr, MP_FAMILY_TEXTURE},
    // artistic and light-effect
    {"MP_calcPixelLightPaint", MP_calcPixelLightPaint, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelComicPaint", MP_calcPixelComicPaint, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelColorPencilPaint", MP_calcPixelColorPencilPaint, nullptr, MP_FAMILY_ARTISTIC},
    // sharpening, smoothing and contrast
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelGaussAura", nullptr, MP_calcPixelGaussAura, MP_FAMILY_SHARPEN},
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast, nullptr, MP_FAMILY_SHARPEN},
    // noise-reduction
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelBalanceChroma", MP_calcPixelBalanceChroma, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelNeonLight", MP_calcPixelNeonLight, nullptr, MP_FAMILY_DENOISE},
    // sharpening, smoothing and contrast
    {"MP_calcPixelSharpen", MP_calcPixelSharpen, nullptr, MP_FAMILY_SHARPEN},
    // noise-reduction
    {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelMaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen, nullptr, MP_FAMILY_DENOISE},
    {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen, nullptr, MP_FAMILY_DENOISE},
    // sharpening, smoothing and contrast
    {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen, nullptr, MP_FAMILY_SHARPEN},
    // tonal and colour
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelHighlightProtect", MP_calcPixelHighlightProtect, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelHighlightRecover", MP_calcPixelHighlightRecover, nullptr, MP_FAMILY_COLOUR},
    // texture, style, grain and lens
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelFractalHSVGrain", MP_calcPixelFractalHSVGrain, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelFractalHSLGrain", MP_calcPixelFractalHSLGrain, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelAnalogHSVGrain", MP_calcPixelAnalogHSVGrain, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelAnalogHSLGrain", MP_calcPixelAnalogHSLGrain, nullptr, MP_FAMILY_TEXTURE},
    // tonal and colour
    {"MP_calcPixelHSL", MP_calcPixelHSL, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelHueShift", MP_calcPixelHueShift, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelHueExpose", MP_calcPixelHueExpose, nullptr, MP_FAMILY_COLOUR},
    // texture, style, grain and lens
    {"MP_calcPixelVignette", MP_calcPixelVignette, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelCenterLight", MP_calcPixelCenterLight, nullptr, MP_FAMILY_TEXTURE},
    // geometry and mask
    {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove, nullptr, MP_FAMILY_GEOMETRY},
    // texture, style, grain and lens
    {"MP_calcPixelFocus", MP_calcPixelFocus, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelBokehLight", MP_calcPixelBokehLight, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelTiltShift", MP_calcPixelTiltShift, nullptr, MP_FAMILY_TEXTURE},
    // artistic and light-effect
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelFlash", MP_calcPixelFlash, nullptr, MP_FAMILY_ARTISTIC},
    // texture, style, grain and lens
    {"MP_calcPixelTiltColor", MP_calcPixelTiltColor, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelTiltGamma", MP_calcPixelTiltGamma, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate, nullptr, MP_FAMILY_TEXTURE},
    // tonal and colour
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform, nullptr, MP_FAMILY_COLOUR},
    // texture, style, grain and lens
    {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform, nullptr, MP_FAMILY_TEXTURE},
    // tone-mapping
    {"MP_calcPixelRetinex", MP_calcPixelRetinex, nullptr, MP_FAMILY_TONEMAPPING},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex, nullptr, MP_FAMILY_TONEMAPPING},
    // texture, style, grain and lens
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize, nullptr, MP_FAMILY_TEXTURE},
    // tonal and colour
    {"MP_calcPixelWhitebalance", MP_calcPixelWhitebalance, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelAdjustLuminance", MP_calcPixelAdjustLuminance, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelLogColorGradation", MP_calcPixelLogColorGradation, nullptr, MP_FAMILY_COLOUR},
    // texture, style, grain and lens
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, nullptr, MP_FAMILY_TEXTURE},
    // tonal and colour
    {"MP_calcPixelBleachBypass", MP_calcPixelBleachBypass, nullptr, MP_FAMILY_COLOUR},
    // artistic and light-effect
    {"MP_calcPixelPosterize", MP_calcPixelPosterize, nullptr, MP_FAMILY_ARTISTIC},
    // sharpening, smoothing and contrast
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner, nullptr, MP_FAMILY_SHARPEN},
    // artistic and light-effect
    {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint, nullptr, MP_FAMILY_ARTISTIC},
    // sharpening, smoothing and contrast
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften, nullptr, MP_FAMILY_SHARPEN},
    // artistic and light-effect
    {"MP_calcPixelKirlian", MP_calcPixelKirlian, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelFire", MP_calcPixelFire, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelSmoke", MP_calcPixelSmoke, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelSoftKirlian", MP_calcPixelSoftKirlian, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelFluidKirlian", MP_calcPixelFluidKirlian, nullptr, MP_FAMILY_ARTISTIC},
    // sharpening, smoothing and contrast
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief, nullptr, MP_FAMILY_SHARPEN},
    // artistic and light-effect
    {"MP_calcPixelOelbild", MP_calcPixelOelbild, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelPaintbrush", MP_calcPixelPaintbrush, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelAquaPaintbrush", MP_calcPixelAquaPaintbrush, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelChalkPaint", MP_calcPixelChalkPaint, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelPlastics", MP_calcPixelPlastics, nullptr, MP_FAMILY_ARTISTIC},
    // sharpening, smoothing and contrast
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector, nullptr, MP_FAMILY_SHARPEN},
    // artistic and light-effect
    {"MP_calcPixelUnderWater", MP_calcPixelUnderWater, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize, nullptr, MP_FAMILY_ARTISTIC},
    // tonal and colour
    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelNegative", MP_calcPixelNegative, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelSepia", MP_calcPixelSepia, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum, nullptr, MP_FAMILY_COLOUR},
    // artistic and light-effect
    {"MP_calcPixelMandelbrot", MP_calcPixelMandelbrot, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelC64", MP_calcPixelC64, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelHalftone", MP_calcPixelHalftone, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelPainting", MP_calcPixelPainting, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelBubble", MP_calcPixelBubble, nullptr, MP_FAMILY_ARTISTIC},
    // geometry and mask
    {"MP_calcPixelAirbag", MP_calcPixelAirbag, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelRotate", MP_calcPixelRotate, nullptr, MP_FAMILY_GEOMETRY},
    // texture, style, grain and lens
    {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom, nullptr, MP_FAMILY_TEXTURE},
    // artistic and light-effect
    {"MP_calcPixelKaleidoskop", MP_calcPixelKaleidoskop, nullptr, MP_FAMILY_ARTISTIC},
    // geometry and mask
    {"MP_calcPixelAddFrame", MP_calcPixelAddFrame, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelTrapez", MP_calcPixelTrapez, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelOffset", MP_calcPixelOffset, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelPerspective", MP_calcPixelPerspective, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelScissor", MP_calcPixelScissor, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelStretch", MP_calcPixelStretch, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelHorizon", MP_calcPixelHorizon, nullptr, MP_FAMILY_GEOMETRY},
    // artistic and light-effect
    {"MP_calcPixelPointilize", MP_calcPixelPointilize, nullptr, MP_FAMILY_ARTISTIC},
    // geometry and mask
    {"MP_calcPixelDissolve", MP_calcPixelDissolve, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelHorMirror", MP_calcPixelHorMirror, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelVerMirror", MP_calcPixelVerMirror, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelTwirl", MP_calcPixelTwirl, nullptr, MP_FAMILY_GEOMETRY},
    {"MP_calcPixelMagnet", MP_calcPixelMagnet, nullptr, MP_FAMILY_GEOMETRY},
    // artistic and light-effect
    {"MP_calcPixelWarp", MP_calcPixelWarp, nullptr, MP_FAMILY_ARTISTIC},
    // texture, style, grain and lens
    {"MP_calcPixelDirBlur", MP_calcPixelDirBlur, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen, nullptr, MP_FAMILY_TEXTURE},
    // sharpening, smoothing and contrast
    {"MP_calcPixelGradientSharpen", MP_calcPixelGradientSharpen, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelKernelSharpen", MP_calcPixelKernelSharpen, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelKernelRGBSharpen", MP_calcPixelKernelRGBSharpen, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelLocalKernelSharpen", MP_calcPixelLocalKernelSharpen, nullptr, MP_FAMILY_SHARPEN},
    // texture, style, grain and lens
    {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur, nullptr, MP_FAMILY_TEXTURE},
    // geometry and mask
    {"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort, nullptr, MP_FAMILY_GEOMETRY},
    // artistic and light-effect
    {"MP_calcPixelBorder", MP_calcPixelBorder, nullptr, MP_FAMILY_ARTISTIC},
    // tonal and colour
    {"MP_calcPixelColorSpaceConversion", MP_calcPixelColorSpaceConversion, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelSinCity", MP_calcPixelSinCity, nullptr, MP_FAMILY_COLOUR},
    {"MP_calcPixelInvSinCity", MP_calcPixelInvSinCity, nullptr, MP_FAMILY_COLOUR},
    // artistic and light-effect
    {"MP_calcPixelStars", MP_calcPixelStars, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelOrnament", MP_calcPixelOrnament, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelReflection", MP_calcPixelReflection, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelMoon", MP_calcPixelMoon, nullptr, MP_FAMILY_ARTISTIC},
    // geometry and mask
    {"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct, nullptr, MP_FAMILY_GEOMETRY},
    // artistic and light-effect
    {"MP_calcPixelCubify", MP_calcPixelCubify, nullptr, MP_FAMILY_ARTISTIC},
    // texture, style, grain and lens
    {"MP_calcPixelLightBorder", MP_calcPixelLightBorder, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelLightWindow", MP_calcPixelLightWindow, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureTone", MP_calcPixelStructureTone, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureDust", MP_calcPixelStructureDust, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureLight", MP_calcPixelStructureLight, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureLinen", MP_calcPixelStructureLinen, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureStone", MP_calcPixelStructureStone, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructureWave", MP_calcPixelStructureWave, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle, nullptr, MP_FAMILY_TEXTURE},
    // artistic and light-effect
    {"MP_calcPixelAging", MP_calcPixelAging, nullptr, MP_FAMILY_ARTISTIC},
    // texture, style, grain and lens
    {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure, nullptr, MP_FAMILY_TEXTURE},
    // artistic and light-effect
    {"MP_calcPixelFlags", MP_calcPixelFlags, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelBlackWhite", MP_calcPixelBlackWhite, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelLensFlare", MP_calcPixelLensFlare, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelLensGlow", MP_calcPixelLensGlow, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelRain", MP_calcPixelRain, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelHatching", MP_calcPixelHatching, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelSnow", MP_calcPixelSnow, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelPopart", MP_calcPixelPopart, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelPsycho", MP_calcPixelPsycho, nullptr, MP_FAMILY_ARTISTIC},
    // sharpening, smoothing and contrast
    {"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelSoftContour", MP_calcPixelSoftContour, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelDitherFS", MP_calcPixelDitherFS, nullptr, MP_FAMILY_SHARPEN},
    // artistic and light-effect
    {"MP_calcPixelPolygonize", MP_calcPixelPolygonize, nullptr, MP_FAMILY_ARTISTIC},
    // tonal and colour
    {"MP_calcPixelpercentbwpoint", MP_calcPixelpercentbwpoint, nullptr, MP_FAMILY_COLOUR},
    // sharpening, smoothing and contrast
    {"MP_calcPixelErode", MP_calcPixelErode, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelDilate", MP_calcPixelDilate, nullptr, MP_FAMILY_SHARPEN},
    {"MP_calcPixelDoppler", MP_calcPixelDoppler, nullptr, MP_FAMILY_SHARPEN},
    // tonal and colour
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes, nullptr, MP_FAMILY_COLOUR},
    // texture, style, grain and lens
    {"MP_calcPixelStyleIndianSummer", MP_calcPixelStyleIndianSummer, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleButtercream", MP_calcPixelStyleButtercream, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleHolga", MP_calcPixelStyleHolga, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleOrton", MP_calcPixelStyleOrton, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleLomo", MP_calcPixelStyleLomo, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleDragan", MP_calcPixelStyleDragan, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleLithPrint", MP_calcPixelStyleLithPrint, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleInfrared", MP_calcPixelStyleInfrared, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleHighKey", MP_calcPixelStyleHighKey, nullptr, MP_FAMILY_TEXTURE},
    {"MP_calcPixelStyleLowKey", MP_calcPixelStyleLowKey, nullptr, MP_FAMILY_TEXTURE},
    // artistic and light-effect
    {"MP_calcPixelFotoMosaik", MP_calcPixelFotoMosaik, nullptr, MP_FAMILY_ARTISTIC},
    {"MP_calcPixelThemeMosaik", MP_calcPixelThemeMosaik, nullptr, MP_FAMILY_ARTISTIC},
    // texture, style, grain and lens
    {"MP_calcPixelStyleCross", MP_calcPixelStyleCross, nullptr, MP_FAMILY_TEXTURE},
    // HDR merge and focus-stacking
    {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRlumrgb", MP_calcPixelHDRlumrgb, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRlinear", MP_calcPixelHDRlinear, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRloglinear", MP_calcPixelHDRloglinear, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRsatlig", MP_calcPixelHDRsatlig, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRdetail", MP_calcPixelHDRdetail, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRrgbdetail", MP_calcPixelHDRrgbdetail, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstacklin", MP_calcPixelHDRfocusstacklin, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstacklum", MP_calcPixelHDRfocusstacklum, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackrgb", MP_calcPixelHDRfocusstackrgb, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackvar", MP_calcPixelHDRfocusstackvar, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackmse", MP_calcPixelHDRfocusstackmse, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackmce", MP_calcPixelHDRfocusstackmce, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_calcPixelHDRfocusstackpyramidmse, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_calcPixelHDRfocusstackpyramidmce, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_calcPixelHDRfocusstackpyramidrgb, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_calcPixelHDRfocusstackpyramidvar, nullptr, MP_FAMILY_HDR},
    {"MP_calcPixelHDRlinBlurHorVer", MP_calcPixelHDRlinBlurHorVer, nullptr, MP_FAMILY_HDR},
};

// The count comes from sizeof, so adding or removing an entry updates it with no manual edit. The
// table has no terminating entry, so any walk over it must stop at this count.
const int MP_KernelDispatchTableSize = static_cast<int>(sizeof(MP_KernelDispatchTable) / sizeof(MP_KernelDispatchTable[0]));
