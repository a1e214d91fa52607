/*
 * Gives other parts the operator dock's de-ghosting widgets as one bundle and forwards the RAW
 * development values to that dock. Without the dock the bundle comes back default-constructed and
 * the forward does nothing.
 */
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDROperatorDockWidget.h"
#include "gui/ComboBox.h"

SDeGhostControls HDRMainWindow::getOperatorDockDeGhostControls() const
{
    SDeGhostControls controls;
    if (!m_pHDROperatorDock)
        return controls;
    controls.group = m_pHDROperatorDock->m_pDeGhostGroupBox;
    controls.local = m_pHDROperatorDock->m_pDeGhostLocalCheckBox;
    controls.method = m_pHDROperatorDock->m_pDeGhostLocalComboBox;
    controls.blend = m_pHDROperatorDock->m_pDeGhostBlendSlider;
    controls.sharpness = m_pHDROperatorDock->m_pDeGhostSlider;
    controls.panorama = m_pHDROperatorDock->m_pDeGhostPanoramaCheckBox;
    return controls;
}

void HDRMainWindow::SetDeGhostValuesFromRAWDevelopment()
{
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
}
