// mpop chain: runs a preset's whole chain over a picture, as the main window runs it, with the
// post-processing dock built offscreen.

#include "tests/tools/mpop/Commands.h"
#include "tests/tools/mpop/Ppm.h"

#include "engine/core/MP_Params.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingChain.h"

#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace mpop {

int commandChain(const std::vector<std::string>& args)
{
    std::string presetPath;
    std::string cubePath;
    bool trace = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--preset" && i + 1 < args.size())
            presetPath = args[++i];
        else if (args[i] == "--cube" && i + 1 < args.size())
            cubePath = args[++i];
        else if (args[i] == "--trace")
            trace = true;
        else if (args[i].rfind("--", 0) == 0)
            return fail("chain: unknown option '" + args[i] + "'");
        else
            files.push_back(args[i]);
    }
    // A preset, a LUT or both are accepted, but exactly one input and one output path are
    // required.
    if ((presetPath.empty() && cubePath.empty()) || files.size() != 2)
        return fail("chain needs --preset P and/or --cube C, [--trace] IN.ppm OUT.ppm");
    // A wrong preset path must not run as an empty stack.
    if (std::string error; !presetPath.empty() && !isPresetFile(presetPath, error))
        return fail("chain: " + error);

    Image16 image;
    std::string error;
    if (!readPpm16(files[0], image, error))
        return fail(error);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "mpop";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    // The dock's construction log is not part of the tool's output.
    std::fflush(stdout);
    // The dock's constructor output goes to /dev/null; if that cannot be opened, it reaches
    // stdout.
    const int savedOut = dup(STDOUT_FILENO);
    const int nullOut = open("/dev/null", O_WRONLY);
    if (nullOut >= 0)
        dup2(nullOut, STDOUT_FILENO);
    auto dock = std::make_unique<HDRPostProcessingDockWidget>();
    std::fflush(stdout);
    if (savedOut >= 0)
        dup2(savedOut, STDOUT_FILENO);
    for (int fd : {savedOut, nullOut})
        if (fd >= 0)
            close(fd);

    // The LUT reader's output is silenced the same way; a rejected file stops the command before
    // any processing.
    if (!cubePath.empty()) {
        std::fflush(stdout);
        const int keptOut = dup(STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, STDOUT_FILENO);
        const bool read = dock->readLUTFile(QString::fromStdString(cubePath), dock->m_fSourceLUT, false);
        std::fflush(stdout);
        if (keptOut >= 0)
            dup2(keptOut, STDOUT_FILENO);
        for (int fd : {keptOut, quiet})
            if (fd >= 0)
                close(fd);
        if (!read)
            return fail("chain: the LUT file " + cubePath + " was rejected");
    }
    CPostProcessing preset;
    if (!presetPath.empty()) {
        preset.SetFilePath(QString::fromStdString(presetPath));
        // A partial load only warns: the operators the reader kept still run.
        if (!preset.Load())
            std::fprintf(stderr, "mpop: the reader dropped operators of %s\n", presetPath.c_str());
    }
    // Each engine run is printed with its kernel, step, offset, range, transfer flags and first
    // value of row 0, then executed as usual.
    if (trace)
        PPSetExecuteHook([](const SPPEngineRun& run) {
            std::printf("run %s step %d offset %.6f range %.6f upload %d download %d row0 %g\n", run.kernel,
                        run.stepId, double(run.offset), double(run.range), int(run.upload), int(run.download),
                        double(run.params->p[0][0]));
            return PPExecuteOnEngine(run);
        });
    // The input samples seed the result buffer that Process works on.
    if (!CPostProcessing::PrepareResultBuffer(image.samples.data(), image.width, image.height, 0, 0, false))
        return fail("chain: no memory for the result image");
    preset.Process(image.width, image.height, false);
    // Cleared after the chain so the hook does not stay installed.
    PPSetExecuteHook(nullptr);
    // Two bytes per 16-bit sample, copied over the input before it is written.
    std::memcpy(image.samples.data(), CPostProcessing::GetResultBuffer(), image.samples.size() * 2);
    CPostProcessing::FreeResultBuffers();
    // The dock is destroyed before the output is written and before the QApplication leaves scope.
    dock.reset();
    if (!writePpm16(files[1], image, error))
        return fail(error);
    return kExitOk;
}

} // namespace mpop
