/*
 * Holds three pages in a stack: the picture at index 0, the texture selector at 1 and the colour
 * wheel at 2. Opening the selector or the wheel enables an Escape shortcut, and Escape or
 * OnCloseCentralControls returns to the picture and disables it again. Every page switch emits
 * SigUpdate(0), and each opening also emits SigStopPainting. The first show emits SigZoomMin once.
 */
#include "dormant/selectivepainter/SePa_CentralControls.h"

#include "dormant/selectivepainter/SePa_ColorWheel.h"
#include "dormant/selectivepainter/SePa_Selector.h"
#include "dormant/selectivepainter/SePa_ViewParts.h"
#include "gui/Modal.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <exception>

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter *window, QWidget *parent)
    : GUI::CLocalSectionFrame(parent), m_pStack(new QStackedWidget(this)), m_pImage(new CSePa_Image(window, this)),
      m_pSelector(new CSePa_Selector(window, this)), m_pColorWheel(new CSePa_ColorWheel(this)),
      m_pCloseShortcut(new QShortcut(QKeySequence(Qt::Key_Escape), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStack);
    m_pStack->addWidget(m_pImage);
    m_pStack->addWidget(m_pSelector);
    m_pStack->addWidget(m_pColorWheel);
    // Index 0 is the picture page because it was added first.
    m_pStack->setCurrentIndex(0);
    // Shares Escape with the paint controls' stop shortcut, never enabled at the same time.
    m_pCloseShortcut->setContext(Qt::WindowShortcut);
    m_pCloseShortcut->setEnabled(false);
    connect(m_pCloseShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

int CSePa_CentralControls::GetPageIndex() const
{
    return m_pStack->currentIndex();
}

void CSePa_CentralControls::SetPageIndex(int page)
{
    m_pStack->setCurrentIndex(page);
}

void CSePa_CentralControls::OnOpenSelector(int index)
{
    m_pSelector->SetSelectedTexture(index);
    m_pSelector->UpdateThumbnails();
    // Escape now closes this page instead of reaching the stop-painting shortcut.
    m_pCloseShortcut->setEnabled(true);
    m_pStack->setCurrentIndex(1);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    GUI::Log(QStringLiteral("CSePa_CentralControls::OnResetSelector()"));
    m_pSelector->HideThumbnailButtons();
}

void CSePa_CentralControls::OnOpenColorWheel(int id, QColor color)
{
    m_pColorWheel->SetColorId(id);
    m_pColorWheel->SetCurrentColor(color);
    m_pCloseShortcut->setEnabled(true);
    m_pStack->setCurrentIndex(2);
    // The wheel finds the new colour; a label without size yet is drawn at its first resize.
    try {
        m_pColorWheel->GetLabel()->CreateImage();
    } catch (const std::exception &e) {
        GUI::Log(QStringLiteral("CSePa_CentralControls::OnOpenColorWheel() -> Exception: ")
                 + QString::fromLatin1(e.what()));
    }
    m_pColorWheel->GetLabel()->update();
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    // Disabling the shortcut hands Escape back to the paint controls.
    m_pCloseShortcut->setEnabled(false);
    m_pStack->setCurrentIndex(0);
    emit SigUpdate(0);
}

void CSePa_CentralControls::showEvent(QShowEvent *event)
{
    // The base handler runs first; SigZoomMin is sent only on the first show, later shows keep the
    // current view.
    GUI::CLocalSectionFrame::showEvent(event);
    // The view starts with the whole picture in sight once it has its size.
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        emit SigZoomMin();
    }
}
