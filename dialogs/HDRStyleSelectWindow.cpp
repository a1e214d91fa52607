/*
 * Lets the user pick an interface colour and border style. HDRStyleColorLabel turns presses and
 * drags into fractional positions within the label. The window redraws the colour field through
 * MP_UI_DrawStyleSelectPreview, which also returns the colour at that position, and fills the
 * swatch with it. Choices are kept as pending values: setStyle seeds both pending and committed
 * values, clicks change only the pending ones, Übernehmen copies pending to committed, and
 * Verwerfen just closes. showEvent derives the bright checkbox from the committed colour and
 * places the marker before the first render.
 */
#include "dialogs/HDRStyleSelectWindow.h"

#include "engine/core/MP_Settings.h"
#include "engine/image/MP_WidgetGraphics.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

void HDRStyleColorLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    // A press always reports a position.
    report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    // A move reports only while a mouse button is held, so hovering changes nothing.
    if (event->buttons() != Qt::NoButton)
        report(event->position());
}

void HDRStyleColorLabel::report(const QPointF &position)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Positions are fractions clamped to 0.001 to 0.999, which keeps drags outside the label
    // inside the range. On a 350-wide label, x=175 gives 0.5, x=-20 gives 0.001 and x=400 gives
    // 0.999.
    const float x = std::clamp(float(position.x()) / float(width()), 0.001f, 0.999f);
    const float y = std::clamp(float(position.y()) / float(height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    const bool large = MP_UI_GetScreenWidth() >= 3840;

    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    auto *group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(large ? 825 : 550);
    auto *groupLayout = new QVBoxLayout(group);
    layout->addWidget(group);

    const QString frame = QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");
    auto *fieldRow = new QHBoxLayout();
    groupLayout->addLayout(fieldRow);
    m_pColorFieldLabel = new HDRStyleColorLabel(group);
    m_pColorFieldLabel->setFixedSize(large ? QSize(525, 225) : QSize(350, 150));
    m_pSwatchLabel = new HDRStyleColorLabel(group);
    m_pSwatchLabel->setFixedSize(large ? QSize(225, 225) : QSize(150, 150));
    for (HDRStyleColorLabel *label : {m_pColorFieldLabel, m_pSwatchLabel}) {
        label->setScaledContents(true);
        label->setStyleSheet(frame);
    }
    m_pColorFieldLabel->setToolTip(GUI::TooltipHtml(tr("Tooltip ColorSelectLabel")));
    m_pSwatchLabel->setToolTip(GUI::TooltipHtml(tr("Tooltip ColorLabel")));
    fieldRow->addWidget(m_pColorFieldLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    fieldRow->addWidget(m_pSwatchLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Only the colour field is connected; the swatch emits positions too, but nothing receives
    // them.
    connect(m_pColorFieldLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);

    auto *checkRow = new QHBoxLayout();
    groupLayout->addLayout(checkRow);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBrightCheckBox->setToolTip(GUI::TooltipHtml(tr("Tooltip helles Design")));
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pBorderCheckBox->setToolTip(GUI::TooltipHtml(tr("Tooltip rundes Design")));
    for (QCheckBox *box : {m_pBrightCheckBox, m_pBorderCheckBox}) {
        // Both boxes start checked. showEvent then resets the bright box from the colour, and
        // setStyle sets the border box.
        box->setChecked(true);
        checkRow->addWidget(box, 0, Qt::AlignLeft | Qt::AlignBottom);
    }
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto *buttonRow = new QHBoxLayout();
    layout->addLayout(buttonRow);
    buttonRow->addStretch();
    const QSize buttonSize = large ? QSize(126, 42) : QSize(86, 34);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setToolTip(GUI::TooltipHtml(tr("tooltip Übernehmen")));
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setToolTip(GUI::TooltipHtml(tr("tooltip Verwerfen")));
    // The discard button gets the red style only when shell services exist.
    if (g_pShellServices)
        g_pShellServices->redButtonStyleSheet(m_pDiscardButton);
    for (QPushButton *button : {m_pConfirmButton, m_pDiscardButton}) {
        button->setFixedSize(buttonSize);
        buttonRow->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

void HDRStyleSelectWindow::setStyle(int colour, bool border)
{
    m_RecordedCalls << QStringLiteral("setStyle");
    // Pending and committed values are set together, so a discard right after setStyle keeps
    // exactly this style.
    m_iCommittedColor = m_iPendingColor = colour;
    m_bCommittedBorder = m_bPendingBorder = border;
    m_pBorderCheckBox->setChecked(border);
}

void HDRStyleSelectWindow::renderColorField(float x, float y)
{
    const QSize fieldSize = m_pColorFieldLabel->size();
    QImage field(fieldSize, QImage::Format_ARGB32);
    // A null image, for example from a zero label size, skips drawing and leaves the pending
    // colour as it was.
    if (!field.isNull()) {
        // ARGB32 has 4 bytes per pixel, so the stride is passed in pixels as bytesPerLine/4. The
        // returned colour becomes the pending one.
        m_iPendingColor = MP_UI_DrawStyleSelectPreview(reinterpret_cast<std::uint32_t *>(field.bits()), field.width(),
                                                       field.height(), int(field.bytesPerLine() / 4), x, y,
                                                       m_pBrightCheckBox->isChecked());
        SThreadSafePixmap pixmap(&field);
        m_pColorFieldLabel->setPixmap(pixmap.m_Pixmap);
    }
    QImage swatch(m_pSwatchLabel->size(), QImage::Format_ARGB32);
    if (!swatch.isNull()) {
        // Only the low 24 bits are used and alpha is forced opaque, so 0x123456 fills as
        // 0xFF123456.
        swatch.fill(QColor::fromRgb(QRgb(0xFF000000u | std::uint32_t(m_iPendingColor & 0xFFFFFF))));
        m_pSwatchLabel->setPixmap(QPixmap::fromImage(swatch));
    }
}

void HDRStyleSelectWindow::showEvent(QShowEvent *event)
{
    const int c = m_iCommittedColor;
    // The channel sum decides the bright box: 0x808080 sums to 384 and counts as bright, while
    // 0x7F7F7F sums to 381 and does not.
    const int sum = ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
    m_pBrightCheckBox->setChecked(sum >= 384);
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    // The marker position is looked up for the committed colour with the bright setting just
    // chosen, written into m_fMarkerX and m_fMarkerY, and drawn at once.
    MP_UI_FindStyleSelectPosition(large ? 675 : 400, 100, c, m_pBrightCheckBox->isChecked(), &m_fMarkerX,
                                  &m_fMarkerY);
    renderColorField(m_fMarkerX, m_fMarkerY);
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // The marker is stored so that toggling the bright box redraws at the same spot.
    m_fMarkerX = x;
    m_fMarkerY = y;
    renderColorField(x, y);
}

void HDRStyleSelectWindow::brightCheckBoxClicked() { renderColorField(m_fMarkerX, m_fMarkerY); }

// The border choice stays pending until confirmClicked.
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bPendingBorder = m_pBorderCheckBox->isChecked(); }

// Closing without copying leaves the committed values untouched.
void HDRStyleSelectWindow::discardClicked() { close(); }

void HDRStyleSelectWindow::confirmClicked()
{
    m_iCommittedColor = m_iPendingColor;
    m_bCommittedBorder = m_bPendingBorder;
    close();
}

// Goes straight to QDialog::done, not through HDRInfoDialog.
void HDRStyleSelectWindow::done(int r) { QDialog::done(r); }
