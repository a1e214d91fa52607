/*
 * After a main window is constructed, checks that every listed global program cursor is a 32 x 32
 * bitmap cursor with the expected hot spot.
 */
#include "mainwindow/HDRMainWindow.h"

#include "gui/Cursors.h"

TEST(MainWindowCursors, LoadedWithTheirPicturesAndHotSpots)
{
    HDRMainWindow window{QString(), QString()};
    const struct {
        const CProgramCursor *cursor;
        QPoint hotSpot;
    } table[] = {
        {&g_CursorArrow, {1, 0}},       {&g_CursorPipette, {0, 29}},      {&g_CursorClosedHand, {9, 9}},
        {&g_CursorOpenHand, {9, 9}},    {&g_CursorCross, {16, 15}},       {&g_CursorPaint, {2, 2}},
        {&g_CursorPaintStamp, {2, 2}},  {&g_CursorSmooth, {6, 3}},        {&g_CursorSmoothStamp, {6, 3}},
        {&g_CursorDeGhost, {3, 3}},     {&g_CursorClear, {6, 5}},         {&g_CursorClearStamp, {6, 5}},
        {&g_CursorDragDirection, {12, 12}}, {&g_CursorFill, {10, 21}},
    };
    // Each entry is checked for shape, hot spot and picture size, so a failure points to one
    // cursor.
    for (const auto &entry : table) {
        EXPECT_EQ(entry.cursor->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(entry.cursor->cursor().hotSpot(), entry.hotSpot);
        EXPECT_EQ(entry.cursor->cursor().pixmap().size(), QSize(32, 32));
    }
}
