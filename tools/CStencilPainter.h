/*
 * Declares the stencil painter dialog. It keeps a read-only reference to a caller's 16-bit
 * picture, its own work and display buffers, two pixmap holders and a stencil template record. Its
 * public slots receive the controls' signals, and its const getters expose the dialog's state and
 * widgets to other classes such as the view. PrepareBuffers, ReleaseBuffers and SetPicture are
 * private, so only the dialog's own methods can allocate or free the buffers or change the
 * picture.
 */
#pragma once
// The stencil painter: the modal window in which the user removes dust spots from the
// post-processed picture by copying circles of it onto them. The corrections stay in the window:
// the picture handed in is never written and nothing outside reads the stencils.

#include "gui/Dialog.h"
#include "gui/HelperBuffers.h"
#include "gui/ShellServices.h"
#include "tools/stencil/Stencil.h"

#include <QtCore/QMetaType>

#include <cstdint>
#include <memory>

// Forward declarations are enough here because the class holds these types only through pointers.
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QGroupBox;
class QPushButton;
namespace GUI {
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
} // namespace GUI

class CStencilPainter : public GUI::CDialog {
    Q_OBJECT
public:
    // The explicit values 0 to 4 let a quality be kept as a plain int, as m_iMatchQuality and
    // OnQualitySelected's index do, and still be compared with these names.
    enum EQualities { eFAST = 0, eGOOD = 1, eEXCELLENT = 2, eWIDERANGE = 3, eULTRAWIDERANGE = 4 };

    explicit CStencilPainter(QWidget *parent = nullptr);
    // The override keyword means the dialog base's destructor is virtual, so deleting the painter
    // through a base pointer runs this destructor.
    ~CStencilPainter() override;

    // Runs the window on a 16-bit RGB picture; false without a usable picture, when its buffers
    // cannot be had, or when the program closed the window.
    bool Show(const unsigned short *picture, int width, int height);
    void ResetAll();
    // 0: the corrected (or variation) view, 1: the plain picture; null when there is none.
    QPixmap GetPixmap(int index);
    void Refresh();
    void UpdateControls();
    // This method is static, so a radius can be turned into a slider position without an instance.
    static float RadiusToSlider(float radius);
    void ApplySelectedSize(bool search);
    void SetSelectedAutoSource(bool toggle);

    // What the view reads.
    const Helper::SImageRef &Picture() const { return m_Picture; }
    // This checks the picture reference only, not the buffers; HasBuffers reports on those.
    bool HasPicture() const { return m_Picture.IsValid(); }
    const SStencilRecord &Template() const { return m_Template; }
    bool IsNewStencilMode() const { return m_bNewStencil; }
    bool ShowsSources() const { return m_bShowSources; }
    bool StencilsActive() const { return m_bStencilsActive; }
    bool ShowsVariation() const { return m_bShowVariation; }
    bool IsMouseOverWindow() const { return m_bMouseOver; }
    int MatchQuality() const { return m_iMatchQuality; }
    float VariationIntensity() const { return m_fVariationIntensity; }
    bool PicturesOutOfDate() const { return m_bOutOfDate; }
    // Only the work buffer is tested; the display buffer and the pixmaps are not consulted.
    bool HasBuffers() const { return m_pWork != nullptr; }

    // These getters return raw pointers that stay null until the widgets are assigned.
    CStencilLabel *View() const { return m_pView; }
    CStencilPainterRadarLabel *Radar() const { return m_pRadar; }
    GUI::CSlider *ZoomSlider() const { return m_pZoomSlider; }
    QPushButton *VariationButton() const { return m_pVariationButton; }
    HDRSlider *VariationSlider() const { return m_pVariationSlider; }
    QPushButton *ActiveButton() const { return m_pActiveButton; }
    QPushButton *SourcesButton() const { return m_pSourcesButton; }
    GUI::CComboBox *QualityBox() const { return m_pQualityBox; }
    GUI::COpacityGroupBox *ParameterGroup() const { return m_pParameterGroup; }
    GUI::COpacityGroupBox *CorrectionsGroup() const { return m_pCorrectionsGroup; }
    GUI::COpacityGroupBox *SelectedGroup() const { return m_pSelectedGroup; }
    GUI::COpacityPushButton *NewButton() const { return m_pNewButton; }
    GUI::CSlider *NewSizeSlider() const { return m_pNewSizeSlider; }
    GUI::COpacityPushButton *RecalcAllButton() const { return m_pRecalcAllButton; }
    GUI::COpacityPushButton *DeleteAllButton() const { return m_pDeleteAllButton; }
    GUI::CSlider *SizeSlider() const { return m_pSizeSlider; }
    GUI::COpacityPushButton *BestMatchButton() const { return m_pBestMatchButton; }
    GUI::COpacityPushButton *DeleteButton() const { return m_pDeleteButton; }
    QPushButton *FinishButton() const { return m_pFinishButton; }

    // Step and title of the recalculation's progress window.
    static constexpr int kRecalcStep = 19;

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool on);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool on);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool on);
    void OnShowSources(bool on);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool on);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int forward);
    void OnMoveStencil(int code);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int index);

protected:
    // Qt calls these when the pointer enters or leaves the widget; showEvent runs on every
    // showing, not just the first.
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // These are private, so no outside code can allocate or free the buffers behind HasBuffers.
    bool PrepareBuffers(int width, int height);
    void ReleaseBuffers();
    void SetPicture(const unsigned short *picture, int width, int height);

    // The variation intensity starts at 0.5.
    float m_fVariationIntensity = 0.5f;
    // This starts true, so the pictures count as out of date until something clears the flag.
    bool m_bOutOfDate = true;
    bool m_bMouseOver = false;
    bool m_bNewStencil = false;
    bool m_bShowVariation = false;
    // Stencils start active and sources start hidden; new-stencil mode and the variation view both
    // start off.
    bool m_bStencilsActive = true;
    bool m_bShowSources = false;
    // This holds an EQualities value as an int and starts at eGOOD.
    int m_iMatchQuality = eGOOD;
    // Read only: the picture belongs to the caller.
    Helper::SImageRef m_Picture;
    // The template is held by value, so it lives as long as the dialog; Template hands out a const
    // reference to it.
    SStencilRecord m_Template;
    // Its element type matches the unsigned short samples that Show receives. The dialog owns it,
    // so it is freed with the dialog at the latest.
    std::unique_ptr<Helper::CGrowingBuffer<std::uint16_t>> m_pWork;
    // This buffer has 32-bit elements, unlike the 16-bit work buffer.
    std::unique_ptr<Helper::CGrowingBuffer<std::uint32_t>> m_pDisplay;
    // These are two separately owned pixmap holders, and either slot may be null.
    std::unique_ptr<SThreadSafePixmap> m_pPictures[2];

    // Every widget pointer starts as null, so a getter called before assignment returns null
    // rather than garbage.
    CStencilLabel *m_pView = nullptr;
    CStencilPainterRadarLabel *m_pRadar = nullptr;
    GUI::CSlider *m_pZoomSlider = nullptr;
    QPushButton *m_pVariationButton = nullptr;
    HDRSlider *m_pVariationSlider = nullptr;
    QPushButton *m_pActiveButton = nullptr;
    QPushButton *m_pSourcesButton = nullptr;
    GUI::COpacityGroupBox *m_pParameterGroup = nullptr;
    GUI::CComboBox *m_pQualityBox = nullptr;
    GUI::COpacityGroupBox *m_pCorrectionsGroup = nullptr;
    GUI::COpacityPushButton *m_pNewButton = nullptr;
    GUI::CSlider *m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton *m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox *m_pSelectedGroup = nullptr;
    GUI::CSlider *m_pSizeSlider = nullptr;
    GUI::COpacityPushButton *m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;
};

// This registers EQualities with Qt's meta-type system so that it can be stored in a QVariant, for
// instance as combo box item data.
Q_DECLARE_METATYPE(CStencilPainter::EQualities)
