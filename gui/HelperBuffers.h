#pragma once
// Reusable picture memory for windows and video frames: grows on demand, never shrinks while it
// lives, and can defer zeroing until the memory is first used.

#include <QtCore/QSize>
#include <cstdint>
#include <exception>

namespace Helper {

enum EClearPolicy : int32_t {
    eCP_NO_CLEAR = 0,
    eCP_ON_CREATE = 1,
    eCP_ON_FIRST_USE = 2,
};

const char *ClearPolicyName(EClearPolicy policy);

class CExceptionInvalidParameter : public std::exception {
public:
    const char *what() const noexcept override;
};

class CExceptionInvalidImageMetric : public std::exception {
public:
    const char *what() const noexcept override;
};

class CGrowingBufferBase {
public:
    uint32_t Count() const { return m_count; }
    EClearPolicy Policy() const { return m_policy; }
    bool IsCleared() const { return m_cleared; }

protected:
    CGrowingBufferBase() = default;
    EClearPolicy m_policy = eCP_ON_CREATE;
    bool m_cleared = false;
    uint32_t m_count = 0;
};

// T is uint8_t, uint16_t or uint32_t (instantiated in HelperBuffers.cpp).
template <typename T>
class CGrowingBuffer : public CGrowingBufferBase {
public:
    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer &) = delete;
    CGrowingBuffer &operator=(const CGrowingBuffer &) = delete;
    virtual ~CGrowingBuffer();

    bool tCreate(uint32_t count, EClearPolicy policy);
    virtual void Destroy();
    T *HandleClearPolicy();
    void Clear();

private:
    void DestroyOwn();
    T *m_data = nullptr;
};

template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T> {
public:
    // Throws CExceptionInvalidParameter for an empty or too large size; the buffer is then unchanged.
    bool Create(const QSize &size, EClearPolicy policy);
    QSize Size() const { return m_size; }
    void Destroy() override;

private:
    QSize m_size{0, 0};
};

class CARGB32Buffer : public CImageBuffer<uint32_t, 1> {};
class CRGB48Buffer : public CImageBuffer<uint16_t, 3> {
public:
    // The transparency checkerboard: 24 squares of two greys along the longer side; false when the
    // buffer has no picture to paint.
    bool SetCheckerboard();
};
class CRGB24Buffer : public CImageBuffer<uint8_t, 3> {};

// Non-owning reference to a 16-bit RGB picture.
struct SImageRef {
    SImageRef() = default;
    SImageRef(uint16_t *d, const QSize &s) : data(d), size(s) {}

    uint16_t *data = nullptr;
    QSize size{-1, -1};

    void Set(uint16_t *d, const QSize &s) { data = d; size = s; }
    void Clear() { data = nullptr; size = QSize(0, 0); }
    bool IsValid() const { return data && size.width() > 0 && size.height() > 0; }
};

// 8-bit RGB of an ARGB32 picture into 16-bit RGB (x 257, so 255 becomes 65535); alpha is dropped.
void ConvertARGB32ToRGB48(const QSize &size, uint16_t *dst, const uint32_t *src);

extern template class CGrowingBuffer<uint8_t>;
extern template class CGrowingBuffer<uint16_t>;
extern template class CGrowingBuffer<uint32_t>;
extern template class CImageBuffer<uint32_t, 1>;
extern template class CImageBuffer<uint16_t, 3>;
extern template class CImageBuffer<uint16_t, 1>;
extern template class CImageBuffer<uint8_t, 3>;

} // namespace Helper
