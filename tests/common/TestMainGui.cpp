/*
 * Same start as the console runner, but with a QApplication, because the tests build widgets.
 */
#include "tests/common/TestHome.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    MP_TestPrepareEnvironment();
    // Created after the environment is prepared, so the offscreen platform applies to these
    // windows.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    MP_TestRecordCaseResults();
    return RUN_ALL_TESTS();
}
