#pragma once
// The ".cube" text format of the 3D LUT: writing a table whole, and the reader's two passes over
// a file. Numbers use a decimal point on every system; titles are UTF-8.

#include <QtCore/QString>

#include <functional>

constexpr int PP_CUBE_MIN_SIZE = 2;
constexpr int PP_CUBE_MAX_SIZE = 64;
constexpr int PP_CUBE_MAX_LINES = 262144;
// Longer lines are skipped whole; no valid line comes close.
constexpr int PP_CUBE_MAX_LINE_LENGTH = 4096;

// Writes the header and N^3 entries (red index fastest) through a save file: on any error the
// old file stays as it was and false is returned. The line "#Created by <program>" is the first.
bool PPWriteCubeFile(const QString &path, const QString &program, const QString &title, int size,
                     const float *table);

// Pass 1: the value of the last size line, 0 when the file cannot be opened or has none.
int PPReadCubeSize(const QString &path);

struct SCubeContents {
    int size = 0;       // the last size line's value, 0 without one
    bool hasTitle = false;
    QString title;
    int dataLines = 0;  // entries stored, at most PP_CUBE_MAX_LINES
};

// Pass 2: fills the first dataLines entries of table (capacity PP_CUBE_MAX_LINES entries) and the
// contents; false when the file cannot be opened.
bool PPReadCubeContents(const QString &path, float *table, SCubeContents &contents);

// Test seams: called between the passes of a dock read; and the number of data lines after which
// a write fails as a full disk would (negative: never).
extern std::function<void()> g_fnCubeBetweenPasses;
extern int g_iCubeWriteFailAfterLines;
