/*
 * Reads, checks, imports and writes the texture database, and loads single texture files into
 * engine slots, all as free functions over paths. openChecked validates a database and leaves the
 * file positioned at the first picture. ImportTextureDatabase converts each marked picture into a
 * staged ".tdbimport" file beside its target, then hands the staged set to replaceSet. replaceSet
 * swaps the set in using ".tdbold" backups so that a failure can be rolled back, and
 * removeImportLeftovers clears stages and backups of an interrupted import first.
 * WriteTextureDatabase takes pixels from the engine slots, not from the texture files, but marks
 * an entry only when its file also exists.
 */
#include "dormant/selectivepainter/SePa_TextureDatabase.h"

#include "engine/core/MP_Buffers.h"
#include "engine/image/MP_DisplayConvert.h"
#include "platform/WholeFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <cstring>
#include <memory>
#include <new>

namespace SePa {

namespace {

// Names beside the targets while an import is under way; left-overs of an interrupted import are
// cleared before the next one starts.
const QLatin1String kImportSuffix(".tdbimport");
const QLatin1String kBackupSuffix(".tdbold");

// QFile::read may return fewer bytes than asked, hence the loop. A zero result (end of file) or a
// negative one (error) returns false, so a short file is never taken as complete.
bool readExactly(QFile &file, void *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(static_cast<char *>(data) + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Opens the database and runs the checks; the file stands right after the flags.
int openChecked(QFile &file, STextureDatabaseInfo &info)
{
    // A pipe or device would block or never end, a folder is no database.
    const QFileInfo about(file.fileName());
    if (!about.isFile() || !file.open(QIODevice::ReadOnly))
        return UserTextureFileFailed;
    const qint64 size = file.size();
    quint8 head[4];
    if (size < 4 || !readExactly(file, head, 4))
        return UserTextureFileFailed;
    // The count is read as signed, so a header whose top bit is set comes out negative and fails
    // the range test below.
    const qint32 count = qFromLittleEndian<qint32>(head);
    // Comparing the size with 4 + count before reading the flags rejects a file too short for its
    // own flag bytes. The cap at 64 keeps the read within the flags array.
    if (count < 0 || count > kUserTextureCount || size < 4 + qint64(count))
        return UserTextureFileFailed;
    quint8 flags[kUserTextureCount];
    if (count > 0 && !readExactly(file, flags, count))
        return UserTextureFileFailed;
    info.count = count;
    info.marks.assign(size_t(count), false);
    info.marked = 0;
    for (int i = 0; i < count; ++i)
        if (flags[i] != 0) {
            info.marks[size_t(i)] = true;
            ++info.marked;
        }
    // The total must match exactly, so trailing bytes fail as well as missing ones. Example: N = 2
    // with flags 1, 0 needs 4 + 2 + 3,145,728 = 3,145,734 bytes.
    if (size != 4 + qint64(count) + kUserTextureSlotBytes * info.marked)
        return UserTextureFileFailed;
    return 0;
}

// folder must already end in a slash: "textures/" with entry 7 gives "textures/sp_007.dat".
QString entryPath(const QString &folder, int entry) { return folder + UserTextureFileName(entry); }

void removeImportLeftovers(const QString &folder)
{
    for (int i = 0; i < kUserTextureCount; ++i) {
        QFile::remove(entryPath(folder, i) + kImportSuffix);
        // A backup whose original is gone is the only copy of that texture: put it back.
        const QString backup = entryPath(folder, i) + kBackupSuffix;
        if (QFileInfo::exists(backup) && !QFileInfo::exists(entryPath(folder, i)))
            QFile::rename(backup, entryPath(folder, i));
        // Any backup still present, whether restored or not, is removed, so the next swap starts
        // without one.
        QFile::remove(backup);
    }
}

// Puts the written entries in place of the old set; on failure everything is as before.
bool replaceSet(const QString &folder, const std::vector<bool> &written)
{
    // movedAside and placed record exactly which renames succeeded, so a failure undoes only
    // those: new files are removed first, then the backups are renamed back.
    std::vector<int> movedAside, placed;
    // Anything but a file under a texture's name (a folder, a link to one) cannot be replaced.
    for (int i = 0; i < kUserTextureCount; ++i) {
        const QFileInfo target(entryPath(folder, i));
        if (target.exists() && (!target.isFile() || target.isSymLink()))
            return false;
    }
    bool ok = true;
    // Every existing texture file is moved aside, including entries the new set leaves unmarked or
    // that lie beyond its count. On success those entries end up with no file.
    for (int i = 0; ok && i < kUserTextureCount; ++i)
        if (QFileInfo::exists(entryPath(folder, i))) {
            ok = QFile::rename(entryPath(folder, i), entryPath(folder, i) + kBackupSuffix);
            if (ok)
                movedAside.push_back(i);
        }
    // written is only N long, so when N < 64 the entries past it are cleared and never refilled.
    for (int i = 0; ok && i < int(written.size()); ++i)
        if (written[size_t(i)]) {
            ok = QFile::rename(entryPath(folder, i) + kImportSuffix, entryPath(folder, i));
            if (ok)
                placed.push_back(i);
        }
    if (!ok) {
        for (int i : placed)
            QFile::remove(entryPath(folder, i));
        for (int i : movedAside)
            QFile::rename(entryPath(folder, i) + kBackupSuffix, entryPath(folder, i));
        return false;
    }
    for (int i : movedAside)
        QFile::remove(entryPath(folder, i) + kBackupSuffix);
    return true;
}

} // namespace

QString UserTextureFileName(int entry) { return QString::asprintf("sp_%03d.dat", entry); }

int CheckTextureDatabase(const QString &path, STextureDatabaseInfo *info)
{
    if (path.isEmpty())
        return UserTextureNoPath;
    QFile file(path);
    STextureDatabaseInfo found;
    const int result = openChecked(file, found);
    if (result == 0 && info)
        *info = std::move(found);
    return result;
}

int ImportTextureDatabase(const QString &path, const QString &folder, const std::function<void(float)> &progress)
{
    if (path.isEmpty())
        return UserTextureNoPath;
    QFile file(path);
    STextureDatabaseInfo info;
    if (openChecked(file, info) != 0)
        return UserTextureFileFailed;
    const QString dir = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (!QDir().mkpath(dir))
        return UserTextureFileFailed;
    removeImportLeftovers(dir);

    // Both buffers are allocated once and reused for every entry. nothrow turns a lack of memory
    // into UserTextureFileFailed instead of an exception.
    std::unique_ptr<quint8[]> entry(new (std::nothrow) quint8[size_t(kUserTextureSlotBytes)]);
    std::unique_ptr<std::uint16_t[]> wide(new (std::nothrow) std::uint16_t[size_t(kUserTextureFileBytes / 2)]);
    if (!entry || !wide)
        return UserTextureFileFailed;
    // Records which staged files exist, so giveUp deletes exactly those and nothing that was
    // already in the folder.
    std::vector<bool> written(size_t(info.count), false);
    auto giveUp = [&] {
        for (int i = 0; i < info.count; ++i)
            if (written[size_t(i)])
                QFile::remove(entryPath(dir, i) + kImportSuffix);
        return int(UserTextureFileFailed);
    };
    for (int i = 0; i < info.count; ++i) {
        if (info.marks[size_t(i)]) {
            if (!readExactly(file, entry.get(), kUserTextureSlotBytes))
                return giveUp();
            MP_MT_RGB24ToRGB16(kUserTextureSide, kUserTextureSide, wide.get(), entry.get(), 0, 0);
            if (!Platform::WriteWholeFile(entryPath(dir, i) + kImportSuffix, wide.get(), kUserTextureFileBytes))
                return giveUp();
            written[size_t(i)] = true;
        }
        // Unmarked entries advance the progress too: with N = 4 the calls give 0.25, 0.5, 0.75 and
        // 1.
        if (progress)
            progress(float(i + 1) / float(info.count));
    }
    // A failed replaceSet has already restored the old files. giveUp then removes the staged files
    // that were never renamed into place.
    if (!replaceSet(dir, written))
        return giveUp();
    return 0;
}

int WriteTextureDatabase(const QString &path, const QString &folder, const std::function<void(float)> &progress)
{
    if (path.isEmpty())
        return UserTextureNoPath;
    const QString dir = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // The header always gives N = 64, so the written file lists every user slot, whether marked or
    // not.
    quint8 head[4 + kUserTextureCount];
    qToLittleEndian<qint32>(kUserTextureCount, head);
    const unsigned char *pixels[kUserTextureCount];
    for (int i = 0; i < kUserTextureCount; ++i) {
        const TextureSlot slot = MP_GetTextureSlot(kUserTextureFirstSlot + i);
        // Only a full texture is written: any other picture would be cut or read past its end.
        const bool whole = slot.pixels && slot.width == kUserTextureSide && slot.height == kUserTextureSide &&
                           slot.bytesPerPixel == 3;
        // An entry is marked only when the slot picture passes the size check and the folder still
        // holds its texture file; a deleted texture therefore drops out of the database.
        pixels[i] = whole && QFileInfo(entryPath(dir, i)).isFile() ? MP_GetTextureData(kUserTextureFirstSlot + i)
                                                                     : nullptr;
        head[4 + i] = pixels[i] ? 1 : 0;
    }
    Platform::CWholeFileWriter out(path);
    out.write(head, sizeof head);
    for (int i = 0; i < kUserTextureCount; ++i) {
        if (pixels[i])
            out.write(pixels[i], kUserTextureSlotBytes);
        if (progress)
            progress(float(i + 1) / float(kUserTextureCount));
    }
    return out.commit() ? 0 : int(UserTextureFileFailed);
}

bool LoadUserTextureFile(const QString &file, int slot)
{
    // Both buffers come from MP_Alloc, so the failure path returns them with MP_Free, and no
    // partly allocated state is left behind.
    auto *wide = static_cast<std::uint16_t *>(MP_Alloc(size_t(kUserTextureFileBytes)));
    auto *narrow = static_cast<std::uint8_t *>(MP_Alloc(size_t(kUserTextureSlotBytes)));
    if (!wide || !narrow) {
        MP_Free(wide);
        MP_Free(narrow);
        return false;
    }
    // Zeroing first means that whatever the read leaves unfilled (a missing, unreadable or short
    // file) converts to black; the read loop just stops early without failing.
    std::memset(wide, 0, size_t(kUserTextureFileBytes));
    QFile in(file);
    if (QFileInfo(file).isFile() && in.open(QIODevice::ReadOnly)) {
        qint64 done = 0;
        while (done < kUserTextureFileBytes) {
            const qint64 n = in.read(reinterpret_cast<char *>(wide) + done, kUserTextureFileBytes - done);
            if (n <= 0)
                break;
            done += n;
        }
    }
    MP_MT_RGB16ToRGB24(kUserTextureSide, kUserTextureSide, kUserTextureSide, kUserTextureSide, wide, narrow);
    MP_Free(wide);
    // The slot's old texture is released before the converted picture is set into it.
    MP_UI_FreeTexture(slot);
    MP_UI_SetTexture(slot, kUserTextureSide, kUserTextureSide, narrow, 3);
    return true;
}

} // namespace SePa
