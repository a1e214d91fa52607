#pragma once
// The OpenCL part of program start-up: probe the runtime in a separate process, set up the
// device, then read or measure the per-kernel device choice.

#include <QString>

#include <iosfwd>

class QProcess;

// The probe program "OpenCLCheck": in the application folder, else on PATH; empty when missing.
QString MP_FindOpenCLCheck();

// Runs the probe and returns its exit code; -1 when it cannot start, crashes, or does not end
// within timeoutMs (it is then killed). A hanging or crashing driver never takes the program with it.
int MP_RunOpenCLCheck(const QString& program, int timeoutMs);
// The same in two halves, so the probe can run while start-up goes on: start it (an empty program
// starts nothing), then collect its exit code as above.
void MP_StartOpenCLCheck(QProcess& process, const QString& program);
int MP_FinishOpenCLCheck(QProcess& process, int timeoutMs);

// Chooses between CPU and OpenCL: CPU mode with its 1 GiB limit, the probe, then the GPU device
// (a CPU device too with TAVREL_OPENCL_CPU=1). Logs each step to log. On failure the engine is
// forced onto the CPU and the OpenCL allocations are 0. Returns whether OpenCL is usable.
bool MP_ChooseCalcMethods(std::ostream& log, const QString& checkProgram, int checkTimeoutMs = 20000);
// The same with the probe started earlier; its exit code is collected where the probe would run.
bool MP_ChooseCalcMethods(std::ostream& log, QProcess& startedCheck, int checkTimeoutMs = 20000);
// After a usable OpenCL start: reads the kernel choice from "kernel.ini" or measures and stores
// it, then sets the pack unit.
void MP_PrepareOpenCLKernels();

// Both of the above, logging to standard output; returns whether OpenCL is usable.
bool MP_StartOpenCL(const QString& checkProgram, int checkTimeoutMs = 20000);
