// The dock's ".cube" files: writing the current LUT and reading a file into the source LUT.
#include "gui/Dialog.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/LUTCubeFile.h"

#include <QtCore/QCoreApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Sizes outside PP_CUBE_MIN_SIZE..PP_CUBE_MAX_SIZE, including the failure value PPReadCubeSize may
// return, are rejected.
bool sizeAllowed(int size) { return size >= PP_CUBE_MIN_SIZE && size <= PP_CUBE_MAX_SIZE; }

} // namespace

bool HDRPostProcessingDockWidget::writeLUTFile(const QString &path, const float *table)
{
    // Program name written into the file: two translated strings joined by a space.
    const QString program = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
                                                        QCoreApplication::translate("Program", "TAVREL VERSION_PRO"));
    return PPWriteCubeFile(path, program, m_sLUTTitle, m_iLUTSize, table);
}

// Reads in two passes: first only the size, then the full contents, which are accepted only if
// they report the same size.
bool HDRPostProcessingDockWidget::readLUTFile(const QString &path, float *table, bool showMessages)
{
    const int sizeFound = PPReadCubeSize(path);
    bool ok = sizeAllowed(sizeFound);
    if (ok) {
        // Runs the optional hook and stops preset preview creation before the second pass.
        if (g_fnCubeBetweenPasses)
            g_fnCubeBetweenPasses();
        IShellServices *shell = g_pShellServices;
        if (shell && shell->m_pPresetsDock)
            shell->m_pPresetsDock->stopPreviewCreation();
        // Pass 2 fills a copy, so a file changed since pass 1 leaves the LUT as it was.
        std::vector<float> scratch(table, table + PP_LUT_FLOATS);
        SCubeContents contents;
        // On failure table, m_sLUTTitle and m_iLUTSize keep their previous values.
        ok = PPReadCubeContents(path, scratch.data(), contents) && contents.size == sizeFound;
        if (ok) {
            std::memcpy(table, scratch.data(), sizeof(float) * PP_LUT_FLOATS);
            // A file without a title keeps the previous m_sLUTTitle.
            if (contents.hasTitle) {
                m_sLUTTitle = contents.title;
                std::printf("m_sLUTTitle = %s\n", m_sLUTTitle.toUtf8().constData());
            }
            m_iLUTSize = contents.size;
            std::printf("m_iLUTSize = %d\n", m_iLUTSize);
            std::fflush(stdout);
        }
    }
    // The message lists the path, the size found and the allowed range; with showMessages false a
    // failure is only reported through the return value.
    if (!ok && showMessages) {
        const QString sep = QStringLiteral("<br/><br/>");
        const QString text = tr("LUT message not loadable text") + sep +
                             tr("LUT message lut file loaded: %1").arg(path) + sep +
                             tr("LUT message size found: %1").arg(sizeFound) + sep +
                             tr("LUT message allowed from 2 to %1").arg(PP_CUBE_MAX_SIZE);
        GUI::Information(this, tr("LUT not loadable headline"), text, QStringLiteral("Ok"), true, false);
    }
    return ok;
}
