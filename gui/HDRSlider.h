/*
 * Declares _QSlider, a QSlider that jumps to clicked positions, passes the wheel on when unfocused
 * and thins key repeat, and HDRSlider, which embeds one beneath a caption row and a number box.
 * Programmatic setters change the value without signals. The three signals come only from the
 * slots that handle the inner slider and the box.
 */
#pragma once
// The operator slider: every operator parameter is edited with one. Keeps one integer value,
// reports once per user action, snaps to a grating, restores the default on a double press and
// exchanges its value as a fraction 0..1 of the range.

#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QSlider>

class QLabel;
class QSpacerItem;
namespace GUI {
class CSpinBox;
}

class _QSlider : public QSlider {
    Q_OBJECT
public:
    explicit _QSlider(QWidget *parent = nullptr) : QSlider(parent) {}
    // Least time in milliseconds between two accepted key presses.
    void setKeyInterval(double ms) { m_dKeyInterval = ms; }
    double keyInterval() const { return m_dKeyInterval; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A press that arrives sooner than this after the last accepted press is dropped.
    double m_dKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;
    // Stays false until the first press, so that press is never compared with the zero start time.
    bool m_bKeySeen = false;
};

class HDRSlider : public QAbstractSlider {
    Q_OBJECT
public:
    HDRSlider(QWidget *parent, const QString &name, const QString &low, const QString &high, const QString &unit,
              int minimum, int maximum, int step, int grating, bool tracking, QString gradient, bool centred,
              int divisor);
    HDRSlider(QWidget *parent, const QString &name, const QString &low, const QString &high, bool centred);
    HDRSlider(QWidget *parent, const QString &low, const QString &high);

    void setValueSilent(int v);
    void setDefaultValue(int v);
    void setRelativeDefaultValue(float f);
    float relativeDefaultValue() const;
    void resetToDefault();
    float relativeValue() const;
    void setRelativeValue(float f);
    void initRelativeValue(float f);
    void setRelativeValueRounded(float f);
    float relativeValueClamped() const;
    void setRelativeDefaultValueRounded(float f);
    void setEnabledSilent(bool enabled);
    void updateValueBoxStyle();
    void setGrooveGradient(const QString &stops);
    void setLabelsVisible(bool visible);
    void setNameText(const QString &text);

    int defaultValue() const { return m_iDefaultValue; }
    GUI::CSpinBox *valueBox() const { return m_pValueBox; }
    _QSlider *innerSlider() const { return m_pSlider; }
    QLabel *nameLabel() const { return m_pNameLabel; }
    QString captionText() const { return m_strName; }
    QString unitText() const { return m_strUnit; }

    // Read by sliderUpdated. When true, values taken while the handle is dragged are adopted and
    // followed by controlUpdated; when false, only the release counts.
    bool m_bTracking = false;
    // When false, sliderClicked returns at once and a double press does nothing.
    bool m_bDoubleClickReset = true;
    // When true, every paint rescales the maximum from the multiplier. init clears it.
    bool m_bIsRadius = false;

signals:
    // Emitted only when the value differs from the last one reported.
    void valueUpdated();
    // Emitted for each adopted value during a tracked drag.
    void controlUpdated();
    // Emitted when an action ends: a release, a change without the handle held, or a committed box
    // entry.
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

private slots:
    // Private, so code holding an HDRSlider goes through setValueSilent or the relative setters.
    // These slots are not virtual, so a QAbstractSlider pointer still reaches the base versions.
    void setValue(int v) { QAbstractSlider::setValue(v); }
    void setEnabled(bool enabled) { QAbstractSlider::setEnabled(enabled); }
    void updateSpinBoxValue(int v);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void init(const QString &name, const QString &low, const QString &high, const QString &unit, int minimum,
              int maximum, int step, int grating, const QString &gradient, bool captionsVisible, bool centred,
              int divisor);
    int boxValue(int v) const;
    void rescaleRadius();

    GUI::CSpinBox *m_pValueBox = nullptr;
    _QSlider *m_pSlider = nullptr;
    bool m_bStyled = false;
    double m_dLastPressTime = 0.0;
    int m_iDefaultValue = 0;
    // The value setValueSilent snaps to; 1 means no snapping.
    uint32_t m_uGrating = 1;
    QLabel *m_pLowLabel = nullptr;
    QLabel *m_pHighLabel = nullptr;
    QLabel *m_pNameLabel = nullptr;
    QLabel *m_pUnitLabel = nullptr;
    QString m_strName;
    QString m_strUnit;
    QSpacerItem *m_pSpacer1 = nullptr;
    QSpacerItem *m_pSpacer2 = nullptr;
    // The range as init built it, before rescaleRadius changes the maximum.
    int m_iOrigMinimum = 0;
    int m_iOrigMaximum = 0;
    // Starts at INT_MAX, the no-report sentinel.
    int m_iLastReported = 2147483647;
    // Factor between stored values and the numbers shown in the box; at least 1.
    int m_iDivisor = 1;
    int m_iNameFontPx = 0;
    int m_iUnitFontPx = 0;
    int m_iLowFontPx = 0;
    int m_iHighFontPx = 0;
};
