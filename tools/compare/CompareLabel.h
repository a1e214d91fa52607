#pragma once
// The compare dock's picture: the document before and after the current stage in one image,
// divided by a split line the user drags. Every mouse event that may change the line emits
// SigUpdate(); the dock answers with a full update.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"
#include "tools/compare/CompareSplitLine.h"

#include <cstdint>
#include <memory>

class CLuminanceLabel;

class CCompareLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget *parent = nullptr);
    ~CCompareLabel() override;

    // Recomputes the picture: luminance type 0 (no marking) or 1..3, the sides swapped, grey
    // output. Keeps the previous picture while no pair of equal-sized pictures is available or the
    // engine cannot draw.
    void Calculate(int luminanceType, bool flip, bool grey, const CLuminanceLabel *luminance);
    CCompareSplitLine &GetSplitLine() { return *m_pSplitLine; }
    const CCompareSplitLine &GetSplitLine() const { return *m_pSplitLine; }

    // Display gamma of the before picture: the "gamma/view" option in both stages.
    static bool UseGammaBefore();
    // Display gamma of the after picture: never for the post-processing result, else the option.
    static bool UseGammaAfter();

signals:
    void SigUpdate();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasPicture() const;

    Helper::CGrowingBuffer<std::uint32_t> m_Buffer;
    std::unique_ptr<CCompareSplitLine> m_pSplitLine;
};
