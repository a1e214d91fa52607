// mpvideo: runs one whole video job without a window, for tests and benchmarks.

#include "engine/core/MP_Settings.h"
#include "gui/HelperBuffers.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "video/CMovieHandling.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char kUsage[] =
    "usage: mpvideo SRC DST [--codec 0|1] [--quality 0..4] [--no-audio] [--no-metadata]\n"
    "               [--size WxH] [--hook identity|negate|abort:N]\n"
    "  DST is the destination without extension; the codec adds \".mp4\" or \".avi\".\n"
    "  Prints the job's result (0 done, 2 failed, 3 aborted), the frame count and frames per second.\n";

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform so the job runs without a display. A platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Drops the program name: args[0] is SRC and args[1] is DST, and options start at index 2.
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    CMovieHandling::SDstDesc dst;
    dst.SetPath(args[1]);
    QString hook = QStringLiteral("identity");
    for (int i = 2; i < args.size(); ++i) {
        const QString &a = args[i];
        // value() gives an empty string past the end. A trailing "--codec" therefore reads 0, and
        // the ++i below ends the loop.
        const QString value = args.value(i + 1);
        if (a == QLatin1String("--codec")) {
            dst.SetCodec(CMovieHandling::SDstDesc::ECodec(value.toInt()));
            ++i;
        } else if (a == QLatin1String("--quality")) {
            dst.SetQuality(CMovieHandling::SDstDesc::EQuality(value.toInt()));
            ++i;
        } else if (a == QLatin1String("--no-audio")) {
            dst.m_bCopyAudio = false;
        } else if (a == QLatin1String("--no-metadata")) {
            dst.m_bCopyMetadata = false;
        } else if (a == QLatin1String("--size")) {
            // "1280x720" gives 1280 by 720. A missing or unreadable part becomes 0.
            const QStringList wh = value.split(QLatin1Char('x'));
            dst.m_iResolution = QSize(wh.value(0).toInt(), wh.value(1).toInt());
            ++i;
        } else if (a == QLatin1String("--hook")) {
            hook = value;
            ++i;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // No questions: the tool runs unattended and an abort is final.
    GUI::SetModalHandler([](QDialog &d) { d.close(); });
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    MP_UI_SetProgressWindowOption(3);

    IShellServices shell;
    CMovieHandling mh(&shell);
    int frames = 0;
    // "abort:25" sets the abort flag on the 25th frame. Other hooks give -1, which the frame
    // counter never reaches because it starts at 1.
    const int abortAt = hook.startsWith(QLatin1String("abort:")) ? hook.mid(6).toInt() : -1;
    const bool negate = hook == QLatin1String("negate");
    // Called once per frame. It copies or inverts as many bytes as both buffers hold, counts the
    // frame and, at abortAt, asks mh to stop. It captures frames and mh by reference, so both must
    // outlive the job.
    CMovieHandling::s_FrameHook = [&](Helper::CRGB24Buffer &s, Helper::CRGB24Buffer &d) {
        const uint8_t *in = s.HandleClearPolicy();
        uint8_t *out = d.HandleClearPolicy();
        const uint32_t n = std::min(s.Count(), d.Count());
        if (negate)
            for (uint32_t k = 0; k < n; ++k)
                out[k] = uint8_t(255 - in[k]);
        else
            std::copy_n(in, n, out);
        if (++frames == abortAt)
            mh.m_bAbort = true;
    };

    CMovieHandling::SSrcDesc src;
    src.m_strPath = args[0];
    CMovieHandling::SJob job = mh.OpenJob(src, dst);
    QElapsedTimer timer;
    timer.start();
    const int result = mh.ProcessJob(job);
    // Timing is clamped to at least 1 ms so the frames-per-second division never divides by zero.
    const double seconds = std::max<qint64>(1, timer.elapsed()) / 1000.0;
    mh.CloseJob(job);
    std::printf("result %d\nframes %d\nfps %.2f\n", result, frames, frames / seconds);
    // The job's result becomes the exit status: 0 done, 2 failed, 3 aborted.
    return result;
}
