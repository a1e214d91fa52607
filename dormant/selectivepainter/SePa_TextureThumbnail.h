#pragma once
// A user texture's thumbnail in the texture selector and the small buttons drawn over it: an open
// button that appears while the pointer rests on the thumbnail, and the action row (create from an
// image, save as an image, delete) with its close button.

#include "dormant/selectivepainter/SePa_MaskDisplay.h"

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QIcon>

#include <array>

class QPainter;
class QTimer;

// Not a widget: its owner draws it and hands it the pointer.
class CSePa_ThumbnailButton : public QObject {
    Q_OBJECT
public:
    // delayMs > 0 makes the button delayed: showing it starts a single-shot timer of that interval.
    CSePa_ThumbnailButton(QWidget *owner, const QRect &rect, const QIcon &icon, const QString &tooltip,
                          int delayMs = 0);

    void Show();
    void Hide();
    // Inside-or-outside state from a position in owner coordinates; shows and hides the tooltip.
    void UpdateHover(const QPoint &pos);
    void Paint(QPainter &painter) const;
    // A press on the visible button emits SigPressed(); true when the button took the press.
    bool Press(const QPoint &pos);

    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsDelayed() const { return m_bDelayed; }
    bool IsVisible() const { return m_bVisible; }
    bool IsTooltipShown() const { return m_bTooltipShown; }
    int GetHover() const { return m_iHover; }
    QRect GetRect() const { return m_Rect; }
    QString GetTooltip() const { return m_strTooltip; }
    QTimer *GetShowTimer() const { return m_pShowTimer; }

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    QWidget *m_pOwner;
    bool m_bDelayed = false;
    bool m_bEnabled = true;
    bool m_bVisible = false;
    bool m_bTooltipShown = false;
    QString m_strTooltip;
    QRect m_Rect;
    int m_iHover = 0;
    QTimer *m_pShowTimer;
    QIcon m_Icon;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail {
    Q_OBJECT
public:
    enum EButton { eOPEN = 0, eLOAD = 1, eSAVE = 2, eDELETE = 3, eCLOSE = 4, eBUTTON_COUNT = 5 };
    // The thumbnail's side and its picture's side in pixels; the open button waits this long.
    static constexpr int kSide = 76;
    static constexpr int kIconSide = 68;
    static constexpr int kOpenDelayMs = 300;

    explicit CSePa_TextureThumbnail(QWidget *parent = nullptr);

    float GetOpacity() const { return m_fOpacity; }
    // Repaints only when the opacity changes.
    void SetOpacity(float opacity);

    int GetButtonCount() const { return m_iButtonCount; }
    CSePa_ThumbnailButton *GetButton(int index) const;
    bool IsActionRowOpen() const { return m_Buttons[eCLOSE]->IsVisible(); }

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iButtonCount = eBUTTON_COUNT;
    std::array<CSePa_ThumbnailButton *, eBUTTON_COUNT> m_Buttons{};
};
