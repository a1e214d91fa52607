// One frame of the panorama viewer: a 3456 x 1728 view of an 8192 x 4096 16-bit panorama with
// one worker and with all of them, beside cv::remap (nearest neighbour, wrapped) of the 8-bit
// panorama with maps precomputed for the same view, where OpenCV is built in, and beside ffmpeg's
// v360 filter (equirectangular to flat, nearest neighbour) alone on one frame of the same size,
// each as the ratio peer time / viewer time.
#include "bench/BenchPictureShell.h"
#include "bench/BenchReference.h"
#include "bench/BenchWidgetsMain.h"
#include "engine/core/MP_Settings.h"
#include "tools/HDRPanoramaView.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#ifdef MP_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The panorama and the view are both twice as wide as high, matching the mapping below: longitude
// spans the panorama's full width and latitude its full height.
constexpr int kPanoWidth = 8192, kPanoHeight = 4096;
constexpr int kViewWidth = 3456, kViewHeight = 1728;

using Shell = CBenchPictureShell<kPanoWidth, kPanoHeight>;

// The shell is built on first call and held for the whole process, so both benchmarks and every
// argument read the same pixels; the (void)shell() calls build it before any frame is timed.
Shell &shell()
{
    static Shell *s = new Shell();
    return *s;
}

// A viewer with the 3840-pixel screen's view, at rest after a reset (zoom eased to 1).
struct SViewer {
    HDRPanoramaView view;
    // The view size is set before resetClicked so the reset works on the 3456 x 1728 view; fixing
    // zoom at 1 keeps the frames on the same rays that the OpenCV maps are built from.
    SViewer()
    {
        view.m_iViewWidth = kViewWidth;
        view.m_iViewHeight = kViewHeight;
        view.resetClicked();
        view.m_fZoom = 1.0f;
        view.m_fYawDrift = 0.0f;
    }
    double frame()
    {
        // The redraw flag is raised before each call, so every timed calcView is asked for a full
        // frame.
        view.m_bRedraw = true;
        return benchref::timed([&] { view.calcView(); });
    }
};

// Maps the benchmark argument to a worker count, where 0 stands for QThread::idealThreadCount().
int workersOf(const benchmark::State &state) { return benchref::workersOf(state.range(0), QThread::idealThreadCount()); }

// Argument: workers (0: all).
void BM_PanoramaFrame(benchmark::State &state)
{
    const int workers = workersOf(state);
    MP_SettingsSetWorkersAndScreen(workers, 3840, 2160);
    (void)shell();
    SViewer viewer;
    // One untimed frame first, so the loop measures frames after the first.
    viewer.frame();

#ifdef MP_BENCH_OPENCV
    cv::setNumThreads(workers);
    cv::Mat eight;
    // Scaling by 1/257 maps the 16-bit range onto 8 bits: 65535 becomes 255 and 257 becomes 1.
    cv::Mat(kPanoHeight, kPanoWidth, CV_16UC3, shell().m_Pixels.data()).convertTo(eight, CV_8UC3, 1.0 / 257.0);
    // The viewer's rays for yaw -1.57, pitch 0, zoom 1, exact at every pixel.
    cv::Mat mapX(kViewHeight, kViewWidth, CV_32FC1), mapY(kViewHeight, kViewWidth, CV_32FC1);
    {
        // H and V are the screen's horizontal and vertical directions and F the forward direction
        // of length 0.7. At yaw 0 and pitch 0 they are (1,0,0), (0,-1,0) and (0,0,0.7).
        const float yaw = viewer.view.m_fYaw, pitch = viewer.view.m_fPitch, zoom = 1.0f;
        const float sa = std::sin(yaw), ca = std::cos(yaw), sb = std::sin(pitch), cb = std::cos(pitch);
        const float H[3] = {ca, 0.0f, sa}, V[3] = {sa * sb, -cb, -ca * sb};
        const float F[3] = {-0.7f * sa * cb, -0.7f * sb, 0.7f * ca * cb};
        for (int y = 0; y < kViewHeight; ++y)
            for (int x = 0; x < kViewWidth; ++x) {
                // a runs from -0.5 at the top row to 0.5 at the bottom, and b from -1 at the left
                // column to 1 at the right. With F of length 0.7 this gives the fields of view
                // that the ffmpeg benchmark passes to v360.
                const float a = (float(y) / kViewHeight - 0.5f) / zoom, b = (2.0f * float(x) / kViewWidth - 1.0f) / zoom;
                float D[3];
                for (int k = 0; k < 3; ++k)
                    D[k] = F[k] + a * V[k] + b * H[k];
                const float len = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
                // 0.15915494 is 1/(2π) and 0.31830987 is 1/π. So an angle of 0 lands on column
                // 4096, and a ray with D[1] = 0 lands on row 2048.
                mapX.at<float>(y, x) = (0.5f - std::atan2(D[2], D[0]) * 0.15915494f) * kPanoWidth;
                mapY.at<float>(y, x) = (0.5f - std::asin(D[1] / len) * 0.31830987f) * kPanoHeight;
            }
    }
    cv::Mat out(kViewHeight, kViewWidth, CV_8UC3);
#endif
    double ours = 0.0, peer = 0.0;
    for (auto _ : state) {
        ours += viewer.frame();
#ifdef MP_BENCH_OPENCV
        // Only the remap is timed. The maps are built once, before the loop.
        peer += benchref::timed([&] { cv::remap(eight, out, mapX, mapY, cv::INTER_NEAREST, cv::BORDER_WRAP); });
#endif
    }
    state.SetLabel("workers " + std::to_string(workers));
#ifdef MP_BENCH_OPENCV
    benchref::peerCounters(state, ours, peer, "opencv");
#else
    (void)peer;
    // Mean milliseconds per frame: three frames totalling 0.3 s give 100 ms.
    state.counters["engine_ms"] = ours / double(state.iterations()) * 1000.0;
#endif
}
BENCHMARK(BM_PanoramaFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// ffmpeg's v360 filter alone (bench=start,...,bench=stop) on one raw frame of the same panorama as
// 16-bit planes, the view's field of view at zoom 1 (2 x atan(1 / 0.7) by 2 x atan(0.5 / 0.7)).
void BM_PanoramaFrameVersusFFmpeg(benchmark::State &state)
{
    // Without an ffmpeg on the path, this benchmark is skipped rather than failed.
    if (std::system("ffmpeg -hide_banner -version > /dev/null 2>&1") != 0) {
        state.SkipWithError("ffmpeg is not installed");
        return;
    }
    const int workers = workersOf(state);
    MP_SettingsSetWorkersAndScreen(workers, 3840, 2160);
    (void)shell();
    SViewer viewer;
    viewer.frame();

    QTemporaryDir dir;
    const std::string raw = QDir(dir.path()).filePath(QStringLiteral("panorama.raw")).toStdString();
    {
        // gbrp16le: v360 works on planes; the reordering is not timed.
        const std::size_t n = std::size_t(kPanoWidth) * kPanoHeight;
        // gbrp16le stores G, B and R planes in that order, so channels 1, 2 and 0 of each
        // interleaved pixel go to planes 0, 1 and 2.
        std::vector<std::uint16_t> planes(n * 3);
        const std::uint16_t *p = shell().m_Pixels.data();
        for (std::size_t i = 0; i < n; ++i) {
            planes[i] = p[i * 3 + 1];
            planes[n + i] = p[i * 3 + 2];
            planes[2 * n + i] = p[i * 3];
        }
        std::FILE *f = std::fopen(raw.c_str(), "wb");
        // A short write counts as a failure as well, so ffmpeg never reads a truncated frame.
        if (!f || std::fwrite(planes.data(), sizeof(std::uint16_t), planes.size(), f) != planes.size()) {
            if (f)
                std::fclose(f);
            state.SkipWithError("the raw frame could not be written");
            return;
        }
        std::fclose(f);
    }
    // These come to about 110.0 by 71.1 degrees, the same rays as the viewer's a and b ranges at
    // zoom 1.
    const double hfov = 2.0 * std::atan(1.0 / 0.7) * 180.0 / M_PI, vfov = 2.0 * std::atan(0.5 / 0.7) * 180.0 / M_PI;
    // bench=start and bench=stop wrap only v360, so reading the raw frame and the null output fall
    // outside the time ffmpeg prints.
    const QString filter = QStringLiteral("bench=start,v360=input=e:output=flat:h_fov=%1:v_fov=%2:w=%3:h=%4:"
                                          "interp=near,bench=stop")
                               .arg(hfov, 0, 'f', 3)
                               .arg(vfov, 0, 'f', 3)
                               .arg(kViewWidth)
                               .arg(kViewHeight);
    const QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-v"),
                              QStringLiteral("info"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                              QStringLiteral("-pix_fmt"), QStringLiteral("gbrp16le"), QStringLiteral("-s"),
                              QStringLiteral("%1x%2").arg(kPanoWidth).arg(kPanoHeight), QStringLiteral("-i"),
                              QString::fromStdString(raw), QStringLiteral("-filter_threads"), QString::number(workers),
                              QStringLiteral("-vf"), filter, QStringLiteral("-f"), QStringLiteral("null"),
                              QStringLiteral("-")};
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        QProcess ff;
        ff.start(QStringLiteral("ffmpeg"), args);
        // Each run gets up to 600000 ms, which is ten minutes; a timeout or a non-zero exit ends
        // the benchmark.
        if (!ff.waitForFinished(600000) || ff.exitCode() != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        const QString log = QString::fromLocal8Bit(ff.readAllStandardError());
        // Captures the first "t:" value, in seconds, that the bench filter prints on standard
        // error.
        static const QRegularExpression re(QStringLiteral("\\[bench @ [^\\]]*\\] t:([0-9.]+)"));
        const QRegularExpressionMatch m = re.match(log);
        if (!m.hasMatch()) {
            state.SkipWithError("ffmpeg printed no bench time");
            return;
        }
        theirs.push_back(m.captured(1).toDouble());
        // The viewer's frame is timed in the same iteration as ffmpeg, and only that frame becomes
        // the manual iteration time.
        ours.push_back(viewer.frame());
        state.SetIterationTime(ours.back());
    }
    state.SetLabel("workers " + std::to_string(workers));
    // Medians over the three iterations: if ffmpeg takes 0.2 s and the viewer 0.05 s,
    // ffmpeg_per_engine is 4.
    state.counters["engine_ms"] = benchref::median(ours) * 1000.0;
    state.counters["ffmpeg_ms"] = benchref::median(theirs) * 1000.0;
    state.counters["ffmpeg_per_engine"] = benchref::median(theirs) / benchref::median(ours);
}
// Three iterations, since each one starts a new ffmpeg process on a full-size frame.
BENCHMARK(BM_PanoramaFrameVersusFFmpeg)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
