#pragma once
// Pages an operator's first run would otherwise fault in one at a time. On this platform a
// fault on a fresh 4 KiB page costs tens of microseconds, while one system call maps a whole
// range at about a microsecond a page. Tables that many operators' first runs write register
// here; the engine start hands their population to the pool, off the start-up path.

#include <cstddef>

// Maps [block, block + bytes) for writing, contents unchanged (zero pages stay zero, written
// pages keep their data), so it may run while another thread uses the range. False when the
// kernel cannot do it; the pages then fault in on first use as before.
bool MP_PopulatePages(void* block, std::size_t bytes);

// Registers a static table for the warm-up; a namespace-scope MP_WarmTable beside the table
// does it before main. Up to 64 tables; further ones are left to fault in on first use.
struct MP_WarmTable {
    MP_WarmTable(void* table, std::size_t bytes);
};
int MP_WarmTableCount();

// Populates every registered table on one pool thread and returns at once; called by the
// engine start. A second call while one runs does nothing.
void MP_StartEngineWarmUp();
// Waits until the warm-up started last has finished (returns at once when none runs).
void MP_WaitForEngineWarmUp();
