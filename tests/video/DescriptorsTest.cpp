// The source and destination descriptions: text forms, quality table, size normalisation, paths
// and the project-file form.

#include "engine/core/MP_Settings.h"
#include "tests/video/VideoFixture.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

using Dst = CMovieHandling::SDstDesc;

TEST(VideoDescriptors, TextFormsBothWaysAreExactAndFallBackToTheResetValue)
{
    struct Case {
        int value;
        // Codec has text only for 0 and 1; any value without its own text, such as 7, -1 or codec
        // 2, prints the reset value: eCODEC0, eNORMAL, eUNCHANGED.
        const char *codec, *quality, *artefact;
    } cases[] = {{0, "eCODEC0", "eLOWEST", "eUNCHANGED"}, {1, "eCODEC1", "eLOW", "eSLIGHT"},
                 {2, "eCODEC0", "eNORMAL", "eSTRONG"},   {3, "eCODEC0", "eBETTER", "eINTENSIVE"},
                 {4, "eCODEC0", "eBEST", "eMAXIMAL"},    {7, "eCODEC0", "eNORMAL", "eUNCHANGED"},
                 {-1, "eCODEC0", "eNORMAL", "eUNCHANGED"}};
    for (const Case &c : cases) {
        EXPECT_EQ(Dst::CodecToString(Dst::ECodec(c.value)), c.codec) << c.value;
        EXPECT_EQ(Dst::QualityToString(Dst::EQuality(c.value)), c.quality) << c.value;
        EXPECT_EQ(Dst::ArtefactToString(Dst::EArtefact(c.value)), c.artefact) << c.value;
    }
    EXPECT_EQ(Dst::StringToCodec("eCODEC1"), Dst::eCODEC1);
    EXPECT_EQ(Dst::StringToQuality("eBEST"), Dst::eBEST);
    EXPECT_EQ(Dst::StringToQuality("eLOWEST"), Dst::eLOWEST);
    EXPECT_EQ(Dst::StringToArtefact("eMAXIMAL"), Dst::eMAXIMAL);
    // Case matters; anything unmatched is the reset value.
    EXPECT_EQ(Dst::StringToQuality("eBest"), Dst::eNORMAL);
    EXPECT_EQ(Dst::StringToCodec("ecodec1"), Dst::eCODEC0);
    EXPECT_EQ(Dst::StringToArtefact(""), Dst::eUNCHANGED);
}

TEST(VideoDescriptors, QualityParameterByCodecAndQuality)
{
    Dst d;
    // Under codec 0, better quality maps to a smaller number, from 37 for eLOWEST down to 1 for
    // eBEST.
    const int x264[] = {37, 31, 23, 13, 1};
    for (int q = 0; q < 5; ++q) {
        d.m_eCodec = Dst::eCODEC0;
        d.m_eQuality = Dst::EQuality(q);
        EXPECT_EQ(d.GetQualityParam(), x264[q]) << q;
        d.m_eCodec = Dst::eCODEC1;
        // Codec 1 gives -2 at every quality.
        EXPECT_EQ(d.GetQualityParam(), -2) << q;
    }
    d.m_eCodec = Dst::eCODEC0;
    d.m_eQuality = Dst::EQuality(7);
    // A quality outside 0..4, or an unknown codec, gives -1.
    EXPECT_EQ(d.GetQualityParam(), -1);
    d.m_eCodec = Dst::ECodec(5);
    d.m_eQuality = Dst::eBEST;
    EXPECT_EQ(d.GetQualityParam(), -1);
}

TEST(VideoDescriptors, SetCodecPutsTheQualityBackToNormal)
{
    Dst d;
    d.SetQuality(Dst::eBEST);
    // Changing the codec puts the quality back to eNORMAL even when eBEST was chosen before.
    d.SetCodec(Dst::eCODEC1);
    EXPECT_EQ(d.m_eQuality, Dst::eNORMAL);
    d.SetCodec(Dst::eCODEC0);
    EXPECT_EQ(d.m_eCodec, Dst::eCODEC0);
    EXPECT_EQ(d.m_eQuality, Dst::eNORMAL);
}

TEST(VideoDescriptors, SetResolutionNormalisesAndLogsOnlyAChange)
{
    // The expected results assume sides are made multiples of 2.
    ASSERT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    struct Case {
        QSize in, out;
        const char *log;
    } cases[] = {
        {{1921, 1081}, {1920, 1080},
         "CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised (1921/1081 -> 1920/1080).\n"},
        {{1920, 1080}, {1920, 1080}, ""},
        {{-3, -3}, {-2, -2},
         "CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised (-3/-3 -> -2/-2).\n"},
        {{-2, -2}, {-2, -2}, ""},
    };
    for (const Case &c : cases) {
        Dst d;
        testing::internal::CaptureStdout();
        d.SetResolution(c.in);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
        EXPECT_EQ(d.m_iResolution, c.out);
    }
}

TEST(VideoDescriptors, SetPathCutsOnlyTheFileNamesExtension)
{
    struct Case {
        const char *in, *stored, *folder;
    } cases[] = {
        {"/a/clip.mp4", "/a/clip", "/a"},
        {".mp4", ".mp4", ""},
        {"/a/b.c/clip", "/a/b.c/clip", "/a/b.c"},
        {"/a/b.c/.hidden", "/a/b.c/.hidden", "/a/b.c"},
        {"/clip.mp4", "/clip", ""},
        {"clip.tar.mp4", "clip.tar", ""},
    };
    for (const Case &c : cases) {
        Dst d;
        d.SetPath(c.in);
        EXPECT_EQ(d.GetPath(), c.stored) << c.in;
        EXPECT_EQ(d.GetFolder(), c.folder) << c.in;
    }
}

TEST(VideoDescriptors, ProjectFormRoundTripsAndDamagedValuesGiveTheResetValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.ini");
    Dst d;
    d.m_eCodec = Dst::eCODEC1;
    d.m_eQuality = Dst::eBEST;
    d.m_eArtefact = Dst::eSTRONG;
    d.m_bCopyMetadata = false;
    d.m_bCopyAudio = false;
    d.m_bFlipX = true;
    d.m_bFlipY = true;
    d.m_strPath = "/videos/clip";
    d.m_iResolution = QSize(1280, 720);
    CMovieHandling::SSrcDesc s;
    s.m_strPath = "/videos/source.mp4";
    {
        QSettings settings(path, QSettings::IniFormat);
        d.Save(&settings);
        s.Save(&settings);
        settings.beginGroup("DstDesc");
        // The nine keys are the fields set above, one key each.
        EXPECT_EQ(settings.childKeys().size(), 9);
        settings.endGroup();
    }
    const QString text = videotest::ReadAll(path);
    // The keys and their values as QSettings writes them (it sorts the keys of a group itself).
    const char *lines[] = {"m_eCodec=eCODEC1", "m_eQuality=eBEST", "m_eArtefact=eSTRONG", "m_bCopyMetadata=false",
                           "m_bCopyAudio=false", "m_bFlipX=true", "m_bFlipY=true", "m_strPath=/videos/clip",
                           "m_iResolution=@Size(1280 720)"};
    const qsizetype group = text.indexOf("[DstDesc]\n");
    // groupEnd is -1 when DstDesc is the last group; the check below accepts that case.
    const qsizetype groupEnd = text.indexOf("\n[", group + 1);
    ASSERT_GE(group, 0) << text.toStdString();
    for (const char *line : lines) {
        // The surrounding newlines keep a key from matching inside a longer line.
        const qsizetype at = text.indexOf(QString("\n") + line + "\n");
        EXPECT_GT(at, group) << line << "\n" << text.toStdString();
        EXPECT_TRUE(groupEnd < 0 || at < groupEnd) << line;
    }
    EXPECT_TRUE(text.contains("[SrcDesc]\nm_strPath=/videos/source.mp4")) << text.toStdString();

    {
        QSettings settings(path, QSettings::IniFormat);
        Dst back;
        back.Load(&settings);
        EXPECT_EQ(back.m_eCodec, Dst::eCODEC1);
        EXPECT_EQ(back.m_eQuality, Dst::eBEST);
        EXPECT_EQ(back.m_eArtefact, Dst::eSTRONG);
        EXPECT_FALSE(back.m_bCopyMetadata);
        EXPECT_FALSE(back.m_bCopyAudio);
        EXPECT_TRUE(back.m_bFlipX);
        EXPECT_TRUE(back.m_bFlipY);
        EXPECT_EQ(back.m_strPath, "/videos/clip");
        EXPECT_EQ(back.m_iResolution, QSize(1280, 720));
        CMovieHandling::SSrcDesc src;
        // The stale path must be replaced by the loaded one, not kept.
        src.m_strPath = "stale";
        src.Load(&settings);
        EXPECT_EQ(src.m_strPath, "/videos/source.mp4");
    }

    // Missing keys keep the reset values; damaged texts and sizes give them too.
    struct Damage {
        const char *file;
        QSize size;
    } damages[] = {
        {"[DstDesc]\nm_eQuality=eBest\n", QSize(-2, -2)},
        {"[DstDesc]\nm_iResolution=garbage\nm_eCodec=2\n", QSize(-2, -2)},
        {"[DstDesc]\nm_iResolution=@Size(40000 720)\n", QSize(-2, -2)},
        {"[DstDesc]\nm_iResolution=@Size(-3 720)\n", QSize(-2, -2)},
        {"[DstDesc]\nm_iResolution=@Size(1281 -2)\n", QSize(1281, -2)},
        {"", QSize(-2, -2)},
    };
    for (const Damage &c : damages) {
        const QString damaged = dir.filePath("damaged.ini");
        // Each case starts from a new file, so keys from the previous case cannot remain.
        QFile::remove(damaged);
        ASSERT_TRUE(videotest::WriteAll(damaged, c.file));
        QSettings settings(damaged, QSettings::IniFormat);
        Dst back;
        // Load puts back every reset value, even for keys the file lacks, so this true must become
        // false.
        back.m_bFlipX = true;
        back.Load(&settings);
        EXPECT_EQ(back.m_eCodec, Dst::eCODEC0) << c.file;
        EXPECT_EQ(back.m_eQuality, Dst::eNORMAL) << c.file;
        EXPECT_EQ(back.m_eArtefact, Dst::eUNCHANGED) << c.file;
        EXPECT_TRUE(back.m_bCopyMetadata);
        EXPECT_TRUE(back.m_bCopyAudio);
        EXPECT_FALSE(back.m_bFlipX) << c.file;
        EXPECT_EQ(back.m_strPath, "");
        EXPECT_EQ(back.m_iResolution, c.size) << c.file;
    }
}

TEST(VideoDescriptors, JobValidity)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("clip.mp4");
    // The source file must exist for the source check to pass; JobTest's missing.mp4 fails it.
    ASSERT_TRUE(videotest::WriteAll(file, "x"));
    Dst d;
    CMovieHandling::SJob empty;
    EXPECT_TRUE(empty.m_SrcDesc.m_strPath.isEmpty());
    EXPECT_EQ(empty.m_DstDesc.m_iResolution, QSize(-2, -2));
    testing::internal::CaptureStdout();
    // The first flag selects the source check and the second the destination check; a failing
    // check prints its own line.
    EXPECT_FALSE(empty.IsValid(true, false));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CMovieHandling::SSrcDesc::IsValid() -> Failed.\n");
    CMovieHandling::SJob job(file, d);
    testing::internal::CaptureStdout();
    // A default destination has no path, so asking for the destination check fails.
    EXPECT_FALSE(job.IsValid(true, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CMovieHandling::SDstDesc::IsValid() -> Failed.\n");
    EXPECT_TRUE(job.IsValid(true, false));
    // With neither check asked for, even an empty job is valid.
    EXPECT_TRUE(empty.IsValid(false, false));
    EXPECT_FALSE(job.m_SrcDesc.NeedsConversion());
    // Conversion follows the extension in any letter case: .wmv and .asf need it, .mp4 does not.
    for (const char *name : {"a.wmv", "b.WMV", "c.Asf"}) {
        ASSERT_TRUE(videotest::WriteAll(dir.filePath(name), "x"));
        CMovieHandling::SSrcDesc s;
        s.m_strPath = dir.filePath(name);
        EXPECT_TRUE(s.NeedsConversion()) << name;
    }
}
