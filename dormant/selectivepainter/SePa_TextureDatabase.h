#pragma once
// The user's own textures on disk and the texture database file (".tdb") that carries the whole
// set: plain functions over a path and the user texture folder, without a window, so that the
// main window, the test tool and the fuzz target share one reader and one writer.
//
// A ".tdb" file: a signed 32-bit little-endian count N, N flag bytes (any non-zero byte marks the
// entry), then the 1024 x 1024 8-bit RGB pictures of the marked entries in entry order. Entry i
// is slot 800 + i and the file "sp_%03d.dat" of i: 1024 x 1024 RGB16, little-endian, no header.

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace SePa {

constexpr int kUserTextureFirstSlot = 800;
constexpr int kUserTextureCount = 64;
constexpr int kUserTextureSide = 1024;
// A slot's picture (8-bit RGB) and a texture file (RGB16).
constexpr qint64 kUserTextureSlotBytes = qint64(kUserTextureSide) * kUserTextureSide * 3;
constexpr qint64 kUserTextureFileBytes = kUserTextureSlotBytes * 2;

// Result codes of the user texture operations beside 0 (done).
enum EUserTextureResult {
    UserTextureUnreadableImage = -1,
    UserTextureNoMemory = -2,
    // A file cannot be opened, read or written, or is no texture database.
    UserTextureFileFailed = -3,
    UserTextureNoPath = -8,
    UserTextureBadSlot = -10,
    UserTextureCancelled = -11,
};

// True for the slots 800-863.
inline bool IsUserTextureSlot(int slot)
{
    return slot >= kUserTextureFirstSlot && slot < kUserTextureFirstSlot + kUserTextureCount;
}
// "sp_%03d.dat" of the entry (0..63).
QString UserTextureFileName(int entry);

// What the checks found in a texture database.
struct STextureDatabaseInfo {
    int count = 0;                 // N
    std::vector<bool> marks;       // N entries
    int marked = 0;                // marked entries
};

// The reader's checks alone: a regular file, 0 <= N <= 64 and exactly 4 + N + 3,145,728 x marks
// bytes. 0 (info filled when given) or UserTextureFileFailed.
int CheckTextureDatabase(const QString &path, STextureDatabaseInfo *info = nullptr);

// Replaces the user texture files in folder (created when missing) by the database's entries,
// each byte b widened to the sample (b << 8) | b. Nothing is touched before the checks pass; the
// entries are written beside their targets first and put in place only when all are complete, so
// on any failure the old files stay. progress gets (i + 1) / N after every entry.
// 0, UserTextureNoPath or UserTextureFileFailed.
int ImportTextureDatabase(const QString &path, const QString &folder,
                          const std::function<void(float)> &progress = {});

// Writes the database of the 64 user slots: an entry is marked when its file exists in folder and
// its engine slot holds a 1024 x 1024 picture of 3 bytes per pixel. progress gets (i + 1) / 64
// after every entry. 0, UserTextureNoPath or UserTextureFileFailed (the old file then stays).
int WriteTextureDatabase(const QString &path, const QString &folder,
                         const std::function<void(float)> &progress = {});

// Reads a texture file into the slot as the program's loader does for a ".dat": 8-bit RGB of the
// high bytes, black where the file is missing or short. False without memory.
bool LoadUserTextureFile(const QString &file, int slot);

} // namespace SePa
