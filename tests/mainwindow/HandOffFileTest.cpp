/*
 * Tests the hand-off reader. parseHandOffFile turns a Handoff XML text into SHandOffFile fields.
 * readHandOffFile loads the text from disk under a size limit. countExtensionOccurrences and
 * splitPathsAtExtension split a blank-separated list of paths. The cases pin down
 * backslash-to-slash conversion, how image names and the count interact, what survives malformed
 * text, and where an extension may end.
 */
#include "mainwindow/HandOffFile.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Wraps a body in an XML declaration and the Handoff root element.
QByteArray handOff(const QByteArray &body) { return "<?xml version=\"1.0\"?>\n<Handoff>" + body + "</Handoff>"; }

} // namespace

TEST(HandOffFile, ReadsEveryFieldAndCountsOnlyImagesBelowTheCount)
{
    // The entity in the host name is decoded, ImportPath is still found inside Settings,
    // backslashes become slashes, and the source path gets a trailing slash. Image paths are the
    // import path joined with each name.
    const SHandOffFile h = parseHandOffFile(handOff(
        "<SourceApplication>Host &amp; Co</SourceApplication>"
        "<Settings><ImportPath>C:\\Import\\Bilder</ImportPath></Settings>"
        "<ExportPath>C:\\Export</ExportPath><PluginType>FILTER</PluginType>"
        "<ExportImage>out\\result.tif</ExportImage><SourcePath>D:\\Quelle</SourcePath>"
        "<ImageCount>2</ImageCount>"
        "<Image0001>b.tif</Image0001><Image0000>a.tif</Image0000><Image0002>c.tif</Image0002>"));
    EXPECT_EQ(h.sourceApplication, QStringLiteral("Host & Co"));
    EXPECT_EQ(h.importPath, QStringLiteral("C:/Import/Bilder"));
    EXPECT_EQ(h.exportPath, QStringLiteral("C:/Export"));
    EXPECT_EQ(h.pluginType, QStringLiteral("FILTER"));
    EXPECT_EQ(h.exportImage, QStringLiteral("out/result.tif"));
    EXPECT_EQ(h.sourcePath, QStringLiteral("D:/Quelle/"));
    EXPECT_EQ(h.imageCount, 2);
    // Document order; the third is at the count and ignored.
    EXPECT_EQ(h.imagePaths, QStringList({QStringLiteral("C:/Import/Bilder/b.tif"), QStringLiteral("C:/Import/Bilder/a.tif")}));
    EXPECT_FALSE(h.invalidToken);
}

TEST(HandOffFile, CountAndImageNamesFollowTheirRules)
{
    // Without ImportPath, names are joined as "/name". With no count, only one image is taken. A
    // count applies only to images after it. A non-number gives 0 and no images, and a negative
    // count is kept but admits none. Only "Image" plus exactly four digits is accepted,
    // case-sensitively and regardless of a namespace prefix, provided the index is below the
    // count. Escaped markup inside a text is dropped.
    const struct {
        const char *name;
        QByteArray body;
        QStringList images;
        int count;
    } cases[] = {
        {"no count: one image", "<ImportPath>/in</ImportPath><Image0000>a</Image0000><Image0001>b</Image0001>",
         {"/in/a"}, 1},
        {"count counts what follows it", "<ImportPath>/in</ImportPath><Image0001>a</Image0001><ImageCount>3</ImageCount>"
         "<Image0001>b</Image0001>", {"/in/b"}, 3},
        {"non-number", "<ImageCount>zwei</ImageCount><Image0000>a</Image0000>", {}, 0},
        {"negative", "<ImageCount>-4</ImageCount><Image0000>a</Image0000>", {}, -4},
        {"huge count, few images", "<ImageCount>2147483647</ImageCount><Image0000>a</Image0000><Image0007>b</Image0007>",
         {"/a", "/b"}, 2147483647},
        {"only the host's name form", "<ImageCount>20</ImageCount><Image1>a</Image1><Image00001>b</Image00001>"
         "<image0002>c</image0002><Image0003x>d</Image0003x><Image12>e</Image12><Image0012>f</Image0012>", {"/f"}, 20},
        {"local names with a namespace", "<h:ImageCount xmlns:h=\"urn:h\">2</h:ImageCount>"
         "<h:Image0000 xmlns:h=\"urn:h\">a</h:Image0000>", {"/a"}, 2},
        {"markup inside a text", "<Image0000>&lt;b&gt;fett&lt;/b&gt;.tif</Image0000>", {"/fett.tif"}, 1},
    };
    for (const auto &c : cases) {
        const SHandOffFile h = parseHandOffFile(handOff(c.body));
        EXPECT_EQ(h.imagePaths, c.images) << c.name;
        EXPECT_EQ(h.imageCount, c.count) << c.name;
    }
}

TEST(HandOffFile, SourcePathNaIsEmpty)
{
    // "NA" means no source path. Any other value gets a trailing slash, and a missing element
    // gives an empty path.
    EXPECT_EQ(parseHandOffFile(handOff("<SourcePath>NA</SourcePath>")).sourcePath, QString());
    EXPECT_EQ(parseHandOffFile(handOff("<SourcePath>/home/q</SourcePath>")).sourcePath, QStringLiteral("/home/q/"));
    EXPECT_EQ(parseHandOffFile(handOff("")).sourcePath, QString());
}

// The walk ends at the first error and keeps what it read before.
TEST(HandOffFile, MalformedTextKeepsWhatCameBefore)
{
    // The open <b> is closed by </a>, which makes the text malformed. Fields read before that
    // point are kept, the second image is never reached, and invalidToken is set.
    const SHandOffFile h = parseHandOffFile("<a><PluginType>FILTER</PluginType><Image0000>x</Image0000><b></a>"
                                            "<Image0000>y</Image0000>");
    EXPECT_EQ(h.pluginType, QStringLiteral("FILTER"));
    EXPECT_EQ(h.imagePaths, QStringList({QStringLiteral("/x")}));
    EXPECT_TRUE(h.invalidToken);

    // Empty input, binary bytes, plain words and an unfinished image element all yield no plugin
    // type and no images.
    for (const QByteArray &junk : {QByteArray(), QByteArray("\x00\xff\xfe<", 4), QByteArray("plain words"),
                                   QByteArray("<ImageCount>1</ImageCount><Image0000>")}) {
        const SHandOffFile e = parseHandOffFile(junk);
        EXPECT_TRUE(e.pluginType.isEmpty());
        EXPECT_TRUE(e.imagePaths.isEmpty());
    }
}

TEST(HandOffFile, MissingAndOversizedFilesReadAsEmpty)
{
    QTemporaryDir dir;
    EXPECT_TRUE(readHandOffFile(dir.filePath(QStringLiteral("fehlt.lif"))).imagePaths.isEmpty());

    const QByteArray valid = handOff("<PluginType>FILTER</PluginType><Image0000>a.tif</Image0000>");
    const QString path = dir.filePath(QStringLiteral("gross.lif"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(valid);
    }
    EXPECT_EQ(readHandOffFile(path).imagePaths.size(), 1);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Pads the file to one byte above kHandOffFileMaxBytes. The reader must then reject the
        // whole file, returning nothing and doing so within two seconds.
        f.write(QByteArray(kHandOffFileMaxBytes - valid.size() + 1, ' '));
    }
    QElapsedTimer timer;
    timer.start();
    const SHandOffFile h = readHandOffFile(path);
    EXPECT_TRUE(h.imagePaths.isEmpty());
    EXPECT_TRUE(h.pluginType.isEmpty());
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(HandOffFile, ExtensionCountsOnlyBeforeABlankOrTheEnd)
{
    // An extension counts only when followed by a blank or the end of the text. So ".jpe" does not
    // match "1.jpeg", ".tif" does not match "tif32", and ".jpg" inside a folder name is skipped.
    // Matching ignores case, and paths may contain blanks. In the last row ".jpg" is not followed
    // by a blank, so the whole text is one path.
    const struct {
        const char *text, *extension;
        int count;
        QStringList paths;
    } cases[] = {
        {"/a/1.jpg /a/2.jpg /a/3.jpg", ".jpg", 3, {"/a/1.jpg", "/a/2.jpg", "/a/3.jpg"}},
        {"/a/1.jpeg /a/2.jpeg", ".jpe", 0, {}},
        {"/a/1.jpeg /a/2.JPEG", ".jpeg", 2, {"/a/1.jpeg", "/a/2.JPEG"}},
        {"/a/1.tif32 /a/2.tif32 /a/3.tif32", ".tif", 0, {}},
        {"/a/1.tif32 /a/2.tif32 /a/3.tif32", ".tif32", 3, {"/a/1.tif32", "/a/2.tif32", "/a/3.tif32"}},
        {"/ferien.jpg/bild.jpg", ".jpg", 1, {"/ferien.jpg/bild.jpg"}},
        {"/mit blank/x.jpg /mit blank/y.jpg", ".jpg", 2, {"/mit blank/x.jpg", "/mit blank/y.jpg"}},
        {"/a/1.jpg /a/2.png", ".jpg", 1, {"/a/1.jpg"}},
        {"/a/1.jpg /a/2.png", ".png", 1, {"/a/1.jpg /a/2.png"}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(countExtensionOccurrences(text, QLatin1String(c.extension)), c.count) << c.text << " " << c.extension;
        // Splitting is checked only when the count is above 1.
        if (c.count > 1)
            EXPECT_EQ(splitPathsAtExtension(text, QLatin1String(c.extension)), c.paths) << c.text;
    }
}
