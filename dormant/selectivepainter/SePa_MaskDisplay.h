#pragma once
// The mask side's small companions: the section that sets how masks are shown (overlay colour,
// opacity and its override), the thumbnail button of a composite picture or texture, and the store
// of the eight composite pictures.

#include "gui/HelperBuffers.h"
#include "gui/OpacityWidgets.h"
#include "gui/PushButtons.h"

#include <QtCore/QSize>
#include <QtGui/QColor>

#include <array>

class CSelectivePainter;
namespace GUI {
class CSlider;
}

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_MaskDisplayControls(CSelectivePainter *window, QWidget *parent = nullptr);

    // Overlay colour of the colour index; white outside 0..7.
    QColor GetMaskColor() const;
    static QColor sMaskColor(int index);
    void UpdateGrooveColor();
    // The window's update: slider shows the opacity silently, disabled while overridden.
    void UpdateControls();

    // The opacity the mask pictures are drawn with: the override value while it is on.
    float GetMaskOpacity() const { return m_bOverride ? m_fOverrideValue : m_fMaskOpacity; }
    bool IsOverride() const { return m_bOverride; }
    float GetOverrideValue() const { return m_fOverrideValue; }
    void SetColorIndex(int index) { m_iColorIndex = index; }
    int GetColorIndex() const { return m_iColorIndex; }
    GUI::CSlider *GetOpacitySlider() const { return m_pOpacitySlider; }
    QString GetGrooveStops() const { return m_strGrooveStops; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();

private:
    void ToggleOverride(float value);

    CSelectivePainter *m_pWindow;
    GUI::CSlider *m_pOpacitySlider = nullptr;
    float m_fMaskOpacity = 0.5f;
    float m_fOverrideValue = 0.0f;
    bool m_bOverride = false;
    int m_iColorIndex = 1;
    QString m_strGrooveStops;
};

// What a thumbnail shows.
struct SSePa_ThumbnailSource {
    bool m_bSelected = false;
    bool m_bHasTexture = false;
    int m_iTextureIndex = -1;
    Helper::SImageRef m_Picture;
};

class CSePa_Thumbnail : public GUI::COpacityPushButton {
    Q_OBJECT
public:
    enum EIconMode { eNONE = 1, ePLACEHOLDER = 2, ePICTURE = 3, eTEXTURE = 4 };

    explicit CSePa_Thumbnail(QWidget *parent = nullptr, bool hasPlaceholder = true);

    void ClearSource();
    // Both take the source and always repaint; an unusable source clears instead. The picture
    // icon throws Helper::CExceptionInvalidParameter for a picture that fits into no pixel.
    void SetImageSource(const SSePa_ThumbnailSource &source);
    void SetTextureSource(const SSePa_ThumbnailSource &source);
    void UpdateIcon();

    const SSePa_ThumbnailSource &GetSource() const { return m_Source; }
    int GetDrawnMode() const { return m_iDrawnMode; }
    int GetWantedMode() const { return m_iWantedMode; }
    // Icons actually set (tests watch repaints through it).
    int GetPaintCount() const { return m_iPaintCount; }

private:
    void SetIconImage(const QImage &image);

    SSePa_ThumbnailSource m_Source;
    bool m_bHasPlaceholder = true;
    int m_iDrawnMode = 0;
    int m_iWantedMode = eNONE;
    int m_iPaintCount = 0;
};

// One composite picture; its content flag says a file was loaded into it.
class CSePa_CompositeImage : public Helper::CRGB48Buffer {
public:
    bool m_bContent = false;
    // Released: size 0 x 0, no content.
    void Release()
    {
        Destroy();
        m_bContent = false;
    }
    bool IsValid() const { return Count() > 0 && !Size().isEmpty(); }
};

class CSePa_ImageContainer {
public:
    static constexpr int kImageCount = 8;

    // Valid at the size; pictures get their samples at their first use; the default picture is
    // the grey checkerboard.
    bool Prepare(const QSize &size);
    bool IsValid() const { return m_bValid; }
    QSize GetSize() const { return m_Size; }

    // The slot's picture, or the emptied fallback.
    CSePa_CompositeImage &GetImage(int slot);
    // The slot's picture with samples at the store's size (made at first use); null when the
    // store is not valid or the slot does not exist.
    CSePa_CompositeImage *PrepareImage(int slot);
    CSePa_CompositeImage &GetDefaultImage() { return m_Default; }
    // Left-right (horizontal) or top-bottom mirror of a slot's picture; throws
    // Helper::CExceptionInvalidParameter for a store without size.
    bool MirrorImage(int slot, bool horizontal);

private:
    bool m_bValid = false;
    QSize m_Size{0, 0};
    Helper::CRGB48Buffer m_Scratch;
    std::array<CSePa_CompositeImage, kImageCount> m_Images;
    CSePa_CompositeImage m_Fallback;
    CSePa_CompositeImage m_Default;
};
