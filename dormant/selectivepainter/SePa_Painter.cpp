/*
 * Drives the selective painter's engine calls. It keeps the paint mode and the brush request,
 * paints strokes and grown masks into the container's masks, and recomputes the result picture.
 * PrepareData fills the effect data from the window's mask container, mask controls and image
 * container, and CalcResult hands that data to the effect pass, either for the whole picture or
 * for the brush area only. PaintStroke paints only the request that UpdateBrush left behind, so
 * UpdateBrush has to run first. Each method that calls the engine guards itself with a busy flag,
 * so a nested call returns at once.
 */
#include "dormant/selectivepainter/SePa_Painter.h"

#include "dormant/engine/MP_PainterBrush.h"
#include "dormant/engine/MP_PainterMasks.h"
#include "dormant/engine/MP_PainterPick.h"
#include "dormant/selectivepainter/SePa_MaskControls.h"
#include "dormant/selectivepainter/SePa_MaskDisplay.h"
#include "dormant/selectivepainter/SePa_PaintControls.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "engine/core/MP_NeighbourSettings.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ToolWindowHelpers.h"
#include "gui/ValueHelpers.h"

#include <algorithm>
#include <cstring>

namespace {

// Interpolates and clamps the result to the span of the two ends, so any t outside 0..1 still
// lands inside the range, and reversed ends also work. Example: Lerp(0.5, 1.5, 0.5) gives 1.0,
// while t = 2 gives 2.5, which is clamped to 1.5.
float Lerp(float lo, float hi, float t)
{
    return std::clamp(lo + (hi - lo) * t, std::min(lo, hi), std::max(lo, hi));
}

// Turns an engine return code into a name for the log; any code other than 0, -1 and -2 is logged
// as unknown.
QString CodeName(int code)
{
    switch (code) {
    case 0: return QStringLiteral("MP_SUCCESS");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    default: return QStringLiteral("___UNKNOWN___");
    }
}

// The painter is not entered again while one of its engine calls runs.
class CBusyScope {
public:
    // m_entered records whether the flag was clear on entry, and the flag is set either way. Only
    // the outermost scope, the one that found the flag clear, resets it on destruction. A nested
    // scope therefore leaves the outer call marked busy.
    explicit CBusyScope(bool &busy) : m_busy(busy), m_entered(!busy) { m_busy = true; }
    ~CBusyScope()
    {
        if (m_entered)
            m_busy = false;
    }
    bool Entered() const { return m_entered; }

private:
    bool &m_busy;
    bool m_entered;
};

} // namespace

CSePa_Painter::CSePa_Painter(CSelectivePainter *window) : QObject(nullptr), m_pWindow(window)
{
    // Starts with the brush position and every texture index at -1 rather than the zeros that a
    // plain value-initialisation would leave.
    ClearEffectData();
}

void CSePa_Painter::SetActive(int mode, int dataId)
{
    GUI::Log(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(mode).arg(dataId));
    // The data id is kept only together with a real mode; switching to eSPM_NONE also resets the
    // id to -1.
    if (mode != eSPM_NONE) {
        m_iMode = mode;
        m_iDataId = dataId;
    } else {
        m_iMode = eSPM_NONE;
        m_iDataId = -1;
    }
}

uint16_t *CSePa_Painter::PostProcessed(int *width, int *height) const
{
    *width = *height = 0;
    IShellServices *shell = m_pWindow ? m_pWindow->GetShell() : nullptr;
    uint16_t *picture = shell ? shell->getPostProcessedImage(width, height) : nullptr;
    // The outputs are zeroed before the shell is asked, so a missing window, a missing shell or a
    // picture of non-positive size all give null with 0 x 0.
    if (!picture || *width <= 0 || *height <= 0) {
        *width = *height = 0;
        return nullptr;
    }
    return picture;
}

bool CSePa_Painter::MasksFitPicture(int width, int height) const
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    // Needs the window's mask container; masks that are not allocated never fit, whatever size
    // they have.
    return container->IsAllocated() && container->GetMaskSize() == QSize(width, height);
}

bool CSePa_Painter::PrepareResult()
{
    // Forgetting the cached pick picture makes the next PickMask release and rebuild the engine's
    // grown-mask buffer.
    m_pPickPicture = nullptr;
    m_PickPictureSize = QSize(0, 0);
    int width = 0, height = 0;
    const uint16_t *picture = PostProcessed(&width, &height);
    if (!picture) {
        m_Result.Destroy();
        return false;
    }
    try {
        // Creation may throw. The result is then destroyed, so that no buffer of a stale size
        // stays behind.
        m_Result.Create(QSize(width, height), Helper::eCP_ON_CREATE);
    } catch (const std::exception &) {
        m_Result.Destroy();
        return false;
    }
    // The post-processed picture is the result until a calculation has run.
    std::memcpy(m_Result.HandleClearPolicy(), picture, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    // An empty request is never valid, so the pass covers the whole picture. If the painter is
    // already busy, the copied picture stays as the result.
    CalcResult(SSePa_PaintRequest());
    return true;
}

// ---- Effect data ----

void CSePa_Painter::ClearEffectData()
{
    // Zeroing the whole struct nulls every mask and picture pointer and every active flag. Any
    // slot the Prepare methods do not fill therefore stays off.
    std::memset(&m_Data, 0, sizeof(m_Data));
    m_Data.brush_x = -1;
    m_Data.brush_y = -1;
    std::fill(std::begin(m_Data.texture_index), std::end(m_Data.texture_index), -1);
}

void CSePa_Painter::PrepareEffectMasks()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    for (int i = 0; i < SP_EFFECT_SLOTS; ++i) {
        // Effect masks use the loop index directly as their sub-type index. Composite and texture
        // masks are mapped through the mask controls instead.
        const CSePa_MaskDescription description(0, CSePa_MaskDescription::sSubTypeId(0, i));
        TSePa_MaskBuffer &mask = container->GetMask(description);
        const SSePa_MaskState state = *mask.m_pState;
        // A mask without samples of the mask size must never reach the pass.
        const bool usable = state.m_bActive && mask.IsValid() && mask.Size() == container->GetMaskSize();
        m_Data.effect_mask[i] = usable ? mask.Pixels() : nullptr;
        m_Data.effect_active[i] = usable ? 1 : 0;
        // The strength is written even for an unusable mask, which leaves its pointer null and its
        // active flag at 0.
        m_Data.effect_strength[i] = Lerp(0.0f, 1.0f, state.m_fIntensity);
    }
}

void CSePa_Painter::PrepareCompositeMasks()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    CSePa_ImageContainer *store = m_pWindow->GetImageContainer();
    CSePa_MaskControls *controls = m_pWindow->GetMaskControls();
    for (int i = 0; i < SP_COMPOSITE_MASKS; ++i) {
        // The mask control's mapping picks which sub-type fills engine slot i. The same slot
        // number then also selects the composite picture.
        const int slot = controls->MapToSubTypeIdx(1, i);
        const CSePa_MaskDescription description(1, CSePa_MaskDescription::sSubTypeId(1, slot));
        TSePa_MaskBuffer &mask = container->GetMask(description);
        const SSePa_MaskState state = *mask.m_pState;
        const bool usable = state.m_bActive && mask.IsValid() && mask.Size() == container->GetMaskSize();
        if (usable) {
            m_Data.composite_mask[i] = mask.Pixels();
            CSePa_CompositeImage &picture = store->GetImage(slot);
            // The slot's own picture is used only when it has content, is valid and has the
            // store's size; otherwise the store's default picture is used.
            CSePa_CompositeImage &chosen =
                picture.m_bContent && picture.IsValid() && picture.Size() == store->GetSize() ? picture
                                                                                              : store->GetDefaultImage();
            m_Data.composite_picture[i] = chosen.IsValid() ? chosen.HandleClearPolicy() : nullptr;
        }
        // composite_picture[i] was nulled by ClearEffectData. An unusable mask, or a default
        // picture that is not valid, therefore leaves the slot inactive.
        m_Data.composite_active[i] = usable && m_Data.composite_picture[i] ? 1 : 0;
        m_Data.composite_strength[i] = Lerp(0.0f, 1.0f, state.m_fIntensity);
        const SSePa_MaskParam &p = container->GetParam(description);
        m_Data.composite_zoom[i] = Lerp(0.5f, 1.5f, p.m_fZoom);
        m_Data.composite_scroll_h[i] = Lerp(-1.0f, 1.0f, p.m_fScrollH);
        m_Data.composite_scroll_v[i] = Lerp(-1.0f, 1.0f, p.m_fScrollV);
        m_Data.composite_tiling[i] = p.m_bTiling ? 1 : 0;
        // Example: a luminance setting of 0.5 maps to 1.0 within 0.1..1.9, and 0 maps to 0.1.
        m_Data.composite_luminance[i] = Lerp(0.1f, 1.9f, p.m_fLuminance);
        m_Data.composite_contrast[i] = Lerp(0.0f, 1.0f, p.m_fContrast);
        m_Data.composite_saturation[i] = Lerp(0.0f, 1.0f, p.m_fSaturation);
        m_Data.composite_auto_aspect[i] = p.m_bAutoAspect ? 1 : 0;
        m_Data.composite_aspect[i] = Lerp(0.1f, 1.9f, p.m_fAspect);
        m_Data.composite_picture_width[i] = p.m_iPictureWidth;
        m_Data.composite_picture_height[i] = p.m_iPictureHeight;
    }
}

void CSePa_Painter::PrepareTextureMasks()
{
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    CSePa_MaskControls *controls = m_pWindow->GetMaskControls();
    for (int i = 0; i < SP_TEXTURE_MASKS; ++i) {
        const int slot = controls->MapToSubTypeIdx(2, i);
        const CSePa_MaskDescription description(2, CSePa_MaskDescription::sSubTypeId(2, slot));
        TSePa_MaskBuffer &mask = container->GetMask(description);
        const SSePa_MaskState state = *mask.m_pState;
        const bool usable = state.m_bActive && mask.IsValid() && mask.Size() == container->GetMaskSize();
        m_Data.texture_mask[i] = usable ? mask.Pixels() : nullptr;
        m_Data.texture_active[i] = usable ? 1 : 0;
        m_Data.texture_strength[i] = Lerp(0.0f, 1.0f, state.m_fIntensity);
        const SSePa_MaskParam &p = container->GetParam(description);
        // The index and quality are copied as stored, without range checks, and they replace the
        // -1 set by ClearEffectData.
        m_Data.texture_index[i] = p.m_iTextureIndex;
        m_Data.texture_quality[i] = p.m_iTextureQuality;
        // Example: a scale setting of 0.5 maps to 10.5 within 1..20.
        m_Data.texture_scale[i] = Lerp(1.0f, 20.0f, p.m_fScale);
        m_Data.texture_scale_h[i] = Lerp(-1.0f, 1.0f, p.m_fScaleH);
        m_Data.texture_scale_v[i] = Lerp(-1.0f, 1.0f, p.m_fScaleV);
        m_Data.texture_offset_h[i] = Lerp(-1.0f, 1.0f, p.m_fOffsetH);
        m_Data.texture_offset_v[i] = Lerp(-1.0f, 1.0f, p.m_fOffsetV);
        m_Data.texture_profile_h[i] = Lerp(-1.0f, 1.0f, p.m_fProfileH);
        m_Data.texture_profile_v[i] = Lerp(-1.0f, 1.0f, p.m_fProfileV);
        // Example: a specularity setting of 0 maps to 1, and 1 maps to 256.
        m_Data.texture_specularity[i] = Lerp(1.0f, 256.0f, p.m_fSpecularity);
        m_Data.texture_luminance[i] = Lerp(0.0f, 2.0f, p.m_fTexLuminance);
        m_Data.texture_contrast[i] = Lerp(-1.0f, 1.0f, p.m_fTexContrast);
        m_Data.texture_gamma_r[i] = Lerp(0.0f, 1.0f, p.m_fGammaR);
        m_Data.texture_gamma_g[i] = Lerp(0.0f, 1.0f, p.m_fGammaG);
        m_Data.texture_gamma_b[i] = Lerp(0.0f, 1.0f, p.m_fGammaB);
        m_Data.texture_image_structure[i] = Lerp(0.0f, 2.0f, p.m_fImageStructure);
        m_Data.texture_distort_h[i] = Lerp(-1.0f, 1.0f, p.m_fDistortionH);
        m_Data.texture_distort_v[i] = Lerp(-1.0f, 1.0f, p.m_fDistortionV);
        m_Data.texture_color_source[i] = Lerp(0.0f, 1.0f, p.m_fColorSource);
    }
}

void CSePa_Painter::PrepareData(bool internal)
{
    ClearEffectData();
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    // Unallocated masks give a mask size of 0 x 0, which the size check below then never matches.
    const QSize maskSize = container->IsAllocated() ? container->GetMaskSize() : QSize(0, 0);
    m_Data.mask_width = unsigned(std::max(0, maskSize.width()));
    m_Data.mask_height = unsigned(std::max(0, maskSize.height()));
    PrepareEffectMasks();
    PrepareCompositeMasks();
    PrepareTextureMasks();
    // External use gets only the mask data. The picture pointers, width and height stay null and 0
    // from ClearEffectData.
    if (!internal) {
        GUI::Log(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for external use."));
        return;
    }
    IShellServices *shell = m_pWindow->GetShell();
    int hdrWidth = 0, hdrHeight = 0, width = 0, height = 0;
    uint16_t *merged = shell ? shell->getHDRImage(&hdrWidth, &hdrHeight) : nullptr;
    uint16_t *processed = PostProcessed(&width, &height);
    uint16_t *result = m_Result.HandleClearPolicy();
    const QSize size(width, height);
    if (merged && processed && result) {
        // The pass reads and writes width x height pixels of every picture and mask: all of them
        // must have that size.
        if (QSize(hdrWidth, hdrHeight) == size && m_Result.Size() == size && maskSize == size
            && m_pWindow->GetImageContainer()->GetSize() == size) {
            m_Data.unprocessed = merged;
            m_Data.processed = processed;
            m_Data.result = result;
            m_Data.width = unsigned(width);
            m_Data.height = unsigned(height);
        } else {
            GUI::Log(QStringLiteral("CSePa_Painter::PrepareData() -> Picture sizes differ -> no pictures."));
        }
    }
    GUI::Log(QStringLiteral("CSePa_Painter::PrepareData() -> Prepared for internal use."));
}

void CSePa_Painter::CalcResult(const SSePa_PaintRequest &request)
{
    // A call that arrives while another engine call runs is dropped; it is not queued.
    CBusyScope busy(m_bBusy);
    if (!busy.Entered())
        return;
    const bool brushArea = request.IsValid();
    if (SePa_IsBrushMode(m_iMode))
        GUI::Log(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: ")
                 + (brushArea ? QStringLiteral("Yes") : QStringLiteral("No")));
    PrepareData(true);
    // A request that is not valid stands for the whole picture.
    m_Data.brush_x = brushArea ? request.m_Pixel.x() : -1;
    m_Data.brush_y = brushArea ? request.m_Pixel.y() : -1;
    m_Data.brush_radius = brushArea ? request.m_fDiameterRel : 0.0f;
    const int code = MP_UI_CalcSPEffects(&m_Data, m_uCalcFlags);
    GUI::Log(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: ") + CodeName(code));
}

// ---- Brush and strokes ----

void CSePa_Painter::UpdateBrush(const QPoint &pointer, const QPoint &pixel)
{
    // The request is cleared before every check. Any early return, including a busy one, therefore
    // leaves no brush for the view or for PaintStroke.
    m_Request.Clear();
    CBusyScope busy(m_bBusy);
    if (!busy.Entered() || !SePa_IsBrushMode(m_iMode))
        return;
    int width = 0, height = 0;
    const uint16_t *picture = PostProcessed(&width, &height);
    if (!picture || pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= width || pixel.y() >= height
        || !MasksFitPicture(width, height))
        return;
    const SSePa_BrushSettings s = m_pWindow->GetPaintControls()->GetSelectedPaintParam().GetBrushSettings();
    // The shape is computed first; the engine's brush buffer is then turned into the preview,
    // tinted in the mask display colour.
    MP_UI_CalcSPBrushShape(s.m_iShapeType, pixel.x(), pixel.y(), width, height, picture, s.m_fDiameterRel,
                           s.m_fOpacity, s.m_fEdgeDetection, s.m_fSoftness);
    const QSize previewSize(MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE);
    // The preview buffer is recreated on every call, at the engine's fixed brush size.
    m_BrushPreview.Create(previewSize, Helper::eCP_ON_CREATE);
    uint32_t *preview = m_BrushPreview.HandleClearPolicy();
    if (!preview)
        return;
    const QColor color = m_pWindow->GetMaskDisplayControls()->GetMaskColor();
    MP_MT_CalcSPGrey16ToARGB32(MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE, 0, 0, MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE,
                               MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE, MP_UI_GetSPBrushBuffer(), preview, 1, 0.25f,
                               color.red(), color.green(), color.blue());
    // This QImage constructor wraps the preview memory without copying it, with 4 bytes per pixel
    // in each row. The image therefore depends on m_BrushPreview keeping that buffer.
    const QImage image(reinterpret_cast<uchar *>(preview), MP_SP_BRUSH_SIZE, MP_SP_BRUSH_SIZE, 4 * MP_SP_BRUSH_SIZE,
                       QImage::Format_ARGB32);
    m_Request.Set(pointer, pixel, s.m_iDiameter, s.m_fDiameterRel, image);
}

int CSePa_Painter::GetStrokeSpacing() const
{
    const CSePa_PaintParam &p = m_pWindow->GetPaintControls()->GetSelectedPaintParam();
    const int d = Helper::InterpolateInt(p.m_iMinDiameter, p.m_iMaxDiameter, p.m_fBrushSize);
    // Spacing is a quarter of the brush diameter in pixels, clamped to 1..5. A diameter of 12
    // gives 3, 19 gives 4, and any diameter of 20 or more gives 5.
    return std::clamp(d / 4, 1, 5);
}

bool CSePa_Painter::IsStrokeDistanceReached(const QPoint &pixel) const
{
    // After BeginStroke the last pixel is -1, -1, so the first stroke always paints.
    if (m_LastStrokePixel.x() < 0 || m_LastStrokePixel.y() < 0)
        return true;
    const int dx = pixel.x() - m_LastStrokePixel.x();
    const int dy = pixel.y() - m_LastStrokePixel.y();
    const int spacing = GetStrokeSpacing();
    // Squared distances are compared, so no square root is needed. With a spacing of 5, dx = 3 and
    // dy = 4 give 25 >= 25, so the stroke paints.
    return dx * dx + dy * dy >= spacing * spacing;
}

void CSePa_Painter::PaintStroke()
{
    CBusyScope busy(m_bBusy);
    if (!busy.Entered())
        return;
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    // Strokes need a brush mode, button state 1 and a valid mask selection.
    if (!SePa_IsBrushMode(m_iMode) || m_iButtonState != 1 || !container->IsSelectionValid())
        return;
    TSePa_MaskBuffer &mask = container->GetSelectedMask();
    if (!mask.IsValid() || !m_Request.IsValid() || !IsStrokeDistanceReached(m_Request.m_Pixel))
        return;
    const SSePa_BrushSettings s = m_pWindow->GetPaintControls()->GetSelectedPaintParam().GetBrushSettings();
    // The opacity becomes the mask value that the "to value" modes work toward. 0 gives 0, 1 gives
    // 65535, and 0.5 gives about half of that.
    const quint16 target = Helper::InterpolateUShort(0, 65535, s.m_fOpacity);
    const int x = m_Request.m_Pixel.x(), y = m_Request.m_Pixel.y();
    const int w = mask.Size().width(), h = mask.Size().height();
    switch (m_iMode) {
    case eSPM_ADD: MP_UI_CalcSPBrushAdd(x, y, w, h, mask.Pixels()); break;
    case eSPM_ADD_TO_VALUE: MP_UI_CalcSPBrushAddToValue(x, y, w, h, mask.Pixels(), target); break;
    case eSPM_ERASE: MP_UI_CalcSPBrushErase(x, y, w, h, mask.Pixels()); break;
    case eSPM_ERASE_TO_VALUE: MP_UI_CalcSPBrushEraseToValue(x, y, w, h, mask.Pixels(), target); break;
    // After the brush-mode check above, only eSPM_BLUR reaches the default.
    default: MP_UI_CalcSPBrushBlur(x, y, w, h, mask.Pixels()); break;
    }
    // The container gets the request, so it knows the painted spot. The pixel is then kept as the
    // reference for the next spacing check.
    container->MaskPainted(m_Request);
    ++m_iStrokeCount;
    m_LastStrokePixel = m_Request.m_Pixel;
}

// ---- Grown masks ----

void CSePa_Painter::PickMask(const QPoint &pixel, bool preview)
{
    CBusyScope busy(m_bBusy);
    if (!busy.Entered() || m_iMode != eSPM_PICK)
        return;
    CSePa_MaskContainer *container = m_pWindow->GetMaskContainer();
    TSePa_MaskBuffer *target = nullptr;
    // A preview grows into the hover mask. A final pick needs button state 2 and a valid
    // selection, and it writes into the selected mask.
    if (preview)
        target = &container->GetHoverMask();
    else if (m_iButtonState == 2 && container->IsSelectionValid())
        target = &container->GetSelectedMask();
    int width = 0, height = 0;
    uint16_t *picture = PostProcessed(&width, &height);
    if (!target || !target->IsValid() || !picture)
        return;
    // The engine grows the mask over the picture at the mask's size: they must agree.
    if (target->Size() != QSize(width, height))
        return;
    // The engine caches its prepared copy by size only; another picture needs a new one.
    if (picture != m_pPickPicture || QSize(width, height) != m_PickPictureSize) {
        MP_UI_ReleaseCreateMaskBuffer();
        m_pPickPicture = picture;
        m_PickPictureSize = QSize(width, height);
    }
    const SSePa_BrushSettings s = m_pWindow->GetPaintControls()->GetSelectedPaintParam().GetBrushSettings();
    // Pick type 1 is passed as 1, and every other value as 0.
    const int type = s.m_iPickType == 1 ? 1 : 0;
    if (pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < width && pixel.y() < height) {
        // The second argument is 0 for a preview and 1 for a final pick.
        MP_UI_CreateMaskAtPos(type, preview ? 0 : 1, pixel.x(), pixel.y(), width, height, target->Pixels(), picture,
                              s.m_fTolerance);
        if (preview)
            container->ShowOverlayMask();
        else
            container->MaskPainted(SSePa_PaintRequest());
    } else if (preview) {
        container->ClearOverlayMask();
    }
}
