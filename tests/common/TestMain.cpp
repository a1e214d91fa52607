/*
 * Starts a console test run: private HOME and offscreen platform first, then per-case result
 * recording.
 */
#include "tests/common/TestHome.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Runs before the application object exists, so Qt reads the offscreen platform and the
    // private HOME.
    MP_TestPrepareEnvironment();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Needs InitGoogleTest to have run first, because it appends a listener to the unit test that
    // InitGoogleTest sets up.
    MP_TestRecordCaseResults();
    return RUN_ALL_TESTS();
}
