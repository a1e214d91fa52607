#include "app/shell/HDRApplication.h"
#include "tests/common/TestHome.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

// The application object of these tests is the program's own; its key is this process's.
int main(int argc, char **argv)
{
    MP_TestPrepareEnvironment();
    HDRApplication app(argc, argv, QStringLiteral("TAVREL_TEST_%1").arg(QCoreApplication::applicationPid()));
    ::testing::InitGoogleTest(&argc, argv);
    MP_TestRecordCaseResults();
    return RUN_ALL_TESTS();
}
