// The geometry painter: construction, the modal run, the commit and the keys.
#include "tools/CGeometryPainter.h"

#include "engine/core/MP_Settings.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ShortcutManager.h"
#include "gui/Sliders.h"
#include "postprocessing/HDRPositionPicker.h"
#include "tools/geometry/GeometryControls.h"
#include "tools/geometry/GeometryLabel.h"

#include <QtCore/QSignalMapper>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// Each constructor points this global at the new instance, and the destructor clears it only while
// it still points at the instance being destroyed, so destroying an older painter never clears a
// newer one.
CGeometryPainter *g_pGeometryPainter = nullptr;

CGeometryPainter::CGeometryPainter(QWidget *parent) : GUI::CDialog(parent)
{
    g_pGeometryPainter = this;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1440x900 rectangle stands in, which gives a 1152x720 window after
    // the 0.8 factor below.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    // The window takes 0.8 of each screen side, truncated by int(). For example, a 1920x1080
    // screen gives a fixed 1536x864 window.
    m_iWidth = int(0.8 * double(area.width()));
    m_iHeight = int(0.8 * double(area.height()));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));

    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A repeating timer that showEvent starts with a 100 ms period and hideEvent stops. Its ticks
    // drive the canvas phase animation in OnTimer.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    auto *titleRow = new QHBoxLayout();
    m_pTitleLabel = new QLabel(this);
    QFont font = m_pTitleLabel->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitleLabel->setFont(font);
    titleRow->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    layout->addLayout(titleRow);
    layout->addSpacing(10);

    m_pTopControls = new CGePaTopControls(this);
    // SigUpdate only refreshes what is on screen, while SigUpdateGeometry commits every shape into
    // the picker. The bottom bar is wired the same way.
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pTopControls);

    auto *canvasRow = new QHBoxLayout();
    m_pCanvas = new CGeometryLabel(this);
    m_pCanvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCanvas, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    canvasRow->addWidget(m_pCanvas);
    layout->addLayout(canvasRow);

    m_pBottomControls = new CGePaBottomControls(this);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    layout->addWidget(m_pBottomControls);

    // The three shape sliders of the top bar start at the middle of their range.
    for (GUI::CSlider *slider : {m_pTopControls->RoundnessSlider(), m_pTopControls->SharpnessSlider(),
                                 m_pTopControls->IntensitySlider()})
        slider->SetRelativeValue(0.5f, true);
    // The display mode and its button are both set to 0 so that the state and the checked button
    // agree before the first run.
    m_pBottomControls->SetDisplayMode(0);
    m_pBottomControls->DisplayButton(0)->setChecked(true);
}

CGeometryPainter::~CGeometryPainter()
{
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}

int CGeometryPainter::DisplayMode() const
{
    // These fallbacks (mode 0, strength 0.5) apply only while the bottom bar does not exist.
    return m_pBottomControls ? m_pBottomControls->DisplayMode() : 0;
}

float CGeometryPainter::DisplayStrength() const
{
    return m_pBottomControls ? m_pBottomControls->DisplayStrength() : 0.5f;
}

// Before the modal run, every one of the kGeometrySets shapes on the canvas is loaded from the
// picker. A null picker returns false without showing the window, but the result is still logged.
bool CGeometryPainter::Show(HDRPositionPicker *picker, const QString &title)
{
    bool result = false;
    if (picker) {
        m_pPicker = picker;
        m_pTitleLabel->setText(title);
        for (int k = 0; k < kGeometrySets; ++k)
            m_pCanvas->Shape(k)->LoadFromPicker(picker);
        // True for any end of the run other than a controlled close.
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
    }
    GUI::Log(QStringLiteral("CGeometryPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

bool CGeometryPainter::RefreshIfVisible()
{
    if (!isVisible())
        return false;
    OnUpdate();
    return true;
}

void CGeometryPainter::CreateShortcuts(CShortcutManager *manager)
{
    if (!manager)
        return;
    manager->SetGroup(QStringLiteral("GeometryPainter"));
    // The move keys are built only on the first call. Later calls set the group again and pass the
    // manager on to the bottom bar.
    if (!m_bMoveShortcutsCreated) {
        m_pMoveMapper = new QSignalMapper(this);
        connect(m_pMoveMapper, &QSignalMapper::mappedInt, this, &CGeometryPainter::OnMoveGeometry);
        const char *const names[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
        // Three modifier levels times four directions give twelve shortcuts, each mapped to
        // 4*modifier+p, which is the row of kSteps in OnMoveGeometry. For example, modifier 1 with
        // p=2 (moveUp) maps to 6, which is the step {0,-5}.
        for (int modifier = 0; modifier < 3; ++modifier)
            for (int p = 0; p < 4; ++p) {
                QShortcut *shortcut = manager->CreateShortcut(this, QLatin1String(names[p]), modifier);
                // A shortcut the manager does not create is skipped, so its index gets no mapping
                // and the list holds fewer than twelve.
                if (!shortcut)
                    continue;
                shortcut->setAutoRepeat(false);
                // The keys start blocked. enterEvent unblocks them and leaveEvent blocks them
                // again, so they only fire while the pointer is over the window.
                shortcut->blockSignals(true);
                m_pMoveMapper->setMapping(shortcut, 4 * modifier + p);
                // The parameterless map() looks up the mapping of the sender shortcut and emits
                // mappedInt with that index.
                connect(shortcut, &QShortcut::activated, m_pMoveMapper, qOverload<>(&QSignalMapper::map));
                m_MoveShortcuts << shortcut;
            }
        m_bMoveShortcutsCreated = true;
    }
    m_pBottomControls->CreateShortcuts(manager);
}

void CGeometryPainter::SetShortcutsBlocked(bool blocked)
{
    for (QShortcut *shortcut : std::as_const(m_MoveShortcuts))
        shortcut->blockSignals(blocked);
    m_pBottomControls->SetShortcutsBlocked(blocked);
}

void CGeometryPainter::OnUpdate()
{
    m_pCanvas->UpdatePreview();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
}

// This is a no-op once the picker has been destroyed. Otherwise applyValues(true) runs first, then
// every shape is stored, and a single emitValueUpdated follows, so the post-processing reruns once
// per commit rather than once per shape.
void CGeometryPainter::OnUpdateGeometry()
{
    GUI::Log(QStringLiteral("CGeometryPainter::OnUpdateGeometry"));
    HDRPositionPicker *picker = m_pPicker.data();
    if (!picker)
        return;
    picker->applyValues(true);
    for (int k = 0; k < kGeometrySets; ++k)
        m_pCanvas->Shape(k)->StoreToPicker(picker);
    picker->emitValueUpdated();
}

void CGeometryPainter::OnReset()
{
    HDRPositionPicker *picker = m_pPicker.data();
    if (!picker)
        return;
    // Declining the question leaves the shapes and the picker untouched.
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    picker = m_pPicker.data();  // the question ran an event loop
    if (!picker)
        return;
    // The shapes are reloaded from the picker after applyValues(true), then committed back and the
    // display refreshed.
    picker->applyValues(true);
    for (int k = 0; k < kGeometrySets; ++k)
        m_pCanvas->Shape(k)->LoadFromPicker(picker);
    OnUpdateGeometry();
    OnUpdate();
}

void CGeometryPainter::OnMoveGeometry(int index)
{
    // Rows 0-3 move 1 pixel, rows 4-7 move 5 and rows 8-11 move 10, each row in the order left,
    // right, up, down. Up is negative y because widget y grows downward.
    static const QPoint kSteps[12] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},   {-5, 0},  {5, 0},
                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    // An index outside 0..11 gives a zero step.
    const QPoint step = index >= 0 && index < 12 ? kSteps[index] : QPoint(0, 0);
    const int s = m_pCanvas->SelectedIndex();
    if (s >= 0) {
        CGeometry *shape = m_pCanvas->Shape(s);
        // Only a shape in the eSELECTED state moves. The commit below still runs when nothing
        // moved.
        if (shape->State() == CGeometry::eSELECTED)
            shape->SetCenterPx(shape->CenterPx() + step);
    }
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish()
{
    accept();
}

void CGeometryPainter::OnTimer()
{
    // Ticks are ignored while the window is hidden or the picker is gone.
    if (m_pPicker.isNull() || !isVisible())
        return;
    // The elapsed time is taken before m_dLastTick is reset. showEvent seeds m_dLastTick, so the
    // first tick of a run measures from the show rather than from an earlier run.
    const double elapsed = MP_GetTimeSince(m_dLastTick);
    m_dLastTick = MP_GetTime();
    m_pCanvas->AdvancePhase(float(elapsed));
    m_pCanvas->repaint();
}

void CGeometryPainter::OnSelectionChanged()
{
    m_pTopControls->SyncSliders();
}

void CGeometryPainter::enterEvent(QEnterEvent *event)
{
    m_bCursorInside = true;
    SetShortcutsBlocked(false);
    OnUpdate();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent *event)
{
    // A popup of the window, such as the strength menu, takes the pointer without it leaving.
    if (!geometry().contains(QCursor::pos())) {
        // Pointer outside the window: the keys are blocked and the controls refreshed.
        m_bCursorInside = false;
        SetShortcutsBlocked(true);
        OnUpdate();
    }
    GUI::CDialog::leaveEvent(event);
}

void CGeometryPainter::showEvent(QShowEvent *event)
{
    // Without shell services the expected size stays 0x0, which is the same value hideEvent sets.
    int w = 0, h = 0;
    if (g_pShellServices)
        g_pShellServices->getCurrentImage(&w, &h);
    m_pCanvas->SetExpectedSize(QSize(w, h));
    m_dLastTick = MP_GetTime();
    m_pTimer->start(100);
    OnUpdate();
    // Focus goes to the window so that its keys reach it without a click first.
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent *event)
{
    m_pCanvas->SetExpectedSize(QSize(0, 0));
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}
