#pragma once
// The editor of point, line, spline, colour and geometry parameters, and the pick it runs on the
// central preview.

// The pick that runs application-wide: 4 a colour pick, 0 a position pick, -1 none. The central
// preview's label shows its loupe only during a colour pick.
extern int g_iActivePickMode;
