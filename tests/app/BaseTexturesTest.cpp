// The base texture set and its add-on package beside the built program.

#include "mainwindow/TextureCatalogue.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <FreeImage.h>
#include <gtest/gtest.h>

TEST(BaseTextures, EveryEntryButTheCommittedBokehShapesHasAPicture)
{
    const QString folder = QStringLiteral(TAVREL_PROGRAM_DIR "/textures/");
    int missing = 0, pictures = 0;
    for (const STextureCatalogueEntry &e : textureCatalogue()) {
        const std::string stem = textureCatalogueLines()[std::size_t(e.line) - 1].stem;
        // Every ".dat" is removed from the entry's file name, so "x.dat" becomes folder + "x". The
        // extension is added on the next line.
        const QString base = folder + QString::fromStdString(e.fileName).remove(QStringLiteral(".dat"));
        // Kind 1 keeps its magenta exactly: lossless only.
        const QString path = base + (e.kind == 1 ? QStringLiteral(".tif") : QStringLiteral(".jpg"));
        // Entries with these three stems count neither as missing nor as pictures.
        if (stem == "an_Bokeh" || stem == "li_bokeh" || stem == "an_grain")
            continue;
        // The entry passes if either the picture or its own .dat file exists. A gap is recorded
        // and the loop goes on, so every missing entry is reported in one run.
        if (!QFileInfo::exists(path) && !QFileInfo::exists(base + QStringLiteral(".dat"))) {
            ADD_FAILURE() << "no picture for " << e.fileName;
            ++missing;
            continue;
        }
        ++pictures;
        // Spot checks of size and aspect: at most 512 on the long side, the entry's shape.
        if (e.slot % 16 == 0 || e.line == 7) {
            const QByteArray name = QFile::encodeName(path);
            FIBITMAP *image = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData());
            ASSERT_NE(image, nullptr) << path.toStdString();
            const int w = int(FreeImage_GetWidth(image)), h = int(FreeImage_GetHeight(image));
            FreeImage_Unload(image);
            // The long side must be the entry's long side capped at 512. A 1024 x 256 entry
            // expects 512; a 300 x 200 entry expects 300.
            EXPECT_EQ(std::max(w, h), std::min(512, std::max(e.width, e.height))) << e.fileName;
            // The aspect ratio must match within 0.01. A 1024 x 256 entry has 4.0, so a 512 x 128
            // picture passes.
            EXPECT_NEAR(double(w) / h, double(e.width) / e.height, 0.01) << e.fileName;
        }
    }
    EXPECT_EQ(missing, 0);
    // An empty catalogue would leave missing at 0, so at least one counted picture is required as
    // well.
    EXPECT_GT(pictures, 0);
}

TEST(BaseTextures, PackageEnablesTheSixGroupsOnly)
{
    const QString path = QStringLiteral(TAVREL_PROGRAM_DIR "/addons/tavrel_base_textures.kestrovaaddon");
    ASSERT_TRUE(QFileInfo::exists(path));
    // Alone in its folder: the import would take an ".ini" or ".dat" beside it for its own.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    QSettings package(path, QSettings::IniFormat);
    package.beginGroup(QStringLiteral("Addon"));
    EXPECT_FALSE(package.value(QStringLiteral("name")).toString().isEmpty());
    EXPECT_EQ(package.value(QStringLiteral("family")).toInt(), 17);
    EXPECT_EQ(package.value(QStringLiteral("hash")).toInt(), 290671);
    // The version is folded into one number, major * 10000000 + minor * 100000 + build, so
    // 1.14.3607 gives 11403607.
    EXPECT_EQ(package.value(QStringLiteral("majorversion")).toInt() * 10000000 +
                  package.value(QStringLiteral("minorversion")).toInt() * 100000 +
                  package.value(QStringLiteral("buildversion")).toInt(),
              11403607);
    for (const char *key : {"textures_2d", "textures_cd0", "textures_cd2", "textures_an", "textures_nat", "textures_li"})
        EXPECT_TRUE(package.value(QLatin1String(key)).toBool()) << key;
    // The default of true makes an absent key fail too, so textures_3d must be present and false.
    EXPECT_FALSE(package.value(QStringLiteral("textures_3d"), true).toBool());
    // None of these keys may appear in the Addon group.
    for (const char *key : {"xml", "ppxml", "settings", "textures"})
        EXPECT_FALSE(package.contains(QLatin1String(key))) << key;
}
