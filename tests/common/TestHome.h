#pragma once
// Every test process gets a fresh HOME of its own, so the per-user folder of the
// person running the tests is never touched.
void MP_TestPrepareEnvironment();
