#pragma once
// Plane helpers shared by the exposure's source files: plain heap blocks, sizes and the
// preview-mode rule.

#include "gui/ShellServices.h"

#include <cstdint>
#include <cstdlib>

namespace exposure_detail {

inline bool previewMode()
{
    return COptions::instance()->m_bPreviewMode;
}

// Plain heap block of count elements; null for a missing size or when memory runs out.
template <typename T>
T *allocPlane(int64_t count)
{
    if (count <= 0)
        return nullptr;
    return static_cast<T *>(std::malloc(size_t(count) * sizeof(T)));
}

// The same, zeroed: fresh memory is zero already, so large blocks cost no pass of their own.
template <typename T>
T *zeroPlane(int64_t count)
{
    if (count <= 0)
        return nullptr;
    return static_cast<T *>(std::calloc(size_t(count), sizeof(T)));
}

template <typename T>
void freePlane(T *&p)
{
    std::free(p);
    p = nullptr;
}

inline int64_t pixelCount(int w, int h)
{
    return (w > 0 && h > 0) ? int64_t(w) * int64_t(h) : 0;
}

} // namespace exposure_detail
