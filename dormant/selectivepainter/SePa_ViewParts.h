#pragma once
// The view side of the selective painter: the image view, the radar with the zoom controls and
// the scroll area of the mask panel. These are the plain forms the window
// drives today; the image view maps the pointer straight to picture pixels.

#include "gui/PushButtons.h"

#include <QtCore/QPoint>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

class CSelectivePainter;

// Keeps its scroll position when it is disabled and enabled again.
class CSePa_ScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget *parent = nullptr);
    void setEnabled(bool enabled);
};

class CSePa_Image : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_Image(CSelectivePainter *window, QWidget *parent = nullptr);

    // Brush and pick at the pointer for the flags and the paint mode, picture rebuilt with
    // eSPU_IMAGE; every call's flags are kept.
    void Update(quint32 flags);
    // Pointer in widget coordinates to a picture pixel, clamped into the picture; (-1, -1) for a
    // negative position or without a picture.
    QPoint ToPixelPos(const QPoint &pointer) const;

    void SetPointerPos(const QPoint &pos) { m_PointerPos = pos; }
    QPoint GetPointerPos() const { return m_PointerPos; }
    const QList<quint32> &GetUpdateFlags() const { return m_UpdateFlags; }
    int GetPictureRebuildCount() const { return m_iPictureRebuilds; }

signals:
    void SigUpdate(quint32 flags);

private:
    CSelectivePainter *m_pWindow;
    QPoint m_PointerPos{-1, -1};
    QList<quint32> m_UpdateFlags;
    int m_iPictureRebuilds = 0;
};

class CSePa_Radar : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_Radar(QWidget *parent = nullptr);
    void RebuildPicture() { ++m_iRebuilds; }
    int GetRebuildCount() const { return m_iRebuilds; }

signals:
    void SigUpdate(quint32 flags);

private:
    int m_iRebuilds = 0;
};

class CSePa_MainControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePa_MainControls(CSelectivePainter *window, QWidget *parent = nullptr);
    // The radar picture rebuilt with eSPU_RADAR; enabled outside mode 7 on page 0.
    void UpdateControls(quint32 flags);
    CSePa_Radar *GetRadar() const { return m_pRadar; }
    int GetUpdateCount() const { return m_iUpdates; }

signals:
    void SigUpdate(quint32 flags);

private:
    CSelectivePainter *m_pWindow;
    CSePa_Radar *m_pRadar;
    int m_iUpdates = 0;
};
