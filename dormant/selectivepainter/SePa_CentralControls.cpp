#include "dormant/selectivepainter/SePa_CentralControls.h"

#include "dormant/selectivepainter/SePa_Selector.h"
#include "dormant/selectivepainter/SePa_ViewParts.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter *window, QWidget *parent)
    : GUI::CLocalSectionFrame(parent), m_pStack(new QStackedWidget(this)), m_pImage(new CSePa_Image(window, this)),
      m_pSelector(new CSePa_Selector(window, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStack);
    m_pStack->addWidget(m_pImage);
    m_pStack->addWidget(m_pSelector);
    m_pStack->addWidget(new QWidget(this));
    m_pStack->setCurrentIndex(0);
}

int CSePa_CentralControls::GetPageIndex() const
{
    return m_pStack->currentIndex();
}

void CSePa_CentralControls::SetPageIndex(int page)
{
    m_pStack->setCurrentIndex(page);
}
