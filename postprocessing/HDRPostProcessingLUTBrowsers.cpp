// The LUT area's three ways of trying LUT settings: stepping through the pictures of the folder a
// LUT was made from, rendering every library LUT, and rendering every blend mode of the LUT layer.
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"

#include <QtCore/QDir>
#include <QtWidgets/QGroupBox>

#include <algorithm>

namespace {

// File name patterns that lutImageFolderListing passes as QDir name filters to pick the pictures
// of a folder.
const char *const kPicturePatterns[] = {
    "*.jpg", "*.jpeg", "*.jif", "*.jxr", "*.hdp", "*.wdp", "*.tif", "*.tiff", "*.tif32", "*.png",
    "*.jp2", "*.bmp",  "*.psd", "*.pcx", "*.tga", "*.pcd", "*.ppm", "*.koa",  "*.iff",   "*.lbm",
    "*.pict", "*.pct", "*.pic", "*.sgi", "*.exr", "*.hdr", "*.pfm", "*.dng",  "*.cr2",   "*.crw",
    "*.raf", "*.fff",  "*.3fr", "*.iiq", "*.kdc", "*.dcr", "*.mrw", "*.nef",  "*.nrw",   "*.nrf",
    "*.orf", "*.rw2",  "*.raw", "*.rwl", "*.pef", "*.x3f", "*.srw", "*.sr2",  "*.srf",   "*.arw"};

} // namespace

// Returns bare file names, not full paths, of the matching files directly in folder; callers
// prepend the folder themselves.
QStringList HDRPostProcessingDockWidget::lutImageFolderListing(const QString &folder)
{
    QStringList patterns;
    for (const char *p : kPicturePatterns)
        patterns << QLatin1String(p);
    // Name filters match regardless of case; the order is plain character order.
    QStringList files = QDir(folder).entryList(patterns, QDir::Files, QDir::Name);
    // Sorts again with QString::compare, which compares UTF-16 code units without locale rules, so
    // "B.jpg" comes before "a.jpg".
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return files;
}

void HDRPostProcessingDockWidget::lutPrevImageButtonClicked() { lutLoadIndexAddImage(-1); }
void HDRPostProcessingDockWidget::lutNextImageButtonClicked() { lutLoadIndexAddImage(1); }

// Moves step places through the pictures of the folder holding m_sLUTImagePath, wrapping at both
// ends, and builds the LUT from the picture found there.
void HDRPostProcessingDockWidget::lutLoadIndexAddImage(int step)
{
    // Keeps the trailing '/', so folder + file name gives a full path that can be compared with
    // m_sLUTImagePath.
    const QString folder = m_sLUTImagePath.left(m_sLUTImagePath.lastIndexOf(QLatin1Char('/')) + 1);
    const QStringList files = lutImageFolderListing(folder);
    if (files.isEmpty())
        return;
    // If the current picture is not in the listing, stepping starts from index 0, so "next" opens
    // the second file and "previous" opens the last.
    int current = 0;
    for (int i = 0; i < files.size(); ++i)
        if (folder + files[i] == m_sLUTImagePath)
            current = i;
    int next = current + step;
    // Wraps around: with 3 files, current 2 and step 1, next becomes 3 and then 0; with current 0
    // and step -1 it becomes 2.
    if (next < 0)
        next = int(files.size()) - 1;
    else if (next >= files.size())
        next = 0;
    makeLUTFromImage(folder + files[next], false);
}

void HDRPostProcessingDockWidget::lutBrowserButtonClicked()
{
    IShellServices *shell = g_pShellServices;
    if (shell)
        shell->addUsageEvent(QStringLiteral("1113_LUTBrowseDatabase"));
    if (!m_pLUTComboBox)
        return;
    // Combo entries 0 and 1 are not library files, so candidate c corresponds to combo index c +
    // 2; three entries give one candidate.
    const int n = m_pLUTComboBox->count() - 2;
    if (n <= 0) {
        GUI::Information(this, tr("kein LUT vorhanden"), tr("Es sind keine LUT Stile gespeichert."),
                         QStringLiteral("Ok"), true, false);
        return;
    }
    // The confirmation is asked only when a LUT is loaded (m_iLUTSize non-zero).
    if (m_iLUTSize != 0 &&
        !GUI::SecurityQuery(this, tr("LUT Browser"), tr("LUT Browser trotz Verlust der aktuellen Einstellungen starten?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // Kept so that apply can bring back the entry that was selected before browsing when it
    // receives a negative candidate.
    const int remembered = m_pLUTComboBox->currentIndex();
    clearLUT();
    m_pLUTComboBox->setCurrentIndex(0);
    updateLUTArea();

    // Each library file is read into a cleared LUT, so a rejected file renders as no LUT.
    auto loadEntry = [this](int index) {
        m_iLUTSize = 0;
        m_sLUTTitle.clear();
        m_sLUTImagePath.clear();
        std::fill(std::begin(m_fSourceLUT), std::end(m_fSourceLUT), 0.0f);
        std::fill(std::begin(m_fAdjustedLUT), std::end(m_fAdjustedLUT), 0.0f);
        {
            // Blocks the combo's signals so that changing the index does not trigger the combo's
            // own change handling on top of the explicit load.
            const QSignalBlocker blocker(m_pLUTComboBox);
            m_pLUTComboBox->setCurrentIndex(index);
        }
        // Indexes 0 and 1 leave the cleared LUT in place; only library entries read a file,
        // without messages.
        if (index > 1)
            readLUTFile(lutLibraryFilePath(index), m_fSourceLUT, false);
    };
    SPPVariantRun run;
    run.candidates = n;
    // If the remembered index was 0 or 1, the reference becomes -2 or -1, meaning no library
    // entry.
    run.reference = remembered - 2;
    run.select = [&](int c) {
        loadEntry(c + 2);
        updateLUTArea();
        return true;
    };
    run.caption = [this](int c) { return m_pLUTComboBox->itemText(c + 2); };
    // A negative c restores the remembered entry; otherwise it keeps candidate c, each time
    // starting from a cleared LUT.
    run.apply = [&](int c) {
        clearLUT();
        loadEntry(c < 0 ? remembered : c + 2);
        updateLUTArea();
    };
    browseVariants(run);
    if (m_pLUTGroupBox)
        m_pLUTGroupBox->adjustSize();
}

// Offers every entry of the layer combo as a candidate, indexed directly with no offset, and
// restores the remembered entry when apply receives a negative candidate.
void HDRPostProcessingDockWidget::lutLayerBrowserButtonClicked()
{
    if (IShellServices *shell = g_pShellServices)
        shell->addUsageEvent(QStringLiteral("1114_LUTLayerBrowse"));
    if (!m_pLUTLayerComboBox)
        return;
    const int remembered = m_pLUTLayerComboBox->currentIndex();
    auto selectEntry = [this](int index) {
        const QSignalBlocker blocker(m_pLUTLayerComboBox);
        m_pLUTLayerComboBox->setCurrentIndex(index);
    };
    SPPVariantRun run;
    run.candidates = m_pLUTLayerComboBox->count();
    run.reference = remembered;
    // Returns false for entries with empty text so that these entries are not selected.
    run.select = [&](int c) {
        // Separators have no text.
        if (m_pLUTLayerComboBox->itemText(c).isEmpty())
            return false;
        selectEntry(c);
        return true;
    };
    run.caption = [this](int c) { return m_pLUTLayerComboBox->itemText(c); };
    run.apply = [&](int c) { selectEntry(c < 0 ? remembered : c); };
    browseVariants(run);
}
