// Short engine self-check: starts the engine's settings and OpenCL, runs a row job on the task
// pool and prints a verdict of a few lines. The engine's own trace goes to standard output only
// with --verbose, as the program's log does. Stands in for the program until the main window
// exists.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/MP_Startup.h"
#include "engine/core/MP_TaskPool.h"
#include "engine/core/OpenCLManager.h"
#include "engine/core/OpenCLStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QThread>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// One row job's target: dst holds width pixels of three unsigned shorts per row, and fillRows
// reaches it through TaskFuncParams::job.
struct FillJob {
    unsigned short* dst;
    int width;
};

// Writes the row number into every sample of rows y0 up to y1, so main can tell from any sample
// which row wrote it.
void fillRows(TaskFuncParams tp)
{
    auto* job = static_cast<FillJob*>(tp.job);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < job->width * 3; ++x)
            job->dst[static_cast<size_t>(y) * job->width * 3 + x] = static_cast<unsigned short>(y);
}

// Standard output of the engine, kept out of the terminal unless asked for; the text is read
// back for the verdict.
class TraceCapture {
public:
    // When not shown, points fd 1 at a temporary file; stdout is flushed first so text printed
    // before the capture still reaches the terminal. If tmpfile or dup fails, fd 1 stays where it
    // was.
    explicit TraceCapture(bool show) : show_(show)
    {
        if (show_)
            return;
        file_ = std::tmpfile();
        std::fflush(stdout);
        saved_ = dup(1);
        if (file_ && saved_ >= 0)
            dup2(fileno(file_), 1);
    }
    // Restores fd 1 on every exit path; a second finish does nothing, since the first sets saved_
    // to -1.
    ~TraceCapture() { finish(); }
    // Restores standard output; returns what the engine printed meanwhile (empty when shown).
    std::string finish()
    {
        if (show_ || saved_ < 0)
            return {};
        // Flushed before the switch back so the engine's buffered printf output lands in the file,
        // not on the terminal.
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
        saved_ = -1;
        std::string text;
        if (file_) {
            std::rewind(file_);
            char buf[4096];
            std::size_t n = 0;
            while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0)
                text.append(buf, n);
            std::fclose(file_);
            file_ = nullptr;
        }
        return text;
    }

private:
    bool show_;
    std::FILE* file_ = nullptr;
    // A duplicate of the terminal's fd 1; -1 when nothing is to be restored.
    int saved_ = -1;
};

// Why OpenCL is not used, from the start-up trace.
QString openCLReason(const QString& trace)
{
    // The probe's exit code in the trace comes first, read as OpenCLCheck defines it: a trace with
    // "OpenCLCheck = 3" gives "answered 3", while 0 falls through to the text markers.
    const QRegularExpression check(QStringLiteral("OpenCLCheck(?:\\.exe)? = (-?\\d+)"));
    const QRegularExpressionMatch m = check.match(trace);
    if (m.hasMatch() && m.captured(1) == QStringLiteral("4"))
        return QStringLiteral("no OpenCL GPU device (TAVREL_OPENCL_CPU=1 accepts a CPU device)");
    if (m.hasMatch() && m.captured(1) != QStringLiteral("0"))
        return QStringLiteral("the probe program OpenCLCheck answered %1").arg(m.captured(1));
    if (trace.contains(QStringLiteral("could not be loaded")))
        return QStringLiteral("the library libOpenCL.so.1 could not be loaded");
    if (trace.contains(QStringLiteral("ERROR checkFuncPtr")))
        return QStringLiteral("libOpenCL.so.1 lacks functions the engine needs");
    if (trace.contains(QStringLiteral("clGetDeviceIDs")))
        return QStringLiteral("no OpenCL GPU device (TAVREL_OPENCL_CPU=1 accepts a CPU device)");
    return QStringLiteral("the device could not be set up (run with --verbose for the trace)");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--verbose" || a == "-v") {
            verbose = true;
        } else {
            std::fprintf(stderr, "usage: %s [--verbose]\n", argv[0]);
            return 2;
        }
    }

    // Started before MP_UI_Init so the engine's start-up trace, which openCLReason and the device
    // line read, is captured.
    TraceCapture capture(verbose);
    MP_UI_Init(QFile::encodeName(QDir::currentPath() + QStringLiteral("/textures/")).constData(),
               QThread::idealThreadCount(), 1920, 1080);
    const bool opencl = MP_StartOpenCL(MP_FindOpenCLCheck());

    const int w = 640, h = 480;
    // Zeroed, so a row the job skips fails the check, except row 0, whose expected value is
    // already 0.
    std::vector<unsigned short> img(static_cast<size_t>(w) * h * 3, 0);
    FillJob job{img.data(), w};
    TaskFuncParams tp{};
    tp.job = &job;
    MP_MT_RunRowPasses(fillRows, &tp, h, MP_UI_GetThreadCount(), nullptr, nullptr);
    bool ok = true;
    // Only the first and last sample of each row are checked; the loop stops at the first
    // mismatch.
    for (int y = 0; y < h && ok; ++y)
        ok = img[static_cast<size_t>(y) * w * 3] == y && img[static_cast<size_t>(y) * w * 3 + w * 3 - 1] == y;
    const int workers = MP_UI_GetThreadCount();
    const float gamma = MP_UI_GetGamma();
    const float exponent = MP_UI_GetKernelExponent();
    // fd 1 goes back to the terminal here, before the verdict is printed.
    const QString trace = QString::fromLocal8Bit(capture.finish().c_str());

    std::printf("Engine started: %d workers, gamma %.2f, kernel exponent %.1f\n", workers, gamma, exponent);
    if (opencl) {
        // Takes the first "Device:" line; with --verbose nothing was captured, so the fallback
        // name is printed.
        const QRegularExpression device(QStringLiteral("Device: ([^\\r\\n]*)"));
        const QRegularExpressionMatch m = device.match(trace);
        const QString name = m.hasMatch() ? m.captured(1).trimmed() : QStringLiteral("the selected device");
        std::printf("OpenCL: in use on %s\n", name.toLocal8Bit().constData());
    } else {
        std::printf("OpenCL: not used, %s; the engine runs on the CPU\n",
                    verbose ? "see the trace above" : openCLReason(trace).toLocal8Bit().constData());
    }
    std::printf("Task pool: %s\n", ok ? "a row job over 480 rows came back complete" : "a row job came back INCOMPLETE");
    std::printf("The program window is not built yet; this is the engine self-check.\n");
    std::fflush(stdout);

    // Hides the output of the clean-up; its text is thrown away.
    TraceCapture quiet(verbose);
    MP_UI_Release();
    OpenCLManager::deleteInstance();
    quiet.finish();
    // Only an incomplete row job fails the check; an engine without OpenCL still exits 0.
    return ok ? 0 : 1;
}
