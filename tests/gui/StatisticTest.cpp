/*
 * Exercises HDRStatistic, which keeps usage counters in memory and writes all of them into
 * statistic.ini in the folder passed to its constructor. The counter tests give each case a fresh
 * temporary folder and may seed the file with raw INI text. They then call addValue and compare
 * the in-memory value with what QSettings reads back from the file. File stamps tell a whole-file
 * replacement apart from a file left alone. The report tests compare createReportHtml with HTML
 * rebuilt from the kReport table, so that table's order must match the window's.
 */
#include "gui/HDRStatistic.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <thread>
#include <vector>

namespace {

// The constructor is given the folder with a trailing separator, and the counters land in
// statistic.ini directly inside it.
QString iniPath(const QTemporaryDir &dir) { return dir.path() + QStringLiteral("/statistic.ini"); }

// A failing ASSERT_TRUE here only returns from this helper, so the calling test goes on and fails
// later on its own checks.
void writeRaw(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A missing or unreadable file yields an empty array, so the stamp of an absent file carries no
// bytes.
QByteArray readRaw(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Identity of the file on disk: the whole-file writer replaces it, so a write changes the inode.
struct SFileStamp {
    // Stays 0 when stat fails, so an absent file stamps as inode 0, time 0 and no bytes, and two
    // such stamps compare equal.
    ino_t inode = 0;
    // The modification time folded into one count: seconds times 1000000000 plus the nanosecond
    // part.
    qint64 mtimeNs = 0;
    QByteArray bytes;
    // Equal only if the same file node kept its time and its content, which is what an untouched
    // file must show.
    bool operator==(const SFileStamp &o) const { return inode == o.inode && mtimeNs == o.mtimeNs && bytes == o.bytes; }
};

SFileStamp stamp(const QString &path)
{
    SFileStamp s;
    struct stat st {};
    // encodeName gives the 8-bit local path that stat expects, and st_mtim is the POSIX timestamp
    // with nanoseconds.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        s.inode = st.st_ino;
        s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    s.bytes = readRaw(path);
    return s;
}

} // namespace

TEST(UsageCounters, ConstructionWritesEveryKeyAtOnce)
{
    QTemporaryDir dir;
    // Construction alone must create the file, before any counter is added.
    HDRStatistic statistic(dir.path() + QLatin1Char('/'));
    ASSERT_TRUE(QFileInfo::exists(iniPath(dir)));
    const QSettings file(iniPath(dir), QSettings::IniFormat);
    const QStringList header = {"Title", "VERSION_FAMILY", "VERSION", "VERSION_MAJOR", "VERSION_MINOR", "VERSION_BUILD"};
    QSet<QString> expected(header.begin(), header.end());
    for (const QString &key : HDRStatistic::counterKeys())
        expected.insert(key);
    // Six header keys plus the counters must come to 110, so counterKeys has to yield 104 distinct
    // names. A duplicate would shrink the set, and this guard catches it before the set
    // comparison.
    ASSERT_EQ(expected.size(), 110);
    const QStringList keys = file.allKeys();
    // Set equality means the file holds no extra key and misses none.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expected);
    EXPECT_EQ(file.value("Title").toString(), QStringLiteral("This values are generated for support and debug purposes."));
    EXPECT_EQ(file.value("VERSION_FAMILY").toString(), QStringLiteral("Tavrel Kestrova"));
    EXPECT_EQ(file.value("VERSION").toInt(), 300);
    EXPECT_EQ(file.value("VERSION_MAJOR").toInt(), 1);
    EXPECT_EQ(file.value("VERSION_MINOR").toInt(), 14);
    EXPECT_EQ(file.value("VERSION_BUILD").toInt(), 3607);
    for (const QString &key : HDRStatistic::counterKeys()) {
        // Each counter is stored as the text 0, and the in-memory value agrees with it.
        EXPECT_EQ(file.value(key).toString(), QStringLiteral("0")) << key.toStdString();
        EXPECT_EQ(statistic.value(key), 0) << key.toStdString();
    }
    // Spelled as the file has always spelled them, odd ones included.
    for (const char *key : {"m_iWindowsResetted", "m_iAlignMikroDetailClicked", "m_iHDRstyleConfig"})
        EXPECT_TRUE(HDRStatistic::counterKeys().contains(QLatin1String(key))) << key;
}

TEST(UsageCounters, AddingAndReadingAgainstTheFile)
{
    // Written asks only for a new inode, since the writer replaces the file. Untouched asks for
    // the whole stamp to match.
    enum Write { Written, Untouched };
    struct SCase {
        const char *name;
        QByteArray fileBefore;  // empty: no file
        // When set, the file is deleted after construction, so the add must bring it back.
        bool removeBeforeAdd;
        QString key;
        qint64 value;
        Write write;
        // Maps each key to the value checked both through statistic.value and in the file
        // afterwards.
        std::map<QString, qint64> expected;
    };
    // Maximum counters keep the larger value: adding 7 against a stored 9 or 7 leaves the file
    // untouched, while against 5 it writes 7. Sum counters clamp to 32 bits: 2147483600 + 100
    // gives 2147483647, and -2147483600 - 3000000000 gives -2147483648. Text that is no number, or
    // 3000000000, reads as 0 at construction, so adding 1 then yields 1. A key that differs only
    // in letter case changes no counter, yet the file is still recreated.
    const SCase cases[] = {
        {"maximum above the value", "[General]\nm_iSeriesHighestImageAmount=9\n", false,
         "m_iSeriesHighestImageAmount", 7, Untouched, {{"m_iSeriesHighestImageAmount", 9}}},
        {"maximum at the value", "[General]\nm_iSeriesHighestImageAmount=7\n", false, "m_iSeriesHighestImageAmount", 7,
         Untouched, {{"m_iSeriesHighestImageAmount", 7}}},
        {"maximum below the value", "[General]\nm_iSeriesHighestImageAmount=5\n", false,
         "m_iSeriesHighestImageAmount", 7, Written, {{"m_iSeriesHighestImageAmount", 7}}},
        {"largest image", "", false, "m_iLargestImageLoaded", 24000000, Written, {{"m_iLargestImageLoaded", 24000000}}},
        {"huge image saturates", "", false, "m_iLargestImageLoaded", 3000000000LL, Written,
         {{"m_iLargestImageLoaded", 2147483647}}},
        {"longest run is a maximum", "[General]\nm_iHighestPPCalcTime=1500\n", false, "m_iHighestPPCalcTime", 900,
         Untouched, {{"m_iHighestPPCalcTime", 1500}}},
        {"sum saturates", "[General]\nm_iImagesSaved=2147483600\n", false, "m_iImagesSaved", 100, Written,
         {{"m_iImagesSaved", 2147483647}}},
        {"sum saturates downwards", "[General]\nm_iWindowsResetted=-2147483600\n", false, "m_iWindowsResetted",
         -3000000000LL, Written, {{"m_iWindowsResetted", -2147483647 - 1}}},
        {"minus one lowers", "[General]\nm_iWindowsResetted=3\n", false, "m_iWindowsResetted", -1, Written,
         {{"m_iWindowsResetted", 2}}},
        {"key of another case", "[General]\nm_iProgramStarted=4\n", true, "M_iProgramStarted", 1, Written,
         {{"m_iProgramStarted", 4}}},
        {"no number reads 0", "[General]\nm_iHelpOpened=abc\nm_iAboutOpened=2\n", false, "m_iAboutOpened", 1, Written,
         {{"m_iHelpOpened", 0}, {"m_iAboutOpened", 3}}},
        {"beyond 32 bits reads 0", "[General]\nm_iHelpOpened=3000000000\n", false, "m_iHelpOpened", 1, Written,
         {{"m_iHelpOpened", 1}}},
        {"some keys only", "[General]\nm_iAboutOpened=4\nm_iProgramStarted=2\n", false, "m_iProgramStarted", 1,
         Written, {{"m_iAboutOpened", 4}, {"m_iProgramStarted", 3}, {"m_iHelpOpened", 0}}},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so no case sees another case's file.
        QTemporaryDir dir;
        const QString path = iniPath(dir);
        // An empty text means there is no file before construction.
        if (!c.fileBefore.isEmpty())
            writeRaw(path, c.fileBefore);
        // The seeded values are taken in here. The removal case shows they live on in memory after
        // the file is gone, since the rewritten file still holds m_iProgramStarted=4.
        HDRStatistic statistic(dir.path() + QLatin1Char('/'));
        if (c.removeBeforeAdd)
            ASSERT_TRUE(QFile::remove(path));
        // Stamped right before and right after the single add, so only that call's effect is
        // compared.
        const SFileStamp before = stamp(path);
        statistic.addValue(c.key, c.value);
        const SFileStamp after = stamp(path);
        if (c.write == Untouched)
            EXPECT_TRUE(after == before);
        else
            EXPECT_NE(after.inode, before.inode);
        ASSERT_TRUE(QFileInfo::exists(path));
        const QSettings file(path, QSettings::IniFormat);
        // Whatever the seed held, the rewritten file carries every key.
        EXPECT_EQ(file.allKeys().size(), 110);
        for (const auto &[key, value] : c.expected) {
            EXPECT_EQ(statistic.value(key), value) << key.toStdString();
            EXPECT_EQ(file.value(key).toLongLong(), value) << key.toStdString();
        }
        // The differently cased key never becomes a counter of its own.
        EXPECT_EQ(statistic.value(QStringLiteral("M_iProgramStarted")), 0);
    }
}

TEST(UsageCounters, TwoThreadsCountEveryCall)
{
    // Every count is a synced write: on a memory file system, where syncing costs nothing.
    const QString shm = QStringLiteral("/dev/shm");
    // QTemporaryDir fills in the XXXXXX part. When /dev/shm is not writable, the system temp
    // folder takes its place.
    QTemporaryDir dir(QFileInfo(shm).isWritable() ? shm + QStringLiteral("/tavrel-statistic-XXXXXX")
                                                   : QDir::tempPath() + QStringLiteral("/tavrel-statistic-XXXXXX"));
    HDRStatistic statistic(dir.path() + QLatin1Char('/'));
    const QString key = QStringLiteral("m_iImagesSaved");
    // Each call rewrites the file: two thousand calls per thread keep both threads at it together.
    auto count = [&] {
        for (int i = 0; i < 2000; ++i)
            statistic.addValue(key, 1);
    };
    // Both threads add to the same key of one object. The total of 4000 comes out only if no
    // read-add-write of one thread is lost to the other.
    std::thread a(count), b(count);
    a.join();
    b.join();
    EXPECT_EQ(statistic.value(key), 4000);
    const QSettings file(iniPath(dir), QSettings::IniFormat);
    // The file agrees too, so the last write carries the final total.
    EXPECT_EQ(file.value(key).toInt(), 4000);
}

TEST(UsageCounters, FailedWriteIsRetriedByTheNextCall)
{
    QTemporaryDir dir;
    // The folder is a file at first: nothing can be written, the counters still count.
    const QString blocked = dir.path() + QStringLiteral("/user");
    // A regular file where the folder should be makes it impossible to create statistic.ini inside
    // it.
    writeRaw(blocked, "not a folder");
    HDRStatistic statistic(blocked + QLatin1Char('/'));
    // The add cannot write the file, but the in-memory value still reaches 2.
    statistic.addValue(QStringLiteral("m_iHelpOpened"), 2);
    EXPECT_EQ(statistic.value(QStringLiteral("m_iHelpOpened")), 2);
    ASSERT_TRUE(QFile::remove(blocked));
    // With the blocking file gone, this write succeeds and creates the folder. The file shows 3,
    // so the earlier unwritten 2 was kept and written along with it.
    statistic.addValue(QStringLiteral("m_iHelpOpened"), 1);
    const QSettings file(blocked + QStringLiteral("/statistic.ini"), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("m_iHelpOpened")).toInt(), 3);
}

// ---- The report ----

namespace {

// The report as the statistics window lays it out: (label, counter) lines, "H:" headings, "B<n>"
// breaks; "MP" and "S" mark the two measured lines.
struct SPiece {
    // The text shown before the colon, or the heading text. It is empty for breaks.
    const char *label;
    // L marks a plain count, MP and S the two measured lines, H a heading, and B followed by a
    // digit that many line breaks.
    const char *kind;
};
// Order matters, because zeroReport walks this table top to bottom and the tests compare whole
// strings.
const SPiece kReport[] = {
    {"Programmstarts", "L"}, {"", "B1"}, {"Laden & Speichern", "H"}, {"", "B1"}, {"Videos eingeladen", "L"},
    {"Ergebnisbilder gespeichert", "L"}, {"", "B1"}, {"Bestehende Projekte eingeladen", "L"},
    {"Neue Projekte angelegt", "L"}, {"", "B1"}, {"Größte geladene Bilddatei (in Megapixel)", "MP"}, {"", "B1"},
    {"An Externe Programme übertragene Bilddateien", "L"}, {"", "B1"}, {"Gesicherte Wiederherstellungspunkte", "L"},
    {"Geladene Wiederherstellungspunkte", "L"}, {"", "B1"}, {"Einzelbilder per Drag & Drop geladen", "L"},
    {"Videos per Drag & Drop geladen", "L"}, {"Projekte per Drag & Drop geladen", "L"},
    {"Ordner per Drag & Drop geladen", "L"}, {"", "B1"}, {"Addons importiert", "L"}, {"Addons entfernt", "L"},
    {"", "B2"}, {"Post-Processing & Voreinstellungen", "H"}, {"", "B1"},
    {"Aufwendigste Berechnung (in Sekunden)", "S"}, {"", "B1"}, {"Voreinstellungen erzeugt", "L"},
    {"Voreinstellungen gelöscht", "L"}, {"Voreinstellungen umbenannt", "L"}, {"", "B3"}, {"Modulnutzung", "H"},
    {"", "B2"}, {"EXIF-Informationen geöffnet", "L"}, {"Histogramm geöffnet", "L"},
    {"Vergleichsfenster geöffnet", "L"}, {"", "B1"}, {"Grenzpixelanzeige angesehen", "L"}, {"", "B1"},
    {"Einstellungen geöffnet", "L"}, {"Benchmark geöffnet", "L"}, {"Hilfe geöffnet", "L"},
    {"Homepage aufgerufen", "L"}, {"About Fenster angezeigt", "L"}, {"", "B1"}, {"Fenster zurückgesetzt", "L"},
    {"", "B2"}, {"Zusatzfunktionen", "H"}, {"", "B1"}, {"Belichtungsreihe horizontal gespiegelt", "L"},
    {"Belichtungsreihe vertikal gespiegelt", "L"}, {"Belichtungsreihe nach links rotiert", "L"},
    {"Belichtungsreihe nach rechts rotiert", "L"},
};

// Builds the expected HTML with every counter at 0: a fixed title block, then one piece per
// kReport entry, then the closing font and center tags.
QString zeroReport()
{
    QString html = QStringLiteral("<center><font size=\"5\">VERSION_NAME_NEUTRAL TAVREL TAVREL VERSION_PRO - "
                                  "V1.14.03607 - Statistik<br/><br/></font><font size=\"4\">");
    for (const SPiece &p : kReport) {
        // For breaks, the digits after B give the count, so B3 becomes three <br/> tags.
        const QString kind = QLatin1String(p.kind);
        const QString label = QString::fromUtf8(p.label);
        // Counts print as plain integers. The megapixel line pads its two-decimal number to six
        // characters, so 0.00 gets two leading spaces, while the seconds line has no padding.
        if (kind == QLatin1String("L"))
            html += label + QStringLiteral(": 0<br/>");
        else if (kind == QLatin1String("MP"))
            html += label + QStringLiteral(":   0.00<br/>");
        else if (kind == QLatin1String("S"))
            html += label + QStringLiteral(": 0.00<br/>");
        else if (kind == QLatin1String("H"))
            html += QStringLiteral("<b>") + label + QStringLiteral("</b><br/>");
        else
            html += QStringLiteral("<br/>").repeated(kind.mid(1).toInt());
    }
    return html + QStringLiteral("</font></center>");
}

} // namespace

TEST(UsageReport, AllZeroInTheOrderOfTheWindow)
{
    QTemporaryDir dir;
    HDRStatistic statistic(dir.path() + QLatin1Char('/'));
    // A fresh statistic has every counter at 0, so the report must equal the table exactly.
    EXPECT_EQ(statistic.createReportHtml(), zeroReport());
    // Built again, it replaces the text instead of growing.
    EXPECT_EQ(statistic.createReportHtml(), zeroReport());
    // The built text is also kept in m_strReportHtml.
    EXPECT_EQ(statistic.m_strReportHtml, zeroReport());
}

TEST(UsageReport, MeasuredValuesAndHiddenCounters)
{
    struct SCase {
        const char *key;
        qint64 value;
        const char *shown;
    };
    // Megapixels are the counter divided by a million, with two decimals, padded to six
    // characters: 24000000 gives 24.00 after two spaces, and 123456789 rounds to 123.46 with one
    // space. Seconds are the counter divided by 1000, so 1500 gives 1.50. Negative counts print
    // with their sign.
    const SCase cases[] = {
        {"m_iLargestImageLoaded", 24000000, "Größte geladene Bilddatei (in Megapixel):  24.00<br/>"},
        {"m_iLargestImageLoaded", 123456789, "Größte geladene Bilddatei (in Megapixel): 123.46<br/>"},
        {"m_iHighestPPCalcTime", 1500, "Aufwendigste Berechnung (in Sekunden): 1.50<br/>"},
        {"m_iWindowsResetted", -3, "Fenster zurückgesetzt: -3<br/>"},
        {"m_iAboutOpened", 12345, "About Fenster angezeigt: 12345<br/>"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.key);
        QTemporaryDir dir;
        HDRStatistic statistic(dir.path() + QLatin1Char('/'));
        statistic.addValue(QLatin1String(c.key), c.value);
        // Only the one line is checked, and on failure the whole report is printed.
        EXPECT_TRUE(statistic.createReportHtml().contains(QString::fromUtf8(c.shown)))
            << statistic.m_strReportHtml.toStdString();
    }
    // The series and single-image counters live in the file only.
    QTemporaryDir dir;
    HDRStatistic statistic(dir.path() + QLatin1Char('/'));
    statistic.addValue(QStringLiteral("m_iSingleImagesLoaded"), 777);
    statistic.addValue(QStringLiteral("m_iExposureSeriesLoaded"), 778);
    // These two counters were raised, yet the report still equals the all-zero one.
    EXPECT_EQ(statistic.createReportHtml(), zeroReport());
}
