#pragma once
// The device program's text: the compiled-in ":/kernels/MP_calc.cl" behind the define lines
// that switch kernels off and features on.

#include <QByteArray>

// Number of define lines put in front of the program file.
constexpr int kOpenCLProgramDefineCount = 56;

// The define lines in the order they stand in the final text (each "#define NAME \r\n").
extern const char* const OpenCLProgramDefineLines[kOpenCLProgramDefineCount];

// Path of the compiled-in program file.
extern const char* const OpenCLProgramResource;

// Reads the program file and puts the define lines in front; false (and a logged error) when
// the file cannot be read, leaving text empty.
bool OpenCL_ReadProgramText(QByteArray* text);

// Tests: kernels that stand in place of the file's kernel section (which begins with the line
// "// Kernels."), so that tests build the shared part with kernels of their own; empty for none.
void OpenCL_SetTestKernels(const QByteArray& text);
