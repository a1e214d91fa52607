#pragma once
// The OpenCL part of program start-up: probe the runtime in a separate process, set up the
// device, then read or measure the per-kernel device choice.

#include <QString>

// The probe program "OpenCLCheck": in the application folder, else on PATH; empty when missing.
QString MP_FindOpenCLCheck();

// Runs the probe and returns its exit code; -1 when it cannot start, crashes, or does not end
// within timeoutMs (it is then killed). A hanging or crashing driver never takes the program with it.
int MP_RunOpenCLCheck(const QString& program, int timeoutMs);

// Start-up steps: CPU mode with its 1 GiB limit, the probe, then the GPU device. With the
// environment variable TAVREL_OPENCL_CPU set to 1 a CPU device is accepted when no GPU is usable.
// On success the kernel choice is read from "kernel.ini" or measured, and the pack unit set.
// Returns whether OpenCL is usable; otherwise the engine is forced onto the CPU.
bool MP_StartOpenCL(const QString& checkProgram, int checkTimeoutMs = 20000);
