// The tool windows size their handles and windows by the screen: they run on a 1920 x 1080
// offscreen screen, whatever the machine has.
#include "tests/common/TestHome.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    MP_TestPrepareEnvironment();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + MP_TEST_SCREENS_DIR "/screen_1920x1080.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    MP_TestRecordCaseResults();
    return RUN_ALL_TESTS();
}
