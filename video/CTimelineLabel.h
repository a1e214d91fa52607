#pragma once
// The video dock's frame timeline: a film strip as wide as the dock with thumbnails of source
// frames at evenly spread times, a position marker with its time code, and mouse seeking. The
// thumbnails come in six density stages over 65 fixed slots (3, 5, 9, 17, 33, 65).

#include "gui/BaseLabel.h"
#include "gui/HelperBuffers.h"

#include <QtCore/QSize>
#include <QtGui/QImage>

class QSettings;
class CVideoDockWidget;

class CTimelineLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr int kSlots = 65;
    static constexpr int kStages = 6;

    explicit CTimelineLabel(CVideoDockWidget *dock);
    ~CTimelineLabel() override;

    void Reset();
    void Refresh(bool noExtraction);
    void SetPosRel(float pos);
    void SetImageActiveState(int stage);
    int CalcHighestActiveStage(int width) const;
    bool UpdateImage(const QString &path, const QSize &videoSize, int durationMs, bool noExtraction);
    void SaveState(QSettings *settings) const;
    void LoadState(QSettings *settings);
    // Slot belongs both to the current stage and to the given one.
    bool IsSlotActive(int stage, int slot) const;

    // Geometry from the largest screen size; the label uses GUI::GetLargestScreenSize.
    static int TimelineHeight(const QSize &largestScreen);
    static int ThumbnailHeight(int timelineHeight);
    static int BandTop(int timelineHeight);
    // Unsnapped thumbnail width for a band height; 0 for a video size below 1.
    static int ThumbnailWidth(int bandHeight, const QSize &videoSize);
    static int SlotCount(int stage);
    static bool SlotInStage(int stage, int slot);
    static int HighestStageFitting(int thumbWidth, int width);
    static int SlotLeft(int width, int thumbWidth, float xPos);
    static int SlotTimeMs(int durationMs, int thumbWidth, int screenWidth, int slot);
    // A stored position as 0..1; NaN gives 0.
    static float SanitisePosRel(float pos);

    int TimelineHeight() const;

    CVideoDockWidget *m_pDock = nullptr;
    bool m_bMousePressed = false;
    bool m_bFlipTimestamp = false;
    bool m_bMarkerHover = false;
    bool m_bRebuild = false;
    int m_iDurationMs = 0;
    int m_iActiveStage = 0;
    float m_fXPosRel = 0.0f;
    Helper::CGrowingBuffer<uint32_t> m_PixelBuffer;
    QSize m_ThumbSize{-1, -1};
    QImage m_Placeholder;
    QImage m_aThumbnails[kSlots];
    float m_afXPos[kSlots] = {};

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool IsBusy() const;
    void ShowFilmStrip(QImage &picture);
    void DrawFilmStrip(QPainter &painter, int width, int height) const;
    static void DrawPerforation(QPainter &painter, int width, int y0);
    bool DrawThumbnails(QImage &picture, const QSize &thumbSize);
    void ShowPicture(const QImage &picture);
    QColor StripColor() const;
};
