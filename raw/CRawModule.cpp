#include "raw/CRawModule.h"
#include "gui/Modal.h"
#include "gui/ShortcutManager.h"
#include "raw/catalogues/CRawModuleDescContainers.h"
#include "raw/profiles/CRawModuleProfileControls.h"
#include "raw/views/CRawModuleCalcThread.h"
#include "raw/views/CRawModuleImage.h"

#include <QtCore/QEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>

CRawModule *g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget *parent)
    : GUI::CDialog(parent)
{
    Register();
    m_DefaultData.Clear();
    m_CurrentData.Clear();
    // Before any child: the RAW widgets look the module up while they are built.
    g_pRawModule = this;
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
}

void CRawModule::SetUpDefaultData()
{
    const CRawModuleSliderDescContainer &sliders = m_pValueContainer->m_Sliders;
    for (int i = 0; i < sliders.GetCount(); ++i) {
        const SRawModuleSliderDesc &desc = sliders.GetDesc(i);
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
        if (std::int32_t *value = m_DefaultData.GetBoolAddress(desc.eValue))
            *value = desc.bDefault ? 1 : 0;
    }
    GUI::Log(QStringLiteral("CRawModule::SetUpDefaultData()"));
}

CRawModule::~CRawModule()
{
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
    // The worker writes into the views' pictures with its own values: it has to be done before
    // any of them goes, and its finished() must not reach a view that is being destroyed.
    if (CRawModuleCalcThread *thread = g_pRawModuleCalcThread) {
        QObject::disconnect(thread, &QThread::finished, nullptr, nullptr);
        thread->wait();
        g_pRawModuleCalcThread = nullptr;
        delete thread;
    }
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

void CRawModule::SaveProject(QSettings *, const QString &) {}

void CRawModule::LoadProject(QSettings *, const QString &) {}

QString CRawModule::GetProjectFileName(const QString &folder) { return folder + QStringLiteral("/RawModule.ini"); }

void CRawModule::CreateShortcuts(CShortcutManager *manager)
{
    if (!manager)
        return;
    manager->SetGroup(QStringLiteral("RawModule"));
    if (auto *image = qobject_cast<CRawModuleImage *>(m_pImage))
        image->CreateShortcuts(manager);
}

void CRawModule::execute()
{
    Show();
}

void CRawModule::OnFinish() { accept(); }

void CRawModule::OnClose() { reject(); }

bool CRawModule::StartCapture(QObject *receiver)
{
    if (m_bCapturing)
        return false;
    m_pCaptureReceiver = receiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    if (receiver && receiver->metaObject()->indexOfSlot("OnAbort()") >= 0)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bCapturing = true;
    return true;
}

void CRawModule::EndCapture()
{
    if (!m_bCapturing)
        return;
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
        return true;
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
        return GUI::CDialog::eventFilter(watched, event);
    }
}

void CRawModule::showEvent(QShowEvent *event)
{
    if (m_pProfileControls)
        m_pProfileControls->OnSetAutoProfile();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}
