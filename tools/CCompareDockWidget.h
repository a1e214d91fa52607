#pragma once
// The dock "Compare Window": the current document before and after the current stage of work in
// one picture, divided by a split line. Above the picture the line's four orientations and the side
// swap; below it the luminance marking: a toggle, the marking type and the grey ramp with its two
// markers. Nothing of it is stored; a new project puts it back to its defaults.

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QDockWidget>

class CCompareLabel;
class CLuminanceLabel;
class QButtonGroup;
class QPushButton;

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CCompareDockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCompareDockWidget() override;

    // Redraws a visible dock; false (nothing computed) while it is hidden.
    bool Refresh();
    // Holds the dock's redraws, for instance during a project reset; unlocking with refresh redraws
    // a visible dock at once.
    void SetUpdateLocked(bool locked, bool refresh);
    // Vertical line at the centre, no swap, no marking, first marking type, markers at their
    // defaults. Draws nothing itself: the next show, resize or Refresh does.
    void ResetSettings();
    // Floating: the docked size is the minimum and the dock may grow (fitted to its contents with
    // adjust); docked: the fixed docked size.
    void UpdateDockGeometry(bool adjust);

    // (282 + the screen step) squared.
    static QSize DockedSize();

    CCompareLabel *CompareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel *LuminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton *OrientationButton(int index) const { return m_pOrientationButtons[index & 3]; }
    QPushButton *SwapButton() const { return m_pSwapButton; }
    QPushButton *LuminanceToggle() const { return m_pLuminanceToggle; }
    QPushButton *LuminanceModeButton() const { return m_pLuminanceModeButton; }
    bool IsFlipped() const { return m_bFlip; }
    bool IsLuminanceOn() const { return m_bLuminance; }
    bool IsUpdateLocked() const { return m_bUpdateLocked; }
    int LuminanceMode() const { return m_iLuminanceMode; }
    // 0 while marking is off, else the marking type 1..3.
    int LuminanceType() const { return m_bLuminance ? m_iLuminanceMode + 1 : 0; }

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnUpdate();
    void OnOrientationChanged(int id);
    void OnFlipSide(bool flip);
    void OnGreyEnable(bool grey);
    void OnLuminanceEnable(bool on);
    void OnLuminanceMode();

private:
    void UpdateView();
    void UpdateIcons();
    QPushButton *MakeButton(const QString &tooltip, bool checkable);

    bool m_bFlip = false;
    bool m_bLuminance = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    int m_iLuminanceMode = 0;
    QString m_strTitle;
    CCompareLabel *m_pCompareLabel = nullptr;
    QPushButton *m_pOrientationButtons[4] = {};
    QPushButton *m_pSwapButton = nullptr;
    QPushButton *m_pLuminanceToggle = nullptr;
    QPushButton *m_pLuminanceModeButton = nullptr;
    CLuminanceLabel *m_pLuminanceLabel = nullptr;
    QButtonGroup *m_pOrientationGroup = nullptr;
};
