// The film-type area of the post-processing dock: the catalogue of film looks beside the program,
// the combo box that chooses the look the chain's film pass runs, its position before or after the
// operators, its intensity and grain, and the browser that renders the picture once per look.
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/DockTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>

#include <cmath>
#include <cstring>

namespace {

using PostProcessingDockTexts::tip;
using PostProcessingDockTexts::tr;

// The record's fields under the catalogue's attribute names, in record order.
constexpr const char *kFilmTypeFields[PP_FILMTYPE_VALUES] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",  "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared", "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};
// Position of "grainstrength" in kFilmTypeFields, counting from 0 at "gradation".
// handleFilmTypIndexChanged reads this column of a look's row as the grain slider's default, so
// the two must change together if the field list is reordered.
constexpr int kGrainStrengthField = 6;

// A point decimal in every locale; missing, no number or not finite reads as 0, so the film pass
// never gets a NaN or an infinity into its rows.
float filmValue(const QDomElement &element, const char *name)
{
    bool ok = false;
    // trimmed() lets padded attribute text such as " 0.5 " parse. A missing attribute gives an
    // empty string, which fails the conversion.
    const float v = element.attribute(QString::fromLatin1(name)).trimmed().toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

// Creates a parented push button with a translated tooltip and a theme icon. The parent widget
// owns and deletes it, so callers only keep the raw pointer.
QPushButton *makeButton(QWidget *parent, const char *tooltip, const char *icon, bool checkable)
{
    auto *button = new QPushButton(parent);
    button->setToolTip(tip(tooltip));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setCheckable(checkable);
    return button;
}

} // namespace

// The path is built on the process's current working directory, not the executable's folder. The
// catalogue is found only when the program runs with a working directory that holds settings/.
QString HDRPostProcessingDockWidget::filmTypeCataloguePath()
{
    return QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("filmtypes_tavrel.xml");
}

// Fills the combo and m_fFilmTypes in one pass. Each accepted operator element takes the next id,
// the combo item stores that id as its data, and the look's values go into row id, so
// currentFilmTypeId can index m_fFilmTypes directly.
void HDRPostProcessingDockWidget::readFilmTypeCatalogue(const QString &path)
{
    QDomDocument document;
    QFile file(path);
    // A file that cannot be opened leaves the document empty, so no elements are found and
    // m_iFilmTypeCount becomes 0.
    if (file.open(QIODevice::ReadOnly)) {
        QString message;
        int line = 0;
        int column = 0;
        // A parse error is logged with its line and column, and the partly read document is
        // cleared. This gives the same empty catalogue as a missing file.
        if (!document.setContent(&file, &message, &line, &column)) {
            GUI::Log(QStringLiteral("ERROR in filmtypes.xml: ") + message + QStringLiteral(" at line ") +
                     QString::number(line) + QStringLiteral(" column ") + QString::number(column));
            document.clear();
        }
    }

    // Keeps currentIndexChanged quiet while items are added, since adding the first item makes it
    // current.
    const QSignalBlocker blocker(m_pFilmTypComboBox);
    QString log = QStringLiteral("filmtypes: ");
    int id = 0;
    const QDomNodeList elements = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    // Stops after PP_FILMTYPE_MAX accepted elements so id cannot index past the rows of
    // m_fFilmTypes; further elements are ignored.
    for (int n = 0; n < elements.count() && id < PP_FILMTYPE_MAX; ++n) {
        const QDomElement element = elements.at(n).toElement();
        const QString visible = element.attribute(QStringLiteral("visible"));
        const QString name = element.attribute(QStringLiteral("name"));
        const int version = element.attribute(QStringLiteral("version")).toInt();
        // Elements not marked visible="1", or with a version above 300, take no id. A missing or
        // non-numeric version reads as 0 and is accepted.
        if (visible != QLatin1String("1") || version > 300)
            continue;
        // Any name containing "Separator" becomes a separator row. It still takes an id and is
        // logged, but its row in m_fFilmTypes is not written.
        if (name.contains(QLatin1String("Separator"))) {
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        } else {
            // The first accepted element gets id 0, the id the reset button returns to and
            // SetFilmTypPrePost treats as no look.
            m_pFilmTypComboBox->addItem(QIcon(), name, QVariant(id));
            // Every field of the record is read, so an attribute missing from the element sets its
            // field to 0.
            for (int f = 0; f < PP_FILMTYPE_VALUES; ++f)
                m_fFilmTypes[id][f] = filmValue(element, kFilmTypeFields[f]);
        }
        log += name + QStringLiteral(", ");
        ++id;
    }
    // Separators are counted, so this is one past the highest id used. handleFilmTypIndexChanged
    // checks ids against it before reading a row.
    m_iFilmTypeCount = id;
    GUI::Log(log);
}

// A separator row or an empty combo has no item data, and toInt on the invalid variant gives 0,
// the same id as the first look.
int HDRPostProcessingDockWidget::currentFilmTypeId() const
{
    return m_pFilmTypComboBox ? m_pFilmTypComboBox->currentData(Qt::UserRole).toInt() : 0;
}

// Builds the film-type box hidden: one row of browser, reset, combo and pre/post toggles, then the
// intensity and grain sliders. The combo's signal is connected only after the catalogue is read.
void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    Q_INIT_RESOURCE(FilmIcons);
    const int screenWidth = MP_UI_GetScreenWidth();
    const int s = GUI::ScreenStep(screenWidth);
    // Screens at least 3840 pixels wide get the taller button and combo heights chosen below.
    const bool large = screenWidth >= 3840;

    m_pFilmTypGroupBox = new QGroupBox(tr("Filmtyp"), this);
    m_pFilmTypGroupBox->setFixedWidth(254 + s);
    auto *column = new QVBoxLayout(m_pFilmTypGroupBox);
    column->setContentsMargins(11, 11, 11, 11);
    // Without a content layout the box is still created as a child of the dock, but it is placed
    // in no layout.
    if (m_pContentLayout)
        m_pContentLayout->addWidget(m_pFilmTypGroupBox);
    QWidget *box = m_pFilmTypGroupBox;

    m_pFilmTypResetButton = makeButton(box, QT_TR_NOOP("Tooltip Filmtyp ResetButton"), "FilmTypeToDefault", false);
    m_pFilmTypResetButton->setFixedSize(18, large ? 24 : 20);
    // Starts disabled because the combo begins on its first entry, id 0; handleFilmTypIndexChanged
    // enables it for any other id.
    m_pFilmTypResetButton->setEnabled(false);
    m_pFilmTypBrowserButton = makeButton(box, QT_TR_NOOP("Tooltip FilmType Browser Button"), "HDRBrowser", false);
    m_pFilmTypBrowserButton->setFlat(false);
    m_pFilmTypBrowserButton->setFixedSize(32, large ? 32 : 26);
    m_pFilmTypComboBox = new GUI::CComboBox(box);
    m_pFilmTypComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip Filmtyp")));

    // Filled before its signal is connected, so the filling changes nothing.
    readFilmTypeCatalogue(filmTypeCataloguePath());
    m_pFilmTypComboBox->setMaxVisibleItems(70);
    m_pFilmTypComboBox->setFixedHeight(large ? 32 : 24);
    connect(m_pFilmTypComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRPostProcessingDockWidget::filmTypIndexChanged);

    m_pFilmTypPreButton = makeButton(box, QT_TR_NOOP("Tooltip Filmtyp PreButton"), "FilmTypPre", true);
    m_pFilmTypPostButton = makeButton(box, QT_TR_NOOP("Tooltip Filmtyp PostButton"), "FilmTypPost", true);
    // Any position but 0 runs the pass after the operators.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypePost() != 0);
    for (QPushButton *b : {m_pFilmTypPreButton, m_pFilmTypPostButton})
        b->setFixedSize(18, large ? 24 : 20);
    // Only the pre toggle is shown. Both click slots still keep the hidden post toggle opposite to
    // it, and SetFilmTypPrePost reads only the pre toggle.
    m_pFilmTypPostButton->hide();
    auto *row = new QHBoxLayout();
    row->addWidget(m_pFilmTypBrowserButton);
    row->addWidget(m_pFilmTypResetButton);
    row->addWidget(m_pFilmTypComboBox);
    row->addWidget(m_pFilmTypPreButton);
    row->addWidget(m_pFilmTypPostButton);
    column->addLayout(row);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypPostButtonClicked);

    // One slider's description: the member it is stored in, its texts and groove gradient, its
    // default as a fraction of the range, and the slot its valueUpdated drives.
    struct SSliderSpec {
        HDRSlider *HDRPostProcessingDockWidget::*member;
        const char *caption, *low, *high, *tooltip, *gradient;
        float fraction;
        void (HDRPostProcessingDockWidget::*slot)();
    };
    static const SSliderSpec sliders[] = {
        {&HDRPostProcessingDockWidget::m_pFilmTypIntensitySlider, QT_TR_NOOP("Intensität"), QT_TR_NOOP("schwach"),
         QT_TR_NOOP("stark"), QT_TR_NOOP("tooltip Filmtype Intensity Slider"), "stop:0 #1f1f1f, stop:1 #dfdfdf", 1.0f,
         &HDRPostProcessingDockWidget::filmTypIntensitySliderChanged},
        {&HDRPostProcessingDockWidget::m_pFilmTypGrainingSlider, QT_TR_NOOP("Körnung"), "gering", "hoch",
         QT_TR_NOOP("tooltip Filmtype Graining Slider"),
         "stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, stop:0.5 "
         "#afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, stop:1 #2f2f2f",
         0.2f, &HDRPostProcessingDockWidget::filmTypGrainingSliderChanged},
    };
    for (const SSliderSpec &spec : sliders) {
        // Both sliders run from 0 to 100 with a "%" unit; the fraction in the spec places the
        // default inside that range.
        auto *slider = new HDRSlider(box, tr(spec.caption), tr(spec.low), tr(spec.high), QStringLiteral("%"), 0, 100,
                                     10, 1, false, QString::fromLatin1(spec.gradient), false, 1);
        slider->setToolTip(tip(spec.tooltip));
        if (slider->innerSlider())
            slider->innerSlider()->setKeyInterval(400.0);
        slider->setRelativeDefaultValue(spec.fraction);
        // resetToDefault moves the slider onto the default just set. The slot is connected
        // afterwards, so this runs no change sequence.
        slider->resetToDefault();
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, spec.slot);
        column->addWidget(slider);
        // Stores the slider through the spec's member pointer, so the table decides which field
        // each pass fills.
        this->*spec.member = slider;
    }
    m_pFilmTypGroupBox->hide();
}

// Applies the combo's current look without a usage event or change sequence. filmTypIndexChanged
// calls it, and so does the browser, with the combo's signals blocked.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    if (!m_pFilmTypComboBox)
        return;
    const int id = currentFilmTypeId();
    m_pFilmTypResetButton->setEnabled(id != 0);
    // Each new look starts at full intensity.
    m_pFilmTypIntensitySlider->setRelativeValue(1.0f);
    // The grain default is the look's grainstrength value taken as a fraction of the slider, so
    // 0.5 in the catalogue puts it at mid range. Ids outside the loaded rows, such as a negative
    // one, give 0.
    const float grain = id >= 0 && id < m_iFilmTypeCount ? m_fFilmTypes[id][kGrainStrengthField] : 0.0f;
    m_pFilmTypGrainingSlider->setRelativeDefaultValue(grain);
    m_pFilmTypGrainingSlider->resetToDefault();
    IShellServices *shell = g_pShellServices;
    // The presets dock and the current post-processing object each receive the id; either may be
    // absent and is then skipped.
    if (shell && shell->m_pPresetsDock)
        shell->m_pPresetsDock->setFilmType(id);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetFilmType(id);
}

// Slot for the combo's currentIndexChanged. It logs the usage event, applies the look, then runs
// the change sequence without the LUT area's state rule, since a film change leaves that area
// alone.
void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0411_FotofilmChanged"));
    handleFilmTypIndexChanged();
    lutChangeSequence(false);
}

// The slider values are not passed on here. The change sequence stops the preset previews,
// requests an update and refreshes the previews.
void HDRPostProcessingDockWidget::filmTypIntensitySliderChanged() { lutChangeSequence(false); }

void HDRPostProcessingDockWidget::filmTypGrainingSliderChanged() { lutChangeSequence(false); }

// Setting index 0 emits currentIndexChanged only if it differs from the current index, and
// filmTypIndexChanged then applies id 0. If index 0 is already current, the click does nothing.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked()
{
    if (m_pFilmTypComboBox)
        m_pFilmTypComboBox->setCurrentIndex(0);
}

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    // A checkable button toggles before clicked fires, so the post toggle becomes the opposite of
    // the pre toggle's new state. For example, unchecking pre checks post, and SetFilmTypPrePost
    // then stores 1.
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    // The same rule, mirrored for the post toggle.
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    // The stored position comes from the pre toggle alone: checked saves 0, unchecked saves 1.
    MP_UI_SetFilmTypePost(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    // Without a film look the pass does nothing wherever it runs.
    if (currentFilmTypeId() > 0)
        lutChangeSequence(false);
}

// Lets browseVariants render one variant per combo row. select switches rows with signals blocked,
// caption names a row, and apply settles on the chosen row or on the row that was current when
// browsing began.
void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    if (!m_pFilmTypComboBox)
        return;
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0410_FotofilmBrowser"));
    GUI::CComboBox *combo = m_pFilmTypComboBox;
    const int remembered = combo->currentIndex();
    auto select = [this, combo](int entry) {
        // With signals blocked, no usage event or change sequence fires per variant.
        // handleFilmTypIndexChanged is called directly so the presets dock and the chain still get
        // each id.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(entry);
        handleFilmTypIndexChanged();
    };
    SPPVariantRun run;
    // Separator rows are counted as candidates too; select rejects them by their empty text.
    run.candidates = combo->count();
    run.reference = remembered;
    // Separators have no text and are no variant.
    run.select = [combo, select](int entry) {
        if (combo->itemText(entry).isEmpty())
            return false;
        select(entry);
        return true;
    };
    run.caption = [combo](int entry) { return combo->itemText(entry); };
    // A negative entry restores the row remembered before browsing.
    run.apply = [remembered, select](int entry) { select(entry >= 0 ? entry : remembered); };
    browseVariants(run);
}
