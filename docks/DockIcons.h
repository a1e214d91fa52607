#pragma once
// The icons of the HDR docks, compiled into the "silk" theme.

// Registers the docks' icons with the resource system; safe to call more than once.
void initDockIcons();
