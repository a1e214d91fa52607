#pragma once
// Batch processing of many series with the docks' settings. Stands in until the window is built; records the calls it gets.

#include "gui/Dialog.h"
#include "document/SeriesUtils.h"
#include <QtCore/QStringList>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public GUI::CDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget *parent, HDROperatorDockWidget *operatorDock, HDRPresetsDockWidget *presetsDock);
    ~HDRBatchWindow() override;

    HDROperatorDockWidget *m_pOperatorDock = nullptr;
    HDRPresetsDockWidget *m_pPresetsDock = nullptr;
    QStringList m_RecordedCalls;
    // Image browser instead of the batch list; 32-bit merge only, no post-processing.
    void setBrowserMode(bool on);
    void setFusionMode(bool on);
    bool m_bBrowserMode = false;
    bool m_bFusionMode = false;
    // Handed back after the modal run: images already loaded, else the chosen file paths.
    VecSExp m_LoadedImages;
    QStringList m_SelectedFiles;
};
