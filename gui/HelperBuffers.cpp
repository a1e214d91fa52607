/*
 * Growing typed buffers that allocate anew only when asked for more elements than they hold, image
 * buffers built on them that take their element count from a picture size and channel count, and a
 * checkerboard fill for 16-bit RGB images. The clear policy decides whether new memory is zeroed
 * on creation, on the first HandleClearPolicy call, or never; releasing a buffer resets the policy
 * to on-create. Every allocation and release is logged to stdout. The explicit instantiations at
 * the end fix the element types and channel counts built here.
 */
#include "gui/HelperBuffers.h"

#include "gui/ToolWindowHelpers.h"

#include <QtGui/QImage>

#include <cstdio>
#include <cstring>
#include <new>

namespace Helper {

const char *ClearPolicyName(EClearPolicy policy)
{
    switch (policy) {
    case eCP_NO_CLEAR: return "eCP_NO_CLEAR";
    case eCP_ON_CREATE: return "eCP_ON_CREATE";
    case eCP_ON_FIRST_USE: return "eCP_ON_FIRST_USE";
    }
    // A value outside the three policies gets an empty name.
    return "";
}

const char *CExceptionInvalidParameter::what() const noexcept
{
    return "Invalid parameter detected";
}

const char *CExceptionInvalidImageMetric::what() const noexcept
{
    return "Invalid image metric detected";
}

template <typename T>
CGrowingBuffer<T>::~CGrowingBuffer()
{
    // The class's own release, not an override: a derived part is already gone here.
    DestroyOwn();
}

// Returns false and keeps the old block, contents included, when it already holds at least count
// elements. Otherwise the old block is freed and a new one allocated, and the previous contents
// are lost.
template <typename T>
bool CGrowingBuffer<T>::tCreate(uint32_t count, EClearPolicy policy)
{
    if (m_data && count <= m_count)
        return false;
    Destroy();
    m_data = new T[count];
    m_count = count;
    m_cleared = false;
    m_policy = policy;
    const uint64_t bytes = uint64_t(count) * sizeof(T);
    if (policy == eCP_ON_CREATE && count > 0) {
        std::memset(m_data, 0, bytes);
        m_cleared = true;
    }
    std::printf("CGrowingBuffer::tCreate() -> Size: %llu - Clear policy: %s\n",
                static_cast<unsigned long long>(bytes), ClearPolicyName(policy));
    std::fflush(stdout);
    return true;
}

template <typename T>
void CGrowingBuffer<T>::Destroy()
{
    DestroyOwn();
}

template <typename T>
void CGrowingBuffer<T>::DestroyOwn()
{
    // An empty buffer has nothing to release and logs nothing.
    if (!m_data && m_count == 0)
        return;
    std::printf("CGrowingBuffer::Destroy() -> Size: %llu\n",
                static_cast<unsigned long long>(uint64_t(m_count) * sizeof(T)));
    std::fflush(stdout);
    m_policy = eCP_ON_CREATE;
    m_cleared = false;
    m_count = 0;
    delete[] m_data;
    m_data = nullptr;
}

template <typename T>
T *CGrowingBuffer<T>::HandleClearPolicy()
{
    // Zeroes only once, and only under the on-first-use policy; later calls return the same
    // pointer without clearing. An empty buffer gives null.
    if (!m_cleared && m_policy == eCP_ON_FIRST_USE) {
        std::printf("CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
        std::fflush(stdout);
        if (m_data && m_count > 0) {
            std::memset(m_data, 0, size_t(m_count) * sizeof(T));
            m_cleared = true;
        }
    }
    return (m_data && m_count > 0) ? m_data : nullptr;
}

template <typename T>
void CGrowingBuffer<T>::Clear()
{
    if (!m_data || m_count == 0)
        return;
    std::memset(m_data, 0, size_t(m_count) * sizeof(T));
    m_cleared = true;
}

template <typename T, int N>
bool CImageBuffer<T, N>::Create(const QSize &size, EClearPolicy policy)
{
    // Zero or negative sides throw instead of returning false.
    if (size.width() <= 0 || size.height() <= 0)
        throw CExceptionInvalidParameter();
    // The element count is 32-bit: a picture too large for it would wrap into a short buffer.
    const uint64_t count = uint64_t(size.width()) * uint64_t(size.height()) * uint64_t(N);
    if (count > UINT32_MAX)
        throw CExceptionInvalidParameter();
    const bool created = this->tCreate(uint32_t(count), policy);
    // The size follows the request even when tCreate kept a larger old block, so the block may
    // hold more than Size implies.
    m_size = size;
    return created;
}

template <typename T, int N>
void CImageBuffer<T, N>::Destroy()
{
    m_size = QSize(0, 0);
    CGrowingBuffer<T>::Destroy();
}

void ConvertARGB32ToRGB48(const QSize &size, uint16_t *dst, const uint32_t *src)
{
    if (!dst || !src || size.height() <= 0 || size.width() <= 0)
        return;
    const size_t n = size_t(size.width()) * size_t(size.height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = src[i];
        // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0xFF becomes 0xFFFF and
        // 0x80 becomes 0x8080. Alpha is dropped.
        dst[3 * i + 0] = uint16_t(((p >> 16) & 0xFF) * 257);
        dst[3 * i + 1] = uint16_t(((p >> 8) & 0xFF) * 257);
        dst[3 * i + 2] = uint16_t((p & 0xFF) * 257);
    }
}

bool CRGB48Buffer::SetCheckerboard()
{
    std::printf("CRGB48Buffer::SetCheckerboard()\n");
    std::fflush(stdout);
    const QSize size = Size();
    // This may zero the buffer first, which the fill below then overwrites.
    uint16_t *pixels = HandleClearPolicy();
    if (!pixels || size.isEmpty())
        return false;
    QImage image(size, QImage::Format_RGB32);
    // Squares of 24 pixels in two greys. A failed paint returns false and leaves the buffer as it
    // was.
    if (!GUI::PaintCheckerboard(image, 24, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8)))
        return false;
    // Format_RGB32 rows are 4 bytes a pixel with no padding, so constBits can be read as one run
    // of width × height pixels.
    ConvertARGB32ToRGB48(size, pixels, reinterpret_cast<const uint32_t *>(image.constBits()));
    return true;
}

template class CGrowingBuffer<uint8_t>;
template class CGrowingBuffer<uint16_t>;
template class CGrowingBuffer<uint32_t>;
template class CImageBuffer<uint32_t, 1>;
template class CImageBuffer<uint16_t, 3>;
template class CImageBuffer<uint16_t, 1>;
template class CImageBuffer<uint8_t, 3>;

} // namespace Helper
