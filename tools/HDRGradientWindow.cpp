/*
 * Builds the gradient preset picker: a column of rows, each holding up to kPresetsPerRow
 * fixed-size buttons, kPresetCount buttons in all, followed by a close button. Every preset button
 * shares one slot. That slot finds the clicked button by comparing sender() with the stored
 * pointers, records its index and closes the window. showEvent resets the index to -1 before each
 * showing, so the caller should read the choice only after the window has closed.
 */
#include "tools/HDRGradientWindow.h"
#include "gui/Tooltip.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// This is the side of each square preset button in pixels; the icon is drawn 8 pixels smaller, at
// 64.
constexpr int kButtonSide = 72;

} // namespace

// The preset pictures are compiled into this library; a static library registers them only when asked.
static void initPresetPictures() { Q_INIT_RESOURCE(ToolWindowPictures); }

HDRGradientWindow::HDRGradientWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    initPresetPictures();
    setWindowTitle(tr("Select a Gradient Preset"));
    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    const QString tooltip = GUI::TooltipHtml(tr("Tooltip GradientButtonPreset auswählen"));
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < kPresetCount; ++i) {
        // A new row starts at indices 0, 8, 16 and so on, so 56 presets fill 7 rows. The row is
        // never null when used, because i = 0 creates the first one.
        if (i % kPresetsPerRow == 0) {
            row = new QHBoxLayout();
            column->addLayout(row);
        }
        auto *button = new QPushButton(this);
        button->setFixedSize(kButtonSide, kButtonSide);
        // Without an icon size of its own a preview would shrink to the style's 16 pixels.
        button->setIconSize(QSize(kButtonSide - 8, kButtonSide - 8));
        button->setToolTip(tooltip);
        // Theme names are numbered from 1 and padded to two digits, so index 0 asks for Gradient01
        // and index 55 for Gradient56. An unknown name yields the empty fallback icon.
        button->setIcon(QIcon::fromTheme(QStringLiteral("Gradient%1").arg(i + 1, 2, 10, QLatin1Char('0')), QIcon()));
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        m_pGradientButtons[i] = button;
    }

    auto *last = new QHBoxLayout();
    m_pConfirmButton = new QPushButton(tr("Schließen"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(GUI::TooltipHtml(tr("Fenster schließen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
    last->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(last);
}

HDRGradientWindow::~HDRGradientWindow() = default;

void HDRGradientWindow::showEvent(QShowEvent *event)
{
    m_iChosenIndex = -1;
    HDRInfoDialog::showEvent(event);
}

void HDRGradientWindow::gradientButtonClicked()
{
    for (int i = 0; i < kPresetCount; ++i)
        if (sender() == m_pGradientButtons[i]) {
            m_iChosenIndex = i;
            break;
        }
    // The window closes even if no button matched, in which case the index stays -1.
    close();
}

void HDRGradientWindow::confirmClicked() { close(); }

void HDRGradientWindow::done(int r) { HDRInfoDialog::done(r); }
