// The crop window: construction, the modal run, the preview and the size text.
#include "tools/CCropWindow.h"

#include "engine/image/MP_PreviewRender.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "gui/ShortcutManager.h"
#include "gui/Tooltip.h"
#include "gui/ValueHelpers.h"
#include "tools/crop/CropControls.h"
#include "tools/crop/CropFrame.h"
#include "tools/crop/CropLabel.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Style of the status label, matched through its object name; the #STYLE_ placeholders are filled
// in by expanded.
const char *const kStatusStyle = "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; "
                                 "padding: 2px; border-color: #STYLE_BORDERCOLOR; }";

// Without shell services the sheet is returned unexpanded, placeholders included.
QString expanded(const QString &styleSheet)
{
    return g_pShellServices ? g_pShellServices->expandStyleSheet(styleSheet, 0) : styleSheet;
}

// Without a primary screen a fixed fallback geometry is used, so the window size and handle unit
// always have a width to work from.
QRect defaultScreenGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1440, 900);
}

} // namespace

// The icons of the tool windows live in this static library: registered before any window asks
// the theme for them (the main window's crop command among them).
static int initToolWindowIcons()
{
    Q_INIT_RESOURCE(ToolWindowIcons);
    return 0;
}
// Dynamic initialisation of this variable runs initToolWindowIcons once; its value itself is never
// read.
[[maybe_unused]] static const int s_toolWindowIcons = initToolWindowIcons();

CCropWindow::CCropWindow(QWidget *parent) : GUI::CDialog(parent)
{
    Register();
    const QRect screen = defaultScreenGeometry();
    // 80% of the screen in each direction, e.g. 1152 x 720 on a 1440 x 900 screen.
    m_iWidth = int(0.8 * double(screen.width()));
    m_iHeight = int(0.8 * double(screen.height()));
    // Three times the screen width over 1440, rounded and at least 3: 2880 gives 6, 1920 gives 4,
    // 1024 gives round(2.13) = 2, raised to 3.
    m_iHandleUnit = std::max(3, Helper::Round(float(screen.width()) / 1440.0f * 3.0f));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *inner = new QVBoxLayout();
    inner->setSpacing(2);
    mainLayout->addLayout(inner);
    // The call order sets the column: preview, size text, separator, then the subtitle and bottom
    // controls.
    CreateCropLabel(inner);
    CreateStatusRow(inner);
    CreateSeparator(inner);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    mainLayout->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this);
    mainLayout->addWidget(m_pBottomControls);

    // Matches Reset(true, true): logs, then clears the crop data, frame, image placement and
    // subtitle controls without asking for a picture.
    LogReset(true, true);
    m_CropData.Reset();
    m_pCropLabel->Frame()->Reset();
    m_pCropLabel->ResetImagePlacement();
    m_pSubtitleControls->ResetControls();
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::SaveProject(QSettings *, const QString &) {}

void CCropWindow::LoadProject(QSettings *, const QString &) {}

void CCropWindow::CreateCropLabel(QVBoxLayout *layout)
{
    m_pCropLabel = new CCropLabel(this);
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pCropLabel);
}

QString CCropWindow::StatusStyleSheet() const
{
    return expanded(QLatin1String(kStatusStyle));
}

void CCropWindow::CreateStatusRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 8);
    layout->addLayout(row);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setToolTip(GUI::TooltipHtml(tr("tooltip Crop Window Image Crop Size")));
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setStyleSheet(StatusStyleSheet());
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Starts at 300 pixels; UpdateStatus only ever widens it.
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Placeholder until UpdateStatus writes the first size.
    m_pStatusLabel->setText(QStringLiteral("___EMPTY___"));
    row->addWidget(m_pStatusLabel, 0, Qt::AlignHCenter);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CCropWindow::CreateSeparator(QVBoxLayout *layout)
{
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pSeparator);
}

void CCropWindow::UpdateWindowTitle()
{
    switch (m_eMode) {
    case eCROPMODE_IMAGE: setWindowTitle(tr("Crop Window Title")); break;
    case eCROPMODE_EXPOSURE_SERIES: setWindowTitle(tr("Crop Window Exposure Series Title")); break;
    default: setWindowTitle(QStringLiteral("___UNKNOWN___")); break;
    }
}

void CCropWindow::LogReset(bool resetData, bool creation) const
{
    GUI::Log(QStringLiteral("CCropWindow::Reset() - Window mode: %1 - Reset data: %2 - Creation: %3")
                 .arg(int(m_eMode))
                 .arg(resetData ? 1 : 0)
                 .arg(creation ? 1 : 0));
}

SCropResult CCropWindow::Show(ECropWindowMode mode)
{
    SCropResult result;
    m_eMode = mode;
    UpdateWindowTitle();
    // Both capsules show the entry for this mode, so the confirm and cancel buttons match.
    const int entry = m_pBottomControls->CapsuleIndexFor(mode);
    m_pBottomControls->ConfirmCapsule()->ShowObject(entry);
    m_pBottomControls->CancelCapsule()->ShowObject(entry);
    // The separator and subtitle controls appear only in image mode; StyleSeparator skips a hidden
    // separator.
    const bool image = mode == eCROPMODE_IMAGE;
    m_pSeparator->setVisible(image);
    m_pSubtitleControls->setVisible(image);
    GUI::Log(QStringLiteral("CCropWindow::Show(): %1 Aspect presets found.").arg(SCropAspectPreset::kCount));

    // Filters events for the whole application while the window runs, so eventFilter sees every
    // key press; it is removed after the dialog returns.
    qApp->installEventFilter(this);
    // Blocks until the dialog closes.
    const EDialogResult answer = GUI::CDialog::Show();
    // The window remembers a changed frame whatever the answer.
    CCropFrame *frame = m_pCropLabel->Frame();
    // An unchanged frame leaves the stored crop data as it was, so an earlier crop stays in use.
    if (frame->IsChanged()) {
        m_CropData.bUsed = true;
        m_CropData.rectRelative = frame->GetRelativeSelection();
    }
    // Only acceptance clears bCancelled; any other answer returns the default result.
    if (answer == eACCEPTED) {
        result.bCancelled = false;
        result.sCropData = GetCropDataForMode();
        if (result.sCropData.bUsed)
            GUI::Log(QStringLiteral("CCropWindow::Show() -> Crop is used..."));
    }
    qApp->removeEventFilter(this);
    return result;
}

SCropData CCropWindow::GetCropDataForMode() const
{
    SCropData data;
    data.bUsed = m_CropData.bUsed;
    data.rectRelative = m_CropData.rectRelative;
    // Subtitle fields are copied only in image mode; in series mode they keep SCropData's
    // defaults.
    if (m_eMode == eCROPMODE_IMAGE) {
        data.bTextBottom = m_CropData.bTextBottom;
        data.bTextBackground = m_CropData.bTextBackground;
        data.iTextSize = m_CropData.iTextSize;
        data.strText = m_CropData.strText;
        data.strFontName = m_CropData.strFontName;
    }
    return data;
}

void CCropWindow::Reset(bool resetData, bool creation)
{
    LogReset(resetData, creation);
    if (resetData) {
        m_CropData.Reset();
        m_pCropLabel->Frame()->Reset();
        m_pCropLabel->ResetImagePlacement();
        m_pSubtitleControls->ResetControls();
    }
    // During creation no picture is asked for, so the image aspect is left as it was.
    if (creation)
        return;
    int w = 0, h = 0;
    if (g_pShellServices)
        g_pShellServices->getCurrentImage(&w, &h);
    float iw = 1.0f, ih = 1.0f;
    // The longer side becomes the ratio and the shorter 1. A 6000 x 4000 picture gives 1.5 x 1 and
    // a 4000 x 6000 one gives 1 x 1.5; no picture or a zero side gives 1 x 1.
    if (w > 0 && h > 0) {
        const float ratio = float(w) / float(h);
        if (ratio >= 1.0f)
            iw = ratio;
        else
            ih = float(h) / float(w);
    }
    m_CropData.sAspectPreset.fImageWidth = iw;
    m_CropData.sAspectPreset.fImageHeight = ih;
}

void CCropWindow::SetAspect(int preset)
{
    GUI::Log(QStringLiteral("CCropWindow::SetAspect(): %1").arg(preset));
    SCropAspectPreset &p = m_CropData.sAspectPreset;
    p.Select(preset);
    // Index 0 or a preset with a non-positive side is stored as -1; otherwise width over height,
    // e.g. 16 and 9 give about 1.78.
    m_CropData.fAspect = p.iIndex != 0 && p.fWidth > 0.0f && p.fHeight > 0.0f ? p.fWidth / p.fHeight : -1.0f;
    // A new aspect restarts the frame and placement, then redraws with flags 3, whose bit 1 also
    // refreshes the confirm button.
    m_pCropLabel->Frame()->Reset();
    m_pCropLabel->ResetImagePlacement();
    UpdatePreview(3);
}

void CCropWindow::UpdatePreview(quint32 flags)
{
    int w = 0, h = 0;
    const std::uint16_t *image = nullptr;
    if (testAttribute(Qt::WA_WState_Visible) && g_pShellServices)
        image = g_pShellServices->getCurrentImage(&w, &h);
    // The drawing area is the label less two handle units on each side: a 600 x 400 label with
    // unit 3 gives 588 x 388.
    const int m = m_iHandleUnit;
    const int bw = m_pCropLabel->width() - 4 * m;
    const int bh = m_pCropLabel->height() - 4 * m;
    // A label smaller than its margins has no preview: no buffer, no engine call.
    const std::uint64_t pixels = bw > 0 && bh > 0 ? std::uint64_t(bw) * std::uint64_t(bh) : 0;
    // No preview is drawn while hidden (no picture is fetched) or above 2^32 - 1 pixels, the most
    // the 32-bit buffer size can count.
    if (image && pixels > 0 && pixels <= std::numeric_limits<std::uint32_t>::max()) {
        m_PreviewBuffer.tCreate(std::uint32_t(pixels), Helper::eCP_ON_CREATE);
        std::uint32_t *buffer = m_PreviewBuffer.HandleClearPolicy();
        float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
        // The first pass renders the whole picture, (0,0) to (1,1), and returns where it landed in
        // the label; the frame's handles need that placement before the selection is read.
        if (buffer && MP_UI_CalcCropPreview(bw, bh, buffer, w, h, image, 0.0f, 0.0f, 1.0f, 1.0f, &l, &t, &r, &b)) {
            Helper::CClampedRect<float> placement;
            placement.SetValues(l, t, r, b);
            m_pCropLabel->SetImagePlacement(placement);
            CCropFrame *frame = m_pCropLabel->Frame();
            frame->UpdateHandles();
            const Helper::CClampedRect<float> selection = frame->GetRelativeSelection();
            // The second pass renders into the same buffer with the current selection and asks for
            // no placement back.
            if (MP_UI_CalcCropPreview(bw, bh, buffer, w, h, image, selection.Left(), selection.Top(),
                                      selection.Right(), selection.Bottom(), nullptr, nullptr, nullptr, nullptr)) {
                // Wraps the buffer as ARGB32 rows of bw * 4 bytes; this QImage constructor does
                // not copy the data.
                const QImage picture(reinterpret_cast<const uchar *>(buffer), bw, bh, bw * 4, QImage::Format_ARGB32);
                SThreadSafePixmap pixmap(&picture);
                m_pCropLabel->setPixmap(pixmap.m_Pixmap);
                update();
            }
        }
    }
    // Bit 1 refreshes the confirm button; the size text is updated on every call, even when no
    // preview was drawn.
    if (flags & 1u)
        m_pBottomControls->UpdateConfirmButton();
    UpdateStatus();
}

void CCropWindow::StyleSeparator()
{
    if (!m_pSeparator->isVisible())
        return;
    const QString style = expanded(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"));
    // Setting a style sheet restyles the widget, so it is set only when the expanded text differs.
    if (m_pSeparator->styleSheet() != style)
        m_pSeparator->setStyleSheet(style);
}

void CCropWindow::UpdateStatus()
{
    const QString style = StatusStyleSheet();
    if (m_pStatusLabel->styleSheet() != style)
        m_pStatusLabel->setStyleSheet(style);
    StyleSeparator();

    CCropFrame *frame = m_pCropLabel->Frame();
    const auto &s = frame->m_Selection;
    const auto &i = frame->m_InitialSelection;
    // The frame counts as at its start when the image rectangle is usable and all four sides equal
    // the initial selection.
    const bool atStart = frame->m_ImageRect.IsUsable() && s.Left() == i.Left() && s.Top() == i.Top() &&
                         s.Right() == i.Right() && s.Bottom() == i.Bottom();
    // The size text is written only for a changed frame or one exactly at its start; otherwise the
    // label keeps its last text.
    if (!frame->IsChanged() && !atStart)
        return;
    // A copy for the current mode, marked used with the frame's selection, so the size is that of
    // the crop as it stands now.
    SCropData data = GetCropDataForMode();
    data.bUsed = true;
    data.rectRelative = frame->GetRelativeSelection();
    int w = 0, h = 0;
    if (g_pShellServices)
        g_pShellServices->CalcCropSizeFromCropData(&data, &w, &h);
    // In double: the pixel count of a large crop does not fit an int.
    const double megapixels = double(w) * double(h) / 1000000.0;
    float shown = 0.0f;
    // Tries 2, then 3, then 4 decimals until the value is nonzero: 0.0042 rounds to 0 at two
    // decimals and to 0.004 at three.
    for (unsigned n : {2u, 3u, 4u}) {
        shown = Helper::RoundToDecimals(float(megapixels), n);
        if (shown != 0.0f)
            break;
    }
    // Format 'g' with 6 significant digits drops trailing zeros, e.g. 24 rather than 24.00.
    const QString text = tr("%1 x %2  Pixel  (%3 Megapixel)").arg(w).arg(h).arg(double(shown), 0, 'g', 6);
    m_pStatusLabel->setText(text);
    // The wanted width is 1.5 times the text width, capped at 90% of the window; the label never
    // shrinks.
    const int wanted = std::min(Helper::Round(float(fontMetrics().horizontalAdvance(text)) * 1.5f),
                                Helper::Round(float(width()) * 0.9f));
    if (m_pStatusLabel->width() < wanted)
        m_pStatusLabel->setFixedWidth(wanted);
}

void CCropWindow::CreateShortcuts(CShortcutManager *table)
{
    // A null table adds no shortcuts.
    if (!table)
        return;
    table->SetGroup(QStringLiteral("CropWindow"));
    m_pCropLabel->CreateMoveShortcuts(table);
}

void CCropWindow::OnUpdate(quint32 flags)
{
    UpdatePreview(flags);
}

void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    UpdatePreview(3);
}

void CCropWindow::OnAccept()
{
    accept();
}

void CCropWindow::OnReject()
{
    reject();
}

void CCropWindow::showEvent(QShowEvent *event)
{
    // Keeps the crop data but refreshes the image aspect; image mode then loads the subtitle
    // controls, and SetAspect(0) restarts the frame and draws before the final preview.
    setFocus(Qt::OtherFocusReason);
    Reset(false, false);
    if (m_eMode == eCROPMODE_IMAGE)
        m_pSubtitleControls->SetFromCropData(m_CropData);
    SetAspect(0);
    UpdatePreview(3);
    GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent *event)
{
    // Drops the preview pixmap while hidden; showEvent draws it afresh.
    m_pCropLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(event);
}

bool CCropWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and Enter are consumed here, so no widget receives them, the dialog included;
        // other events go to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return GUI::CDialog::eventFilter(watched, event);
}
