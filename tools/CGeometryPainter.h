#pragma once
// The geometry painter: the modal window in which the user draws the selective-area shapes of one
// post-processing operator on the current result. Every finished edit goes straight into the
// operator's hidden geometry picker, whose valueUpdated() re-runs the post-processing.

#include "gui/Dialog.h"
#include "postprocessing/HDRPositionPicker.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class CGeometryLabel;
class CGePaBottomControls;
class CGePaTopControls;
class CShortcutManager;
class QLabel;
class QShortcut;
class QSignalMapper;
class QTimer;

class CGeometryPainter : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget *parent = nullptr);
    ~CGeometryPainter() override;

    // Runs the window on the picker's shapes; false without a picker or after a controlled close.
    bool Show(HDRPositionPicker *picker, const QString &title);
    // After a post-processing run: the canvas follows the new result while the window is open.
    bool RefreshIfVisible();
    // Group "GeometryPainter": the move keys (plain 1, Shift 5, Ctrl 10 canvas pixels) and the
    // bottom bar's keys. They act only while the pointer is over the window.
    void CreateShortcuts(CShortcutManager *manager);

    int DisplayMode() const;
    float DisplayStrength() const;
    bool IsCursorInside() const { return m_bCursorInside; }
    HDRPositionPicker *Picker() const { return m_pPicker.data(); }
    CGeometryLabel *Canvas() const { return m_pCanvas; }
    CGePaTopControls *TopControls() const { return m_pTopControls; }
    CGePaBottomControls *BottomControls() const { return m_pBottomControls; }
    QLabel *TitleLabel() const { return m_pTitleLabel; }
    QTimer *Timer() const { return m_pTimer; }
    const QList<QShortcut *> &MoveShortcuts() const { return m_MoveShortcuts; }

public slots:
    void OnUpdate();
    // The commit: all 32 sets into the picker, then one valueUpdated().
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int index);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void SetShortcutsBlocked(bool blocked);

    int m_iWidth = 0;
    int m_iHeight = 0;
    double m_dLastTick = 0.0;
    bool m_bMoveShortcutsCreated = false;
    bool m_bCursorInside = false;
    // Not owned: a stack rebuild may destroy it while the window keeps it.
    QPointer<HDRPositionPicker> m_pPicker;
    CGeometryLabel *m_pCanvas = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    CGePaTopControls *m_pTopControls = nullptr;
    CGePaBottomControls *m_pBottomControls = nullptr;
    QList<QShortcut *> m_MoveShortcuts;
    QSignalMapper *m_pMoveMapper = nullptr;
    QTimer *m_pTimer = nullptr;
};

// The program's single painter, for the shapes and the canvas.
extern CGeometryPainter *g_pGeometryPainter;
