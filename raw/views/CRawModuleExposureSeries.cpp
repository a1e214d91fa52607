/*
 * Fills a vertical layout inside the scroll area with one CRawModuleExposure per usable exposure
 * of the open series, and routes each entry's click through a QSignalMapper as its strip position.
 * Clicks and scrolling become SigUpdate requests. Selection lives only in the entries' m_bSelected
 * flags: GetSelectedIndex reads it back, and showEvent scrolls to it. SetUpExposures has to run
 * before Update or showEvent have any entries to work on, and it deletes the previous entries
 * first.
 */
#include "raw/views/CRawModuleExposureSeries.h"

#include "document/Exposure.h"
#include "document/ExposureSeries.h"
#include "gui/ScreenStep.h"
#include "gui/ShellServices.h"
#include "gui/ValueHelpers.h"
#include "raw/views/CRawModuleExposure.h"
#include "raw/views/CRawModuleExposureLabel.h"

#include <QtCore/QSignalMapper>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget *parent) : GUI::CScrollArea(parent, true)
{
    // The strip is 50 pixels wider than one thumbnail, whose width is s + 160 with s =
    // ScreenStep().
    setFixedWidth(GUI::ScreenStep() + 210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Scrolling can bring pending thumbnails into view, so every slider move is checked in
    // OnSliderValueChanged.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);

    auto *content = new QWidget();
    m_pLayout = new QVBoxLayout(content);
    // SetFixedSize makes the content widget take the layout's size hint, so a tall strip overflows
    // the viewport and scrolls instead of being squeezed.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);

    m_pSignalMapper = new QSignalMapper(this);
    // mappedInt delivers the integer set with setMapping in SetUpExposures, which is the entry's
    // list position.
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

void CRawModuleExposureSeries::OnExposureClicked(int iIndex)
{
    // An out-of-range index leaves the selection as it was, but the preview and controls update is
    // still emitted.
    if (Helper::IsValidIndex(iIndex, int(m_Exposures.size()))) {
        for (CRawModuleExposure *exposure : m_Exposures)
            exposure->m_bSelected = false;
        m_Exposures[iIndex]->m_bSelected = true;
    }
    emit SigUpdate(CRawModuleLabel::eUpdate_Preview | CRawModuleLabel::eUpdate_Controls);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // A single controls update is emitted when at least one thumbnail is still calculating,
    // however many are. When all are developed, scrolling emits nothing.
    for (CRawModuleExposure *exposure : m_Exposures) {
        if (exposure->m_pLabel->m_bCalculating) {
            emit SigUpdate(CRawModuleLabel::eUpdate_Controls);
            return;
        }
    }
}

CRawModuleExposureSeries::~CRawModuleExposureSeries()
{
    RemoveExposures();
}

void CRawModuleExposureSeries::SetUpExposures()
{
    RemoveExposures();
    // Without shell services or an open series, no entries are made and the strip ends up hidden.
    if (CExposureSeries *series = g_pShellServices ? g_pShellServices->getExposureSeries() : nullptr) {
        for (int i = 0; i < series->GetExposureCount(); ++i) {
            const CExposure *exposure = series->GetExposure(i);
            if (!exposure || exposure->m_bSynthetic || exposure->m_bDark || exposure->m_bFlat)
                continue;
            auto *item = new CRawModuleExposure(widget());
            item->m_iExposureIndex = i;
            item->m_bMaster = exposure->m_bMaster;
            m_pLayout->addWidget(item, 0);
            m_Exposures.append(item);
        }
    }
    for (int i = 0; i < int(m_Exposures.size()); ++i) {
        CRawModuleExposure *item = m_Exposures[i];
        // The mapped value is the strip position i, not m_iExposureIndex. Skipped exposures make
        // these two differ.
        m_pSignalMapper->setMapping(item, i);
        connect(item, &CRawModuleExposure::SigClicked, m_pSignalMapper, qOverload<>(&QSignalMapper::map));
        // Each master entry clears all the others, so with several masters the last one stays
        // selected. With none, nothing is selected and GetSelectedIndex returns -1.
        if (item->m_bMaster) {
            for (CRawModuleExposure *other : m_Exposures)
                other->m_bSelected = false;
            item->m_bSelected = true;
        }
    }
    // With zero or one entry the strip is hidden, and Update then skips every thumbnail.
    setVisible(m_Exposures.size() > 1);
}

void CRawModuleExposureSeries::RemoveExposures()
{
    while (!m_Exposures.isEmpty()) {
        CRawModuleExposure *item = m_Exposures.first();
        // The mapping is dropped before the entry is deleted, so the mapper holds no pointer to a
        // deleted object.
        m_pSignalMapper->removeMappings(item);
        m_pLayout->removeWidget(item);
        m_Exposures.remove(0);
        delete item;
    }
}

int CRawModuleExposureSeries::GetSelectedIndex() const
{
    for (int i = 0; i < int(m_Exposures.size()); ++i)
        if (m_Exposures[i]->m_bSelected)
            return i;
    return -1;
}

void CRawModuleExposureSeries::Update(bool recalculate, const SRawModuleData &values)
{
    // Hidden strips develop nothing; this covers strips with one entry or none.
    if (!isVisible())
        return;
    for (CRawModuleExposure *item : m_Exposures)
        item->m_pLabel->Update(recalculate, values);
}

void CRawModuleExposureSeries::showEvent(QShowEvent *event)
{
    const int selected = GetSelectedIndex();
    if (selected >= 0) {
        // Jumping to the bottom first makes ensureWidgetVisible scroll up only as far as needed.
        // The selected entry then sits about 50 pixels below the top edge, unless it is too close
        // to the end for that.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_Exposures[selected], 50, 50);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
    GUI::CScrollArea::showEvent(event);
}
