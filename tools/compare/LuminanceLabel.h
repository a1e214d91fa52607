#pragma once
// The grey ramp under the compare picture: two draggable markers choose the luminance values whose
// tones the compare picture hatches. Every marker change emits SigUpdate(); the dock answers with a
// full update.

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"
#include "gui/ValueHelpers.h"

#include <QtCore/QRect>
#include <cstdint>
#include <memory>

class CLuminanceLabel;

// One of the two luminance values of the ramp and its mouse state.
class CLuminanceMarker {
public:
    explicit CLuminanceMarker(CLuminanceLabel *label);

    // The marker's x in label pixels.
    int GetX() const;
    // Within 8 pixels of the marker.
    bool IsNear(int mouseX) const;
    void ClearMouseState();

    CLuminanceLabel *m_pLabel;
    Helper::CClampedValue<float> m_Value{0.0f, 0.0f, 1.0f};
    bool m_bHover = false;
    bool m_bDrag = false;
    int m_iDragOffset = 0; // marker x minus the press x
};

class CLuminanceLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // Where the markers start and where a double click puts them back.
    static constexpr float kDefaultValues[2] = {1.0f / 22.0f, 21.0f / 22.0f};
    // The smallest distance the markers keep from each other.
    static constexpr float kMinimumGap = 0.05f;

    explicit CLuminanceLabel(QWidget *parent = nullptr);
    ~CLuminanceLabel() override;

    // 0 for an index other than 0 or 1.
    float GetMarkerValue(int index) const;
    // Redraws the ramp with the hatch of the luminance type (0 none, 1 near the markers, 2 between,
    // 3 outside); keeps the previous picture when the ramp has no area.
    void Render(int luminanceType);
    // Sets one marker (clamped into 0..1) and pushes the other one to keep the gap.
    void SetMarker(int index, float value);
    void ResetMarkers();

    const CLuminanceMarker &Marker(int index) const { return *m_pMarkers[index & 1]; }
    // The ramp's rectangle in label pixels.
    QRect RampRect() const;
    // x of a luminance value on the ramp, inside the ramp.
    int ValueToX(float value) const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasPicture() const;

    std::unique_ptr<CLuminanceMarker> m_pMarkers[2];
    Helper::CGrowingBuffer<std::uint32_t> m_Buffer;
};
