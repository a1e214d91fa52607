/*
 * Defines the cursor globals that the header declares; each starts empty and shows the arrow until
 * code assigns a QCursor to it.
 */
#include "gui/Cursors.h"

CProgramCursor g_CursorArrow;
CProgramCursor g_CursorPipette;
CProgramCursor g_CursorClosedHand;
CProgramCursor g_CursorOpenHand;
CProgramCursor g_CursorCross;
CProgramCursor g_CursorPaint;
CProgramCursor g_CursorPaintStamp;
CProgramCursor g_CursorSmooth;
CProgramCursor g_CursorSmoothStamp;
CProgramCursor g_CursorDeGhost;
CProgramCursor g_CursorClear;
CProgramCursor g_CursorClearStamp;
CProgramCursor g_CursorDragDirection;
CProgramCursor g_CursorFill;
