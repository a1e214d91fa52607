#pragma once
// The editor of point, line, spline, colour and geometry parameters, and the pick it runs on the
// central preview.

#include "engine/core/HDRProgressThread.h"  // f32, as the signal signatures spell it
#include "gui/GlobalState.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cstdint>

class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CSpinBox;
}

// The pick that runs application-wide: 4 a colour pick, 0 a position pick, -1 none. The central
// preview's label shows its loupe only during a colour pick.
extern int g_iActivePickMode;

// The picker's picture: turns mouse events into positions relative to its size, each in 0..1.
class HDRPositionPickerLabel : public QLabel {
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget *parent = nullptr);

signals:
    void mouseMove(f32 x, f32 y);
    void mouseDrag(f32 x, f32 y);
    void mousePress(f32 x, f32 y);
    void mouseRelease(f32 x, f32 y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void relative(const QMouseEvent *event, f32 &x, f32 &y) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver {
    Q_OBJECT
public:
    enum EMode { ePosition = 0, eLine = 1, eLineAndPoint = 2, eSpline = 3, eColor = 4, eGeometry = 5 };
    static constexpr int kPoints = 128;
    static constexpr int kValues = 256;
    static constexpr int kGeometrySlots = 32;
    static constexpr int kSplinePresets = 12;  // combo items, item 0 "custom"

    // The category picks the spline preset table: 0 gradation, 1 effect, any other none.
    HDRPositionPicker(int mode, const QString &title, QWidget *parent, int category);
    ~HDRPositionPicker() override;

    int mode() const { return m_iMode; }

    void setDefaultPoint(f32 x, f32 y, unsigned i);
    void setDefaultColor(f32 r, f32 g, f32 b);
    void setDefaultColorRGB(int r, int g, int b);
    void setMarkerStyle(int style) { m_iMarkerStyle = style; }
    void setCurveTint(int tint) { m_iCurveTint = tint; }
    int curveTint() const { return m_iCurveTint; }
    // Defaults into the current values by mode, then redraw when asked.
    void applyValues(bool redraw);

    // Sets point i without constraint; updates the spin boxes silently; no redraw, no signal.
    void setPoint(f32 x, f32 y, unsigned i);
    void setColor(f32 r, f32 g, f32 b);
    void setColorRGB(int r, int g, int b);
    // Corrects a proposed position of handle i by the mode's rules.
    void constrainPoint(f32 &x, f32 &y, unsigned i) const;
    void movePoint(f32 x, f32 y, unsigned i);

    void getValues(f32 *values) const;
    void getDefaultValues(f32 *values) const;

    // Renders the picture label; on a drawing failure the label keeps its previous picture.
    void redraw();
    // Spin box maxima and label height from the current series' picture.
    void adaptToImage();
    // The same for a picture of that size.
    void adaptToImage(int width, int height);

    // Geometry shape slot j (kind first, then seven values); slots of 32 and above are ignored.
    void getGeometry(f32 *kind, f32 *v1, f32 *v2, f32 *v3, f32 *v4, f32 *v5, f32 *v6, f32 *v7, unsigned j) const;
    void setGeometry(f32 kind, f32 v1, f32 v2, f32 v3, f32 v4, f32 v5, f32 v6, f32 v7, unsigned j);
    void emitValueUpdated() { emit valueUpdated(); }

    // ---- Spline presets and curve files ----
    // Selects the preset through the combo (whose signal loads it), then the current values
    // become the defaults. Indices outside the table are ignored.
    void setSplinePreset(int category, int index);
    // Selects the preset item matching the current curve within 0.05, else "custom"; silently.
    void matchSplinePreset();
    // Curve file: keys "x1" .. "y6". Saving returns false when the file could not be written.
    bool saveSpline(const QString &path);
    void loadSpline(const QString &path);
    // The twelve floats of a preset curve (x1, y1 .. x6, y6); null outside 0..1 x 1..11.
    static const float *splinePresetPoints(int category, int index);
    int splineCategory() const { return m_iSplineCategory; }
    int splinePresetIndex() const { return m_iSplinePresetIndex; }
    // ---- end of spline presets and curve files ----

    // IGlobalStateReceiver: the pick from the central preview.
    void OnGlobalStateStarted() override;
    void OnGlobalStateEnded() override;
    bool OnGlobalStateEvent(QObject *watched, QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The engine's drawing routine; tests put a recorder here.
    using DrawViewFn = int (*)(int, int, const std::uint16_t *, int, int, std::uint32_t *, const float *, int, int,
                               int, bool, bool, bool, bool, bool, bool, bool, int, int, bool);
    static DrawViewFn s_pfnDrawView;

    // Widgets by mode; null where the mode builds none.
    QLabel *m_pTitleLabel = nullptr;
    QStackedWidget *m_pControlStack = nullptr;
    QWidget *m_pControlRow = nullptr;
    QPushButton *m_pPipetteButton = nullptr;
    QPushButton *m_pPositionButton = nullptr;
    QLabel *m_pCaptionLabels[3] = {nullptr, nullptr, nullptr};
    GUI::CSpinBox *m_pSpinBoxes[3] = {nullptr, nullptr, nullptr};
    GUI::CComboBox *m_pGradationComboBox = nullptr;
    GUI::CComboBox *m_pEffectComboBox = nullptr;
    QPushButton *m_pToClipboardButton = nullptr;
    QPushButton *m_pFromClipboardButton = nullptr;
    QPushButton *m_pHorMirrorButton = nullptr;
    QPushButton *m_pVerMirrorButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pLoadButton = nullptr;
    HDRPositionPickerLabel *m_pPictureLabel = nullptr;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 x, f32 y);
    void mouseDrag(f32 x, f32 y);
    void mousePress(f32 x, f32 y);
    void mouseRelease(f32 x, f32 y);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setMode(int mode);
    int handleCount() const;
    GUI::CComboBox *presetCombo() const;
    void setPresetComboCustom();
    void pickButtonClicked(QPushButton *button, bool &endedOverButton);
    bool pointerOver(const QPushButton *button) const;
    void buildSplineButtons(QVBoxLayout *mainLayout, bool large);
    QString clipboardPath() const;

    bool m_bAdjusted = false;
    int m_iMode = -1;
    f32 m_fValues[kValues] = {};
    f32 m_fDefaultValues[kValues] = {};
    int m_iSplineCategory = 0;
    int m_iSplinePresetIndex = 1;
    int m_iCurveTint = 0;
    int m_iMarkerStyle = 0;
    int m_iHovered = -1;
    int m_iComboCategory = -1;  // the table behind the preset combo; -1 without a combo
    bool m_bPressed = false;
    bool m_bPipetteEndedOverButton = false;
    bool m_bPositionEndedOverButton = false;
    bool m_bOverrideCursor = false;
    // Where the event that ended the pick happened, to tell whether it was over a pick button.
    bool m_bHaveEndPosition = false;
    QPoint m_EndPosition;
};
