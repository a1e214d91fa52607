// The compare window: construction, the modal run and the keyboard shortcut.
#include "tools/CSRCompareWindow.h"

#include "gui/Modal.h"
#include "gui/ShortcutManager.h"
#include "tools/compare/SuReControls.h"
#include "tools/compare/SuReImage.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

CSRCompareWindow::CSRCompareWindow(QWidget *parent) : GUI::CDialog(parent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1440x900 rectangle stands in, which gives a 1224x765 window after
    // the 0.85 factor.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    const int w = int(double(geometry.width()) * 0.85);
    const int h = int(double(geometry.height()) * 0.85);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(w, h);

    auto *layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfo = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(this);
    m_pPage = new CSuRe_PageControls(this);
    // The four parts stack top to bottom with stretch 0: top bar, info area, picture, page
    // buttons.
    layout->addWidget(m_pTopControls, 0);
    layout->addWidget(m_pInfo, 0);
    layout->addWidget(m_pImage, 0);
    layout->addWidget(m_pPage, 0);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    // Display mode changes go straight to the info area without passing through this window.
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfo, &CSuRe_InfoAera::OnSetInfo);
    connect(m_pPage->m_pDiscard, &QPushButton::clicked, this, &CSRCompareWindow::OnDiscard);
    connect(m_pPage->m_pAccept, &QPushButton::clicked, this, &CSRCompareWindow::OnAccept);
    m_Data = SSuReCompareData();
}

CSRCompareWindow::~CSRCompareWindow() = default;

void CSRCompareWindow::CreateShortcuts(CShortcutManager *table)
{
    if (!table)
        return;
    table->SetGroup(QStringLiteral("SRCompareWindow"));
    // The key only exists when the manager creates it. It clicks the loupe button, so it takes the
    // same path as a mouse click.
    if (QShortcut *shortcut = table->CreateShortcut(m_pTopControls, QStringLiteral("toggleZoom")))
        connect(shortcut, &QShortcut::activated, m_pTopControls->m_pLoupeButton, &QPushButton::click);
}

GUI::CDialog::EDialogResult CSRCompareWindow::Show(const SSuReCompareData *data)
{
    // The record is copied, and a null pointer gives a default record. The picture pointers inside
    // the copy still refer to the caller's memory.
    m_Data = data ? *data : SSuReCompareData();
    // Only a null title falls back to "Compare view". An empty but non-null title is shown as it
    // is.
    setWindowTitle(m_Data.title.isNull() ? QStringLiteral("Compare view") : m_Data.title);
    m_pTopControls->ResetState();
    m_pImage->Init();
    GUI::Log(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
                 .arg(m_Data.originalWidth)
                 .arg(m_Data.originalHeight)
                 .arg(m_Data.processedWidth)
                 .arg(m_Data.processedHeight));
    const EDialogResult result = GUI::CDialog::Show();
    // The picture area's images are released after every run, whatever the result.
    m_pImage->ReleaseImages();
    return result;
}

void CSRCompareWindow::OnAccept()
{
    GUI::Log(QStringLiteral("CSRCompareWindow::OnAccept()"));
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    GUI::Log(QStringLiteral("CSRCompareWindow::OnDiscard()"));
    reject();
}

void CSRCompareWindow::OnUpdate(quint32 flags)
{
    m_pImage->UpdateView(flags);
    m_pTopControls->UpdateControls();
}

void CSRCompareWindow::showEvent(QShowEvent *event)
{
    adjustSize();
    // After adjustSize, the picture is redrawn with a fixed set of update flags and the top
    // controls are synced.
    m_pImage->UpdateView(62);
    m_pTopControls->UpdateControls();
    GUI::CDialog::showEvent(event);
}
