#pragma once
// The presets dock as far as the post-processing dock and the main window reach it: stopping and
// remaking the preset previews, its project keys. The calls are recorded in m_RecordedCalls until
// the previews exist.

#include "document/Project.h"
#include "gui/HDRDockWidget.h"
#include "gui/ShellServices.h"

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QDockWidget>

class HDRPresetGroupBox;

class HDRPresetsDockWidget : public HDRDockWidget, public IPresetsDockSurface, public IProject {
    Q_OBJECT
public:
    explicit HDRPresetsDockWidget(QWidget *parent = nullptr);
    HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    QString getInfoText() override;
    void stopPreviewCreation() override;
    void updatePreviews() override;
    void resetSearch();
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // The selected preset's box; null when none is selected.
    HDRPresetGroupBox *currentPresetGroupBox() const { return m_pCurrentPresetGroupBox; }
    HDRPresetGroupBox *m_pCurrentPresetGroupBox = nullptr;
    // Mode 1 applies the selected preset again and restarts the thumbnails.
    void updatePreviews(int mode);
    // Clears the "thumbnail is up to date" mark of every preset.
    void resetCalculatedStates();

    QStringList m_RecordedCalls;
    // Draws one preset thumbnail per tick (20 ms); paused while the result is being computed.
    QTimer m_PreviewTimer;
    // Removes the preset labels' highlights; records the call until the dock is built.
    void resetLabelHighlights();
    // Film types, grey conversion: recorded until the presets hold their post-processings.
    void setGreyScale(float color, float saturation) override;
    void setFilmType(int id) override;
    // Structure detection: recorded until the presets hold their post-processings.
    void setStructureDetection(int type, float smoothing, float strength1, float strength2, float strength3,
                               float strength4, bool display, int color1, int color2, int color3, int color4) override;

signals:
    void combineClicked();
};
