#pragma once
// Measures how fast this computer runs the engine's operators: five timed phases of five seconds,
// one operator each, on a 768 x 768 cut-out gliding over a wide picture, with a speedometer over
// the processed picture; then the points with one to five stars while an untimed show goes on.

#include "gui/HDRInfoDialog.h"

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <cstdint>
#include <functional>
#include <memory>

struct MP_Params;
class QPushButton;
class QTextBrowser;
class QTimer;
namespace GUI {
class CComboBox;
}

// The processed picture with the speedometer drawn over it; the needle follows the frame rate.
class benchmarkQLabel : public QLabel {
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget *parent = nullptr);
    ~benchmarkQLabel() override;

    // The angle the needle eases toward at a frame time in ms: -120 at rate 0, not limited.
    static float targetAngleFor(float frameTime);
    // The needle's fill at a shown angle: red at -120 over yellow at 0 to green from +120.
    static QColor needleColour(float shownAngle);

    float m_fFrameTime = 1000.0f;
    QImage m_GaugeImage;
    float m_fTargetAngle = -120.0f;
    float m_fShownAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRBenchmarkWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kSize = 768;

    explicit HDRBenchmarkWindow(QWidget *parent = nullptr);
    ~HDRBenchmarkWindow() override;

    // Builds the report from the phase sums and shows it.
    void updateReport();

    // ---- The run as plain functions ----
    // The phase of a tick at t ms: 1..5 strictly inside its five seconds, 6 above 25,000, 0 on a
    // boundary (0, 5,000 .. 25,000) or before the start.
    static int phaseAt(double t);
    // A zeroed record with the engine's loop step, luminance weights and kernel exponent.
    static void initParams(MP_Params *params);
    // Sets the target offset and the record's rows of the phase at t and runs its operators on the
    // work buffer; nothing for phase 0.
    void runPhase(int phase, double t, MP_Params *params);
    // Fills the work buffer (kSize x kSize RGB16) from the picture's columns offset .. offset + 767;
    // nothing when the picture does not reach that far.
    static void fillWorkBuffer(const QImage &wide, int offset, std::uint16_t *work);
    // The cut-out's next left edge: moves toward the target in proportion to the frame time, at
    // least one pixel, never past it.
    static float glide(float current, float target, float frameTime);
    // Megapixels per second of a phase from its tick count and summed frame time; 0 without ticks.
    static float phaseRate(float count, float sum);
    // The points of the five phase rates.
    static float points(const float rates[5]);
    // The five star pictures and the rating text of the points.
    static QString starLine(float points);
    // The usage event of the points band.
    static QString pointsBandEvent(float points);

    // Runs one operator; OpenCLManager::executeKernel unless a test puts its own run here.
    using KernelRunner = std::function<int(const char *key, int width, int height, unsigned short *src,
                                           unsigned short *dst, int srcBytesPerPixel, int dstBytesPerPixel,
                                           MP_Params *params, int stepId, float offset, float range, bool upload,
                                           bool download)>;
    static KernelRunner s_RunKernel;
    static int executeKernel(const char *key, int width, int height, unsigned short *src, unsigned short *dst,
                             int srcBytesPerPixel, int dstBytesPerPixel, MP_Params *params, int stepId, float offset,
                             float range, bool upload, bool download);

    benchmarkQLabel *m_pGaugeLabel = nullptr;
    GUI::CComboBox *m_pTextSizeComboBox = nullptr;
    QTextBrowser *m_pReportView = nullptr;
    QPushButton *m_pExitButton = nullptr;
    // Null when the allocation failed: ticks then run nothing and measure nothing.
    std::unique_ptr<std::uint16_t[]> m_pWorkBuffer;
    std::unique_ptr<std::uint32_t[]> m_pDisplayBuffer;
    double m_dStartTime = 0.0;
    double m_dElapsed = 0.0;
    QTimer *m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fCurrentOffset = 0.0f;
    float m_fTargetOffset = 0.0f;
    QImage m_WideImage;
    QString m_strReport;
    bool m_bFinished = false;
    float m_fPhaseCount[5] = {};
    float m_fPhaseSum[5] = {};

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    void done(int r) override;
    void SetGeometryToParams(MP_Params *params, qint32 row, float v0, float v1, float v2, float v3, float v4,
                             float v5, float v6, float v7);
    void calcView();

protected:
    void showEvent(QShowEvent *event) override;
};
