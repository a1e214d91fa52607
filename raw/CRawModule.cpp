/*
 * The RAW adjustment dialog. The constructor builds three columns (exposure strip; profile bar and
 * large view; option, information and histogram panels, group selector and controls), registers
 * the module in g_pRawModule and connects each panel's SigUpdate to OnUpdate. OnUpdate passes one
 * change on to the buttons, sliders, controls, large view and strip, chosen by flag bits. Run
 * prepares the views for the open exposure series, shows the dialog and, on acceptance, hands a
 * copy of the current value block to the shell. Projects keep only the folding state of three
 * panels, in an ini file of their own. StartCapture/EndCapture install an application-wide event
 * filter that swallows input during a pick, and closing and destruction wait for the calc thread
 * first.
 */
#include "raw/CRawModule.h"
#include "gui/Modal.h"
#include "gui/ShortcutManager.h"
#include "raw/catalogues/CRawModuleDescContainers.h"
#include "raw/profiles/CRawModuleProfileControls.h"
#include "raw/views/CRawModuleCalcThread.h"
#include "raw/views/CRawModuleImage.h"
#include "document/ExposureSeries.h"
#include "gui/Dialog.h"
#include "gui/PushButtons.h"
#include "gui/ShellServices.h"
#include "raw/catalogues/CRawModuleGroupData.h"
#include "raw/controls/CRawModuleControls.h"
#include "raw/views/CRawModuleExposure.h"
#include "raw/views/CRawModuleExposureSeries.h"
#include "raw/views/CRawModuleHistogramm.h"
#include "raw/views/CRawModuleHistogrammAera.h"
#include "raw/views/CRawModuleInformationAera.h"
#include "raw/views/CRawModuleOptionsAera.h"
#include "platform/WholeFile.h"
#include "platform/SettingsFileCheck.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <cstring>

#include <QtCore/QEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>

CRawModule *g_pRawModule = nullptr;

// Kept in a free function at global scope so the resource macro is expanded outside any class or
// namespace.
static void initRawModuleIcons() { Q_INIT_RESOURCE(RawModuleIcons); }

void CRawModule::InitIcons() { initRawModuleIcons(); }

CRawModule::CRawModule(QWidget *parent)
    : GUI::CDialog(parent)
{
    Register();
    InitIcons();
    // Both records start cleared; the current one gets the defaults only after the catalogues
    // exist and SetUpDefaultData has filled the default record.
    m_DefaultData.Clear();
    m_CurrentData.Clear();
    // Before any child: the RAW widgets look the module up while they are built.
    g_pRawModule = this;

    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the empty rectangle gives a 0 × 0 fixed size. With a 1920 × 1080
    // screen the dialog is 1728 × 972.
    const QRect geometry = screen ? screen->geometry() : QRect();
    m_iWidth = int(geometry.width() * 0.9);
    m_iHeight = int(geometry.height() * 0.9);
    m_bCapturing = false;
    m_pCaptureReceiver = nullptr;

    setWindowTitle(tr("Raw Adjust Window"));
    // CustomizeWindowHint drops the platform's default buttons, so only the title and the close
    // button remain on a window that cannot be resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);

    // One row of three columns: the strip on the left, profiles and the large view in the middle,
    // the panels on the right.
    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *middle = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    auto *strip = new CRawModuleExposureSeries(this);
    m_pExposureSeries = strip;
    left->addWidget(strip);
    connect(strip, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);

    // The container must exist before SetUpDefaultData, which reads its slider, spin-box and
    // check-box catalogues.
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
    // A cleared record would develop every value at 0: the first opening starts at the defaults.
    CopyValueBlock(m_CurrentData, m_DefaultData);

    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    auto *image = new CRawModuleImage(this);
    m_pImage = image;
    middle->addWidget(image);
    connect(image, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);

    m_pOptionsAera = new CRawModuleOptionsAera(this);
    right->addWidget(m_pOptionsAera);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    m_pInformationAera = new CRawModuleInformationAera(this);
    right->addWidget(m_pInformationAera);
    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    right->addWidget(m_pHistogrammAera);
    connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    m_pGroupData = new CRawModuleGroupData(this);
    m_pSelector = new CRawModuleSelector(this);
    right->addWidget(m_pSelector);
    m_pControls = new CRawModuleControls(this);
    right->addWidget(m_pControls);
    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);

    // Pick requests go from the controls to the large view, and picked colours and rotations come
    // back from it. The pointer colour goes to the histogram, and the selector's group choice goes
    // to the controls.
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pControls, &CRawModuleControls::SigPickColor, image, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, image, &CRawModuleImage::OnPickRotate);
    connect(image, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(image, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(image, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(image, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(image, &CRawModuleImage::SigMouseColor, m_pHistogrammAera, &CRawModuleHistogrammAera::OnSetMouseColor);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);

    // All panels exist by now, so Clear sets every panel's starting fold state.
    Clear();
}

void CRawModule::Clear()
{
    GUI::Log(QStringLiteral("CRawModule::Clear()"));
    if (m_pOptionsAera)
        m_pOptionsAera->setExpanded(true);
    if (m_pHistogrammAera)
        m_pHistogrammAera->setExpanded(false);
    if (m_pInformationAera)
        m_pInformationAera->setExpanded(false);
}

// Copies raw bytes from m_iReserved0 through the end of m_iPanoramaMode. The values therefore have
// to lie in one run in declaration order, and fields outside that run, such as the name and hash
// strings, are never touched.
void CRawModule::CopyValueBlock(SRawModuleData &target, const SRawModuleData &source)
{
    const auto *begin = reinterpret_cast<const char *>(&source.m_iReserved0);
    const auto *end = reinterpret_cast<const char *>(&source.m_iPanoramaMode) + sizeof(source.m_iPanoramaMode);
    std::memcpy(&target.m_iReserved0, begin, std::size_t(end - begin));
}

void CRawModule::Run()
{
    const CExposureSeries *series = g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr;
    // Without a shell or with no exposure the dialog is not shown at all.
    if (!series || series->GetExposureCount() < 1)
        return;
    auto *image = qobject_cast<CRawModuleImage *>(m_pImage);
    // All views are prepared before Show: controls, a full group selection, the large view, the
    // strip's exposures, an empty histogram and the profile list.
    m_pControls->PrepareShow();
    m_pSelector->SelectAll();
    if (image)
        image->Init();
    auto *strip = qobject_cast<CRawModuleExposureSeries *>(m_pExposureSeries);
    if (strip)
        strip->SetUpExposures();
    if (m_pHistogrammAera && m_pHistogrammAera->m_pHistogramm)
        m_pHistogrammAera->m_pHistogramm->Clear();
    if (m_pProfileControls)
        m_pProfileControls->LoadProfiles();
    // Only eACCEPTED passes values on. A close or a rejection leaves the shell untouched.
    const EDialogResult result = Show();
    if (result == eACCEPTED && g_pShellServices) {
        // A fresh record gets just the value block of the current one. Its other fields stay as
        // constructed.
        SRawModuleData values;
        CopyValueBlock(values, m_CurrentData);
        g_pShellServices->applyRawModuleData(values);
    }
    // Pictures and exposures are released after every run, accepted or not.
    if (image)
        image->ReleaseImages();
    if (strip)
        strip->RemoveExposures();
}

void CRawModule::CloseControlled()
{
    if (!isVisible())
        return;
    // Ending a pick first removes the application-wide filter and the forbidden cursor before the
    // dialog closes.
    if (m_bCapturing)
        EndCapture();
    // The development writes into the views' pictures: let it finish before anything goes.
    if (CRawModuleCalcThread *thread = g_pRawModuleCalcThread)
        thread->wait();
    GUI::CDialog::CloseControlled();
}

void CRawModule::accept()
{
    if (m_pProfileControls)
        m_pProfileControls->QuerySaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // While a pick runs the filter holds the input, and closing is refused as well.
    if (m_bCapturing)
        return;
    if (m_pProfileControls)
        m_pProfileControls->QuerySaveProfile();
    GUI::CDialog::reject();
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    if (m_pProfileControls)
        m_pProfileControls->EnableButtons();
    // The apply button is enabled only while the edited values differ from the defaults.
    const bool differs = !m_CurrentData.IsEqual(m_DefaultData);
    if (m_pLowerControls && m_pLowerControls->m_pApplyButton)
        m_pLowerControls->m_pApplyButton->setEnabled(differs);
    if (m_pOptionsAera)
        m_pOptionsAera->UpdateSliders();
    if (m_pControls)
        m_pControls->UpdateControls((uiUpdateFlags & 4) != 0);
    // The large view first: after every finished development it gets the next turn.
    auto *strip = qobject_cast<CRawModuleExposureSeries *>(m_pExposureSeries);
    if (auto *image = qobject_cast<CRawModuleImage *>(m_pImage)) {
        // With no strip or no selection the large view gets exposure index -1.
        const int selected = strip ? strip->GetSelectedIndex() : -1;
        const int exposureIndex = selected >= 0 ? strip->m_Exposures[selected]->m_iExposureIndex : -1;
        image->Update((uiUpdateFlags & 1) != 0, exposureIndex, m_CurrentData);
    }
    if (strip)
        strip->Update((uiUpdateFlags & 2) != 0, m_CurrentData);
    if (m_pInformationAera)
        m_pInformationAera->UpdateInfoField();
    // The selector highlights the groups that the controls report as changed.
    if (m_pSelector)
        m_pSelector->MarkModifiedGroups(m_pControls);
}

void CRawModule::OnResetToDefaults()
{
    // If the user declines, the values stay as they are.
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Only the value block is reset, so the current record keeps its name and hash.
    CopyValueBlock(m_CurrentData, m_DefaultData);
    if (m_pControls) {
        m_pControls->SetResetValuesFromData();
        m_pControls->m_bOpenChangedGroups = true;
    }
    // 7 = 1 | 2 | 4: the large view, the thumbnails and the controls are all refreshed.
    OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // Unlike a reset, the whole profile record replaces the current one, name and hash included.
    if (m_pProfileControls)
        m_CurrentData = m_pProfileControls->m_CurrentProfile.Data;
    if (m_pControls) {
        m_pControls->SetResetValuesFromData();
        m_pControls->m_bOpenChangedGroups = bOpenModifiedGroups;
    }
    // Without image updates only flag 4 is passed, so the controls refresh but nothing is
    // developed again.
    OnUpdate(bUpdateImages ? 7 : 4);
}

void CRawModule::SetUpDefaultData()
{
    const CRawModuleSliderDescContainer &sliders = m_pValueContainer->m_Sliders;
    for (int i = 0; i < sliders.GetCount(); ++i) {
        const SRawModuleSliderDesc &desc = sliders.GetDesc(i);
        // A value the record has no slot for (null address) is skipped.
        if (float *value = m_DefaultData.GetValueAddress(desc.eValue))
            *value = desc.GetDefaultFraction();
    }
    const CRawModuleSpinBoxDescContainer &spinBoxes = m_pValueContainer->m_SpinBoxes;
    for (int i = 0; i < spinBoxes.GetCount(); ++i) {
        const SRawModuleSpinBoxDesc &desc = spinBoxes.GetDesc(i);
        if (float *value = m_DefaultData.GetValueAddress(desc.eValue))
            *value = desc.GetDefaultFraction();
    }
    const CRawModuleCheckBoxDescContainer &checkBoxes = m_pValueContainer->m_CheckBoxes;
    for (int i = 0; i < checkBoxes.GetCount(); ++i) {
        const SRawModuleCheckBoxDesc &desc = checkBoxes.GetDesc(i);
        // Check boxes are stored in the record as 1 or 0.
        if (std::int32_t *value = m_DefaultData.GetBoolAddress(desc.eValue))
            *value = desc.bDefault ? 1 : 0;
    }
    GUI::Log(QStringLiteral("CRawModule::SetUpDefaultData()"));
}

CRawModule::~CRawModule()
{
    // The global is cleared only if it still points at this module.
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
    // The worker writes into the views' pictures with its own values: it has to be done before
    // any of them goes, and its finished() must not reach a view that is being destroyed.
    if (CRawModuleCalcThread *thread = g_pRawModuleCalcThread) {
        // Every connection to finished() is cut before waiting, so no slot on a dying view runs
        // afterwards.
        QObject::disconnect(thread, &QThread::finished, nullptr, nullptr);
        thread->wait();
        // The global is cleared before the delete so nothing reaches a thread that is being
        // destroyed.
        g_pRawModuleCalcThread = nullptr;
        delete thread;
    }
    // A pick still running would otherwise leave the filter on qApp and the override cursor in
    // place.
    if (m_bCapturing)
        EndCapture();
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_OpenData.strName.clear();
    m_OpenData.strHash.clear();
    m_CurrentData.strName.clear();
    m_CurrentData.strHash.clear();
}

namespace {

// The same order as StateAreas, and the defaults match Clear: options open, histogram and
// information folded.
const char *const kAreaGroups[3] = {"OptionesAera", "HistogrammAera", "InformationAera"};
const bool kAreaDefaults[3] = {true, false, false};

QString stateFolder(const QString &folder) { return folder + QStringLiteral("/RawModule"); }

// The state folder as a real folder of its own: a link (or a file) in its place is removed, never
// followed, so a received project cannot make the save empty some other folder.
bool prepareStateFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        if (!QFile::remove(path))
            return false;
    }
    // Checked again after a possible removal. A folder that is still missing is created with its
    // parents.
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        return false;
    const QFileInfo made(path);
    // True only if the result is a real directory and not a link.
    return made.isDir() && !made.isSymLink();
}

// Regular files and links (the link itself) of the folder; nothing below it.
void removeStateFiles(const QString &path)
{
    // Hidden and system files are included. Subfolders are left alone, and a failed removal is
    // ignored.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries)
        if (entry.isSymLink() || entry.isFile())
            QFile::remove(entry.filePath());
}

} // namespace

QList<HDRCollapsible *> CRawModule::StateAreas() const
{
    return {m_pOptionsAera, m_pHistogrammAera, m_pInformationAera};
}

void CRawModule::SaveProject(QSettings *, const QString &folder)
{
    try {
        GUI::Log(QStringLiteral("CRawModule::SaveProject() -> ") + QString::fromLatin1(folder.toLatin1()));
        const QString path = stateFolder(folder);
        // If the folder cannot be made a real directory, nothing is saved and nothing is logged.
        if (!prepareStateFolder(path))
            return;
        // Old files go first, so the folder then holds only what this save writes, besides
        // subfolders.
        removeStateFiles(path);
        const QList<HDRCollapsible *> areas = StateAreas();
        const bool written = Platform::WriteSettingsFile(GetProjectFileName(path), [&](QSettings &settings) {
            settings.setValue(QStringLiteral("VersionMajor"), 1);
            settings.setValue(QStringLiteral("VersionMinor"), 0);
            GUI::Log(QStringLiteral("CRawModule::SaveProject() -> Saving data version  V1.0"));
            for (int i = 0; i < 3; ++i) {
                settings.beginGroup(QLatin1String(kAreaGroups[i]));
                // A panel that does not exist is saved as folded.
                settings.setValue(QStringLiteral("HDRCollapsible::IsOpened()"), areas[i] && areas[i]->isExpanded());
                settings.endGroup();
            }
        });
        // A failed write is only logged. The project save continues.
        if (!written)
            GUI::Log(QStringLiteral("CRawModule::SaveProject() -> File not written: ") + GetProjectFileName(path));
    } catch (const std::exception &exception) {
        GUI::ShowSystemError(exception);
    }
}

void CRawModule::LoadProject(QSettings *, const QString &folder)
{
    try {
        GUI::Log(QStringLiteral("CRawModule::LoadProject() -> ") + folder);
        // The reset comes first, so a missing, rejected or foreign file leaves the panels in their
        // starting state.
        Clear();
        const QString fileName = GetProjectFileName(stateFolder(folder));
        if (!QFileInfo(fileName).isFile())
            return;
        QString reason;
        // A file the check rejects is logged with the reason and ignored.
        if (!SettingsFileCheck::IsSafe(fileName, &reason)) {
            GUI::Log(QStringLiteral("CRawModule::LoadProject() -> ") + reason);
            return;
        }
        QSettings settings(fileName, QSettings::IniFormat);
        const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt();
        const int minor = settings.value(QStringLiteral("VersionMinor"), -1).toInt();
        GUI::Log(QStringLiteral("CRawModule::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
        // A missing version reads as -1 and is ignored as well. With major 1, any minor version is
        // read.
        if (major != 1)
            return;
        const QList<HDRCollapsible *> areas = StateAreas();
        for (int i = 0; i < 3; ++i) {
            settings.beginGroup(QLatin1String(kAreaGroups[i]));
            // A missing key falls back to that panel's starting state.
            const bool opened = settings.value(QStringLiteral("HDRCollapsible::IsOpened()"), kAreaDefaults[i]).toBool();
            settings.endGroup();
            if (areas[i])
                areas[i]->setExpanded(opened);
        }
    } catch (const std::exception &exception) {
        Clear();
        GUI::ShowSystemError(exception);
    }
}

QString CRawModule::GetProjectFileName(const QString &folder) { return folder + QStringLiteral("/RawModule.ini"); }

void CRawModule::CreateShortcuts(CShortcutManager *manager)
{
    if (!manager)
        return;
    manager->SetGroup(QStringLiteral("RawModule"));
    // Only the large view has shortcuts, and they are filed under the group just set.
    if (auto *image = qobject_cast<CRawModuleImage *>(m_pImage))
        image->CreateShortcuts(manager);
}

void CRawModule::OnFinish() { accept(); }

void CRawModule::OnClose() { reject(); }

bool CRawModule::StartCapture(QObject *receiver)
{
    if (m_bCapturing)
        return false;
    m_pCaptureReceiver = receiver;
    // A filter on qApp sees the events of every object in the application.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // The connection is made only if the receiver has the slot, so the string-based connect finds
    // a matching slot.
    if (receiver && receiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bCapturing = true;
    return true;
}

void CRawModule::EndCapture()
{
    if (!m_bCapturing)
        return;
    // Cuts every receiver of SigAbort. If the receiver has already been destroyed, the QPointer is
    // null, the call is skipped and Qt has already dropped that connection.
    if (m_pCaptureReceiver)
        disconnect(this, SIGNAL(SigAbort()), nullptr, nullptr);
    m_pCaptureReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bCapturing = false;
}

bool CRawModule::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // A window hands its mouse events on to the widget under the pointer, where they are
        // filtered again: only the receiver's own pass.
        if (watched->isWindowType() || (m_pCaptureReceiver && watched == m_pCaptureReceiver))
            return GUI::CDialog::eventFilter(watched, event);
        // Returning true swallows the event, so no other widget sees the press or the move.
        return true;
    // Swallowed for every object, the receiver included. A pick reacts only to presses, releases
    // and moves.
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        // Paint, resize, timer and other events pass on, so the windows keep drawing during a
        // pick.
        return GUI::CDialog::eventFilter(watched, event);
    }
}

void CRawModule::showEvent(QShowEvent *event)
{
    // The automatic profile is set before the dialog becomes visible.
    if (m_pProfileControls)
        m_pProfileControls->OnSetAutoProfile();
    // Focus goes to the dialog itself rather than to the first child control.
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}
