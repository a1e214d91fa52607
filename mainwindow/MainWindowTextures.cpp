// The texture catalogue's loader: fills the engine's texture slots from the add-on, user and
// program texture folders, once per program run.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/TextureCatalogue.h"

#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "engine/image/MP_DisplayConvert.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstdint>
#include <cstring>
#include <iostream>

namespace {

// Progress step shared by the announcement, the reports and the final 1.0.
constexpr int kTextureStep = 1;

// Fraction of the needed slots that hold pixels.
void reportTextureProgress()
{
    // Both counts are taken over every slot independently; the divisor is at least 1, so with no
    // needed slot the fraction is just the filled count. E.g. 10 needed and 4 filled report 0.4.
    int needed = 0, filled = 0;
    for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot) {
        if (MP_UI_GetTextureUsed(slot))
            ++needed;
        if (MP_GetTextureData(slot))
            ++filled;
    }
    HDRProgressThread::reportProgress(kTextureStep, float(filled) / float(needed > 0 ? needed : 1));
}

// Returns the number of bytes read, 0 on any refusal, and never writes past the given size.
qint64 readTextureDatFile(const QString &path, unsigned char *pixels, qint64 bytes)
{
    // A pipe or device would block or never end.
    if (!pixels || bytes <= 0 || !QFileInfo(path).isFile())
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Straight into the slot, never more than it holds: the file may be shorter or huge.
    qint64 done = 0;
    // read may return fewer bytes than asked, so it is repeated until the slot is full, the file
    // ends or an error occurs.
    while (done < bytes) {
        const qint64 n = file.read(reinterpret_cast<char *>(pixels) + done, bytes - done);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

} // namespace

// Callers may ask repeatedly; only the first completed load does the work.
void HDRMainWindow::ensureTexturesLoaded()
{
    if (!m_bTexturesLoaded)
        LoadAllTextures();
}

void HDRMainWindow::LoadAllTextures()
{
    // A request that arrives through the events processed while loading finds the work under way.
    if (m_bTexturesLoading)
        return;
    m_bTexturesLoading = true;
    QCoreApplication::processEvents();
    HDRProgressThread progress(1, getProgressDelay());
    HDRProgressThread::announceStep(kTextureStep, false);
    HDRProgressThread::setProgressTitle(
        QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    HDRProgressThread::reportProgress(kTextureStep, 0.0f);
    const double start = MP_GetTime();

    // A group is loaded if any active add-on enables it.
    bool groups[TextureGroupCount] = {};
    for (const SAddonInfo &info : m_AddonInfo) {
        if (!info.m_bActive)
            continue;
        groups[TextureGroup2D] |= info.m_bTextures2D;
        groups[TextureGroupCD0] |= info.m_bTexturesCD0;
        groups[TextureGroupCD2] |= info.m_bTexturesCD2;
        groups[TextureGroupAn] |= info.m_bTexturesAn;
        groups[TextureGroupNat] |= info.m_bTexturesNat;
        groups[TextureGroupLi] |= info.m_bTexturesLi;
    }
    // Slots whose operators have no "Typ" slider to mark them.
    if (groups[TextureGroup2D])
        for (int slot : {2, 3, 40, 41, 42, 43, 44, 45})
            MP_UI_SetTextureUsed(slot, 1);
    if (groups[TextureGroupNat])
        for (int slot : {32, 1})
            MP_UI_SetTextureUsed(slot, 1);
    // Catalogue entries of disabled groups are skipped here, and loadTexture skips slots not
    // marked used.
    for (const STextureCatalogueEntry &entry : textureCatalogue())
        if (groups[entry.group])
            loadTexture(QString::fromStdString(entry.fileName), entry.slot, entry.width, entry.height,
                        entry.bytesPerPixel, entry.kind, entry.reduceTo8Bit);

    if (MP_UI_GetVerbose())
        std::cout << static_cast<qint64>(MP_GetTimeSince(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / (1024.0 * 1024.0) << " MB" << std::endl;
    // Set only after every entry has been handled, so a request arriving earlier finds the loading
    // flag instead.
    m_bTexturesLoaded = true;
    m_bTexturesLoading = false;
    HDRProgressThread::reportProgress(kTextureStep, 1.0f);
}

void HDRMainWindow::loadTexture(const QString &fileName, int slot, int width, int height, int bytesPerPixel,
                                int kind, bool reduceTo8Bit)
{
    if (!MP_UI_GetTextureUsed(slot))
        return;
    // The slot is allocated even when no file is found later.
    MP_UI_AllocTexture(slot, width, height, bytesPerPixel, kind);
    unsigned char *pixels = MP_GetTextureData(slot);
    const qint64 bytes = qint64(width) * qint64(height) * qint64(bytesPerPixel);
    // A missing or short file must not leave old heap contents in the picture: it stays black.
    if (pixels)
        std::memset(pixels, 0, size_t(bytes));

    QString base = fileName;
    // Removes every ".dat" in the name, giving the base for the image file names.
    base.remove(QStringLiteral(".dat"), Qt::CaseSensitive);
    const QString folders[3] = {getUserFolder() + QStringLiteral("Addons/textures/"),
                                getUserFolder() + QStringLiteral("textures/"),
                                QDir::currentPath() + QStringLiteral("/textures/")};
    QString chosen;
    // Search order is add-on, user, then program folder, and within each .tif, .jpg, then the name
    // as given; the first existing file wins. E.g. "sp_005.dat" first tries
    // "Addons/textures/sp_005.tif".
    for (const QString &folder : folders) {
        for (const QString &candidate : {folder + base + QStringLiteral(".tif"), folder + base + QStringLiteral(".jpg"),
                                         folder + fileName})
            if (QFileInfo::exists(candidate)) {
                chosen = candidate;
                break;
            }
        if (!chosen.isEmpty())
            break;
    }

    if (!chosen.isEmpty() && pixels) {
        // .dat files are raw bytes copied into the slot; other files go through the image loader
        // into the 16-bit buffer.
        if (chosen.endsWith(QStringLiteral(".dat")))
            readTextureDatFile(chosen, pixels, bytes);
        else
            loadImageToBuffer(chosen, width, height, reinterpret_cast<uint16_t *>(pixels), nullptr, nullptr, false);
    }

    // Six bytes per pixel is 16-bit RGB; it is converted to 3 bytes per pixel, the slot gets the
    // new buffer and the old one is freed. If allocation fails the 16-bit data stays.
    if (reduceTo8Bit && pixels && bytesPerPixel == 6) {
        auto *reduced = static_cast<std::uint8_t *>(MP_Alloc(size_t(qint64(width) * qint64(height) * 3)));
        if (reduced) {
            MP_MT_RGB16ToRGB24(width, height, width, height, reinterpret_cast<const std::uint16_t *>(pixels), reduced);
            MP_Free(pixels);
            MP_UI_SetTexture(slot, width, height, reduced, 3);
        }
    }

    reportTextureProgress();
    QCoreApplication::processEvents();
}

void HDRMainWindow::loadUserTexture(int slot)
{
    // Only slots 800 to 863 are accepted; e.g. slot 805 loads "sp_005.dat".
    if (slot - 800 < 0 || slot - 800 > 63)
        return;
    // Marked used first, since loadTexture skips any slot that is not.
    MP_UI_SetTextureUsed(slot, 1);
    loadTexture(QString::asprintf("sp_%03d.dat", slot - 800), slot, 1024, 1024, 6, 1, true);
}
