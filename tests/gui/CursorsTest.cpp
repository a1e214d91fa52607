#include "gui/Cursors.h"

#include <gtest/gtest.h>

// No main window in these tests: every cursor is still the arrow.
TEST(Cursors, AreTheArrowUntilLoaded)
{
    for (const CProgramCursor *cursor :
         {&g_CursorArrow, &g_CursorPipette, &g_CursorClosedHand, &g_CursorOpenHand, &g_CursorCross, &g_CursorPaint,
          &g_CursorPaintStamp, &g_CursorSmooth, &g_CursorSmoothStamp, &g_CursorDeGhost, &g_CursorClear,
          &g_CursorClearStamp, &g_CursorDragDirection, &g_CursorFill})
        EXPECT_EQ(cursor->cursor().shape(), Qt::ArrowCursor);
}
