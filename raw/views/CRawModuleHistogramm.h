#pragma once
// The histogram picture of the RAW module: red, green, blue and luminance of the developed picture
// drawn into a fixed-size label.

#include "gui/HelperBuffers.h"

#include <QtWidgets/QLabel>

#include <cstdint>

class CRawModuleHistogramm : public QLabel {
    Q_OBJECT
public:
    CRawModuleHistogramm(int width, int height, QWidget *parent = nullptr);

    // Background and border grid only.
    void Clear();
    // The histogram of an RGB16 picture; nothing for an empty picture or size. When drawing fails
    // the previous histogram stays. Returns whether a new one is shown.
    bool SetPicture(const std::uint16_t *picture, int width, int height);

    int m_iWidth = 0;
    int m_iHeight = 0;
    Helper::CGrowingBuffer<std::uint32_t> m_Buffer;

private:
    std::uint32_t *GrowBuffer();
    void ShowBuffer();
};
