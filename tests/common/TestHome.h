#pragma once
// Every test process gets a fresh HOME of its own, so the per-user folder of the
// person running the tests is never touched.
void MP_TestPrepareEnvironment();

// CTest may run all cases of a suite in one process (MP_TEST_CASE_RESULTS names a folder): each case
// starts in the starting folder, shares the process's HOME with the suite's other cases, and leaves
// its result in a file there for its own CTest entry. Call after InitGoogleTest.
void MP_TestRecordCaseResults();
