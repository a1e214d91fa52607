#pragma once
// One main window for all tests of a suite (building it is the slow part), with a scratch folder
// per test.

#include "mainwindow/HDRMainWindow.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

class SharedWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new HDRMainWindow(QString(), QString()); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    QString at(const QString &name) const { return tmp.path() + QLatin1Char('/') + name; }

    static inline HDRMainWindow *window = nullptr;
    QTemporaryDir tmp;
};
