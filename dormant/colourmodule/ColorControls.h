#pragma once
// The colour module's layer list: up to six layers in the order the engine applies them, a
// clipboard of one layer's settings, the picked colours handed to the picking layer, and the
// layer files (".cml").

#include "dormant/colourmodule/LayerSettings.h"
#include "gui/PushButtons.h"

#include <QtCore/QVarLengthArray>

class CColorModule;
class QPushButton;
class QSettings;
class QVBoxLayout;

namespace ColorModule {

class CColorLayer;

// A scroll area that keeps its vertical position while it is disabled for a pick.
class CScrollArea : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CScrollArea(QWidget *parent = nullptr);
    // Back to the remembered position when one is remembered, within the range and not current.
    void RestoreScrollPosition();

    int m_iScrollPosition = -1;

public slots:
    void VerticalRangeChanged(int minimum, int maximum);
};

using CLayerArray = QVarLengthArray<CColorLayer *, 256>;
using CLayerSettingsArray = QVarLengthArray<SLayerSettings, 256>;

class CColorControls : public CScrollArea {
    Q_OBJECT
public:
    CColorControls(CColorModule *dialog, QWidget *parent = nullptr);
    ~CColorControls() override;

    bool AddLayer();
    bool RemoveLayer(int index);
    void RemoveAllLayers();
    bool SwapLayers(int a, int b);
    bool MoveLayerUp(int index);
    bool MoveLayerDown(int index);
    void RebuildLayout();
    void EndAllPicks();
    void UpdateControls(unsigned int flags);
    CLayerSettingsArray GetLayerSettings() const;
    bool IsPickingSrcColor() const;
    bool IsPickingDstColor() const;
    bool IsShowModifiedMask() const;
    // The first open layer, the first layer picking its source or destination; null when none.
    CColorLayer *GetOpenLayer() const;
    CColorLayer *GetPickingSrcLayer() const;
    CColorLayer *GetPickingDstLayer() const;
    int GetLayerCount() const { return int(m_Layers.size()); }
    CColorLayer *GetLayer(int index) const;

    void tSave(QSettings &settings) const;
    void tLoad(QSettings &settings);
    // The project-files folder of the options; without one the folder last used.
    QString GetDialogFolder() const;
    // Reads a layer file after the checks for outside files; false (and one notice) when refused.
    bool LoadLayerFile(const QString &path);

    CColorModule *m_pDialog = nullptr;
    bool m_bDisableWhilePicking = true;
    SLayerSettings m_Clipboard;
    bool m_bClipboard = false;
    QPushButton *m_pAddButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pLoadButton = nullptr;

signals:
    void SigUpdate(unsigned int flags);

public slots:
    void OnUpdate(unsigned int flags);
    void OnAddLayer();
    void OnRemoveLayer(int index);
    void OnMoveLayerUp(int index);
    void OnMoveLayerDown(int index);
    void OnSetSrcColor(const QColor &color, const QPointF &position);
    void OnSetDstColor(const QColor &color, const QPointF &position);
    void OnSaveLayerSettings();
    void OnLoadLayerSettings();
    void OnSCOpenLayer(int index);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void Renumber();
    void NudgePointer();
    // The open layer when it is active, else null.
    CColorLayer *GetActiveOpenLayer() const;

    QWidget *m_pLayerWidget = nullptr;
    QVBoxLayout *m_pLayerLayout = nullptr;
    CLayerArray m_Layers;
};

} // namespace ColorModule
