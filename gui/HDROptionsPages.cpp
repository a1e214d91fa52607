// The three settings pages of the options dialog that are never shown: external programs and
// export naming, calculation, file formats. Their controls are settings like all others.
#include "gui/ShellServices.h"

#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/LineEdit.h"
#include "gui/OptionsBuild.h"

#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

using namespace OptionsBuild;

namespace {
// The group box gets its title from text() and goes into the page layout. Inside it, a horizontal
// layout holds the returned column, aligned left, followed by trailingSpacing pixels on the right.
// Large screens get a 20 px group font and 12 px of space above the first row.
QGroupBox *columnGroup(QVBoxLayout *pageLayout, const char *title, int trailingSpacing, QVBoxLayout **column)
{
    auto *g = new QGroupBox(text(title));
    pageLayout->addWidget(g);
    auto *outer = new QHBoxLayout(g);
    *column = new QVBoxLayout;
    outer->addLayout(*column);
    outer->setAlignment(*column, Qt::AlignLeft | Qt::AlignVCenter);
    outer->addSpacing(trailingSpacing);
    if (largeScreen()) {
        g->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
        (*column)->addSpacing(12);
    }
    return g;
}

QLabel *pictureLabel(QWidget *parent, int w, int h, const char *tooltip)
{
    // The size is fixed and contents are not scaled, so the drawing slots' pixmaps appear centred
    // at their own size.
    auto *label = new QLabel(parent);
    label->setFixedSize(w, h);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    QString style = QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                                   "background: rgb(%1,%1,%1);");
    // A plain replace, not QString::arg, fills all three channels, giving rgb(46,46,46).
    style.replace(QStringLiteral("%1"), QStringLiteral("46"));
    // The #STYLE_BORDERCOLOR placeholder goes through expandStyleSheet only when g_pShellServices
    // exists. Otherwise the style is used as written.
    label->setStyleSheet(g_pShellServices ? g_pShellServices->expandStyleSheet(style, 0) : style);
    // A null tooltip leaves the label without one.
    if (tooltip)
        label->setToolTip(tip(tooltip));
    return label;
}
} // namespace

void HDROptionsWindow::buildExternalPage()
{
    QVBoxLayout *pageLayout = nullptr;
    // page() creates the page widget and hands back its layout through pageLayout.
    m_pExternalPage = page("properties_program", &pageLayout);
    QWidget *p = m_pExternalPage;
    QVBoxLayout *column = nullptr;
    // This group leaves 25 px to the right of its column.
    QGroupBox *g = columnGroup(pageLayout, QT_TRANSLATE_NOOP("HDROptionsWindow", "Externe Programme"), 25, &column);

    QHBoxLayout *row1 = alignedRow(column);
    m_pSaveFormatLabel = caption(p, tr("Exportformat:"), bySize(164, 214));
    m_pSaveFormatComboBox = comboBox(p);
    m_pSaveFormatComboBox->setFixedWidth(bySize(130, 180));
    // Each item's data is its file extension, in the same order as the extension table in
    // updateExternalControls.
    m_pSaveFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pSaveFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pSaveFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    // The default export format is 16-bit TIFF.
    m_pSaveFormatComboBox->setCurrentIndex(2);
    m_pSaveFormatComboBox->setToolTip(tip(QT_TR_NOOP("tooltip Exportformat")));
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), p);
    m_pUseOriginalPathCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip im Originalpfad speichern")));
    row1->addWidget(m_pSaveFormatLabel);
    row1->addWidget(m_pSaveFormatComboBox);
    // The expanding spacer pushes the original-path checkbox to the right end of the row.
    row1->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row1->addWidget(m_pUseOriginalPathCheckBox);
    row1->addSpacing(10);
    connect(m_pSaveFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // This box reports changes on clicked only, so setting it from code does not report a change.
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);

    QHBoxLayout *row2 = alignedRow(column);
    m_pExportPrefixLabel = caption(p, tr("Datei-Prefix:"), bySize(70, 110));
    m_pExportPrefixLineEdit = lineEdit(p);
    m_pExportPrefixLineEdit->setFixedSize(bySize(110, 150), bySize(24, 32));
    // The prefix starts as "Export". The suffix starts empty, so the preview has no trailing part.
    m_pExportPrefixLineEdit->setText(QStringLiteral("Export"));
    m_pExportPrefixLineEdit->setToolTip(tip(QT_TR_NOOP("Prefix eingeben")));
    m_pExportSuffixLabel = caption(p, tr("Datei-Suffix:"), bySize(70, 110));
    m_pExportSuffixLineEdit = lineEdit(p);
    m_pExportSuffixLineEdit->setFixedSize(bySize(110, 150), bySize(24, 32));
    m_pExportSuffixLineEdit->setToolTip(tip(QT_TR_NOOP("Suffix eingeben")));
    m_pExportNameLabel = new QLabel(p);
    // The preview label has a fixed width of 210 px, independent of screen size.
    m_pExportNameLabel->setFixedWidth(210);
    m_pExportNameLabel->setToolTip(tip(QT_TR_NOOP("Suffix Extend on FileExist")));
    row2->addWidget(m_pExportPrefixLabel);
    row2->addWidget(m_pExportPrefixLineEdit);
    row2->addSpacing(20);
    row2->addWidget(m_pExportSuffixLabel);
    row2->addWidget(m_pExportSuffixLineEdit);
    row2->addSpacing(20);
    row2->addWidget(m_pExportNameLabel);
    row2->addSpacing(10);
    // Every edit reports a change, including the setText that updateExternalControls uses to clean
    // a name.
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);

    // Rows 0 to 3 get translated default names. Rows 4 to 11 get the placeholder "---", which the
    // rename dialog lets the user replace.
    m_strExternalName[0] = tr("Bildbearbeiter");
    m_strExternalName[1] = tr("Bildbearbeiter CS6");
    m_strExternalName[2] = tr("Bildbearbeiter LR4");
    m_strExternalName[3] = tr("Bildbearbeiter ELE11");
    for (int i = 4; i < 12; ++i)
        m_strExternalName[i] = QStringLiteral("---");
    for (int i = 0; i < 12; ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        column->addLayout(row);
        m_pExternalCheckBox[i] = new QCheckBox(m_strExternalName[i], p);
        m_pExternalCheckBox[i]->setFixedWidth(bySize(160, 240));
        m_pExternalRenameButton[i] = new QPushButton(p);
        m_pExternalRenameButton[i]->setFixedSize(bySize(24, 32), bySize(24, 32));
        // Rows 1 to 3 keep fixed names: their rename button is disabled and gets its own icon and
        // tooltip.
        const bool fixedName = i >= 1 && i <= 3;
        m_pExternalRenameButton[i]->setIcon(
            QIcon::fromTheme(fixedName ? QStringLiteral("RenameExternalEditorNo") : QStringLiteral("RenameExternalEditor")));
        m_pExternalRenameButton[i]->setToolTip(
            tip(fixedName ? QT_TR_NOOP("tooltip Externe Anwendung kann nicht umbenannt werden")
                          : QT_TR_NOOP("tooltip Externe Anwendung umbenennen")));
        m_pExternalRenameButton[i]->setEnabled(!fixedName);
        m_pExternalPathLineEdit[i] = lineEdit(p);
        m_pExternalPathLineEdit[i]->setFixedSize(bySize(376, 466), bySize(24, 32));
        m_pExternalSelectButton[i] = new QPushButton(QStringLiteral("..."), p);
        m_pExternalSelectButton[i]->setFixedSize(64, bySize(24, 32));
        m_pExternalSelectButton[i]->setToolTip(tip(QT_TR_NOOP("Programm auswählen")));
        row->addWidget(m_pExternalCheckBox[i]);
        row->addWidget(m_pExternalRenameButton[i], 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(m_pExternalPathLineEdit[i]);
        row->addWidget(m_pExternalSelectButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        // Only row 0 shows its checkbox, path and select button. Every row's rename button stays
        // in the layout.
        if (i >= 1) {
            m_pExternalCheckBox[i]->setVisible(false);
            m_pExternalPathLineEdit[i]->setVisible(false);
            m_pExternalSelectButton[i]->setVisible(false);
        }
        // Each row's controls share one slot per kind, and the slots find the row by comparing
        // sender() against the arrays.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternalRenameButton[i], &QPushButton::clicked, this,
                &HDROptionsWindow::selectRenameExternalClicked);
        connect(m_pExternalPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pExternalSelectButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
    }
    m_pExternalPathLineEdit[0]->setToolTip(tip(QT_TR_NOOP("EXTERNAL_EDITOR")));
    // The whole group is hidden, but its controls still exist and carry their settings.
    g->setVisible(false);
}

void HDROptionsWindow::buildCalcPage()
{
    QVBoxLayout *pageLayout = nullptr;
    m_pCalcPage = page("properties_calc", &pageLayout);
    QWidget *p = m_pCalcPage;
    // This groove gradient is shared by the quality and superquadric sliders.
    const QString grey = QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf");

    // Quality: warning, blank line, then sliders, picture and sample rates side by side.
    {
        QVBoxLayout *column = nullptr;
        QGroupBox *g = columnGroup(pageLayout, "Qualität", 56, &column);
        // Passing -1 as the width is how OptionsBuild::caption is asked for the warning label
        // here.
        QLabel *warning = caption(p, tr("Warnung CalcOptions"), -1);
        warning->setAlignment(Qt::AlignLeft);
        column->addWidget(warning);
        // A 6 px high blank caption creates the gap between the warning and the controls.
        QLabel *blank = caption(p, QStringLiteral(" "), 10);
        blank->setFixedHeight(6);
        column->addWidget(blank);
        auto *row = new QHBoxLayout;
        column->addLayout(row);
        auto *sliders = new QVBoxLayout;
        m_pQualitySlider =
            slider(p, tr("Berechnungsqualität"), tr("-"), tr("+"), QStringLiteral("%"), 1, 200, 5, grey, 100);
        m_pQualitySlider->setToolTip(tip(QT_TR_NOOP("m_pQualitySlider")));
        m_pSuperquadricSlider =
            slider(p, tr("Superquadrik"), tr("-"), tr("+"), QStringLiteral("%"), 1, 100, 5, grey, 50);
        m_pSuperquadricSlider->setToolTip(tip(QT_TR_NOOP("m_pSuperquadricSlider")));
        sliders->addWidget(m_pQualitySlider);
        sliders->addWidget(m_pSuperquadricSlider);
        row->addLayout(sliders);
        row->addSpacing(10);
        // This 101x101 picture is redrawn by qualityChanged at a fraction f of its size.
        m_pQualityLabel = pictureLabel(p, 101, 101, QT_TR_NOOP("m_pQualityLabel"));
        row->addWidget(m_pQualityLabel);
        row->addSpacing(10);
        auto *rates = new QVBoxLayout;
        rates->setSpacing(1);
        row->addLayout(rates);
        QLabel *rateCaption = caption(p, tr("Abtastrate"));
        rateCaption->setFixedHeight(18);
        rateCaption->setAlignment(Qt::AlignTop);
        rates->addWidget(rateCaption);
        // The six names go through text() for translation. Entries 4 and 5 are built flat and
        // hidden below.
        const char *names[6] = {"niedrig", "normal", "hoch", "ultra", "extrem", "ultimativ"};
        for (int i = 0; i < 6; ++i) {
            m_pSampleRateButton[i] = new QPushButton(text(names[i]), p);
            // The buttons are checkable but not in a button group. sampleRateClicked enforces that
            // only one is checked.
            m_pSampleRateButton[i]->setCheckable(true);
            m_pSampleRateButton[i]->setFixedSize(160, 18);
            m_pSampleRateButton[i]->setToolTip(tip(QT_TR_NOOP("Tooltip Abtastrate low")));
            rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
            if (i >= 4) {
                m_pSampleRateButton[i]->setFlat(true);
                m_pSampleRateButton[i]->setVisible(false);
            }
            connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        }
        // Either slider redraws the quality picture, which also reports a change.
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        g->setVisible(false);
    }

    // HDR options: smoothing mode, a separator line, the exposure curve.
    {
        QVBoxLayout *box = nullptr;
        QGroupBox *g = group(pageLayout, "HDR Optionen", &box, false);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout *row1 = alignedRow(box);
        m_pBlurModeLabel = caption(p, tr("Glättungsmodus"));
        m_pBlurModeComboBox = comboBox(p);
        m_pBlurModeComboBox->setFixedWidth(150);
        const char *modes[4] = {"Linear", QT_TRANSLATE_NOOP("HDROptionsWindow", "Bilinear"),
                                QT_TRANSLATE_NOOP("HDROptionsWindow", "Trilinear"),
                                QT_TRANSLATE_NOOP("HDROptionsWindow", "Quadlinear")};
        // Each smoothing mode stores its index as item data.
        for (int i = 0; i < 4; ++i)
            m_pBlurModeComboBox->addItem(text(modes[i]), i);
        m_pBlurModeComboBox->setToolTip(tip(QT_TR_NOOP("m_pBlurModeComboBox")));
        row1->addWidget(m_pBlurModeLabel);
        row1->addWidget(m_pBlurModeComboBox);
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

        box->addSpacing(5);
        // The line is created with the dialog as parent. Adding it to box moves it into the
        // group's widget.
        auto *line = new QWidget(this);
        line->setFixedHeight(1);
        // The +3 form of the placeholder is left for expandStyleSheet to resolve.
        const QString lineStyle = QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;");
        line->setStyleSheet(g_pShellServices ? g_pShellServices->expandStyleSheet(lineStyle, 0) : lineStyle);
        box->addWidget(line);
        box->addSpacing(5);

        auto *row2 = new QHBoxLayout;
        box->addLayout(row2);
        m_pOptimizeSlider = slider(p, QStringLiteral("Belichtungskurve"), QStringLiteral("-"), QStringLiteral("+"),
                                   QStringLiteral("%"), -100, 100, 5, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), 0);
        m_pOptimizeSlider->setToolTip(tip(QT_TR_NOOP("m_pOptimizeSlider")));
        row2->addWidget(m_pOptimizeSlider);
        row2->addSpacing(10);
        // This 101x51 picture is filled by optimizeChanged, which skips drawing while the label
        // has no size.
        m_pOptimizeLabel = pictureLabel(p, 101, 51, QT_TR_NOOP("m_pOptimizeLabel"));
        row2->addWidget(m_pOptimizeLabel);
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
        g->setVisible(false);
    }

    // Tone-mapping iterations (hidden).
    {
        QVBoxLayout *box = nullptr;
        QGroupBox *g = group(pageLayout, QT_TRANSLATE_NOOP("HDROptionsWindow", "Tonemapping Optionen"), &box, false);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // TM3dChanged multiplies this slider's relative value by 20 and truncates it for the
        // engine.
        m_pTM3dRSlider = slider(p, tr("Iterationen"), tr("keine"), tr("maximal"), QStringLiteral(" "), 0, 20, 1,
                                QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), 0);
        m_pTM3dRSlider->setToolTip(tip(QT_TR_NOOP("Tooltip Options m_pTM3dRSlider")));
        box->addWidget(m_pTM3dRSlider);
        connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
        g->setVisible(false);
    }

    // Luminance conversion: presets, the three weights and the pictures.
    {
        QVBoxLayout *box = nullptr;
        // Of this page's groups, this one is the only one not hidden here.
        group(pageLayout, "Luminanzkonvertierung", &box, false);
        QHBoxLayout *row1 = alignedRow(box);
        m_pLuminancePresetsLabel = caption(p, tr("Voreinstellungen"));
        m_pLuminancePresetsComboBox = comboBox(p);
        m_pLuminancePresetsComboBox->setFixedWidth(150);
        // Item data -1 marks the user entry. The data of the other entries is passed to
        // MP_UI_GetLuminancePreset.
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setToolTip(tip(QT_TR_NOOP("m_pLuminancePresetsComboBox")));
        row1->addWidget(m_pLuminancePresetsLabel);
        row1->addWidget(m_pLuminancePresetsComboBox);

        QHBoxLayout *row2 = alignedRow(box);
        auto *sliders = new QVBoxLayout;
        row2->addLayout(sliders);
        const char *names[3] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Rot"),
                                QT_TRANSLATE_NOOP("HDROptionsWindow", "Grün"),
                                QT_TRANSLATE_NOOP("HDROptionsWindow", "Blau")};
        const char *grooves[3] = {"stop:0 #080000, stop:1 #f80000", "stop:0 #000800, stop:1 #00f800",
                                  "stop:0 #000008, stop:1 #0000f8"};
        const char *tips[3] = {QT_TR_NOOP("m_pLuminanceRSlider"), QT_TR_NOOP("m_pLuminanceGSlider"),
                               QT_TR_NOOP("m_pLuminanceBSlider")};
        // Pointers to the members let one loop create and store all three sliders.
        HDRSlider **targets[3] = {&m_pLuminanceRSlider, &m_pLuminanceGSlider, &m_pLuminanceBSlider};
        for (int i = 0; i < 3; ++i) {
            *targets[i] = slider(p, text(names[i]), QString(), QString(), QStringLiteral("%"), 0, 100, 5,
                                 QString::fromLatin1(grooves[i]), 50);
            (*targets[i])->setToolTip(tip(tips[i]));
            sliders->addWidget(*targets[i]);
        }
        row2->addSpacing(10);
        m_pLuminanceColorLabel = pictureLabel(p, 101, 101, QT_TR_NOOP("m_pLuminanceColorLabel"));
        row2->addWidget(m_pLuminanceColorLabel);
        row2->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(p);
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setScaledContents(false);
        m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(32, 16));
        row2->addWidget(m_pLuminanceArrowLabel);
        row2->addSpacing(10);
        // The grey label copies the colour label's size. luminanceUpdated reads W and H from the
        // colour label only and uses them for both pictures.
        m_pLuminanceGrayLabel = pictureLabel(p, m_pLuminanceColorLabel->width(), m_pLuminanceColorLabel->height(),
                                             QT_TR_NOOP("m_pLuminanceGrayLabel"));
        row2->addWidget(m_pLuminanceGrayLabel);
        // This runs before the connections below, so anything it changes cannot trigger
        // luminancePresetSelected or luminanceSliderUpdated.
        setLuminanceSliders(m_pLuminanceRSlider->value(), m_pLuminanceGSlider->value(), m_pLuminanceBSlider->value());
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);
        for (HDRSlider *s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
            connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
    }
}

void HDROptionsWindow::buildFileFormatPage()
{
    QVBoxLayout *pageLayout = nullptr;
    m_pFileFormatPage = page("properties_fileformat", &pageLayout);
    QWidget *p = m_pFileFormatPage;
    // All groups on this page share one fixed width.
    const int groupWidth = bySize(689, 877);
    // Each call adds a group to the page and returns an empty horizontal row inside it.
    auto addRow = [&](const char *title) {
        QVBoxLayout *box = nullptr;
        QGroupBox *g = group(pageLayout, title, &box, false);
        g->setFixedWidth(groupWidth);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *row = new QHBoxLayout;
        box->addLayout(row);
        return row;
    };
    // The lambda makes a new spacer on each call, since each layout takes ownership of the spacer
    // it is given.
    auto spacer = [] { return new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); };

    QHBoxLayout *jpeg = addRow(QT_TRANSLATE_NOOP("HDROptionsWindow", "Jpeg"));
    m_pJpegQualitySlider = slider(p, tr("Qualität"), tr("kleine Datei"), tr("hoch"), QStringLiteral("%"), 10, 100, 1,
                                  QStringLiteral("stop:0 #bf3f3f, stop:1 #3fbf3f"), 95);
    m_pJpegQualitySlider->setToolTip(tip(QT_TR_NOOP("Tooltip jpg qualität")));
    m_pJpegOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), p);
    m_pJpegOptimizeCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip Jpeg optimize")));
    m_pJpegProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), p);
    m_pJpegProgressiveCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip Jpeg progressive")));
    jpeg->addWidget(m_pJpegQualitySlider);
    jpeg->addSpacerItem(spacer());
    jpeg->addWidget(m_pJpegOptimizeCheckBox);
    jpeg->addSpacerItem(spacer());
    jpeg->addWidget(m_pJpegProgressiveCheckBox);
    jpeg->addSpacerItem(spacer());
    connect(m_pJpegQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    // These boxes use toggled, which also fires on setChecked from code, unlike the clicked signal
    // on the original-path box.
    connect(m_pJpegOptimizeCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    connect(m_pJpegProgressiveCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    QHBoxLayout *tiff = addRow(QT_TRANSLATE_NOOP("HDROptionsWindow", "Tiff"));
    m_pTiffCompressionLabel = caption(p, tr("Kompression"), 120);
    m_pTiffCompressionComboBox = comboBox(p);
    m_pTiffCompressionComboBox->setFixedWidth(200);
    // The TIFF items carry no data, so only their index identifies the compression.
    for (const char *item :
         {QT_TRANSLATE_NOOP("HDROptionsWindow", "nicht komprimiert"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Packbits"),
          QT_TRANSLATE_NOOP("HDROptionsWindow", "Deflate"), "LZW"})
        m_pTiffCompressionComboBox->addItem(text(item));
    m_pTiffCompressionComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip Fileformat Tif Compression Type")));
    tiff->addWidget(m_pTiffCompressionLabel);
    tiff->addWidget(m_pTiffCompressionComboBox);
    // Only the index change is reported, and a change report is all that happens here.
    connect(m_pTiffCompressionComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    QHBoxLayout *png = addRow(QT_TRANSLATE_NOOP("HDROptionsWindow", "Png"));
    m_pPngCompressionLabel = caption(p, tr("Kompression"), 120);
    m_pPngCompressionComboBox = comboBox(p);
    m_pPngCompressionComboBox->setFixedWidth(200);
    // Three of the PNG entries are tooltip-style keys that text() resolves. "nicht komprimiert" is
    // shared with the TIFF list.
    for (const char *item :
         {QT_TRANSLATE_NOOP("HDROptionsWindow", "nicht komprimiert"), QT_TR_NOOP("png compress schnell"),
          QT_TR_NOOP("png compress normal"), QT_TR_NOOP("png compress maximal")})
        m_pPngCompressionComboBox->addItem(text(item));
    m_pPngCompressionComboBox->setToolTip(tip(QT_TR_NOOP("Tooltip Fileformat Png Compression Type")));
    m_pPngInterlacedCheckBox = new QCheckBox(tr("Interlaced"), p);
    m_pPngInterlacedCheckBox->setToolTip(tip(QT_TR_NOOP("Tooltip png interlace")));
    png->addWidget(m_pPngCompressionLabel);
    png->addWidget(m_pPngCompressionComboBox);
    png->addSpacerItem(spacer());
    png->addWidget(m_pPngInterlacedCheckBox);
    png->addSpacerItem(spacer());
    connect(m_pPngCompressionComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // The PNG settings report changes like all other settings on this page.
    connect(m_pPngInterlacedCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
}
