// The program's cursors, made from the compiled-in pictures once the application object exists.
#include "mainwindow/HDRMainWindow.h"

#include "gui/Cursors.h"

#include <QtGui/QPixmap>

// At global scope: the macro declares the resource's initialiser where it stands.
static void initCursorResources() { Q_INIT_RESOURCE(Cursors); }

void HDRMainWindow::loadCursors()
{
    // Registers the compiled-in cursor pictures before any is loaded, so the :/cursor/ paths below
    // can be found.
    initCursorResources();
    // Each row names the global cursor to fill, its picture and its hot spot x, y in pixels of
    // that picture, e.g. the pipette's tip at 0, 29.
    const struct {
        CProgramCursor *cursor;
        const char *file;
        int x, y;
    } table[] = {
        {&g_CursorArrow, "Cursor_Arrow.png", 1, 0},
        {&g_CursorPipette, "Cursor_Pipette.png", 0, 29},
        {&g_CursorClosedHand, "Cursor_ClosedHand.png", 9, 9},
        {&g_CursorOpenHand, "Cursor_OpenHand.png", 9, 9},
        {&g_CursorCross, "Cursor_Cross.png", 16, 15},
        {&g_CursorPaint, "Cursor_Paint.png", 2, 2},
        {&g_CursorPaintStamp, "Cursor_PaintStamp.png", 2, 2},
        {&g_CursorSmooth, "Cursor_Smooth.png", 6, 3},
        {&g_CursorSmoothStamp, "Cursor_SmoothStamp.png", 6, 3},
        {&g_CursorDeGhost, "Cursor_DeGhost.png", 3, 3},
        {&g_CursorClear, "Cursor_Clear.png", 6, 5},
        {&g_CursorClearStamp, "Cursor_ClearStamp.png", 6, 5},
        {&g_CursorDragDirection, "Cursor_DragDirection.png", 12, 12},
        {&g_CursorFill, "Cursor_Fill.png", 10, 21},
    };
    // The path is :/cursor/ plus the file name, e.g. :/cursor/Cursor_Fill.png; each global is
    // overwritten, so a second call rebuilds all fourteen.
    for (const auto &entry : table)
        *entry.cursor = QCursor(QPixmap(QStringLiteral(":/cursor/") + QLatin1String(entry.file)), entry.x, entry.y);
}
