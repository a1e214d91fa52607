// The names of every file a job creates: the identifier first, the probe files in the object's
// private folder, the media files in the work folder only while it exists.

#include "tests/video/VideoFixture.h"

#include <sys/stat.h>

using Job = CMovieHandling::SJob;
using Dst = CMovieHandling::SDstDesc;

// The identifier is taken only when the owner is the shell's main window. With a plain QObject
// owner it stays empty, and NameSrcFormat then yields the bare suffix "_SrcFormat", while the
// shell service still reports "017010300".
TEST(VideoNames, IdentifierComesFromTheMainWindowOnly)
{
    {
        // The inner block destroys the first object before the second one is built.
        videotest::Shell shell;
        // Capturing stdout around the constructor pins its exact log line, trailing newline
        // included.
        testing::internal::CaptureStdout();
        CMovieHandling mh(shell.window.get());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "CMovieHandling::CMovieHandling() -> ProgrammID: 017010300\n");
        EXPECT_EQ(mh.m_strProgrammID, "017010300");
        EXPECT_FALSE(mh.m_bAbort);
        EXPECT_FALSE(mh.m_bJobOpen);
        // No job has set a work folder yet, so WorkPath starts empty.
        EXPECT_TRUE(mh.WorkPath().isEmpty());
    }
    QObject plain;
    CMovieHandling mh(&plain);
    EXPECT_EQ(mh.m_strProgrammID, "");
    EXPECT_EQ(mh.NameSrcFormat(), "_SrcFormat");
    EXPECT_EQ(IShellServices::getProgrammID(), "017010300");
}

// Each name and path builder is checked once with a real work folder. Probe files and the movie
// image resolve under TempPath. The converted movie, the streams, the raw movie and the
// destination resolve under the folder of the destination path.
TEST(VideoNames, EveryPathOperationWithTheIdentifier)
{
    videotest::Shell shell;
    CMovieHandling mh(shell.window.get());
    QTemporaryDir work;
    Job job;
    job.m_DstDesc.SetPath(work.filePath("out.mp4"));
    // SetWorkPath takes the directory of the destination, here the existing QTemporaryDir, so the
    // media paths below are not empty.
    mh.SetWorkPath(job);
    ASSERT_EQ(mh.WorkPath(), work.path());

    // The name templates keep a literal "%2" for a later QString::arg to fill.
    EXPECT_EQ(mh.NameSrcVideo(), "017010300_SrcVideo%2");
    EXPECT_EQ(mh.NameTmpAudioStream(), "017010300_Tmp_AudioStream%2");
    // t and w end in a slash, so each expected path is a folder plus a bare file name.
    const QString t = mh.TempPath() + "/";
    const QString w = work.path() + "/";
    EXPECT_EQ(mh.SrcFormatIniPath(), t + "017010300_SrcFormat.ini");
    // Indices are written in decimal without padding: 3 gives SrcVideo3 and 12 gives
    // SrcVideoExt12.
    EXPECT_EQ(mh.SrcVideoIniPath(3), t + "017010300_SrcVideo3.ini");
    EXPECT_EQ(mh.SrcVideoExtIniPath(12), t + "017010300_SrcVideoExt12.ini");
    EXPECT_EQ(mh.SrcAudioIniPath(0), t + "017010300_SrcAudio0.ini");
    EXPECT_EQ(mh.TmpMovieImagePath("png"), t + "017010300_Tmp_MovieImage.png");
    // ConvertedMoviePath takes no job, and here it ends in .mp4.
    EXPECT_EQ(mh.ConvertedMoviePath(), w + "017010300_Tmp_ConvertedMovie.mp4");
    EXPECT_EQ(mh.TmpVideoStreamPath(job), w + "017010300_Tmp_VideoStream.mp4");
    EXPECT_EQ(mh.TmpRawMoviePath(job), w + "017010300_Tmp_RawMovie.mp4");
    EXPECT_EQ(mh.DstFilePath(job), w + "out.mp4");
    EXPECT_EQ(CMovieHandling::DstExtension(job), "mp4");
    // With eCODEC1 the stream, raw movie and destination all switch to .avi, and DstFilePath
    // replaces the extension of out.mp4 to give out.avi.
    job.m_DstDesc.SetCodec(Dst::eCODEC1);
    EXPECT_EQ(mh.TmpVideoStreamPath(job), w + "017010300_Tmp_VideoStream.avi");
    EXPECT_EQ(mh.TmpRawMoviePath(job), w + "017010300_Tmp_RawMovie.avi");
    EXPECT_EQ(mh.DstFilePath(job), w + "out.avi");
    EXPECT_EQ(CMovieHandling::DstExtension(job), "avi");

    // A codec outside the table has no extension, so no path.
    job.m_DstDesc.m_eCodec = Dst::ECodec(9);
    // GetCodecName returns an empty string for the cast value 9, and the stream and destination
    // paths come out empty with it.
    EXPECT_EQ(CMovieHandling::GetCodecName(job), "");
    EXPECT_EQ(mh.TmpVideoStreamPath(job), "");
    EXPECT_EQ(mh.DstFilePath(job), "");
    // Audio streams take their target codec; a stream without one has no path.
    EXPECT_EQ(mh.TmpAudioStreamPath(job, 0), "");

    // "mp3" is appended after a dot. "vorbis", and "mpeg4" on an empty base, give an empty result
    // rather than a path.
    EXPECT_EQ(CMovieHandling::AppendAudioExtension("x", "mp3"), "x.mp3");
    EXPECT_EQ(CMovieHandling::AppendAudioExtension("x", "vorbis"), "");
    EXPECT_EQ(CMovieHandling::AppendVideoExtension("", "mpeg4"), "");
    // IntToString keeps the minus sign. SizeToString joins width and height with "x", so 1920 and
    // 1080 give "1920x1080".
    EXPECT_EQ(CMovieHandling::IntToString(-12), "-12");
    EXPECT_EQ(CMovieHandling::SizeToString(QSize(1920, 1080)), "1920x1080");
}

TEST(VideoNames, WorkFolderPathsAreEmptyWithoutAnExistingFolder)
{
    videotest::Shell shell;
    CMovieHandling mh(shell.window.get());
    Job job;
    struct Case {
        const char *what;
        QString path;
    } cases[] = {{"no destination", ""}, {"no folder", "clip.mp4"}, {"missing folder", "/no/such/folder/clip.mp4"}};
    // The same job is reused, so each SetWorkPath has to replace whatever the previous case left.
    for (const Case &c : cases) {
        job.m_DstDesc.SetPath(c.path);
        mh.SetWorkPath(job);
        EXPECT_EQ(mh.ConvertedMoviePath(), "") << c.what;
        EXPECT_EQ(mh.TmpVideoStreamPath(job), "") << c.what;
        EXPECT_EQ(mh.TmpAudioStreamPath(job, 0), "") << c.what;
        EXPECT_EQ(mh.TmpRawMoviePath(job), "") << c.what;
        EXPECT_FALSE(mh.ConvertedMovieExists()) << c.what;
    }
    testing::internal::CaptureStdout();
    job.m_DstDesc.m_strPath.clear();
    mh.SetWorkPath(job);
    EXPECT_EQ(mh.DstFilePath(job), "");
    // Two "Failed" lines are expected from the SetWorkPath and DstFilePath calls on a cleared
    // destination path.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CMovieHandling::SDstDesc::IsValid() -> Failed.\nCMovieHandling::SDstDesc::IsValid() -> Failed.\n");
}

// The job's own files are written next to look-alikes: another prefix, another extension, a
// leading character, the destination itself and the movie image. The test also expects
// AudioStream5.aac to go while AudioStream12.aac stays.
TEST(VideoNames, CleanUpDeletesOnlyTheJobsFiles)
{
    videotest::Shell shell;
    CMovieHandling mh(shell.window.get());
    QTemporaryDir work;
    const QString t = mh.TempPath() + "/";
    const QString w = work.path() + "/";
    const QStringList probes = {"017010300_SrcFormat.ini", "017010300_SrcVideo0.ini", "017010300_SrcVideo12.ini",
                                "017010300_SrcVideoExt3.ini", "017010300_SrcAudio7.ini"};
    const QStringList keptTemp = {"017010300_Tmp_MovieImage.png", "other_SrcFormat.ini", "017010300_SrcFormat.txt"};
    const QStringList media = {"017010300_Tmp_ConvertedMovie.mp4", "017010300_Tmp_VideoStream.avi",
                               "017010300_Tmp_AudioStream5.aac", "017010300_Tmp_RawMovie.mp4"};
    const QStringList keptWork = {"out.mp4", "017010300_Tmp_AudioStream12.aac", "x017010300_Tmp_RawMovie.mp4"};
    // Each file gets one byte. ASSERT stops the test if a file cannot be written, since every
    // check below depends on these files.
    for (const QString &n : probes + keptTemp)
        ASSERT_TRUE(videotest::WriteAll(t + n, "x"));
    for (const QString &n : media + keptWork)
        ASSERT_TRUE(videotest::WriteAll(w + n, "x"));

    // Without a work folder nothing of the current folder goes.
    {
        videotest::ScopedCurrentDir cd(work.path());
        mh.RemoveTmpFiles();
    }
    // At this point only the media files are checked, and every one must still exist.
    for (const QString &n : media)
        EXPECT_TRUE(QFile::exists(w + n)) << n.toStdString();

    // RemoveIniFiles runs first, then RemoveTmpFiles with the work folder set. The checks that
    // follow show what the two calls delete together in each folder.
    mh.RemoveIniFiles();
    Job job;
    job.m_DstDesc.SetPath(w + "out.mp4");
    mh.SetWorkPath(job);
    mh.RemoveTmpFiles();
    for (const QString &n : probes)
        EXPECT_FALSE(QFile::exists(t + n)) << n.toStdString();
    for (const QString &n : keptTemp)
        EXPECT_TRUE(QFile::exists(t + n)) << n.toStdString();
    for (const QString &n : media)
        EXPECT_FALSE(QFile::exists(w + n)) << n.toStdString();
    for (const QString &n : keptWork)
        EXPECT_TRUE(QFile::exists(w + n)) << n.toStdString();
}

// Probe output goes to a folder owned by one object. It sits inside the temporary folder, is named
// with the identifier, has mode 0700 and disappears when the object is destroyed.
TEST(VideoNames, PrivateFolderIsTheOwnersAloneAndGoesWithTheObject)
{
    videotest::Shell shell;
    // Another user's planted answer in the shared temporary folder is never read.
    const QString planted = QDir::tempPath() + "/017010300_SrcFormat.ini";
    // A file already there is neither overwritten nor removed afterwards. Only a file this test
    // creates is cleaned up at the end.
    const bool plantedHere = !QFile::exists(planted);
    if (plantedHere) {
        // The planted answer claims no streams and 99 seconds, so reading it would break the 2.0
        // duration expected below.
        ASSERT_TRUE(videotest::WriteAll(planted, R"({"format":{"nb_streams":0,"duration":"99"}})"));
    }
    const QString clip = videotest::Media::Get().Plain();
    QString folder;
    {
        CMovieHandling mh(shell.window.get());
        folder = mh.TempPath();
        ASSERT_FALSE(folder.isEmpty());
        // canonicalFilePath resolves symlinks, so a link back to the shared temporary folder would
        // still compare equal.
        EXPECT_NE(QFileInfo(folder).canonicalFilePath(), QFileInfo(QDir::tempPath()).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("017010300_"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // Only the permission bits are compared. 0700 means read, write and search for the owner,
        // and nothing for group or others.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // The 2.0 comes from probing the real clip, which leaves the format probe file in the
        // private folder.
        EXPECT_FLOAT_EQ(mh.GetDuration(clip), 2.0f);
        EXPECT_TRUE(QFile::exists(mh.SrcFormatIniPath()));
        // Two objects never share probe files.
        CMovieHandling other(shell.window.get());
        EXPECT_NE(other.SrcFormatIniPath(), mh.SrcFormatIniPath());
    }
    // folder was copied out before the block, so it can be checked once the object is gone.
    EXPECT_FALSE(QFileInfo::exists(folder));
    if (plantedHere)
        QFile::remove(planted);
}
