// The two process-wide result images (main and preview) that every preset runs on.

#include "postprocessing/PostProcessing.h"

#include "document/Exposure.h"
#include "document/ExposurePictures.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_WarmUp.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/image/MP_Resample.h"
#include "gui/Dialog.h"
#include "gui/HelperBuffers.h"
#include "gui/HelperServices.h"

#include <algorithm>
#include <cstdlib>

namespace {

// When set and non-empty, this allocator supplies the result buffers in place of std::malloc.
// freeResult releases them with std::free, so the allocator must return memory that std::free
// accepts.
CPostProcessing::ResultAllocator s_Allocator;

void *allocate(std::size_t bytes)
{
    return s_Allocator ? s_Allocator(bytes) : std::malloc(bytes);
}

void showOutOfMemory()
{
    const QString context = QStringLiteral("IExposure");
    GUI::ShowMessageBox(nullptr, GUI::TranslateText(context, QStringLiteral("Kritischer Fehler")),
                        GUI::TranslateText(context, QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung.")),
                        QStringLiteral("OK"), true);
}

} // namespace

// Slot 0 holds the main result and slot 1 the preview; every function picks its slot through
// bPreview.
CPostProcessing::SResult CPostProcessing::s_Result[2];

// Resets the slot to its default state after freeing, so the next PrepareResultBuffer finds no
// buffer and allocates again.
void CPostProcessing::freeResult(SResult &slot)
{
    std::free(slot.pBuffer);
    slot = SResult();
}

void CPostProcessing::SetResultAllocator(ResultAllocator allocator)
{
    s_Allocator = std::move(allocator);
}

bool CPostProcessing::PrepareResultBuffer(const std::uint16_t *source, int sourceWidth, int sourceHeight,
                                          int wantedWidth, int wantedHeight, bool bPreview)
{
    SResult &slot = s_Result[bPreview ? 1 : 0];
    // An invalid source empties the slot, so the getters and CreateResultPixmap see no buffer
    // instead of an image from an earlier call.
    if (!source || sourceWidth <= 0 || sourceHeight <= 0) {
        freeResult(slot);
        return false;
    }
    int w = wantedWidth;
    int h = wantedHeight;
    // w and h are passed by pointer, so CalcFitSize may change them based on the source size.
    CalcFitSize(&w, &h, sourceWidth, sourceHeight);
    // A very flat box can round a side to nothing.
    w = std::max(w, 1);
    h = std::max(h, 1);

    // A buffer of the same size is reused as it is; a buffer of any other size is dropped and
    // allocated anew.
    if (slot.pBuffer && (slot.iWidth != w || slot.iHeight != h))
        freeResult(slot);
    if (!slot.pBuffer) {
        // Three 16-bit channels per pixel. For example, 504×320 gives 504·320·3·2 = 967,680 bytes.
        // The size_t casts come before the multiplication so large sides cannot overflow int.
        const std::size_t bytes = std::size_t(w) * std::size_t(h) * 3 * sizeof(std::uint16_t);
        slot.pBuffer = static_cast<std::uint16_t *>(allocate(bytes));
        if (!slot.pBuffer) {
            freeResult(slot);
            showOutOfMemory();
            return false;
        }
        // Fresh memory: mapped in one call rather than faulted in page by page by the bands.
        MP_PopulatePages(slot.pBuffer, bytes);
    }

    int status = MP_SUCCESS;
    // When the sizes match, the pixels are copied and status stays MP_SUCCESS; any other size goes
    // through the resampler.
    if (w == sourceWidth && h == sourceHeight)
        MP_MT_CopyRGB16(source, slot.pBuffer, w, h);
    else
        status = MP_MT_ResampleRGB16(float(w), float(h), float(w), float(sourceWidth), float(sourceHeight), 0.0f,
                                     0.0f, float(sourceWidth), float(sourceHeight), source, slot.pBuffer);
    // Any failure empties the slot. Only MP_OUTOFMEMORY shows the message; other errors just
    // return false.
    if (status != MP_SUCCESS) {
        freeResult(slot);
        if (status == MP_OUTOFMEMORY)
            showOutOfMemory();
        return false;
    }
    // The size is stored only after a successful fill, so iWidth and iHeight always describe a
    // filled buffer.
    slot.iWidth = w;
    slot.iHeight = h;
    return true;
}

// Reads the main slot only; the preview slot is reached through CreateResultPixmap with bPreview.
std::uint16_t *CPostProcessing::GetResultBuffer()
{
    return s_Result[0].pBuffer;
}

QSize CPostProcessing::GetResultSize()
{
    return QSize(s_Result[0].iWidth, s_Result[0].iHeight);
}

void CPostProcessing::FreeResultBuffers()
{
    freeResult(s_Result[0]);
    freeResult(s_Result[1]);
}

QPixmap CPostProcessing::CreateResultPixmap(bool bMeasureBorder, bool bPreview)
{
    const SResult &slot = s_Result[bPreview ? 1 : 0];
    if (!slot.pBuffer)
        return QPixmap();
    // The picture may have been reduced to the engine's size limits: the border is measured on
    // what was rendered.
    const QPixmap pixmap =
        CreatePixmapFromRGB48(slot.pBuffer, slot.iWidth, slot.iHeight, slot.iWidth, slot.iHeight, bMeasureBorder);
    // When no border is measured, or the conversion fails, the shared border colour is set to 46
    // on all three channels.
    if (!bMeasureBorder || pixmap.isNull())
        g_PictureBorderColor[0] = g_PictureBorderColor[1] = g_PictureBorderColor[2] = 46;
    return pixmap;
}

// Always uses the main slot and passes its buffer even when it is null.
QPixmap CPostProcessing::CreateResultHistogram(int width, int height, int s1, int s2, int s3, int s4, int s5)
{
    const SResult &slot = s_Result[0];
    return CreateHistogramPixmap(slot.pBuffer, slot.iWidth, slot.iHeight, width, height, s1, s2, s3, s4, s5);
}
