// The before/after animation of the current picture: 14 frames in which the processed picture is
// wiped in over the unprocessed one, written as a self-playing web page or as a Motion-JPEG
// QuickTime movie that we assemble ourselves.
#include "mainwindow/HDRMainWindow.h"

#include "docks/HDRExposureDockWidget.h"
#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/image/MP_Resample.h"
#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "platform/WholeFile.h"
#include "postprocessing/PostProcessing.h"
#include "tools/SCropData.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtCore/QTime>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Frame count of both outputs. wipeOf splits it into frames 0-4 that wipe the processed picture
// in, frames 5-9 that show it whole and frames 10-13 that wipe the unprocessed picture back.
constexpr int kFrames = 14;
// Canvas size of every movie frame. movieFrameSize fits the picture inside it, and the track
// header and the sample description of the movie carry the same size.
constexpr int kMovieWidth = 800;
constexpr int kMovieHeight = 600;
// Passed as the step to every announceStep, reportProgress and logMessage call of both exports.
constexpr int kStep = 14;

// One frame of the wipe: columns below split come from left, the rest from right.
struct SWipe {
    // Column where left stops and right starts, from 0 to w; byte offsets multiply it by 3 values
    // per pixel.
    qint64 split;
    const uint16_t *left, *right;
};

// Trace for w = 1000: k = 0 gives split 0, so only the unprocessed picture shows; k = 2 gives
// split 400, so columns 0-399 are processed and 400-999 unprocessed; k = 5-9 show only the
// processed picture; k = 12 gives split 600 with the unprocessed picture back on columns 0-599.
// Frame 13 (4/5 unprocessed) leads into frame 0 when the page loops.
SWipe wipeOf(int k, qint64 w, const uint16_t *processed, const uint16_t *unprocessed)
{
    if (k <= 4)
        return {k * w / 5, processed, unprocessed};
    if (k <= 9)
        return {0, unprocessed, processed};
    return {(k - 9) * w / 5, unprocessed, processed};
}

// Both sources and out are packed RGB16 rows of w pixels with 3 values each. Each row is two
// copies: left's first split pixels, then right's remaining w - split pixels from the same offset.
// A split of 0 therefore copies right whole.
void composeFrame(int k, qint64 w, qint64 h, const uint16_t *processed, const uint16_t *unprocessed, uint16_t *out)
{
    const SWipe wipe = wipeOf(k, w, processed, unprocessed);
    for (qint64 y = 0; y < h; ++y) {
        const qint64 row = y * w * 3;
        std::memcpy(out + row, wipe.left + row, size_t(wipe.split) * 3 * sizeof(uint16_t));
        std::memcpy(out + row + wipe.split * 3, wipe.right + row + wipe.split * 3,
                    size_t(w - wipe.split) * 3 * sizeof(uint16_t));
    }
}

// RGB16 work buffer of count pixels; null with one log line when the memory is not there.
std::unique_ptr<uint16_t[]> workBuffer(qint64 pixels, const char *what)
{
    // Nothrow new turns a missing block into null instead of an exception. A zero or negative
    // count also gives null and the log line. The logged size is pixels * 6: 3 channels of 2
    // bytes.
    std::unique_ptr<uint16_t[]> buffer(pixels > 0 ? new (std::nothrow) uint16_t[size_t(pixels) * 3] : nullptr);
    if (!buffer)
        GUI::Log(QStringLiteral("MP: Web animation: not enough memory for the %1 (%2 bytes).")
                     .arg(QLatin1String(what))
                     .arg(pixels * 6));
    return buffer;
}

QString caption(const QString &author, const QString &title)
{
    // With both set the result is "title - author". With one empty it is the other. With both
    // empty it is an empty string, which the page skips and which leaves the movie caption
    // record's text empty.
    if (!title.isEmpty() && !author.isEmpty())
        return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

// Markup characters escaped and everything outside ASCII as a numeric reference, so user text
// cannot break the page and the file stays ASCII like the rest of it.
QString htmlText(const QString &text)
{
    QString out;
    // Converting to UCS-4 first makes a character above the 16-bit range one reference instead of
    // two for its surrogate halves. For example, é becomes &#233; and < becomes &lt;.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'<': out += QStringLiteral("&lt;"); break;
        case U'>': out += QStringLiteral("&gt;"); break;
        case U'&': out += QStringLiteral("&amp;"); break;
        case U'"': out += QStringLiteral("&quot;"); break;
        default:
            if (c < 0x80)
                out += QChar(char16_t(c));
            else
                out += QStringLiteral("&#%1;").arg(uint(c));
        }
    }
    return out;
}

struct SNameStamp {
    QString name, date, time;
};

// The date is year, month and day zero-padded with no separators. The time is QTime's default text
// with its colons removed, e.g. 14:05:09 becomes 140509. Both exports build their folder or file
// name from these three parts.
SNameStamp nameStamp()
{
    const QDate today = QDate::currentDate();
    SNameStamp stamp;
    stamp.name = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL");
    stamp.date = QString::asprintf("%04d%02d%02d", today.year(), today.month(), today.day());
    stamp.time = QTime::currentTime().toString().remove(QLatin1Char(':'));
    return stamp;
}

QString pageTitle()
{
    // Used both as the page's title element and as the text of the link at its foot.
    return QStringLiteral("%1 %2 - %3")
        .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
             QCoreApplication::translate("Program", "TAVREL VERSION_PRO"), QStringLiteral("V1.14.03607"));
}

// ---- The QuickTime container: big-endian atoms ----

void put32(QByteArray &b, quint32 v)
{
    // Most significant byte first, as QuickTime atoms are big-endian: 0x00010000 becomes 00 01 00
    // 00.
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    b.append(bytes, 4);
}
void put16(QByteArray &b, quint16 v)
{
    const char bytes[2] = {char(v >> 8), char(v)};
    b.append(bytes, 2);
}
void putZeros(QByteArray &b, int count) { b.append(count, '\0'); }
QByteArray atom(const char *type, const QByteArray &payload)
{
    QByteArray b;
    // The size counts the whole atom: 4 size bytes, 4 type bytes and the payload, so an empty atom
    // is 8 bytes. Only the first four bytes of type are appended, so type must have at least four
    // characters.
    put32(b, quint32(payload.size() + 8));
    b.append(type, 4);
    b.append(payload);
    return b;
}
void putMatrix(QByteArray &b)
{
    // Nine 32-bit values, 36 bytes, the matrix field that both mvhd and tkhd carry.
    for (const quint32 v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        put32(b, v);
}
QByteArray countedString(const char *text)
{
    QByteArray b;
    // A single length byte precedes the text, so text of 256 bytes or more would wrap its length.
    // Only short literals are passed here.
    b.append(char(std::strlen(text)));
    b.append(text);
    return b;
}

// The movie header after the sample data: one track of frameSizes.size() JPEG samples, one per
// second (the sample table agrees with the 14 s of the movie header).
QByteArray movieAtom(const std::vector<quint32> &frameSizes)
{
    const quint32 frames = quint32(frameSizes.size());
    // At the mvhd time scale of 1000, 14 frames give 14000 units, 14 s. A media sample lasts
    // sampleDuration units of mediaScale, so sampleDuration equal to mediaScale gives 1 s per
    // frame.
    const quint32 movieDuration = frames * 1000;
    const quint32 mediaScale = 15360, sampleDuration = 15360;

    QByteArray mvhd;
    put32(mvhd, 0), put32(mvhd, 0), put32(mvhd, 0), put32(mvhd, 1000), put32(mvhd, movieDuration);
    put32(mvhd, 0x00010000), put16(mvhd, 0x0100), putZeros(mvhd, 10), putMatrix(mvhd);
    for (int i = 0; i < 6; ++i)
        put32(mvhd, 0);
    put32(mvhd, 2);

    QByteArray tkhd;
    put32(tkhd, 0x000003), put32(tkhd, 0), put32(tkhd, 0), put32(tkhd, 1), put32(tkhd, 0),
        put32(tkhd, movieDuration), putZeros(tkhd, 8);
    put16(tkhd, 0), put16(tkhd, 0), put16(tkhd, 0), put16(tkhd, 0), putMatrix(tkhd);
    // The track size is shifted into fixed point with 16 fraction bits, so 800 becomes 0x03200000.
    put32(tkhd, quint32(kMovieWidth) << 16), put32(tkhd, quint32(kMovieHeight) << 16);

    QByteArray elst;
    // A single edit entry covering movieDuration from media time 0.
    put32(elst, 0), put32(elst, 1), put32(elst, movieDuration), put32(elst, 0), put32(elst, 0x00010000);

    QByteArray mdhd;
    // The media duration is frames * sampleDuration in mediaScale units, the same 1 s per sample
    // as stts.
    put32(mdhd, 0), put32(mdhd, 0), put32(mdhd, 0), put32(mdhd, mediaScale), put32(mdhd, frames * sampleDuration);
    put16(mdhd, 0), put16(mdhd, 0);

    QByteArray mediaHandler;
    put32(mediaHandler, 0), mediaHandler.append("mhlrvide"), put32(mediaHandler, 0), put32(mediaHandler, 0),
        put32(mediaHandler, 0), mediaHandler.append(countedString("VideoHandler"));

    QByteArray vmhd;
    put32(vmhd, 0x000001), put16(vmhd, 0), put16(vmhd, 0), put16(vmhd, 0), put16(vmhd, 0);

    QByteArray dataHandler;
    put32(dataHandler, 0), dataHandler.append("dhlrurl "), put32(dataHandler, 0), put32(dataHandler, 0),
        put32(dataHandler, 0), dataHandler.append(countedString("DataHandler"));

    QByteArray dref;
    put32(dref, 0), put32(dref, 1), put32(dref, 12), dref.append("url "), put32(dref, 0x000001);

    QByteArray stsd;
    // A single sample description for JPEG frames of kMovieWidth x kMovieHeight. Its declared
    // entry size of 86 equals the bytes written for the entry (8 + 8 + 16 + 12 + 42), so any field
    // added here must also raise that number.
    put32(stsd, 0), put32(stsd, 1), put32(stsd, 86), stsd.append("jpeg"), putZeros(stsd, 6), put16(stsd, 1);
    put16(stsd, 0), put16(stsd, 0), stsd.append("FFMP"), put32(stsd, 512), put32(stsd, 512);
    put16(stsd, kMovieWidth), put16(stsd, kMovieHeight), put32(stsd, 0x00480000), put32(stsd, 0x00480000);
    put32(stsd, 0), put16(stsd, 1), putZeros(stsd, 32), put16(stsd, 24), put16(stsd, 0xFFFF);

    QByteArray stts;
    // A single time-to-sample run: all frames, each sampleDuration long.
    put32(stts, 0), put32(stts, 1), put32(stts, frames), put32(stts, sampleDuration);
    QByteArray stsc;
    // A single sample-to-chunk entry: chunk 1 holds all frames with sample description 1, so the
    // whole movie is one chunk.
    put32(stsc, 0), put32(stsc, 1), put32(stsc, 1), put32(stsc, frames), put32(stsc, 1);
    QByteArray stsz;
    // A sample size of 0 makes readers take each frame's size from the list that follows. The list
    // must keep the order in which the JPEGs are written to mdat.
    put32(stsz, 0), put32(stsz, 0), put32(stsz, frames);
    for (const quint32 size : frameSizes)
        put32(stsz, size);
    QByteArray stco;
    // The one chunk starts at file offset 36: movieHead's 20-byte ftyp, 8-byte wide and 8-byte
    // mdat header come before the first JPEG. Any change to movieHead must change this offset.
    put32(stco, 0), put32(stco, 1), put32(stco, 36);

    QByteArray encoder;
    put16(encoder, 13), put16(encoder, 0x55C4), encoder.append("Lavf55.16.102");

    // The nesting follows the format: moov holds mvhd, trak and udta; trak holds tkhd, edts and
    // mdia; mdia holds mdhd, hdlr and minf; minf holds the sample table. Each atom() call sizes
    // its payload including any atoms nested inside.
    const QByteArray stbl = atom("stsd", stsd) + atom("stts", stts) + atom("stsc", stsc) + atom("stsz", stsz) +
                            atom("stco", stco);
    const QByteArray minf = atom("vmhd", vmhd) + atom("hdlr", dataHandler) + atom("dinf", atom("dref", dref)) +
                            atom("stbl", stbl);
    const QByteArray mdia = atom("mdhd", mdhd) + atom("hdlr", mediaHandler) + atom("minf", minf);
    const QByteArray trak = atom("tkhd", tkhd) + atom("edts", atom("elst", elst)) + atom("mdia", mdia);
    return atom("moov", atom("mvhd", mvhd) + atom("trak", trak) + atom("udta", atom("\xA9swr", encoder)));
}

QByteArray movieHead(quint64 sampleBytes)
{
    QByteArray b;
    // Writes ftyp (4 + 4 + 4 + 4 + 4 = 20 bytes) and the 8-byte wide atom, then only the mdat
    // header. Its size already counts sampleBytes, so the caller must write exactly those JPEG
    // bytes next and the moov atom after them.
    put32(b, 20), b.append("ftypqt  "), put32(b, 0x00000200), b.append("qt  ");
    put32(b, 8), b.append("wide");
    put32(b, quint32(8 + sampleBytes)), b.append("mdat");
    return b;
}

QString htmlPage(const QString &title, const QString &caption, const QString &homepage)
{
    QString page;
    QTextStream s(&page);
    // The script shows the hidden preloaded frames one after another in the visible Animation
    // image. Next advances the index and wraps it at kFrames, ShowImage copies frame FP<index>'s
    // source, and once that has loaded NextImage schedules the next step after DelayMs, 1000 ms.
    // The frames are referenced as ImageSequence/%04d.jpg relative to the page, the names
    // saveWebAnimation writes.
    s << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
      << "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
      << "<head>\n"
      << " <title>" << htmlText(title) << "</title>\n"
      << "<SCRIPT language=\"JavaScript\">;\n"
      << QString::asprintf("var DelayMs = %d;\n", 1000) << "var AnimationArr = new Array ();\n"
      << "    AnimationArr[0] = new Array ();\n"
      << QString::asprintf("    AnimationArr[0][1] = %d;\n", kFrames) << "    AnimationArr[0][2] = 0;\n"
      << "    AnimationArr[0][3] = null;\n"
      << "function StartAnimation() {\n"
      << "    for (var i = 0; i < AnimationArr.length; i++)\n"
      << "        Next(i);\n"
      << "}\n"
      << "function ShowImage(idx) {\n"
      << "    var ImageAnimator = window.document.getElementById(\"Animation\");\n"
      << "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);\n"
      << "    ImageAnimator.onload = NextImage;\n"
      << "    ImageAnimator.src = CurrentImage.src;\n"
      << "}\n"
      << "function Next(idx) {\n"
      << "    AnimationArr[idx][2]++;\n"
      << "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)\n"
      << "        AnimationArr[idx][2] = 0;\n"
      << "    ShowImage(idx);\n"
      << "}\n"
      << "function NextImage(idx) {\n"
      << "    if (isNaN(parseInt(idx)))\n"
      << "        idx = 0;\n"
      << "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);\n"
      << "}\n"
      << "</SCRIPT>\n"
      << "<style>\n"
      << "    BR.clear {\n"
      << "        height: 2px;\n"
      << "        font-size: 2px;\n"
      << "        clear: both;\n"
      << "    }\n"
      << "    #LoadAllImages {\n"
      << "        display: none;\n"
      << "    }\n"
      << "    #ImageStart {\n"
      << "        float: left;\n"
      << "        margin: 0 0px;\n"
      << "        padding: 3px;\n"
      << "        border: 3px solid #808080;\n"
      << "    }\n"
      << "    #resolution {\n"
      << "        float: left;\n"
      << "        margin: 0 0px;\n"
      << "        padding: 3px;\n"
      << "        border: 3px solid #808080;\n"
      << "        display: none;\n"
      << "    }\n"
      << "</style>\n"
      << "</head>\n"
      << "<body bgcolor=\"#272727\">\n"
      << "<font face=Arial,Verdana>\n";
    // An empty caption leaves out the whole caption line.
    if (!caption.isEmpty())
        s << " <font size=\"6\" color=\"#cfcfcf\"> " << htmlText(caption) << "</br>\n";
    s << "<div id=\"frame\">\n"
      << " <br class=\"clear\" />\n"
      << " <div id=\"content\">\n"
      << "  <br class=\"clear\"/>\n"
      << "  <div id=\"images-container\">\n"
      << "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" valign=\"top\" "
         "/></div>\n"
      << "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>\n"
      << "    <br class=\"clear\"/>\n"
      << "  </div>\n"
      << " <br class=\"clear\"/>\n"
      << " </div>\n"
      << " <br class=\"clear\"/>\n"
      << "</div>\n"
      << "<div id=\"LoadAllImages\">";
    // A hidden div holding every frame with ids FP0 to FP13, so that ShowImage can find each one
    // by id.
    for (int i = 0; i < kFrames; ++i)
        s << QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", i, i);
    s << "</div>\n"
      << " <font size=\"4\" color=\"#cfcfcf\">" << QDate::currentDate().toString() << ", "
      << QTime::currentTime().toString() << "</font></br></br>\n"
      << " <font size=\"5\" color=\"#cfcfcf\">" << htmlText(HDRMainWindow::tr("Erstellt mit")) << " <a href=\"http://"
      << htmlText(homepage) << "\">" << htmlText(title) << "</a></font></br>\n"
      << "</font>\n"
      << "</body>\n"
      << "<SCRIPT language=\"JavaScript\">\n"
      << "    window.onload = function() \t{\n"
      << "        StartAnimation();\n"
      << "    }\n"
      << "</SCRIPT>\n"
      << "</html>\n";
    s.flush();
    return page;
}

} // namespace

QString HDRMainWindow::getHomepageURL() const { return m_strLinkHomepageUrl; }

namespace {

// The two pictures of the animation and their working size.
struct SAnimationSource {
    // processed equals unprocessed unless a post-processing result of the same size is available.
    // Both are packed RGB16 of width x height pixels.
    const uint16_t *processed = nullptr, *unprocessed = nullptr;
    int width = 0, height = 0;
};

} // namespace

// Frame sizes: the web page keeps landscape pictures within 1280 wide and portrait ones within
// 1024 high; the movie fits 800 x 600.
static void webFrameSize(int w, int h, int &fw, int &fh)
{
    // Square pictures count as landscape. 4000 x 3000 becomes 1280 x 960, and 3000 x 4000 becomes
    // 768 x 1024. Smaller pictures keep their size, so nothing is enlarged.
    fw = w, fh = h;
    if (h > w) {
        if (h > 1024)
            fw = int(float(w) * 1024.0f / float(h)), fh = 1024;
    } else if (w > 1280) {
        fw = 1280, fh = int(float(h) * 1280.0f / float(w));
    }
}

static void movieFrameSize(int w, int h, int &vw, int &vh)
{
    // The width is fitted first, then the height if it overflows. Unlike webFrameSize, this also
    // enlarges small pictures. 4000 x 3000 gives 800 x 600. 3000 x 4000 gives vh 1066, which is
    // over 600, so the result is 450 x 600.
    vw = kMovieWidth;
    vh = int(float(h) * float(kMovieWidth) / float(w));
    if (vh > kMovieHeight) {
        vw = int(float(kMovieWidth) * float(kMovieHeight) / float(vh));
        vh = kMovieHeight;
    }
}

static SAnimationSource animationSource(const HDRMainWindow *window, const CExposureSeries *series,
                                        const HDRExposureDockWidget *seriesDock)
{
    SAnimationSource src;
    // Without a series the source stays empty, and both callers stop at their null check.
    if (!series)
        return src;
    src.unprocessed = window->getHDRImage(&src.width, &src.height);
    src.processed = src.unprocessed;
    // The post-processing result stands in only when it has the picture's size.
    if (!(seriesDock && seriesDock->isVisibleTo(window)) && CPostProcessing::GetResultBuffer() &&
        CPostProcessing::GetResultSize() == QSize(src.width, src.height))
        src.processed = CPostProcessing::GetResultBuffer();
    return src;
}

// The buffers come before the dialog, so a lack of memory stops the export before the user picks a
// folder. Then the frames are written, then the page, which is opened with the desktop's default
// handler only if it was written.
void HDRMainWindow::saveWebAnimation(int quality, const QString &author, const QString &title)
{
    MP_ClearBuffer();
    const SAnimationSource src = animationSource(this, m_pExposureSeries, m_pExposureSeriesDock);
    if (!src.unprocessed || src.width < 1 || src.height < 1)
        return;
    const qint64 w = src.width, h = src.height;
    int fw = 0, fh = 0;
    webFrameSize(src.width, src.height, fw, fh);
    auto composition = workBuffer(w * h, "composition");
    // The frame buffer is requested only when the composition buffer exists, so a failed first
    // allocation logs a single line.
    auto frame = composition ? workBuffer(qint64(fw) * fh, "frame") : nullptr;
    if (!composition || !frame)
        return;

    // A configured results folder overrides the remembered dialog folder.
    QString start = loadLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    if (!results.isEmpty())
        start = results;
    QFileDialog dialog(this, tr("Speicherpfad auswählen"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    QString folder;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        folder = dialog.selectedFiles().constFirst();
    if (folder.isEmpty())
        return;
    addUsageValue(QStringLiteral("m_iWebAnimCreated"), 1);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::announceStep(kStep, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));

    const SNameStamp stamp = nameStamp();
    // Each export gets a new folder <name>_html_<date>_<time> under the chosen one. mkpath creates
    // ImageSequence together with that parent.
    const QString pageFolder =
        folder + QLatin1Char('/') + stamp.name + QStringLiteral("_html_") + stamp.date + QLatin1Char('_') + stamp.time;
    const QString imageFolder = pageFolder + QStringLiteral("/ImageSequence");
    QDir().mkpath(imageFolder);

    // For each frame: compose it at full size, resample it to fw x fh and write it as a JPEG
    // numbered 0000 to 0013 at the given quality. Progress climbs only to 0.995, so 1.0 comes
    // after the page step.
    for (int k = 0; k < kFrames; ++k) {
        composeFrame(k, w, h, src.processed, src.unprocessed, composition.get());
        MP_MT_ResampleRGB16(float(fw), float(fh), float(fw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                            composition.get(), frame.get());
        writeImageFile(imageFolder + QString::asprintf("/%04d.jpg", k), frame.get(), quality, false, nullptr, fw, fh);
        HDRProgressThread::reportProgress(kStep, float(k + 1) / float(kFrames) * 0.995f);
    }

    const QString pagePath = pageFolder + QStringLiteral("/Web.html");
    // The page is converted to Latin-1. htmlText keeps the user's text ASCII, so nothing of it is
    // lost in that conversion.
    if (Platform::WriteWholeFile(pagePath, htmlPage(pageTitle(), caption(author, title), getHomepageURL()).toLatin1())) {
        HDRProgressThread::reportProgress(kStep, 1.0f);
        QDesktopServices::openUrl(QUrl::fromLocalFile(pagePath));
    } else {
        HDRProgressThread::logMessage(kStep, tr("Dateifehler:") + QLatin1Char(' ') + pagePath + QLatin1Char(' ') +
                                                 tr("konnte nicht erstellt werden"),
                                      2);
    }
    HDRProgressThread::reportProgress(kStep, 1.0f);
}

// The same frames as the web page, but each is centered on a black 800 x 600 canvas with the
// caption. The frames are written as temporary JPEG files in the user folder, read back, packed
// into the .mov and then deleted.
void HDRMainWindow::saveWebAnimationVideo(int quality, const QString &author, const QString &title)
{
    MP_ClearBuffer();
    const SAnimationSource src = animationSource(this, m_pExposureSeries, m_pExposureSeriesDock);
    if (!src.unprocessed || src.width < 1 || src.height < 1)
        return;
    const qint64 w = src.width, h = src.height;
    int vw = 0, vh = 0;
    movieFrameSize(src.width, src.height, vw, vh);
    auto composition = workBuffer(w * h, "composition");
    auto frame = composition ? workBuffer(qint64(vw) * vh, "frame") : nullptr;
    // Each buffer is requested only after the previous one succeeded, so the first failure ends
    // the chain with one log line.
    auto canvas = frame ? workBuffer(qint64(kMovieWidth) * kMovieHeight, "canvas") : nullptr;
    if (!composition || !frame || !canvas)
        return;

    QString start = loadLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    const QString results = m_pOptionsWindow ? m_pOptionsWindow->getResultsPath() : QString();
    if (!results.isEmpty())
        start = results;
    const SNameStamp stamp = nameStamp();
    // The proposed name has no .mov ending; one is added after the dialog when it is missing.
    const QString proposal = start + QLatin1Char('/') + stamp.name + QLatin1Char('_') + stamp.date + QLatin1Char('_') +
                             stamp.time;
    QFileDialog dialog(this, tr("Video speichern"), proposal, QStringLiteral(";;Quicktime (*.mov)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QString chosen;
    if (GUI::ExecModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return;
    addUsageValue(QStringLiteral("m_iVideoCreated"), 1);

    // Caption record handed to every frame's writeImageFile: text at the bottom on a background,
    // taken from caption(author, title).
    SCropData captionRecord;
    captionRecord.Reset();
    captionRecord.bUsed = true;
    captionRecord.bTextBottom = true;
    captionRecord.bTextBackground = true;
    captionRecord.iTextSize = 0;
    captionRecord.strText = caption(author, title);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::announceStep(kStep, false);
    HDRProgressThread::setProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
    // The temporary frames go to the user folder as 0000.jpg to 0013.jpg. The trailing slash lets
    // those names be appended directly.
    QString frameFolder = getUserFolder();
    QDir().mkpath(frameFolder);
    if (!frameFolder.endsWith(QLatin1Char('/')))
        frameFolder += QLatin1Char('/');

    // These offsets center the frame: a 450 x 600 frame gets left 175 and top 0.
    const qint64 left = (kMovieWidth - vw) / 2, top = (kMovieHeight - vh) / 2;
    QStringList framePaths;
    for (int k = 0; k < kFrames; ++k) {
        composeFrame(k, w, h, src.processed, src.unprocessed, composition.get());
        MP_MT_ResampleRGB16(float(vw), float(vh), float(vw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                            composition.get(), frame.get());
        // The canvas is cleared for every frame, so the borders around the centered picture stay
        // black.
        std::fill(canvas.get(), canvas.get() + qint64(kMovieWidth) * kMovieHeight * 3, uint16_t(0));
        for (qint64 y = 0; y < vh; ++y)
            std::memcpy(canvas.get() + ((top + y) * kMovieWidth + left) * 3, frame.get() + y * vw * 3,
                        size_t(vw) * 3 * sizeof(uint16_t));
        framePaths << frameFolder + QString::asprintf("%04d.jpg", k);
        writeImageFile(framePaths.last(), canvas.get(), quality, false, nullptr, kMovieWidth, kMovieHeight,
                       &captionRecord);
        HDRProgressThread::reportProgress(kStep, float(k + 1) / float(kFrames) * 0.995f);
    }

    // A frame that cannot be read counts with size 0 and adds no bytes.
    std::vector<QByteArray> jpegs;
    std::vector<quint32> sizes;
    quint64 sampleBytes = 0;
    for (const QString &path : framePaths) {
        QFile file(path);
        jpegs.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        sizes.push_back(quint32(jpegs.back().size()));
        sampleBytes += quint64(jpegs.back().size());
    }

    // The check ignores case: "clip.MOV" is kept as it is, and "clip" becomes "clip.mov".
    QString target = chosen;
    if (!target.endsWith(QStringLiteral(".mov"), Qt::CaseInsensitive))
        target += QStringLiteral(".mov");
    bool written = false;
    {
        Platform::CWholeFileWriter movie(target);
        // The write order matters: movieHead's mdat size and movieAtom's chunk offset of 36 both
        // assume the JPEGs follow the head directly, in the order of sizes.
        movie.write(movieHead(sampleBytes));
        for (const QByteArray &jpeg : jpegs)
            movie.write(jpeg);
        movie.write(movieAtom(sizes));
        written = movie.commit();
    }
    if (!written) {
        GUI::Log(QStringLiteral("MP: Web animation: the movie could not be written: ") + target);
        HDRProgressThread::logMessage(kStep, tr("Dateifehler:") + QLatin1Char(' ') + target + QLatin1Char(' ') +
                                                 tr("konnte nicht erstellt werden"),
                                      2);
    }
    // Frees the frame data before the temporary files are removed.
    jpegs.clear();

    // Every frame file that exists is removed whether or not the movie was written. The log line
    // records 1 or 0 for each removal.
    for (const QString &path : framePaths)
        if (QFile::exists(path))
            GUI::Log(QStringLiteral("Removed: %1 - %2").arg(QFile::remove(path) ? 1 : 0).arg(path));

    HDRProgressThread::reportProgress(kStep, 1.0f);
    if (written)
        QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}
