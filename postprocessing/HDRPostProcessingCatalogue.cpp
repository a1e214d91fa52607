// The operator catalogue of the post-processing dock: the compiled-in catalogue and the add-on
// catalogues become catalogue items, entries, operator pages and page records with one index,
// and the items fill the two catalogue lists.

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPCatalogue.h"
#include "postprocessing/PPListWidgets.h"

#include <QtCore/QFile>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <future>
#include <iostream>
#include <mutex>

// This resource path is read by PPPrepareMainCatalogue when it starts, and again by
// AddMainEffects. A prepared parse is used only if both saw the same path.
QString HDRPostProcessingDockWidget::s_strCataloguePath = QStringLiteral(":/operators/PPOperators.xml");

namespace {

// Add-on catalogues are looked up in slots 0 to 127 only.
constexpr int kAddonSlots = 128;
constexpr int kSliderKind = 2;  // in PPElementKindNames

// A texture slider makes the main window load the textures of its range.
void markTextureSlots(const QDomElement &slider)
{
    // Sliders without "hastexture" mark no slots.
    if (!PPReadTruth(slider, QStringLiteral("hastexture")))
        return;
    // The range comes from outside files: only real slots are marked, and never for long.
    const int first = std::max(PPReadInt(slider, QStringLiteral("min")), 0);
    const int last = std::min(PPReadInt(slider, QStringLiteral("max")), MP_TEXTURE_SLOTS - 1);
    for (int slot = first; slot <= last; ++slot)
        MP_UI_SetTextureUsed(slot, 1);
}

void printParseError(const QString &what, const QString &message, int line, int column)
{
    std::cout << what.toStdString() << message.toStdString() << " at line " << line << " column " << column
              << std::endl;
}

// Holds the outcome of one catalogue read. opened is false when the file could not be opened.
// parsed is set only after opening, and the document can be empty when parsing failed.
struct SParsedCatalogue {
    bool opened = false;
    bool parsed = false;
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
};

// Can run on a worker thread from PPPrepareMainCatalogue, or directly from AddMainEffects.
SParsedCatalogue parseCatalogueFile(const QString &path)
{
    SParsedCatalogue result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.opened = true;
    result.parsed = PPParseCatalogue(file.readAll(), &result.document, &result.message, &result.line, &result.column);
    return result;
}

// These three values are shared between PPPrepareMainCatalogue and AddMainEffects, and are read
// and written only under this mutex.
std::mutex g_PreparedMutex;
QString g_strPreparedPath;
std::future<SParsedCatalogue> g_PreparedCatalogue;

} // namespace

void PPPrepareMainCatalogue()
{
    const std::lock_guard<std::mutex> lock(g_PreparedMutex);
    // While a parse is pending or untaken, later calls do nothing. Once AddMainEffects has taken
    // the result, the future is no longer valid and a new call would start another parse.
    if (g_PreparedCatalogue.valid())
        return;
    g_strPreparedPath = HDRPostProcessingDockWidget::s_strCataloguePath;
    g_PreparedCatalogue = std::async(std::launch::async, parseCatalogueFile, g_strPreparedPath);
}

void HDRPostProcessingDockWidget::AddMainEffects()
{
    SParsedCatalogue catalogue;
    {
        const std::lock_guard<std::mutex> lock(g_PreparedMutex);
        // A parse prepared for another file (tests point the dock elsewhere) is not this one.
        if (g_PreparedCatalogue.valid() && g_strPreparedPath == s_strCataloguePath)
            catalogue = g_PreparedCatalogue.get();
    }
    // A read that failed to open leaves both flags false, so it is retried here synchronously,
    // just like a missing prepared parse.
    if (!catalogue.opened && !catalogue.parsed)
        catalogue = parseCatalogueFile(s_strCataloguePath);
    // A catalogue that opened but failed to parse is logged, and its document is still handed on
    // below.
    if (catalogue.opened && !catalogue.parsed)
        printParseError(QStringLiteral("ERROR in PPOperators.xml: "), catalogue.message, catalogue.line,
                        catalogue.column);
    AddEffectsToStackedWidget(catalogue.document);
}

void HDRPostProcessingDockWidget::AddAddonEffects()
{
    IShellServices *shell = g_pShellServices;
    if (!shell)
        return;
    // Slots with no catalogue name or an inactive add-on are skipped. Files that cannot be opened
    // are skipped without any message.
    for (int slot = 0; slot < kAddonSlots; ++slot) {
        const QString name = shell->getAddonPPXml(slot);
        if (name.isEmpty() || !shell->isAddonActive(slot))
            continue;
        const QString path = shell->getUserFolder() + QStringLiteral("Addons/xml/") + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDomDocument document;
        QString message;
        int line = 0;
        int column = 0;
        if (PPParseCatalogue(file.readAll(), &document, &message, &line, &column))
            std::cout << "Addon XML " << path.toStdString() << " successful" << std::endl;
        else
            printParseError(QStringLiteral("ERROR in ") + path + QStringLiteral(": "), message, line, column);
        // The document is handed on even after a parse error, as with the main catalogue.
        AddEffectsToStackedWidget(document);
    }
}

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(QDomDocument document)
{
    // Builds, for each shown operator, one list item, one entry, one page frame and one page
    // record. All of these are appended in the same pass, so index i means the same operator in
    // every vector. Element counts and timings are gathered for the log at the end.
    const QDomNodeList operators = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    // Totals in ms: init, base, then the element kinds in page order; the log lists them so.
    enum { kInit, kBase, kKinds };
    // Each array has two slots for init and base, then one per element kind. That makes nine with
    // the seven labels below.
    double total[kKinds + PP_ELEMENT_KINDS] = {};
    int count[kKinds + PP_ELEMENT_KINDS] = {};
    // An unknown "type" keeps the type built before it; before any, the catalogue's default type.
    EPPOperatorType previousType = ePPOT_TONEMAPPING;
    if (!m_pFilterStackedWidget)
        m_pFilterStackedWidget = new QStackedWidget(this);
    const int width = MP_UI_GetScreenWidth();

    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement element = operators.at(i).toElement();
        double t = MP_GetTime();
        // The init time and count cover every operator, including those PPIsShown rejects.
        const bool built = PPIsShown(element);
        ++count[kInit];
        total[kInit] += MP_GetTimeSince(t);
        if (!built)
            continue;

        const QString name = PPReadTranslated(element, QStringLiteral("name"));
        const QString kernel = element.attribute(QStringLiteral("kernel"));
        // A kernel seen before, compared case-insensitively, is skipped. Because the main
        // catalogue is added first, it wins over add-ons with the same kernel.
        if (isKnownKernel(kernel))
            continue;

        // Every row-producing child takes a row of the engine record, which has room for 11.
        QDomNodeList kinds[PP_ELEMENT_KINDS];
        int rows = 0;
        for (int k = 0; k < PP_ELEMENT_KINDS; ++k) {
            t = MP_GetTime();
            kinds[k] = element.elementsByTagName(QString::fromLatin1(PPElementKindNames[k]));
            rows += kinds[k].size();
            total[kKinds + k] += MP_GetTimeSince(t);
        }
        // An operator that is skipped here is not recorded as known. A later operator with the
        // same kernel can still be built.
        if (rows > MP_MAX_PARAMETER) {
            std::cout << "Operator " << kernel.toStdString() << " skipped: " << rows << " parameter rows, at most "
                      << MP_MAX_PARAMETER << std::endl;
            continue;
        }

        t = MP_GetTime();
        m_lstKnownKernels.append(kernel);
        const quint32 id = PPOperatorId(kernel);
        const QString typeText = element.attribute(QStringLiteral("type"));
        bool known = false;
        const EPPOperatorType mapped = PPOperatorTypeFromText(typeText, &known);
        // For example, if one operator has type "tonemapping" and the next has an unknown type,
        // the second is treated as tonemapping.
        const EPPOperatorType type = known ? mapped : previousType;
        previousType = type;

        auto *item = new QListWidgetItem();
        m_vecCatalogueItems.append(item);
        // Groups are keyed by the raw "type" text, in the order they first appear. An unknown text
        // still forms its own group. The mapped type only sets the colour and the entry.
        if (!m_TypeGroups.contains(typeText)) {
            m_lstTypeNames.append(typeText);
            m_TypeGroups.insert(typeText, {});
        }
        m_TypeGroups[typeText].append(item);
        item->setText(name);
        item->setData(Qt::UserRole, QVariant::fromValue<quint32>(id));
        item->setBackground(PPOperatorTypeColor(type));

        SPPOperator entry;
        entry.Kernel = kernel;
        entry.uiID = id;
        entry.Name = name;
        entry.eType = type;
        entry.bActive = true;
        entry.iprecalcSmooth = PPReadInt(element, QStringLiteral("precalcSmooth"));
        entry.bReadBWPoint = PPReadTruth(element, QStringLiteral("readBWpoint"));
        entry.bCalcBW = PPReadTruth(element, QStringLiteral("calcBW"));
        entry.bCalcGradation = PPReadTruth(element, QStringLiteral("calcGradation"));
        entry.bPano = PPReadTruth(element, QStringLiteral("pano"));
        m_vecCatalogueEntries.append(entry);

        // The page frame now; its controls when the page is first shown or asked for.
        auto *page = new QGroupBox(this);
        auto *layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // The top margin grows with the screen: a width of 3840 or more gives 8, 2560 to 3839
        // gives 4, and anything narrower gives 0.
        layout->setContentsMargins(9, width >= 3840 ? 8 : width >= 2560 ? 4 : 0, 10, 11);
        layout->addSpacing(5);
        page->setTitle(name);
        m_pFilterStackedWidget->addWidget(page);
        ++count[kBase];
        total[kBase] += MP_GetTimeSince(t);

        for (int k = 0; k < PP_ELEMENT_KINDS; ++k) {
            t = MP_GetTime();
            // The main window loads the textures of every operator, shown or not, before any page is.
            if (k == kSliderKind)
                for (int c = 0; c < kinds[k].size(); ++c)
                    markTextureSlots(kinds[k].at(c).toElement());
            count[kKinds + k] += kinds[k].size();
            total[kKinds + k] += MP_GetTimeSince(t);
        }
        // The empty controls record keeps the indexes aligned until the page's controls are built.
        // watchPageShow connects the page to that later build.
        m_vecPageControls.append(SPPPageControls());
        m_vecPageFrames.append(page);
        m_vecPageSources.append(element);
        watchPageShow(page);
    }

    static const char *const labels[kKinds + PP_ELEMENT_KINDS] = {
        " init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ", " eSPLINE ", " eLINE   ", " ePOS    ",
        " eCOLOR  "};
    // The log lists the kinds combo, geometry, slider, spline, line, position, colour.
    static const int order[kKinds + PP_ELEMENT_KINDS] = {0, 1, 2, 3, 4, 7, 5, 6, 8};
    double sum = 0.0;
    for (int i = 0; i < kKinds + PP_ELEMENT_KINDS; ++i) {
        const int k = order[i];
        sum += total[k];
        // The milliseconds are truncated to whole numbers, so 0.9 ms prints as 0.
        std::cout << labels[i] << static_cast<long long>(total[k]) << " ms (" << count[k] << ")" << std::endl;
    }
    std::cout << " total   " << static_cast<long long>(sum) << " ms" << std::endl;
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    // Each group goes to a list as one block, in the order the groups first appeared. Only the
    // exact text "tonemapping" goes to the tonemapping list, and every other group goes to the
    // post-process list. When the target list is null, its items stay unlisted, and the destructor
    // deletes them.
    for (const QString &typeText : std::as_const(m_lstTypeNames)) {
        // Sorting the items themselves keeps two equal names as two items, in build order.
        QList<QListWidgetItem *> items = m_TypeGroups.value(typeText);
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
            // Names are compared lowercased, so "blur" and "Blur" count as equal and keep their
            // build order.
            return a->text().toLower() < b->text().toLower();
        });
        QListWidget *list = typeText == QLatin1String("tonemapping")
                                ? static_cast<QListWidget *>(m_pTonemappingListWidget)
                                : static_cast<QListWidget *>(m_pPostProcessListWidget);
        if (!list)
            continue;
        for (QListWidgetItem *item : std::as_const(items))
            list->addItem(item);
    }
}

// This is a linear search over the id stored in each item's UserRole. It returns 0 when no item
// carries the id.
int HDRPostProcessingDockWidget::catalogueIndexOf(quint32 id) const
{
    for (int i = 0; i < m_vecCatalogueItems.size(); ++i)
        if (m_vecCatalogueItems[i]->data(Qt::UserRole).toUInt() == id)
            return i;
    return 0;
}
