// The run every variant browser of the dock shares: each candidate is selected, the current preset
// rerun at preview size and its result kept as an 8-bit picture; the variants browser then offers
// them, and the choice (or the setting from before) is applied.
#include "engine/core/MP_Settings.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <memory>
#include <vector>

int HDRPostProcessingDockWidget::browseVariants(const SPPVariantRun &run)
{
    IShellServices *shell = g_pShellServices;
    IImagePreviewSurface *view = shell ? shell->m_pImagePreview : nullptr;
    IPresetsDockSurface *presets = shell ? shell->m_pPresetsDock : nullptr;
    COptions *options = COptions::instance();

    // Variants are rendered at preview size.
    const bool previewMode = options->m_bPreviewMode;
    if (view)
        view->saveViewState();
    if (presets)
        presets->stopPreviewCreation();
    if (!previewMode && view)
        view->setPreviewModeChecked(true);

    // The program's one browser; a run without a main window brings its own.
    HDRAlgorithmBrowser *browser =
        shell ? shell->findChild<HDRAlgorithmBrowser *>(QStringLiteral("HDRalgorithmbrowser")) : nullptr;
    std::unique_ptr<HDRAlgorithmBrowser> ownBrowser;
    if (!browser) {
        ownBrowser = std::make_unique<HDRAlgorithmBrowser>(this);
        browser = ownBrowser.get();
    }

    MP_UI_SetPreviewGeneration(1);
    MP_UI_SetPreviewGenerationTime(0.0f);
    const double start = MP_GetTime();
    std::vector<std::unique_ptr<std::uint8_t[]>> pictures;
    std::vector<int> entries;
    QStringList captions;
    browser->m_iCurrentVariant = 0;
    for (int c = 0; c < run.candidates; ++c) {
        if (int(entries.size()) == MP_MAX_VARIANTS) {
            GUI::Log(QStringLiteral("Variant browser: %1 candidates left out, at most %2 variants fit")
                         .arg(run.candidates - c)
                         .arg(MP_MAX_VARIANTS));
            break;
        }
        MP_UI_SetPreviewGenerationProgress(float(c + 1) / float(run.candidates));
        if (!run.select(c))
            continue;
        requestUpdate(true, true);
        const int v = int(entries.size());
        int w = 0, h = 0;
        pictures.push_back(HDRAlgorithmBrowser::currentResultPicture(shell, &w, &h));
        browser->setVariantImage(pictures.back().get(), v, w, h);
        MP_UI_SetPreviewGenerationTime(float(MP_GetTimeSince(start)));
        captions << run.caption(c);
        entries.push_back(c);
        if (c == run.reference)
            browser->m_iCurrentVariant = v;
    }
    MP_UI_SetPreviewGeneration(0);
    GUI::Log(QStringLiteral("Create Images: ") + QString::number(MP_GetTimeSince(start)) + QStringLiteral(" ms"));
    if (presets)
        presets->stopPreviewCreation();
    browser->setVariantCount(int(entries.size()));
    browser->setVariantNames(captions);
    browser->exec();
    const int selection = browser->m_iSelection;
    pictures.clear();

    const int chosen = selection >= 0 && selection < int(entries.size()) ? entries[size_t(selection)] : -1;
    // A project reset while the browser was open: the setting from before is gone as well.
    if (selection != -2)
        run.apply(chosen);
    if (options->m_bPreviewMode == previewMode) {
        if (selection != -2)
            requestUpdate(true, true);
    } else if (view) {
        // Switching back recomputes the result at the previous size.
        view->setPreviewModeChecked(previewMode);
    }
    if (view)
        view->restoreViewState();
    if (presets)
        presets->updatePreviews();
    return selection == -2 ? -2 : chosen;
}
