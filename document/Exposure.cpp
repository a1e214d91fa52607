/*
 * Holds the pixel planes of an exposure. IExposure owns full-size and preview-size RGB16 planes
 * and a process-wide display buffer; the constructor and destructor count living exposures, and
 * the last destructor frees that buffer. CExposure adds a weight map and a ghost map for each
 * size. CExposureBatch allocates only the maps of the current mode. Each derived Allocate obtains
 * its maps and then calls IExposure::Allocate, which ends in the virtual Clear. A full image can
 * be lent from one holder to another, and one mutex guards every lender and borrower link.
 */
#include "document/Exposure.h"

#include "document/ExposurePlanes.h"
#include "document/SeriesUtils.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_ImageStatistics.h"
#include "gui/HelperBuffers.h"
#include "gui/ShellServices.h"

#include <FreeImage.h>
#include <QtCore/QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

using namespace exposure_detail;

// Raised by each IExposure constructor and lowered by each destructor; when it reaches zero the
// destructor deletes the shared display buffer.
int g_iExposureInstanceCount = 0;
Helper::CGrowingBuffer<uint32_t> *g_pExposureDisplayBuffer = nullptr;
uint8_t g_PictureBorderColor[3] = {0, 0, 0};


uint32_t *ExposureDisplayBuffer(int64_t pixels)
{
    // tCreate takes a uint32_t count, so larger requests are refused here instead of wrapping;
    // 5,000,000,000 pixels would otherwise become a much smaller buffer.
    if (pixels <= 0 || pixels > int64_t(UINT32_MAX))
        return nullptr;
    // Created on first use, not at start-up.
    if (!g_pExposureDisplayBuffer)
        g_pExposureDisplayBuffer = new Helper::CGrowingBuffer<uint32_t>();
    // An allocation failure becomes a null result, so callers can report out of memory instead of
    // unwinding.
    try {
        g_pExposureDisplayBuffer->tCreate(uint32_t(pixels), Helper::eCP_NO_CLEAR);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    return g_pExposureDisplayBuffer->HandleClearPolicy();
}

IExposure::IExposure()
{
    ++g_iExposureInstanceCount;
}

IExposure::~IExposure()
{
    // ReleaseImage runs first so a lent image passes to its borrower instead of being freed while
    // the borrower still points at it.
    ReleaseImage();
    freePlane(m_pPreviewImage);
    --g_iExposureInstanceCount;
    if (g_iExposureInstanceCount == 0) {
        delete g_pExposureDisplayBuffer;
        g_pExposureDisplayBuffer = nullptr;
    }
}

void IExposure::ReportOutOfMemory()
{
    HDRProgressThread::logMessage(
        0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

bool IExposure::Allocate()
{
    const int64_t full = pixelCount(m_iWidth, m_iHeight);
    const int64_t preview = pixelCount(m_iPreviewWidth, m_iPreviewHeight);
    // Only missing planes are allocated, three uint16_t per pixel for RGB; planes that already
    // exist are kept as they are.
    if (!m_pImage && full > 0)
        m_pImage = allocPlane<uint16_t>(full * 3);
    if (!m_pPreviewImage && preview > 0)
        m_pPreviewImage = allocPlane<uint16_t>(preview * 3);
    // A size of zero or less, such as the initial -1, means there is nothing to allocate and does
    // not count as a failure.
    bool ok = (full <= 0 || m_pImage) && (preview <= 0 || m_pPreviewImage);
    // The display buffer is only ensured when missing or empty; a buffer that already exists is
    // left at its current size.
    if (ok && full > 0 && (!g_pExposureDisplayBuffer || g_pExposureDisplayBuffer->Count() == 0))
        ok = ExposureDisplayBuffer(full) != nullptr;
    if (!ok) {
        ReportOutOfMemory();
        return false;
    }
    // Clear is virtual, so a derived class's zeroing runs here after every successful allocation.
    Clear();
    return true;
}

void IExposure::Clear() {}

namespace {

// Guards the lending links: an exposure developed on a loader thread lets its image go there.
std::mutex g_LendingMutex;

} // namespace

bool IExposure::BorrowImage(IExposure &lender)
{
    if (&lender == this)
        return false;
    {
        std::lock_guard<std::mutex> lock(g_LendingMutex);
        // Borrowing the same block again from the same lender succeeds without changing anything.
        if (m_pLender == &lender && m_pImage == lender.m_pImage && m_pImage)
            return true;
        // Refused when the lender has no image, when the lender itself borrows (no chains), when
        // this holder lends (its borrower would lose its source), or when the lender already lends
        // to another holder.
        if (!lender.m_pImage || lender.m_pLender || m_pBorrower || (lender.m_pBorrower && lender.m_pBorrower != this))
            return false;
    }
    // ReleaseImage takes the mutex itself, so the first lock must be dropped before it. The lender
    // is then checked again under a new lock, because another holder may have borrowed in between.
    ReleaseImage();
    std::lock_guard<std::mutex> lock(g_LendingMutex);
    if (!lender.m_pImage || lender.m_pBorrower)
        return false;
    m_pImage = lender.m_pImage;
    m_pLender = &lender;
    lender.m_pBorrower = this;
    return true;
}

void IExposure::ReleaseImage()
{
    std::lock_guard<std::mutex> lock(g_LendingMutex);
    if (m_pLender) {
        // A borrowed block is only unlinked and forgotten; the lender still owns it.
        m_pLender->m_pBorrower = nullptr;
        m_pLender = nullptr;
        m_pImage = nullptr;
        return;
    }
    if (m_pBorrower) {
        // The borrower keeps the pixels it shows and owns them from now on; a block this holder
        // no longer points at is not the borrower's to keep.
        if (m_pBorrower->m_pImage != m_pImage || !m_pImage)
            m_pBorrower->m_pImage = nullptr;
        m_pBorrower->m_pLender = nullptr;
        m_pBorrower = nullptr;
        m_pImage = nullptr;
        return;
    }
    // Reached only when the image is neither lent nor borrowed, so this holder owns the block and
    // frees it.
    freePlane(m_pImage);
}

bool IExposure::OwnImage(int64_t pixels)
{
    std::lock_guard<std::mutex> lock(g_LendingMutex);
    if (!m_pLender)
        return true;
    // Six bytes per pixel, three channels of two bytes each; 1000 pixels need 6000 bytes. The
    // caller must pass the full image's pixel count, because that many bytes are copied from the
    // borrowed block.
    auto *own = pixels > 0 ? static_cast<uint16_t *>(MP_Alloc(size_t(pixels) * 6)) : nullptr;
    if (!own)
        return false;
    std::memcpy(own, m_pImage, size_t(pixels) * 6);
    // After the link is cut, the lender keeps its original block and this holder owns the copy.
    m_pLender->m_pBorrower = nullptr;
    m_pLender = nullptr;
    m_pImage = own;
    return true;
}

bool IExposure::IsImageBorrowed() const
{
    std::lock_guard<std::mutex> lock(g_LendingMutex);
    return m_pLender != nullptr;
}

bool IExposure::IsImageLent() const
{
    std::lock_guard<std::mutex> lock(g_LendingMutex);
    return m_pBorrower != nullptr;
}

void IExposure::FreeFullBufferInPreviewMode()
{
    if (previewMode())
        ReleaseImage();
}

int IExposure::CurrentWidth() const
{
    return previewMode() ? m_iPreviewWidth : m_iWidth;
}

int IExposure::CurrentHeight() const
{
    return previewMode() ? m_iPreviewHeight : m_iHeight;
}

uint16_t *IExposure::CurrentImage() const
{
    return previewMode() ? m_pPreviewImage : m_pImage;
}

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    FreeMaps();
}

void CExposure::FreeMaps()
{
    freePlane(m_pWeightMap);
    freePlane(m_pGhostMap);
    freePlane(m_pPreviewWeightMap);
    freePlane(m_pPreviewGhostMap);
}

bool CExposure::Allocate()
{
    const int64_t full = pixelCount(m_iWidth, m_iHeight);
    const int64_t preview = pixelCount(m_iPreviewWidth, m_iPreviewHeight);
    if (!m_pWeightMap)
        m_pWeightMap = allocPlane<uint16_t>(full);
    if (!m_pPreviewWeightMap)
        m_pPreviewWeightMap = allocPlane<uint16_t>(preview);
    // Checked before allocation: only when both ghost maps are new are they known to be zero.
    const bool freshGhostMaps = !m_pGhostMap && !m_pPreviewGhostMap;
    if (!m_pGhostMap)
        m_pGhostMap = allocZeroedPlane<int16_t>(full);
    if (!m_pPreviewGhostMap)
        m_pPreviewGhostMap = allocZeroedPlane<int16_t>(preview);
    if ((full > 0 && (!m_pWeightMap || !m_pGhostMap)) ||
        (preview > 0 && (!m_pPreviewWeightMap || !m_pPreviewGhostMap))) {
        ReportOutOfMemory();
        return false;
    }
    // Both ghost maps new: they are zero already, and Clear need not write (and so keep resident)
    // a full-size plane that a single picture never uses.
    if (freshGhostMaps)
        m_bGhostMapsInitialised = true;
    return IExposure::Allocate();
}

void CExposure::Clear()
{
    if (m_bGhostMapsInitialised)
        return;
    // Zeroing happens once; after that the flag makes every later Clear return at once.
    if (m_pGhostMap)
        std::memset(m_pGhostMap, 0, size_t(pixelCount(m_iWidth, m_iHeight)) * sizeof(int16_t));
    if (m_pPreviewGhostMap)
        std::memset(m_pPreviewGhostMap, 0, size_t(pixelCount(m_iPreviewWidth, m_iPreviewHeight)) * sizeof(int16_t));
    m_bGhostMapsInitialised = true;
}

uint16_t *CExposure::CurrentWeightMap() const
{
    return previewMode() ? m_pPreviewWeightMap : m_pWeightMap;
}

int16_t *CExposure::CurrentGhostMap() const
{
    return previewMode() ? m_pPreviewGhostMap : m_pGhostMap;
}

float CExposure::PreviewMegapixels() const
{
    return MP_UI_GetPreviewMegapixels();
}

bool CExposure::Load(const QString &path, FIBITMAP *bitmap)
{
    if (!bitmap) {
        HDRProgressThread::logMessage(
            1,
            ExtractFileName(path) + QStringLiteral(": ") +
                QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
            2);
        return false;
    }
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
    m_iWidth = int(FreeImage_GetWidth(bitmap));
    m_iHeight = int(FreeImage_GetHeight(bitmap));
    float w = 0.0f, h = 0.0f, scale = 0.0f;
    MP_CalcSizeForMegapixels(float(m_iWidth), float(m_iHeight), PreviewMegapixels(), &w, &h, &scale);
    m_iPreviewWidth = int(w);
    m_iPreviewHeight = int(h);
    return true;
}

float CExposureBatch::PreviewMegapixels() const
{
    // 0.0144 megapixels is 14,400 pixels, for example 120 × 120.
    return 0.0144f;
}

bool CExposureBatch::Load(const QString &path, FIBITMAP *bitmap)
{
    if (!bitmap)
        return false;
    return CExposure::Load(path, bitmap);
}

bool CExposureBatch::Allocate()
{
    const bool preview = previewMode();
    // Only the maps of the current mode are allocated; in preview mode the full-size maps stay
    // null.
    const int64_t n = preview ? pixelCount(m_iPreviewWidth, m_iPreviewHeight) : pixelCount(m_iWidth, m_iHeight);
    uint16_t *&weight = preview ? m_pPreviewWeightMap : m_pWeightMap;
    int16_t *&ghost = preview ? m_pPreviewGhostMap : m_pGhostMap;
    if (!weight)
        weight = allocPlane<uint16_t>(n);
    // Not zeroed here: IExposure::Allocate ends in CExposureBatch::Clear, which zeroes it.
    if (!ghost)
        ghost = allocPlane<int16_t>(n);
    if (n > 0 && (!weight || !ghost)) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::Allocate();
}

// Unlike CExposure::Clear, this one zeroes the current-mode maps on every call.
void CExposureBatch::Clear()
{
    const bool preview = previewMode();
    const int64_t n = preview ? pixelCount(m_iPreviewWidth, m_iPreviewHeight) : pixelCount(m_iWidth, m_iHeight);
    if (uint16_t *weight = preview ? m_pPreviewWeightMap : m_pWeightMap)
        std::memset(weight, 0, size_t(n) * sizeof(uint16_t));
    if (int16_t *ghost = preview ? m_pPreviewGhostMap : m_pGhostMap)
        std::memset(ghost, 0, size_t(n) * sizeof(int16_t));
}
