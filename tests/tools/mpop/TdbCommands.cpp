// mpop tdb: the texture database files of the user textures, checked, written from a user folder
// and read into one, through the program's own reader and writer.

#include "dormant/selectivepainter/SePa_TextureDatabase.h"
#include "engine/core/MP_Buffers.h"
#include "tests/tools/mpop/Commands.h"

#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include <cstdio>

namespace mpop {

namespace {

// Appends the textures folder and adds a '/' only when one is missing: "/u" and "/u/" both give
// "/u/textures/".
QString texturesOf(const std::string &userDir)
{
    QString dir = QString::fromStdString(userDir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QStringLiteral("textures/");
}

// A non-zero return from the reader's check means refused. Otherwise it prints the count, the
// marked count and the index of each marked entry, e.g. "entries 0 5".
int check(const std::string &file)
{
    SePa::STextureDatabaseInfo info;
    if (SePa::CheckTextureDatabase(QString::fromStdString(file), &info) != 0) {
        std::printf("refused\n");
        return kExitNegative;
    }
    std::printf("count %d\nmarked %d\nentries", info.count, info.marked);
    for (int i = 0; i < info.count; ++i)
        if (info.marks[size_t(i)])
            std::printf(" %d", i);
    std::printf("\n");
    return kExitOk;
}

// Each user slot is freed before loading, so a slot whose file is absent stays empty rather than
// keeping older data. An absent file is skipped, but a present file that fails to load stops the
// command.
int write(const std::string &userDir, const std::string &out)
{
    const QString folder = texturesOf(userDir);
    for (int i = 0; i < SePa::kUserTextureCount; ++i) {
        const int slot = SePa::kUserTextureFirstSlot + i;
        MP_UI_FreeTexture(slot);
        const QString file = folder + SePa::UserTextureFileName(i);
        if (QFileInfo(file).isFile() && !SePa::LoadUserTextureFile(file, slot))
            return fail("tdb write: no memory for slot " + std::to_string(slot));
    }
    const int result = SePa::WriteTextureDatabase(QString::fromStdString(out), folder);
    std::printf("result %d\n", result);
    // The user slots are released again after the database has been written.
    for (int i = 0; i < SePa::kUserTextureCount; ++i)
        MP_UI_FreeTexture(SePa::kUserTextureFirstSlot + i);
    return result == 0 ? kExitOk : kExitNegative;
}

int read(const std::string &in, const std::string &userDir)
{
    const int result = SePa::ImportTextureDatabase(QString::fromStdString(in), texturesOf(userDir));
    std::printf("result %d\n", result);
    return result == 0 ? kExitOk : kExitNegative;
}

} // namespace

// Chooses the subcommand by its name and an exact argument count. Any other shape, such as "check"
// with two files, gets the usage failure.
int commandTdb(const std::vector<std::string> &args)
{
    if (args.size() == 2 && args[0] == "check")
        return check(args[1]);
    if (args.size() == 3 && args[0] == "write")
        return write(args[1], args[2]);
    if (args.size() == 3 && args[0] == "read")
        return read(args[1], args[2]);
    return fail("tdb needs check FILE, write USERDIR OUT.tdb or read IN.tdb USERDIR");
}

} // namespace mpop
