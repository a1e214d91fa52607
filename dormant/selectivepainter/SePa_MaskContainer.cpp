/*
 * Owns the 16-bit selective masks of the painter and the pictures that show them. Masks, their
 * states and their parameters sit in flat arrays indexed through kTypeOffsets. Prepare must
 * succeed for a picture size first; until then each lookup yields an empty fallback. The selected
 * mask gets its samples on first selection, edits pass CanEditSelection and end in a redraw, and
 * undo and redo share one pool of storage buffers owned by a single selected mask at a time. Mask
 * and hover samples are converted into ARGB32 buffers whose QImages wrap those buffers without
 * copying.
 */
#include "dormant/selectivepainter/SePa_MaskContainer.h"

#include "dormant/engine/MP_PainterMasks.h"
#include "dormant/selectivepainter/SePa_MaskDisplay.h"
#include "dormant/selectivepainter/SePa_Painter.h"
#include "dormant/selectivepainter/SePa_Window.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

namespace {

// First flat index of each mask type, so index = offset[type] + slot: type 2, slot 3 is 23 + 3 =
// 26; the gaps bound each type's slots.
constexpr int kTypeOffsets[CSePa_MaskDescription::kTypeCount] = {0, 15, 23, 39, 40, 48};

QImage ImageOver(Helper::CARGB32Buffer &buffer)
{
    const QSize size = buffer.Size();
    uint32_t *pixels = buffer.HandleClearPolicy();
    if (!pixels || size.isEmpty())
        return QImage();
    // The image wraps the buffer's memory without copying and must be rebuilt whenever that buffer
    // is recreated or destroyed; a missing or empty buffer gives a null image.
    return QImage(reinterpret_cast<uchar *>(pixels), size.width(), size.height(), 4 * size.width(),
                  QImage::Format_ARGB32);
}

} // namespace

// Names the codes returned by loadImageToGrey16Buffer for the log; other codes show as unknown.
QString CSePa_MaskContainer::sLoadResultName(int result)
{
    switch (result) {
    case 0: return QStringLiteral("MP_SUCCESS");
    case -8: return QStringLiteral("MP_NOPATH");
    case -7: return QStringLiteral("MP_NORESOLUTION");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    default: return QStringLiteral("___UNKNOWN___");
    }
}

// ---- TSePa_MaskBuffer ----

bool TSePa_MaskBuffer::Create(const QSize &size)
{
    // Non-positive sizes fail without touching the existing samples.
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    const uint64_t count = uint64_t(size.width()) * uint64_t(size.height());
    // The sample count must fit the 32-bit count of tCreate: 70000 × 70000 = 4.9 billion is
    // rejected.
    if (count > UINT32_MAX)
        return false;
    try {
        // When tCreate returns false, Clear runs on the buffer; an allocation failure releases it,
        // leaving it invalid with size zero.
        if (!tCreate(uint32_t(count), Helper::eCP_ON_CREATE))
            Clear();
    } catch (const std::bad_alloc &) {
        Release();
        return false;
    }
    // The size is stored only after a successful creation.
    m_Size = size;
    return true;
}

void TSePa_MaskBuffer::Release()
{
    Destroy();
    m_Size = QSize(0, 0);
    // The attached state is returned to its Reset values together with the samples.
    if (m_pState)
        m_pState->Reset();
}

// ---- CSePa_MaskContainer ----

CSePa_MaskContainer::CSePa_MaskContainer(CSelectivePainter *window) : QObject(nullptr), m_pWindow(window)
{
    // Each buffer is tied to the state at the same index; the states live in this object, so the
    // pointers stay usable as long as it does.
    for (int i = 0; i < kMaskCount; ++i)
        m_Masks[size_t(i)].m_pState = &m_States[size_t(i)];
    for (int i = 0; i < kStorageCount; ++i)
        m_Storage[size_t(i)].m_pState = &m_StorageStates[size_t(i)];
    m_FallbackMask.m_pState = &m_FallbackState;
    m_CopyBuffer.m_pState = &m_CopyState;
    m_HoverMask.m_pState = &m_HoverState;
    InitStates();
}

void CSePa_MaskContainer::InitStates()
{
    for (int t = 0; t < CSePa_MaskDescription::kTypeCount; ++t)
        for (int s = 0; s < CSePa_MaskDescription::sSlotCount(t); ++s) {
            SSePa_MaskState &state = m_States[size_t(kTypeOffsets[t] + s)];
            state = SSePa_MaskState();
            // Types 0 to 3 make every slot a main mask, types 4 and 5 only slot 0;
            // GetMainMaskState relies on this for the other slots.
            state.m_bMain = t <= 3 || s == 0;
        }
    // All masks start in alpha mode, which UpdateMaskImage passes to the ARGB conversion.
    for (TSePa_MaskBuffer &m : m_Masks)
        m.m_bAlphaMode = true;
    for (SSePa_MaskParam &p : m_Params)
        p = SSePa_MaskParam();
    // Type 1 slots get composite parameters and type 2 slots texture parameters; the rest keep the
    // defaults.
    for (int s = 0; s < CSePa_MaskDescription::sSlotCount(1); ++s)
        m_Params[size_t(kTypeOffsets[1] + s)].m_iKind = SSePa_MaskParam::kKindComposite;
    for (int s = 0; s < CSePa_MaskDescription::sSlotCount(2); ++s)
        m_Params[size_t(kTypeOffsets[2] + s)].m_iKind = SSePa_MaskParam::kKindTexture;
}

bool CSePa_MaskContainer::Prepare(const QSize &size)
{
    // Everything is switched off and released first, so a failed Prepare leaves an empty,
    // switched-off container.
    m_bAllocated = false;
    m_bOn = false;
    m_bUndoOn = false;
    m_bPictureComplete = false;
    m_Selected = m_CopySource = m_HistoryOwner = CSePa_MaskDescription();
    m_Undo.clear();
    m_Redo.clear();
    for (TSePa_MaskBuffer &m : m_Masks)
        m.Release();
    for (TSePa_MaskBuffer &m : m_Storage)
        m.Release();
    m_CopyBuffer.Release();
    m_HoverMask.Release();
    m_MaskImageBuffer.Destroy();
    m_OverlayImageBuffer.Destroy();
    // The images point into the destroyed buffers and must be dropped with them.
    m_MaskImage = m_OverlayImage = QImage();
    InitStates();
    m_MaskSize = QSize(0, 0);
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    try {
        // Only the two picture buffers and the hover mask get memory here; masks get theirs on
        // first selection and storage buffers on the first undo step.
        m_MaskImageBuffer.Create(size, Helper::eCP_ON_CREATE);
        m_OverlayImageBuffer.Create(size, Helper::eCP_ON_CREATE);
    } catch (const std::exception &) {
        m_MaskImageBuffer.Destroy();
        m_OverlayImageBuffer.Destroy();
        return false;
    }
    // A failed hover mask leaves the picture buffers allocated but the container off.
    if (!m_HoverMask.Create(size))
        return false;
    RebuildMaskImage();
    RebuildOverlayImage();
    m_MaskSize = size;
    m_bAllocated = m_bOn = m_bUndoOn = true;
    return true;
}

int CSePa_MaskContainer::ContainerIndex(const CSePa_MaskDescription &description)
{
    const int type = description.GetType();
    // Descriptions without a type or subtype map to -1, which callers turn into a fallback.
    if (type == -1 || description.GetSubTypeId() == -1 || type < 0 || type >= CSePa_MaskDescription::kTypeCount)
        return -1;
    const int slot = description.GetSlotIndex();
    // The unsigned cast catches negative slots as well: slot -1 becomes a huge value above any
    // count.
    if (unsigned(slot) >= unsigned(description.GetSlotCount()))
        return -1;
    return kTypeOffsets[type] + slot;
}

TSePa_MaskBuffer &CSePa_MaskContainer::GetMask(const CSePa_MaskDescription &description)
{
    const int index = m_bAllocated ? ContainerIndex(description) : -1;
    if (index >= 0)
        return m_Masks[size_t(index)];
    // The fallback is released and reset on each request, so anything an earlier caller wrote is
    // gone and IsValid checks on it fail.
    m_FallbackMask.Release();
    m_FallbackState = SSePa_MaskState();
    return m_FallbackMask;
}

SSePa_MaskParam &CSePa_MaskContainer::GetParam(const CSePa_MaskDescription &description)
{
    const int index = m_bAllocated ? ContainerIndex(description) : -1;
    if (index >= 0)
        return m_Params[size_t(index)];
    GUI::Log(QStringLiteral(
        "CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback."));
    m_FallbackParam.Reset();
    return m_FallbackParam;
}

SSePa_MaskState &CSePa_MaskContainer::GetMainMaskState(const CSePa_MaskDescription &description)
{
    // Non-main slots share the state of a main one: the enabled subtypes of the type are walked in
    // order and the first slot whose state is main wins; with none, a freshly reset fallback state
    // is returned.
    SSePa_MaskState &own = *GetMask(description).m_pState;
    if (own.m_bMain)
        return own;
    const int type = description.GetType();
    // The walk stops at the shorter of the subtype and slot counts.
    const int count = std::min(CSePa_MaskDescription::sSubTypeCount(type), CSePa_MaskDescription::sSlotCount(type));
    for (int slot = 0; slot < count; ++slot) {
        const int id = CSePa_MaskDescription::sSubTypeId(type, slot);
        if (!CSePa_MaskDescription::sIsEnabled(type, id))
            continue;
        const int index = m_bAllocated ? ContainerIndex(CSePa_MaskDescription(type, id)) : -1;
        if (index >= 0 && m_States[size_t(index)].m_bMain)
            return m_States[size_t(index)];
    }
    m_FallbackState = SSePa_MaskState();
    return m_FallbackState;
}

bool CSePa_MaskContainer::IsSelectionValid() const
{
    return m_bOn && m_Selected.NamesSlot();
}

bool CSePa_MaskContainer::IsSelectedMaskActive()
{
    return IsSelectionValid() && GetSelectedMask().m_pState->m_bActive;
}

bool CSePa_MaskContainer::IsPastePossible() const
{
    return IsSelectionValid() && m_CopySource.NamesSlot();
}

bool CSePa_MaskContainer::IsUndoRedoPossible(int list) const
{
    // Undo and redo work only for the mask that owns the history; selecting another mask disables
    // them until ClearUndoRedo takes over.
    if (!m_bUndoOn || !IsSelectionValid() || !m_HistoryOwner.NamesSlot() || !(m_HistoryOwner == m_Selected))
        return false;
    const std::vector<TSePa_MaskBuffer *> &l = List(list);
    // The newest step sits at the front of each list.
    return !l.empty() && l.front() && l.front()->IsValid();
}

uint64_t CSePa_MaskContainer::GetMaskSampleCount() const
{
    // Summed in 64 bits so many large masks cannot overflow; the ARGB picture buffers are not
    // counted.
    uint64_t n = m_CopyBuffer.Count() + uint64_t(m_HoverMask.Count()) + m_FallbackMask.Count();
    for (const TSePa_MaskBuffer &m : m_Masks)
        n += m.Count();
    for (const TSePa_MaskBuffer &m : m_Storage)
        n += m.Count();
    return n;
}

bool CSePa_MaskContainer::CopyMask(TSePa_MaskBuffer &destination, TSePa_MaskBuffer &source)
{
    // Both buffers must hold the same number of samples; the copy is raw 16-bit memory.
    if (!destination.IsValid() || !source.IsValid() || destination.PixelCount() != source.PixelCount())
        return false;
    std::memcpy(destination.Pixels(), source.Pixels(), size_t(source.PixelCount()) * sizeof(uint16_t));
    return true;
}

// ---- Edits ----

bool CSePa_MaskContainer::InvertSelectedMask()
{
    if (!CanEditSelection())
        return false;
    TSePa_MaskBuffer &mask = GetSelectedMask();
    if (!mask.IsValid())
        return false;
    uint16_t *p = mask.Pixels();
    // Inverts within the 16-bit range, 0 becoming 65535 and 1000 becoming 64535; afterwards the
    // mask counts as having content.
    for (uint32_t i = 0, n = mask.PixelCount(); i < n; ++i)
        p[i] = uint16_t(65535 - p[i]);
    mask.m_pState->m_bContent = true;
    RedrawWhole();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    if (!CanEditSelection())
        return false;
    TSePa_MaskBuffer &mask = GetSelectedMask();
    if (!mask.IsValid())
        return false;
    std::memset(mask.Pixels(), 0, size_t(mask.PixelCount()) * sizeof(uint16_t));
    // Clearing drops only the content flag; the active flag stays as it was.
    mask.m_pState->m_bContent = false;
    RedrawWhole();
    return true;
}

bool CSePa_MaskContainer::CopySelectedMask()
{
    if (!CanEditSelection())
        return false;
    TSePa_MaskBuffer &mask = GetSelectedMask();
    if (!mask.IsValid())
        return false;
    // The copy buffer is reallocated only when its size differs from the mask.
    if (m_CopyBuffer.Size() != mask.Size() && !m_CopyBuffer.Create(mask.Size()))
        return false;
    if (!CopyMask(m_CopyBuffer, mask))
        return false;
    // Remembering the source makes IsPastePossible true for later pastes.
    m_CopySource = m_Selected;
    return true;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int mode)
{
    if (!CanEditSelection() || !IsPastePossible())
        return false;
    TSePa_MaskBuffer &mask = GetSelectedMask();
    if (!mask.IsValid() || !m_CopyBuffer.IsValid() || m_CopyBuffer.Size() != mask.Size())
        return false;
    // Modes outside 1 to 3 fall back to operation 0; a nonzero result from the paste routine fails
    // the paste without touching the flags.
    const int operation = mode >= 1 && mode <= 3 ? mode : 0;
    if (MP_MT_CalcSPGrey16PasteBoolean(operation, mask.Size().width(), mask.Size().height(), m_CopyBuffer.Pixels(),
                                       mask.Pixels())
        != 0)
        return false;
    mask.m_pState->m_bContent = true;
    mask.m_pState->m_bActive = true;
    RedrawWhole();
    return true;
}

void CSePa_MaskContainer::SaveSelectedMask()
{
    if (!CanEditSelection())
        return;
    TSePa_MaskBuffer &mask = GetSelectedMask();
    if (!mask.IsValid())
        return;
    const QSize size = mask.Size();
    GUI::Log(QStringLiteral("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
                 .arg(size.width())
                 .arg(size.height()));
    // Without a shell the save does nothing.
    if (IShellServices *shell = m_pWindow->GetShell())
        shell->saveMaskImage(size.width(), size.height(), mask.Pixels());
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    if (!CanEditSelection())
        return false;
    TSePa_MaskBuffer &mask = GetSelectedMask();
    IShellServices *shell = m_pWindow->GetShell();
    if (!mask.IsValid() || !shell)
        return false;
    const QString path = shell->getOpenImageFileName();
    // An empty path, such as a cancelled dialog, ends the load.
    if (path.isEmpty())
        return false;
    const QSize size = mask.Size();
    // The image is loaded at the mask's own size straight into its samples; any result other than
    // 0 leaves the flags unchanged and skips the redraw.
    const int result = shell->loadImageToGrey16Buffer(path, size.width(), size.height(), mask.Pixels());
    GUI::Log(QStringLiteral("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(CSePa_MaskContainer::sLoadResultName(result)));
    if (result != 0)
        return false;
    mask.m_pState->m_bContent = true;
    mask.m_pState->m_bActive = true;
    RedrawWhole();
    return true;
}

bool CSePa_MaskContainer::MaskPainted(const SSePa_PaintRequest &request)
{
    if (!CanEditSelection())
        return false;
    TSePa_MaskBuffer &mask = GetSelectedMask();
    if (!mask.IsValid())
        return false;
    // Painting marks the mask as holding content and active, then refreshes only the painted area
    // once the picture is complete.
    mask.m_pState->m_bContent = true;
    mask.m_pState->m_bActive = true;
    UpdateMaskImage(request);
    return true;
}

// ---- Undo and redo ----

TSePa_MaskBuffer *CSePa_MaskContainer::UndoRedoStoreBuffer(int list)
{
    // A storage buffer is free when neither list names it; the first free one is taken.
    for (int i = 0; i < kStorageCount; ++i) {
        TSePa_MaskBuffer *buffer = &m_Storage[size_t(i)];
        if (std::find(m_Undo.begin(), m_Undo.end(), buffer) != m_Undo.end()
            || std::find(m_Redo.begin(), m_Redo.end(), buffer) != m_Redo.end())
            continue;
        GUI::Log(QStringLiteral("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: ") + QString::number(i));
        // Snapshots get their samples at their first use.
        if (buffer->Size() != m_MaskSize)
            buffer->Create(m_MaskSize);
        if (!buffer->IsValid())
            return nullptr;
        std::vector<TSePa_MaskBuffer *> &l = List(list);
        l.insert(l.begin(), buffer);
        // Trimming past kMaxSteps drops the oldest steps, whose buffers become free again.
        if (l.size() > size_t(kMaxSteps))
            l.resize(size_t(kMaxSteps));
        return buffer;
    }
    // When every storage buffer is held by a list, no step can be stored.
    return nullptr;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int list)
{
    TSePa_MaskBuffer *buffer = UndoRedoStoreBuffer(list);
    if (!buffer)
        return false;
    if (!CopyMask(*buffer, GetSelectedMask())) {
        // A snapshot that holds no copy must not be restored later.
        std::vector<TSePa_MaskBuffer *> &l = List(list);
        l.erase(std::find(l.begin(), l.end(), buffer));
        return false;
    }
    GUI::Log(QStringLiteral("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: ") + QString::number(list)
             + QStringLiteral(" -> Done."));
    return true;
}

void CSePa_MaskContainer::DiscardUndoRedo()
{
    // Drops the history of whichever mask owned it; its buffers return to the pool because no list
    // names them.
    m_HistoryOwner = CSePa_MaskDescription();
    m_Undo.clear();
    m_Redo.clear();
    GUI::Log(QStringLiteral("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done."));
}

void CSePa_MaskContainer::ClearUndoRedo(bool clearRedo)
{
    if (!m_bUndoOn || !IsSelectionValid())
        return;
    // History belongs to one mask: a different selection discards all of it, while the same
    // selection drops redo steps only on request.
    if (!(m_HistoryOwner == m_Selected)) {
        DiscardUndoRedo();
    } else if (clearRedo) {
        m_Redo.clear();
        GUI::Log(QStringLiteral("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 1 -> Done."));
    }
    // The current samples become the newest undo step, and the selected mask takes over the
    // history only when that copy succeeds.
    if (CopySelectedMaskToUndoRedo(0))
        m_HistoryOwner = m_Selected;
}

bool CSePa_MaskContainer::UndoRedo(int list)
{
    if (list != 0 && list != 1)
        return false;
    if (!IsUndoRedoPossible(list) || !GetSelectedMask().IsValid())
        return false;
    // Undo first saves the current samples as a redo step, and redo pushes them onto the undo list
    // without clearing redo. Saving comes before the pop, so the popped buffer cannot be picked
    // for that save; the popped step is then copied into the mask.
    if (list == 0) {
        if (m_HistoryOwner == m_Selected)
            StoreRedoStep();
    } else {
        ClearUndoRedo(false);
    }
    std::vector<TSePa_MaskBuffer *> &l = List(list);
    if (l.empty())
        return false;
    TSePa_MaskBuffer *step = l.front();
    l.erase(l.begin());
    TSePa_MaskBuffer &mask = GetSelectedMask();
    if (!CopyMask(mask, *step))
        return false;
    mask.m_pState->m_bContent = true;
    RedrawWhole();
    return true;
}

// ---- Pictures ----

QColor CSePa_MaskContainer::MaskColor() const
{
    CSePa_MaskDisplayControls *display = m_pWindow ? m_pWindow->GetMaskDisplayControls() : nullptr;
    // White when no display controls are reachable.
    return display ? display->GetMaskColor() : QColor(Qt::white);
}

void CSePa_MaskContainer::RebuildMaskImage()
{
    m_MaskImage = ImageOver(m_MaskImageBuffer);
}

void CSePa_MaskContainer::RebuildOverlayImage()
{
    m_OverlayImage = ImageOver(m_OverlayImageBuffer);
}

void CSePa_MaskContainer::UpdateMaskImage(const SSePa_PaintRequest &request)
{
    // Without a valid, active selection the picture is emptied so no mask shows.
    if (!IsSelectionValid() || !GetSelectedMask().m_pState->m_bActive) {
        m_MaskImageBuffer.Clear();
        RebuildMaskImage();
        return;
    }
    const QColor color = MaskColor();
    TSePa_MaskBuffer &mask = GetSelectedMask();
    const QSize pictureSize = m_MaskImageBuffer.Size();
    uint32_t *picture = m_MaskImageBuffer.HandleClearPolicy();
    // Once a full picture exists, a valid paint request redraws only the brush area.
    if (m_bPictureComplete && request.IsValid()) {
        if (!mask.IsValid() || !picture || mask.Size() != pictureSize)
            return;
        const int d = request.m_iDiameter;
        // The brush square grows by 2 pixels on each side and is clipped: pixel (100, 50) with
        // diameter 10 gives h = 5 and (93, 43, 14, 14), while pixel (0, 0) clips to (0, 0, 7, 7).
        const int h = Helper::Round(float(d) * 0.5f);
        const QRect area = QRect(request.m_Pixel.x() - h, request.m_Pixel.y() - h, d, d)
                               .adjusted(-2, -2, 2, 2)
                               .intersected(QRect(QPoint(0, 0), mask.Size()));
        if (area.isEmpty())
            return;
        m_BrushPatch.Create(area.size(), Helper::eCP_ON_CREATE);
        uint32_t *patch = m_BrushPatch.HandleClearPolicy();
        if (!patch)
            return;
        MP_MT_CalcSPGrey16ToARGB32(mask.Size().width(), mask.Size().height(), area.left(), area.top(),
                                   area.right() + 1, area.bottom() + 1, area.width(), area.height(), mask.Pixels(),
                                   patch, mask.m_bAlphaMode ? 1 : 0, 1.0f, color.red(), color.green(), color.blue());
        // The patch is copied row by row, 4 bytes per pixel, into the picture buffer; the wrapping
        // QImage sees the change without a rebuild.
        for (int row = 0; row < area.height(); ++row)
            std::memcpy(picture + size_t(area.top() + row) * size_t(pictureSize.width()) + size_t(area.left()),
                        patch + size_t(row) * size_t(area.width()), size_t(area.width()) * 4);
        return;
    }
    // The picture counts as complete only after a whole conversion, so a failure makes the next
    // paint redraw everything.
    m_bPictureComplete = false;
    if (mask.IsValid() && picture && mask.Size() == pictureSize) {
        MP_MT_CalcSPGrey16ToARGB32(mask.Size().width(), mask.Size().height(), 0, 0, mask.Size().width(),
                                   mask.Size().height(), pictureSize.width(), pictureSize.height(), mask.Pixels(),
                                   picture, mask.m_bAlphaMode ? 1 : 0, 1.0f, color.red(), color.green(), color.blue());
        RebuildMaskImage();
        m_bPictureComplete = true;
    } else {
        // Never leave another mask's picture on show.
        m_MaskImageBuffer.Clear();
        RebuildMaskImage();
    }
}

void CSePa_MaskContainer::UpdateSelectedMaskImage()
{
    // Passes a default request; when that request is not valid, the whole picture is redrawn.
    UpdateMaskImage(SSePa_PaintRequest());
}

void CSePa_MaskContainer::ShowOverlayMask()
{
    // The content flag tells ClearOverlayMask there is something to erase; a second clear returns
    // early.
    if (m_HoverMask.IsValid())
        m_HoverState.m_bContent = true;
    UpdateOverlayImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    if (!m_HoverMask.IsValid() || !m_HoverState.m_bContent)
        return;
    m_HoverState.m_bContent = false;
    std::memset(m_HoverMask.Pixels(), 0, size_t(m_HoverMask.PixelCount()) * sizeof(uint16_t));
    UpdateOverlayImage();
    GUI::Log(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

void CSePa_MaskContainer::UpdateOverlayImage()
{
    const QColor color = MaskColor();
    const QSize pictureSize = m_OverlayImageBuffer.Size();
    uint32_t *picture = m_OverlayImageBuffer.HandleClearPolicy();
    if (!m_HoverMask.IsValid() || !picture)
        return;
    const QSize size = m_HoverMask.Size();
    // The hover picture is always converted whole and in alpha mode 1, whatever the masks' own
    // modes are.
    MP_MT_CalcSPGrey16ToARGB32(size.width(), size.height(), 0, 0, size.width(), size.height(), pictureSize.width(),
                               pictureSize.height(), m_HoverMask.Pixels(), picture, 1, 1.0f, color.red(),
                               color.green(), color.blue());
    RebuildOverlayImage();
}

// ---- Selection ----

void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription description)
{
    try {
        // Selections are ignored until Prepare has succeeded.
        if (!m_bOn)
            return;
        m_Selected = description;
        // A mask gets its samples when it is first selected.
        TSePa_MaskBuffer &mask = GetSelectedMask();
        if (IsSelectionValid() && !mask.IsValid()) {
            SSePa_MaskState *state = mask.m_pState;
            // Create can reset the state through Release when allocation fails; restoring the copy
            // keeps flags such as m_bMain from InitStates. A failed Create leaves the mask
            // invalid, and UpdateMaskImage then clears the picture.
            const SSePa_MaskState kept = *state;
            mask.Create(m_MaskSize);
            *state = kept;
        }
        // A default request redraws the whole picture for the new mask before the painter
        // recomputes its result.
        UpdateMaskImage(SSePa_PaintRequest());
        if (CSePa_Painter *painter = m_pWindow ? m_pWindow->GetPainter() : nullptr)
            painter->CalcResult(SSePa_PaintRequest());
        emit SigUpdate(eSPU_IMAGE | eSPU_MASK_PARAMS);
    } catch (const std::exception &e) {
        // Exceptions are logged here instead of reaching Qt's signal dispatch.
        GUI::Log(QStringLiteral("CSePa_MaskContainer::OnSelectMask() -> Exception: ") + QString::fromLatin1(e.what()));
    }
}
