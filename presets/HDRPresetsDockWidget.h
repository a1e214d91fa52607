#pragma once
// The presets dock as far as the post-processing dock reaches it: stopping and remaking the
// preset previews. The calls are recorded in m_RecordedCalls until the previews exist.

#include "gui/ShellServices.h"

#include <QtCore/QStringList>
#include <QtWidgets/QDockWidget>

class HDRPresetsDockWidget : public QDockWidget, public IPresetsDockSurface {
    Q_OBJECT
public:
    explicit HDRPresetsDockWidget(QWidget *parent = nullptr);
    ~HDRPresetsDockWidget() override;

    void stopPreviewCreation() override;
    void updatePreviews() override;

    QStringList m_RecordedCalls;
};
