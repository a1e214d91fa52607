#pragma once
// What the tests of the dock's fixed effect areas share: a shell and presets dock that record
// their calls in one list, in the order they come, and the usage events reported.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include "gui/ShellServices.h"

#include <QtCore/QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace EffectAreaTest {

// The presets dock's calls go into the shell's list, between the shell's reruns.
struct SPresetsDock : IPresetsDockSurface {
    explicit SPresetsDock(IShellServices &shell) : m_shell(shell) {}
    void stopPreviewCreation() override { m_shell.m_RecordedCalls << QStringLiteral("stopPreviewCreation"); }
    void updatePreviews() override { m_shell.m_RecordedCalls << QStringLiteral("updatePreviews"); }
    void setGreyScale(float color, float saturation) override
    {
        m_shell.m_RecordedCalls << QStringLiteral("setGreyScale %1 %2").arg(double(color)).arg(double(saturation));
    }
    void setFilmType(int id) override { m_shell.m_RecordedCalls << QStringLiteral("setFilmType %1").arg(id); }
    IShellServices &m_shell;
};

// The calls of one change sequence that reruns the current preset.
inline QStringList rerun()
{
    return {QStringLiteral("stopPreviewCreation"), QStringLiteral("updateCurrentPostProcessing"),
            QStringLiteral("updatePreviews")};
}

template <class Shell = IShellServices>
class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell_ = std::make_unique<Shell>();
        presets_ = std::make_unique<SPresetsDock>(*shell_);
        shell_->m_pPresetsDock = presets_.get();
        IShellServices::s_UsageEventHook = [this](const QString &id) { events_ << id; };
    }
    void TearDown() override
    {
        IShellServices::s_UsageEventHook = nullptr;
        dock_.reset();
        shell_->m_pPresetsDock = nullptr;
        shell_.reset();
        CPostProcessing::FreeResultBuffers();
    }
    // A new dock with the preset as its current one when withPreset; the lists start empty.
    void makeDock(bool withPreset = true)
    {
        dock_.reset();
        testing::internal::CaptureStdout();
        dock_ = std::make_unique<HDRPostProcessingDockWidget>();
        log_ = QString::fromStdString(testing::internal::GetCapturedStdout());
        if (withPreset)
            dock_->applyPostProcessing(&preset_);
        clear();
    }
    void clear()
    {
        shell_->m_RecordedCalls.clear();
        events_.clear();
    }

    std::unique_ptr<Shell> shell_;
    std::unique_ptr<SPresetsDock> presets_;
    std::unique_ptr<HDRPostProcessingDockWidget> dock_;
    CPostProcessing preset_;
    QStringList events_;
    QString log_;
};

} // namespace EffectAreaTest
