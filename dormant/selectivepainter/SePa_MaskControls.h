#pragma once
// The mask panel of the selective painter: the choice of mask type and sub-type (reordered and
// renamed from a context menu), the state and actions of the selected mask, and the composite and
// texture parameter pages. Every change goes into the mask container; the panel then has the
// result recomputed for the whole picture and asks the window to refresh.

#include "dormant/selectivepainter/SePa_MaskDisplay.h"
#include "dormant/selectivepainter/SePa_MaskTypes.h"
#include "dormant/selectivepainter/SePa_ViewParts.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtWidgets/QStackedWidget>

#include <array>
#include <vector>

class CSelectivePainter;
class QCheckBox;
class QPushButton;
namespace GUI {
class CComboBox;
class CSlider;
} // namespace GUI

// Page 0 is empty; page t + 1 belongs to mask type t.
class CSePa_TypeControlStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit CSePa_TypeControlStack(QWidget *parent = nullptr);

    int GetCurrentType() const { return m_iCurrentType; }
    void SetCurrentType(int type) { m_iCurrentType = type; }
    // The current type's page while the flag is set, else the empty one. Only the shown page
    // claims height, so the panel does not keep the tallest page's size.
    void ShowParamPage(bool show);

private:
    int m_iCurrentType = -1;
};

class CSePa_MaskControls : public CSePa_ScrollArea {
    Q_OBJECT
public:
    static constexpr int kPasteModes = 4;
    static constexpr int kCompositeSliders = 7;
    static constexpr int kTextureSliders = 15;

    explicit CSePa_MaskControls(CSelectivePainter *window, QWidget *parent = nullptr);

    // Slot shown at a display position of a type; -1 for a type outside 0-5 or a position outside
    // its list. Every call is logged.
    int MapToSubTypeIdx(int type, int position) const;
    QString GetSubTypeName(int type, int slot) const;
    std::vector<int> &GetOrderList(int type) { return m_OrderLists[size_t(type)]; }
    int GetCurrentType() const { return m_pTypeStack->GetCurrentType(); }

    void FillSubTypeList();
    void ShiftSubTypeItem(int type, int position, int direction);
    void SetSubTypeItemPos(int type, int source, int destination);
    void RenameSubItem(int type, int index);
    static bool IsRenameAllowed(int type);

    void ResetTypeThumbnail(int type);
    void ResetThumbnailSources();
    // Fills the selected composite picture with the checkerboard.
    void RemoveImage();
    // Asks for a file and loads it into the selected composite mask's picture; true when loaded.
    bool LoadImage();
    void UpdateImageParam();
    void UpdateTextureParam();

    // The window's update: item icons, the thumbnail sources with eSPU_MASK_PARAMS, every control
    // from the container, then enabled outside mode 7 on page 0.
    void UpdateControls(quint32 flags);
    void RefreshControls();

    const QList<quint32> &GetUpdateFlags() const { return m_UpdateFlags; }
    CSePa_TypeControlStack *GetTypeStack() const { return m_pTypeStack; }
    GUI::CComboBox *GetTypeList() const { return m_pTypeList; }
    GUI::CComboBox *GetSubTypeList() const { return m_pSubTypeList; }
    QCheckBox *GetActiveBox() const { return m_pActiveBox; }
    GUI::CSlider *GetIntensitySlider() const { return m_pIntensitySlider; }
    QPushButton *GetRemoveButton() const { return m_pRemoveButton; }
    QPushButton *GetUndoButton() const { return m_pUndoButton; }
    QPushButton *GetRedoButton() const { return m_pRedoButton; }
    QPushButton *GetInvertButton() const { return m_pInvertButton; }
    QPushButton *GetClearButton() const { return m_pClearButton; }
    QPushButton *GetCopyButton() const { return m_pCopyButton; }
    QPushButton *GetPasteButton(int mode) const { return m_PasteButtons[size_t(mode)]; }
    QPushButton *GetSaveButton() const { return m_pSaveButton; }
    QPushButton *GetLoadButton() const { return m_pLoadButton; }
    CSePa_Thumbnail *GetCompositeThumbnail() const { return m_pCompositeThumbnail; }
    CSePa_Thumbnail *GetTextureThumbnail() const { return m_pTextureThumbnail; }
    GUI::CSlider *GetCompositeSlider(int i) const { return m_CompositeSliders[size_t(i)]; }
    GUI::CSlider *GetTextureSlider(int i) const { return m_TextureSliders[size_t(i)]; }
    QCheckBox *GetTilingBox() const { return m_pTilingBox; }
    QCheckBox *GetAutoAspectBox() const { return m_pAutoAspectBox; }
    QPushButton *GetFlipXButton() const { return m_pFlipXButton; }
    QPushButton *GetFlipYButton() const { return m_pFlipYButton; }
    QPushButton *GetCompositeDefaultsButton() const { return m_pCompositeDefaults; }
    QPushButton *GetTextureDefaultsButton() const { return m_pTextureDefaults; }
    const SSePa_ThumbnailSource &GetCompositeSource() const { return m_CompositeSource; }
    const SSePa_ThumbnailSource &GetTextureSource() const { return m_TextureSource; }

signals:
    void SigSelected(CSePa_MaskDescription description);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int id, QColor color);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnTypeSelected(int type, bool force);
    void OnTypeSelected(int type);
    void OnSubTypeSelected(int index);
    void OnSubTypeContextMenu(int index, QPoint position);
    void OnImageEntered();
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int mode);
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int index);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    void Common_OnDefaults();

private:
    QWidget *CreateCompositePage();
    QWidget *CreateTexturePage();
    // The whole-picture recalculation after every change of the panel.
    void Recompute();
    // A ranged parameter of the selected record := the slider's fraction; recompute; update 1.
    void StoreFraction(GUI::CSlider *slider, float SSePa_MaskParam::*field);
    void StoreFlag(QCheckBox *box, bool SSePa_MaskParam::*field);
    void FlipImage(bool horizontal);
    // The selected mask's composite slot, -1 unless the selection names a slot of type 1.
    int SelectedCompositeSlot() const;
    CSePa_MaskDescription ItemDescription(int index) const;
    void RefreshCompositePage(const SSePa_MaskParam &record, bool mainActive);
    void RefreshTexturePage(const SSePa_MaskParam &record, bool mainActive);

    CSelectivePainter *m_pWindow;
    std::array<std::vector<int>, CSePa_MaskDescription::kTypeCount> m_OrderLists;
    std::array<std::vector<QString>, CSePa_MaskDescription::kTypeCount> m_NameLists;
    QList<quint32> m_UpdateFlags;

    GUI::CComboBox *m_pTypeList = nullptr;
    GUI::CComboBox *m_pSubTypeList = nullptr;
    QIcon m_ActiveIcon;
    QIcon m_InactiveIcon;
    QCheckBox *m_pActiveBox = nullptr;
    GUI::CSlider *m_pIntensitySlider = nullptr;
    QPushButton *m_pRemoveButton = nullptr;
    QPushButton *m_pUndoButton = nullptr;
    QPushButton *m_pRedoButton = nullptr;
    QPushButton *m_pInvertButton = nullptr;
    QPushButton *m_pClearButton = nullptr;
    QPushButton *m_pCopyButton = nullptr;
    std::array<QPushButton *, kPasteModes> m_PasteButtons{};
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pLoadButton = nullptr;
    CSePa_TypeControlStack *m_pTypeStack = nullptr;

    // Composite page: zoom, scroll h, scroll v, luminance, contrast, saturation, aspect.
    std::array<GUI::CSlider *, kCompositeSliders> m_CompositeSliders{};
    QCheckBox *m_pTilingBox = nullptr;
    QCheckBox *m_pAutoAspectBox = nullptr;
    QPushButton *m_pFlipXButton = nullptr;
    QPushButton *m_pFlipYButton = nullptr;
    CSePa_Thumbnail *m_pCompositeThumbnail = nullptr;
    QPushButton *m_pCompositeDefaults = nullptr;
    // Texture page in the record's order without the two profile values.
    std::array<GUI::CSlider *, kTextureSliders> m_TextureSliders{};
    CSePa_Thumbnail *m_pTextureThumbnail = nullptr;
    QPushButton *m_pTextureDefaults = nullptr;

    SSePa_ThumbnailSource m_CompositeSource;
    bool m_bCompositeHanded = false;
    SSePa_ThumbnailSource m_TextureSource;
    bool m_bTextureHanded = false;
};
