/*
 * Builds the video dock: a settings row for playback, copy, flip and encoding choices, the
 * CTimelineLabel strip, a row of seek buttons and a save button. m_SrcDesc and m_DstDesc hold the
 * job settings. Each control slot edits m_DstDesc and then calls Update, which probes the source
 * through CMovieHandling, syncs the controls with the descriptions and refreshes the timeline.
 * Seek buttons move the timeline position through MoveTo and then call UpdateMainImage, which
 * opens a job, extracts the frame at that position and hands it to the shell. Probes and
 * extraction are skipped while CMovieHandling reports a running job.
 */
#include "video/CVideoDockWidget.h"
#include "gui/Tooltip.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "gui/PushButtons.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"
#include "video/CTimelineLabel.h"
#include "video/WidgetDisableGuard.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <cmath>

using ECodec = CMovieHandling::SDstDesc::ECodec;
using EQuality = CMovieHandling::SDstDesc::EQuality;
using EArtefact = CMovieHandling::SDstDesc::EArtefact;

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in this free function
// outside the anonymous one.
static void initVideoIcons() { Q_INIT_RESOURCE(VideoIcons); }

namespace {

using GUI::Log;

int S(int n)
{
    // Scales a design size in pixels to the screen; every layout size below goes through S.
    return GUI::ScaleToScreen(n, 1.0f);
}

QString Tooltip(const char *key)
{
    // Tooltip keys are marked with QT_TR_NOOP where they are written and translated here, in the
    // CVideoDockWidget context.
    return GUI::TooltipHtml(QCoreApplication::translate("CVideoDockWidget", key));
}

QIcon ThemeIcon(const char *name)
{
    // An icon missing from the theme gives an empty QIcon, not a fallback image.
    return QIcon::fromTheme(QLatin1String(name), QIcon());
}

// The tables hold the source texts: they are made while the program starts, before a translator
// exists, and translated when the boxes are filled.
struct SStartup {
    // Constructed during static initialisation, so the enum metatypes are registered and the name
    // lists exist before any dock is built.
    SStartup()
    {
        CVideoDockWidget::RegisterMetaTypes();
        CVideoDockWidget::CodecNames();
        CVideoDockWidget::QualityNames();
        CVideoDockWidget::ArtefactNames();
    }
} s_Startup;

template <typename E>
void FillBox(QComboBox *box, const QStringList &names, const E *values)
{
    // names and values are parallel: item i shows the translated name i and stores value i as its
    // data, so values needs at least names.size() entries.
    for (int i = 0; i < names.size(); ++i)
        box->addItem(QCoreApplication::translate("CVideoDockWidget", names[i].toUtf8().constData()),
                     QVariant::fromValue(values[i]));
}

template <typename E>
void SelectValue(QComboBox *box, E value)
{
    // Selects the first item whose data equals value; with no match, the box keeps its current
    // item.
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).value<E>() == value) {
            GUI::SetComboIndex(box, i, false);
            return;
        }
}

} // namespace

// The tables follow the order of the name lists, so a combo index picks its table entry; the
// slots' bounds of 0..1 and 0..4 match these sizes.
const ECodec CVideoDockWidget::kCodecTable[2] = {CMovieHandling::SDstDesc::eCODEC0, CMovieHandling::SDstDesc::eCODEC1};
const EQuality CVideoDockWidget::kQualityTable[5] = {CMovieHandling::SDstDesc::eBEST, CMovieHandling::SDstDesc::eBETTER,
                                                     CMovieHandling::SDstDesc::eNORMAL, CMovieHandling::SDstDesc::eLOW,
                                                     CMovieHandling::SDstDesc::eLOWEST};
const EArtefact CVideoDockWidget::kArtefactTable[5] = {
    CMovieHandling::SDstDesc::eUNCHANGED, CMovieHandling::SDstDesc::eSLIGHT, CMovieHandling::SDstDesc::eSTRONG,
    CMovieHandling::SDstDesc::eINTENSIVE, CMovieHandling::SDstDesc::eMAXIMAL};

const QStringList &CVideoDockWidget::CodecNames()
{
    static const QStringList names = {tr("Video Codec 0"), tr("Video Codec 1")};
    return names;
}

const QStringList &CVideoDockWidget::QualityNames()
{
    static const QStringList names = {tr("Video Quality Best"), tr("Video Quality Better"),
                                      tr("Video Quality Normal"), tr("Video Quality Low"),
                                      tr("Video Quality Lowest")};
    return names;
}

const QStringList &CVideoDockWidget::ArtefactNames()
{
    static const QStringList names = {tr("Video Artefact Unchanged"), tr("Video Artefact Slight"),
                                      tr("Video Artefact Strong"), tr("Video Artefact Intensive"),
                                      tr("Video Artefact Maximal")};
    return names;
}

void CVideoDockWidget::RegisterMetaTypes()
{
    qRegisterMetaType<ECodec>("CMovieHandling::SDstDesc::ECodec");
    qRegisterMetaType<EQuality>("CMovieHandling::SDstDesc::EQuality");
    qRegisterMetaType<EArtefact>("CMovieHandling::SDstDesc::EArtefact");
}

int CVideoDockWidget::ArtefactLevel(EArtefact artefact)
{
    // Passes enum values 1 to 4 through and maps every other value to 0.
    const int level = int(artefact);
    return (level >= 1 && level <= 4) ? level : 0;
}

// ---- Construction --------------------------------------------------------------------------------

CVideoDockWidget::CVideoDockWidget(const QString &title, QWidget *parent, CMovieHandling *movieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pParentWindow(parent), m_strTitle(title), m_pMovieHandling(movieHandling)
{
    RegisterMetaTypes();
    // Resources are set up before CreateWidgets asks for icons, and Reset runs last so the
    // timeline it resets already exists.
    initVideoIcons();
    setVisible(false);
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Limited to the largest screen width, which is also the width of the timeline's pixel buffer.
    setMaximumWidth(GUI::GetLargestScreenSize().width());
    setMouseTracking(true);
    CreateWidgets();
    Register();
    Reset();
}

CVideoDockWidget::~CVideoDockWidget() = default;

void CVideoDockWidget::CreateWidgets()
{
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setSizeConstraint(QLayout::SetMaximumSize);
    const auto newRow = [&]() {
        auto *row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->setSizeConstraint(QLayout::SetMaximumSize);
        return row;
    };
    // Vertical gap between rows of a quarter of S(32).
    const auto rowGap = [&]() {
        column->addSpacerItem(new QSpacerItem(0, S(32) / 4, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    };
    // gap is a fixed half of S(32), stretch grows with the row, and edge pads both ends so centred
    // rows stay centred.
    const auto gap = [](QHBoxLayout *row) {
        row->addSpacerItem(new QSpacerItem(S(32) / 2, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    };
    const auto stretch = [](QHBoxLayout *row) {
        row->addSpacerItem(new QSpacerItem(S(32) / 2, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    };
    const auto edge = [](QHBoxLayout *row) {
        row->addSpacerItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    };
    // Square S(32) buttons: the checkable ones are on/off settings wired to toggled, and the
    // others are wired to pressed.
    const auto settingButton = [&](QHBoxLayout *row, const char *icon, const char *tip, bool checkable) {
        auto *button = new GUI::CPushButton(content, true);
        button->setFixedSize(S(32), S(32));
        button->setIcon(ThemeIcon(icon));
        button->setToolTip(Tooltip(tip));
        button->setCheckable(checkable);
        row->addWidget(button);
        return button;
    };
    const auto box = [&](QHBoxLayout *row, const char *label, const char *tip) {
        row->addWidget(new QLabel(QCoreApplication::translate("CVideoDockWidget", label), content));
        auto *combo = new GUI::CComboBox(content);
        combo->SetAutoMinimumWidth(true);
        // The combo sizes itself to its contents when first shown, after FillBox has added the
        // items.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        combo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        combo->setToolTip(Tooltip(tip));
        row->addWidget(combo);
        return combo;
    };

    // Settings row.
    QHBoxLayout *settings = newRow();
    m_pSrcPlayButton =
        settingButton(settings, "VideoUI_Play", QT_TR_NOOP("tooltip Video Window Quellvideo Abspielen"), false);
    m_pDstPlayButton =
        settingButton(settings, "VideoUI_PlayResult", QT_TR_NOOP("tooltip Video Window Zielvideo Abspielen"), false);
    stretch(settings);
    m_pResolutionLabel = new QLabel(QStringLiteral("Placeholder"), content);
    settings->addWidget(m_pResolutionLabel);
    gap(settings);
    m_pLengthLabel = new QLabel(QStringLiteral("Placeholder"), content);
    settings->addWidget(m_pLengthLabel);
    gap(settings);
    m_pCopyAudioButton = settingButton(settings, "VideoUI_Audio", QT_TR_NOOP("tooltip Video Window Copy Audio"), true);
    m_pCopyMetadataButton =
        settingButton(settings, "VideoUI_Meta", QT_TR_NOOP("tooltip Video Window Copy Metadata"), true);
    gap(settings);
    m_pFlipXButton = settingButton(settings, "VideoUI_Mirror", QT_TR_NOOP("tooltip Video Window FlipX"), true);
    m_pFlipYButton = settingButton(settings, "VideoUI_Flip", QT_TR_NOOP("tooltip Video Window FlipY"), true);
    gap(settings);
    m_pCodecBox =
        box(settings, QT_TRANSLATE_NOOP("CVideoDockWidget", "Codec:"), QT_TR_NOOP("tooltip Video Window Codec"));
    gap(settings);
    m_pQualityBox = box(settings, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Quality:"),
                        QT_TR_NOOP("tooltip Video Window Quality"));
    gap(settings);
    m_pArtefactBox = box(settings, QT_TRANSLATE_NOOP("CVideoDockWidget", "Video Artefact:"),
                         QT_TR_NOOP("tooltip Video Window Artefact"));
    stretch(settings);
    m_pExpandButton = settingButton(settings, "VideoExpandTimeline", QT_TR_NOOP("tooltip Expand Timeline"), false);
    // The boxes are filled before the connects at the end, so the index change caused by adding
    // the first item never reaches OnCodecSelected and the others.
    FillBox(m_pCodecBox, CodecNames(), kCodecTable);
    FillBox(m_pQualityBox, QualityNames(), kQualityTable);
    FillBox(m_pArtefactBox, ArtefactNames(), kArtefactTable);
    column->addLayout(settings);
    rowGap();

    // Timeline row.
    QHBoxLayout *timelineRow = newRow();
    m_pTimeline = new CTimelineLabel(this);
    timelineRow->addWidget(m_pTimeline);
    column->addLayout(timelineRow);
    rowGap();

    // Position row.
    QHBoxLayout *positions = newRow();
    // Position buttons are S(34) high, with the outer ones wider (42) than the step buttons (32);
    // each has its own disabled icon.
    const auto posButton = [&](int w, const char *icon, const char *disabledIcon, const char *tip) {
        auto *button = new GUI::CPushButton(content, false);
        button->setFixedSize(S(w), S(34));
        button->SetIcons(ThemeIcon(icon), ThemeIcon(disabledIcon));
        button->setToolTip(Tooltip(tip));
        positions->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    };
    const auto groupGap = [&]() {
        positions->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));
    };
    edge(positions);
    m_pPosStartButton =
        posButton(42, "VideoUI_toStart", "VideoUI_toStart_disabled", QT_TR_NOOP("Video Position Start"));
    groupGap();
    m_pPosLeftButton =
        posButton(32, "VideoUI_toLeft1sec", "VideoUI_toLeft1sec_disabled", QT_TR_NOOP("Video Position Left"));
    m_pPosStepLeftButton =
        posButton(32, "VideoUI_toLeft1fps", "VideoUI_toLeft1fps_disabled", QT_TR_NOOP("Video Position Step Left"));
    groupGap();
    m_pPosCenterButton =
        posButton(42, "VideoUI_toCenter", "VideoUI_toCenter_disabled", QT_TR_NOOP("Video Position Center"));
    groupGap();
    m_pPosStepRightButton =
        posButton(32, "VideoUI_toRight1fps", "VideoUI_toRight1fps_disabled", QT_TR_NOOP("Video Position Step Right"));
    m_pPosRightButton =
        posButton(32, "VideoUI_toRight1sec", "VideoUI_toRight1sec_disabled", QT_TR_NOOP("Video Position Right"));
    groupGap();
    m_pPosEndButton = posButton(42, "VideoUI_toEnd", "VideoUI_toEnd_disabled", QT_TR_NOOP("Video Position End"));
    edge(positions);
    column->addLayout(positions);
    rowGap();

    // Save row.
    QHBoxLayout *saveRow = newRow();
    edge(saveRow);
    m_pSaveButton = new GUI::CPushButton(tr("Video Speichern"), content, true);
    m_pSaveButton->setFixedSize(4 * S(76), S(34));
    m_pSaveButton->setIcon(ThemeIcon("VideoUI_Save"));
    m_pSaveButton->setToolTip(Tooltip(QT_TR_NOOP("tooltip Video Window Speichern")));
    GUI::ApplyButtonStyle(m_pSaveButton);
    saveRow->addWidget(m_pSaveButton, 0, Qt::AlignHCenter);
    edge(saveRow);
    column->addLayout(saveRow);
    setWidget(content);

    // Play, save and seek actions fire on press, not on release.
    connect(m_pSrcPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSrcPlay);
    connect(m_pDstPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnDstPlay);
    connect(m_pCopyAudioButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyAudio);
    connect(m_pCopyMetadataButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyMetadata);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipX);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipY);
    connect(m_pCodecBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnCodecSelected);
    connect(m_pQualityBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnQualitySelected);
    connect(m_pArtefactBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnArtefactSelected);
    connect(m_pExpandButton, &QPushButton::pressed, this, &CVideoDockWidget::OnExpandTimeline);
    connect(m_pSaveButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSave);
    connect(m_pPosStartButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosStart);
    connect(m_pPosLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosLeft);
    connect(m_pPosStepLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosStepLeft);
    connect(m_pPosCenterButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosCenter);
    connect(m_pPosStepRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosStepRight);
    connect(m_pPosRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosRight);
    connect(m_pPosEndButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosEnd);
}

// ---- State ---------------------------------------------------------------------------------------

void CVideoDockWidget::Reset()
{
    Log(QStringLiteral("CVideoDockWidget::Reset()"));
    // An invalid size makes the next Update probe the resolution again.
    m_VideoSize = QSize(-2, -2);
    m_SrcDesc.m_strPath.clear();
    m_DstDesc.Reset();
    if (m_pTimeline)
        m_pTimeline->Reset();
}

float CVideoDockWidget::GetPosRel() const
{
    // Without a timeline, the position reads as 0.
    return m_pTimeline ? m_pTimeline->m_fXPosRel : 0.0f;
}

void CVideoDockWidget::ReleaseSaveButton()
{
    if (m_pSaveButton && m_pSaveButton->isDown())
        m_pSaveButton->setDown(false);
}

void CVideoDockWidget::Update()
{
    Log(QStringLiteral("CVideoDockWidget::Update()"));
    const CMovieHandling::SJob job(m_SrcDesc.m_strPath, m_DstDesc);
    // A running job owns the probe and temporary files; the probes wait until it has ended.
    const bool busy = m_pMovieHandling && m_pMovieHandling->IsBusy();

    QString title = m_strTitle;
    // The title gains the file name after the last '/': '/clips/a.mp4' gives 'Title - a.mp4'. A
    // path without '/' is used whole, since lastIndexOf returns -1 and mid starts at 0.
    if (job.IsValid(true, false)) {
        const QString path = job.m_SrcDesc.m_strPath;
        title = QStringLiteral("%1 - %2").arg(m_strTitle, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        // The resolution is probed only while it is unknown and no job runs.
        if ((m_VideoSize.width() < 1 || m_VideoSize.height() < 1) && m_pMovieHandling && !busy)
            m_VideoSize = m_pMovieHandling->SrcResolution(job.m_SrcDesc);
    }
    if (windowTitle() != title)
        setWindowTitle(title);

    // Playing the result needs a destination path that CMovieHandling reports as existing.
    m_pDstPlayButton->setEnabled(m_pMovieHandling && !m_DstDesc.GetPath().isEmpty() && m_pMovieHandling->DstExists(job));

    SelectValue(m_pCodecBox, m_DstDesc.m_eCodec);
    SelectValue(m_pQualityBox, m_DstDesc.m_eQuality);
    SelectValue(m_pArtefactBox, m_DstDesc.m_eArtefact);
    // Quality is greyed out when CMovieHandling::UsesQuality says the job does not use it.
    m_pQualityBox->setEnabled(CMovieHandling::UsesQuality(CMovieHandling::SJob(m_SrcDesc.m_strPath, m_DstDesc)));

    const std::pair<GUI::CPushButton *, bool> toggles[] = {{m_pFlipXButton, m_DstDesc.m_bFlipX},
                                                            {m_pFlipYButton, m_DstDesc.m_bFlipY},
                                                            {m_pCopyMetadataButton, m_DstDesc.m_bCopyMetadata},
                                                            {m_pCopyAudioButton, m_DstDesc.m_bCopyAudio}};
    for (const auto &[button, state] : toggles) {
        // Checked states follow m_DstDesc, and each button's style is reapplied after its state is
        // set.
        GUI::SetCheckedSilently(button, state, true);
        GUI::ApplyButtonStyle(button);
    }

    // With an unknown size, the label keeps its last text.
    if (m_VideoSize.width() >= 1 && m_VideoSize.height() >= 1)
        m_pResolutionLabel->setText(tr("Auflösung: %1 x %2 px").arg(m_VideoSize.width()).arg(m_VideoSize.height()));

    if (!busy && m_pMovieHandling) {
        // Duration and rate are reset on each probe that can run, while a busy job leaves the old
        // values in place; 12.5 s becomes 12500 ms.
        m_iDurationMs = 0;
        m_iFrameRate = 0;
        const int duration = Helper::Round(m_pMovieHandling->SrcDuration(m_SrcDesc) * 1000.0f);
        if (duration > 0) {
            m_iDurationMs = duration;
            const int rate =
                Helper::Round(CMovieHandling::RateToFloat(m_pMovieHandling->SrcFrameRate(m_SrcDesc, false)));
            // Rates above 300 are not shown and leave m_iFrameRate at 0, so frame steps fall back
            // to 29.97 fps.
            if (rate <= 300) {
                m_iFrameRate = rate;
                m_pLengthLabel->setText(tr("Länge: %1  (%2 fps)").arg(Helper::TimeCodeText(duration)).arg(rate));
            } else {
                m_pLengthLabel->setText(tr("Länge: %1").arg(Helper::TimeCodeText(duration)));
            }
        }
    }

    // Expanding is offered only while a denser stage still fits the timeline's width.
    m_pExpandButton->setEnabled(m_pTimeline->m_iActiveStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width()));
    m_pTimeline->Refresh(false);

    const float p = m_pTimeline->m_fXPosRel;
    // Seek buttons follow the position: at 0 the leftward ones are off, at 1 the rightward ones
    // are off, and centre is off only at exactly 0.5.
    for (GUI::CPushButton *b : {m_pPosStartButton, m_pPosLeftButton, m_pPosStepLeftButton})
        b->setEnabled(p > 0.0f);
    m_pPosCenterButton->setEnabled(p != 0.5f);
    for (GUI::CPushButton *b : {m_pPosStepRightButton, m_pPosRightButton, m_pPosEndButton})
        b->setEnabled(p < 1.0f);
}

void CVideoDockWidget::UpdateMainImage()
{
    const float p = m_pTimeline->m_fXPosRel;
    Log(QStringLiteral("CVideoDockWidget::UpdateMainImage(): ") + QString::number(p));
    if (!m_pMovieHandling)
        return;
    // The guard is held until return, covering both extraction and loading.
    SWidgetDisableGuard guard(g_pShellServices, false, true);
    const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(m_SrcDesc, m_DstDesc);
    // A refused job means another one runs: its temporary picture is not ours to make or delete.
    if (job.m_iJobId == 0)
        return;
    // DiableOSSleep is paired with RestoreOSSleepState below; the early return happens before it,
    // so each call is matched by its counterpart.
    Helper::DiableOSSleep();
    const float seconds = m_pMovieHandling->SrcDuration(job.m_SrcDesc);
    // Time is truncated to whole milliseconds: 10 s at 0.25 gives 2500 ms.
    const int ms = int(std::trunc(seconds * 1000.0f * p));
    const QString file =
        m_pMovieHandling->ExtractSrcFrame(job.m_SrcDesc, QStringLiteral("jpg"), ms, 5000, true, QSize(-1, -1));
    if (!file.isEmpty() && QFile::exists(file)) {
        const float rate = CMovieHandling::RateToFloat(m_pMovieHandling->SrcFrameRate(job.m_SrcDesc, true));
        // The frame index is rounded from the rate: 30 fps, 10 s and 0.25 give frame 75.
        const int frame = Helper::Round(rate * seconds * p);
        Log(QStringLiteral("CVideoDockWidget::UpdateMainImage() -> Frame: ") + QString::number(frame));
        MP_UI_SetVideoFrameIndex(frame);
        // The shell receives the flips and the artefact level from m_DstDesc, so these settings
        // show in the preview.
        if (g_pShellServices)
            g_pShellServices->loadVideoFrameIntoMaster(file, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY,
                                                       ArtefactLevel(m_DstDesc.m_eArtefact));
    }
    Helper::RestoreOSSleepState();
    // The job opened above is always closed here, whether or not a frame was extracted.
    m_pMovieHandling->CloseJob(job);
}

// ---- Project file --------------------------------------------------------------------------------

void CVideoDockWidget::SaveProject(QSettings *settings, const QString &)
{
    settings->beginGroup(QStringLiteral("CVideoDockWidget"));
    m_SrcDesc.Save(settings);
    m_DstDesc.Save(settings);
    // The timeline writes its own Timeline group, nested inside this one.
    m_pTimeline->SaveState(settings);
    settings->endGroup();
}

void CVideoDockWidget::LoadProject(QSettings *settings, const QString &)
{
    // Reset clears the old video size and timeline, so the next Update probes the newly loaded
    // source.
    Reset();
    settings->beginGroup(QStringLiteral("CVideoDockWidget"));
    m_pTimeline->LoadState(settings);
    m_DstDesc.Load(settings);
    m_SrcDesc.Load(settings);
    settings->endGroup();
}

// ---- Events --------------------------------------------------------------------------------------

void CVideoDockWidget::showEvent(QShowEvent *event)
{
    Log(QStringLiteral("CVideoDockWidget::showEvent()"));
    const QSize hint = sizeHint();
    if (hint.isValid()) {
        // The size hint becomes the minimum, so the dock cannot shrink below its content.
        setMinimumSize(hint);
        Log(QStringLiteral("CVideoDockWidget::showEvent() -> SizeHint -> w: ") + QString::number(hint.width()) +
            QStringLiteral(" - h: ") + QString::number(hint.height()));
    }
    // Update runs before the base show, so the controls appear with current values.
    Update();
    QDockWidget::showEvent(event);
}

void CVideoDockWidget::resizeEvent(QResizeEvent *event)
{
    Log(QStringLiteral("CVideoDockWidget::resizeEvent()"));
    // The stage that fits depends on the width, so the expand button is checked again on every
    // resize.
    m_pExpandButton->setEnabled(m_pTimeline->m_iActiveStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width()));
    QDockWidget::resizeEvent(event);
}

// ---- Slots ---------------------------------------------------------------------------------------

void CVideoDockWidget::OnCodecSelected(int index)
{
    Log(QStringLiteral("CVideoDockWidget::OnCodecSelected(): ") + QString::number(index));
    // Index -1, as sent by an emptied box, and anything past the table are ignored.
    if (index < 0 || index > 1)
        return;
    m_DstDesc.SetCodec(kCodecTable[index]);
    // Every change to a destination setting clears the stored destination path.
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnQualitySelected(int index)
{
    Log(QStringLiteral("CVideoDockWidget::OnQualitySelected(): ") + QString::number(index));
    if (index < 0 || index > 4)
        return;
    m_DstDesc.SetQuality(kQualityTable[index]);
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnArtefactSelected(int index)
{
    Log(QStringLiteral("CVideoDockWidget::OnArtefactSelected(): ") + QString::number(index));
    if (index < 0 || index > 4)
        return;
    m_DstDesc.SetArtefact(kArtefactTable[index]);
    m_DstDesc.m_strPath.clear();
    // Artefact and flips reach the preview through UpdateMainImage, so their slots reload it;
    // codec, quality, audio and metadata only refresh the controls.
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipX(bool state)
{
    Log(QStringLiteral("CVideoDockWidget::OnFlipX(): ") + QString::number(state));
    m_DstDesc.m_bFlipX = state;
    m_DstDesc.m_strPath.clear();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipY(bool state)
{
    Log(QStringLiteral("CVideoDockWidget::OnFlipY(): ") + QString::number(state));
    m_DstDesc.m_bFlipY = state;
    m_DstDesc.m_strPath.clear();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnCopyMetadata(bool state)
{
    Log(QStringLiteral("CVideoDockWidget::OnCopyMetadata(): ") + QString::number(state));
    m_DstDesc.m_bCopyMetadata = state;
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnCopyAudio(bool state)
{
    Log(QStringLiteral("CVideoDockWidget::OnCopyAudio(): ") + QString::number(state));
    m_DstDesc.m_bCopyAudio = state;
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnSrcPlay()
{
    Log(QStringLiteral("CVideoDockWidget::OnSrcPlay()"));
    const CMovieHandling::SJob job(m_SrcDesc.m_strPath, m_DstDesc);
    if (m_pMovieHandling)
        m_pMovieHandling->PlaySrc(job.m_SrcDesc);
}

void CVideoDockWidget::OnDstPlay()
{
    Log(QStringLiteral("CVideoDockWidget::OnDstPlay()"));
    const CMovieHandling::SJob job(m_SrcDesc.m_strPath, m_DstDesc);
    if (m_pMovieHandling)
        m_pMovieHandling->PlayDst(job);
}

void CVideoDockWidget::OnExpandTimeline()
{
    Log(QStringLiteral("CVideoDockWidget::OnExpandTimeline()"));
    if (m_pTimeline->m_iActiveStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width())) {
        // Expands one stage at a time: going from stage 0 to 1, slots 16 and 48 join 0, 32 and 64,
        // and the Refresh inside Update extracts them.
        m_pTimeline->SetImageActiveState(m_pTimeline->m_iActiveStage + 1);
        Update();
    }
}

void CVideoDockWidget::OnSave()
{
    Log(QStringLiteral("CVideoDockWidget::OnSave()"));
    emit SigSave();
}

float CVideoDockWidget::StepFrameRate() const
{
    // Falls back to 29.97 when no rate was probed or the probed rate was above 300.
    return m_iFrameRate > 0 ? float(m_iFrameRate) : 29.97f;
}

void CVideoDockWidget::MoveTo(float pos)
{
    // SetPosRel clamps to 0..1 and ignores the move while a job runs.
    m_pTimeline->SetPosRel(pos);
}

void CVideoDockWidget::OnPosStart()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStart()"));
    MoveTo(0.0f);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosLeft()"));
    // One second as a share of the length: 40 s gives 0.025. With no known length the position
    // stays put, but the image is still reloaded.
    const float s = float(m_iDurationMs) / 1000.0f;
    if (s > 0.0f)
        MoveTo(m_pTimeline->m_fXPosRel - 1.0f / s);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosStepLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStepLeft()"));
    const float s = float(m_iDurationMs) / 1000.0f;
    // One frame as a share of the length: at 25 fps over 40 s this is 0.04 / 40 = 0.001.
    if (s > 0.0f)
        MoveTo(m_pTimeline->m_fXPosRel - (1.0f / StepFrameRate()) / s);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosCenter()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosCenter()"));
    MoveTo(0.5f);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosStepRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStepRight()"));
    const float s = float(m_iDurationMs) / 1000.0f;
    if (s > 0.0f)
        MoveTo(m_pTimeline->m_fXPosRel + (1.0f / StepFrameRate()) / s);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosRight()"));
    const float s = float(m_iDurationMs) / 1000.0f;
    if (s > 0.0f)
        MoveTo(m_pTimeline->m_fXPosRel + 1.0f / s);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosEnd()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosEnd()"));
    MoveTo(1.0f);
    UpdateMainImage();
}
