/*
 * Both bars are frames that hold the painter pointer and read and edit its canvas. Each bar
 * reports through the same two signals: SigUpdate after slider tracking, selection steps and
 * display changes, and SigUpdateGeometry after finished slider moves and shape-set operations. The
 * accessors hand out child widgets, which the constructors create with the bar as parent.
 */
#pragma once
// The two control bars of the geometry painter: three sliders for the selected shape on top, the
// set operations, display buttons and selection steps below.

#include "gui/PushButtons.h"

#include <QtCore/QList>
#include <QtCore/QPoint>

class CGeometryPainter;
class CShortcutManager;
class QButtonGroup;
class QPushButton;
class QShortcut;
class QSignalMapper;
namespace GUI {
class CSlider;
}

class CGePaTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter *painter);

    // Enables the three sliders only while the canvas has a selection.
    void UpdateEnabled();
    // The sliders to the selected shape's values, silently; nothing without a selection.
    void SyncSliders();

    GUI::CSlider *RoundnessSlider() const { return m_pRoundness; }
    GUI::CSlider *SharpnessSlider() const { return m_pSharpness; }
    GUI::CSlider *IntensitySlider() const { return m_pIntensity; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    GUI::CSlider *CreateSlider(const QString &caption, const QString &left, const QString &right,
                               const QString &tooltip);
    void WriteSliders();

    CGeometryPainter *m_pPainter;
    GUI::CSlider *m_pRoundness = nullptr;
    GUI::CSlider *m_pSharpness = nullptr;
    GUI::CSlider *m_pIntensity = nullptr;
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CGePaBottomControls(CGeometryPainter *painter);

    // Recomputes every button's enabled state from the canvas; no control in the bar calls it
    // itself.
    void UpdateEnabled();
    // Opens just above the given global position, the current strength checked.
    void ShowStrengthMenu(const QPoint &globalPosition);
    // Creates the shortcuts once; all of them start blocked.
    void CreateShortcuts(CShortcutManager *manager);
    // Acts on every created shortcut; before CreateShortcuts there is nothing to act on.
    void SetShortcutsBlocked(bool blocked);
    // Stores the mode only; the checked display button is not changed to match.
    void SetDisplayMode(int mode) { m_iDisplayMode = mode; }

    int DisplayMode() const { return m_iDisplayMode; }
    float DisplayStrength() const { return m_fDisplayStrength; }
    QPushButton *ResetButton() const { return m_pResetButton; }
    QPushButton *AddPositiveButton() const { return m_pAddPositiveButton; }
    QPushButton *AddNegativeButton() const { return m_pAddNegativeButton; }
    QPushButton *InvertButton() const { return m_pInvertButton; }
    QPushButton *DuplicateButton() const { return m_pDuplicateButton; }
    QPushButton *DeleteButton() const { return m_pDeleteButton; }
    QPushButton *InvertAllButton() const { return m_pInvertAllButton; }
    // id must lie in 0..2, the size of the button array.
    GUI::CContextMenuPushButton *DisplayButton(int id) const { return m_pDisplayButtons[id]; }
    QPushButton *SelectNextButton() const { return m_pSelectNextButton; }
    QPushButton *SelectPreviousButton() const { return m_pSelectPreviousButton; }
    QPushButton *FinishButton() const { return m_pFinishButton; }
    const QList<QShortcut *> &Shortcuts() const { return m_Shortcuts; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int next);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int id);
    void OnContextmenu(int id, QPoint globalPosition);

private:
    QPushButton *IconButton(const QString &icon, const QString &tooltip);

    CGeometryPainter *m_pPainter;
    // Guards CreateShortcuts against running twice.
    bool m_bShortcutsCreated = false;
    // Matches the normal entry of the strength menu, so that entry starts checked.
    float m_fDisplayStrength = 0.5f;
    // 0 none, 1 single, 2 all, as set by OnDisplayGeometriesChanged.
    int m_iDisplayMode = 0;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pAddPositiveButton = nullptr;
    QPushButton *m_pAddNegativeButton = nullptr;
    QPushButton *m_pInvertButton = nullptr;
    QPushButton *m_pDuplicateButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pInvertAllButton = nullptr;
    // Indexed by the display group id.
    GUI::CContextMenuPushButton *m_pDisplayButtons[3] = {nullptr, nullptr, nullptr};
    QButtonGroup *m_pDisplayGroup = nullptr;
    QPushButton *m_pSelectNextButton = nullptr;
    QPushButton *m_pSelectPreviousButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;
    // Maps the select buttons to 1 for next and 0 for previous.
    QSignalMapper *m_pSelectMapper = nullptr;
    // The same mapping for the selection shortcuts; it exists only after CreateShortcuts.
    QSignalMapper *m_pShortcutMapper = nullptr;
    // Every shortcut CreateShortcuts obtained, kept for SetShortcutsBlocked.
    QList<QShortcut *> m_Shortcuts;
};
