#pragma once
// A fresh options dialog per test on a fake disk, without a stored "options.ini".

#include "gui/ShellServices.h"

#include "engine/core/MP_Settings.h"
#include "gui/HDRSlider.h"
#include "gui/HelperServices.h"
#include "platform/Platform.h"

#include <QtCore/QFile>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <memory>

class OptionsDialogTest : public ::testing::Test {
protected:
    static Platform::DiskStatus fakeDisk(const QString &) { return {100.0 * 1073741824.0, 50.0 * 1073741824.0}; }
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        Platform::SetDiskOverride(fakeDisk);
        QFile::remove(iniPath());
        window = std::make_unique<HDROptionsWindow>();
    }
    void TearDown() override
    {
        window.reset();
        QFile::remove(iniPath());
        Platform::SetDiskOverride(nullptr);
    }
    static QString iniPath() { return Helper::PerUserFolder() + QStringLiteral("options.ini"); }
    // As the user drags it: the slider reports the change.
    static void move(HDRSlider *slider, int value) { slider->innerSlider()->setValue(value); }

    std::unique_ptr<HDROptionsWindow> window;
};
