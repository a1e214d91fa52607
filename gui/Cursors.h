#pragma once
// The program's mouse cursors. Each is the arrow until the main window loads the pictures.

#include <QtGui/QCursor>

#include <optional>

// A cursor global: usable wherever a QCursor is, the arrow until a picture is set. It holds no
// cursor data of its own before then, since cursors cannot be made before the application object.
class CProgramCursor {
public:
    CProgramCursor &operator=(const QCursor &cursor)
    {
        m_Cursor = cursor;
        return *this;
    }
    operator QCursor() const { return m_Cursor ? *m_Cursor : QCursor(Qt::ArrowCursor); }
    QCursor cursor() const { return *this; }

private:
    std::optional<QCursor> m_Cursor;
};

extern CProgramCursor g_CursorArrow;
extern CProgramCursor g_CursorPipette;
extern CProgramCursor g_CursorClosedHand;
extern CProgramCursor g_CursorOpenHand;
extern CProgramCursor g_CursorCross;
extern CProgramCursor g_CursorPaint;
extern CProgramCursor g_CursorPaintStamp;
extern CProgramCursor g_CursorSmooth;
extern CProgramCursor g_CursorSmoothStamp;
extern CProgramCursor g_CursorDeGhost;
extern CProgramCursor g_CursorClear;
extern CProgramCursor g_CursorClearStamp;
extern CProgramCursor g_CursorDragDirection;
extern CProgramCursor g_CursorFill;
