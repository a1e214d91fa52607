#pragma once
// Helpers of the per-kernel device choice (speed comparison and "kernel.ini").

#include <QString>

// "kernel.ini" in the per-user folder.
QString MP_KernelSettingsPath();

// The verdict of one timing: 1 (keep the kernel on the CPU) when the CPU time plus the copy
// time, divided by the device time, is below 0.98; otherwise 0.
int MP_CPUWinsKernelTiming(double cpuMs, double deviceMs, double copyMs);
