/*
 * Builds the grain-default style picker. It places a bold question label above a row of
 * kStyleCount columns, each with a name label over a large preview button. Font sizes grow when
 * the screen is at least 3840 pixels wide. Both buttons share one slot, which identifies the
 * clicked button through sender(), stores its index and closes the window. showEvent clears the
 * index to -1 before every showing, so the caller should read it only after the window has closed.
 */
#include "tools/HDRGrainDefaultWindow.h"
#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// The preset pictures are compiled into this library; a static library registers them only when asked.
static void initPresetPictures() { Q_INIT_RESOURCE(ToolWindowPictures); }

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    initPresetPictures();
    setWindowTitle(tr("Select a GrainDefault Preset"));
    // The screen size is checked once, at construction; a later change of screen does not restyle
    // the labels.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    m_pQuestionLabel = new QLabel(tr("Welchen GrainDefault-Stil bevorzugen Sie?"), this);
    m_pQuestionLabel->setAlignment(Qt::AlignCenter);
    m_pQuestionLabel->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                          : QStringLiteral("QLabel { font: bold 18px; }"));
    column->addWidget(m_pQuestionLabel, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    auto *row = new QHBoxLayout();
    row->setAlignment(Qt::AlignHCenter);
    column->addLayout(row);
    // These arrays are sized by kStyleCount, so a new style also needs an entry here; a missing
    // initializer would leave an empty string.
    const QString names[kStyleCount] = {tr("GrainDefault 1 Name"), tr("GrainDefault 2 Name")};
    const QString tooltips[kStyleCount] = {tr("Tooltip GrainDefaultButton inaktiv auswählen"),
                                           tr("Tooltip GrainDefaultButton aktiv auswählen")};
    // Each button is 504 by 384 pixels, and with the 8-pixel margin below, its icon is 496 by 376.
    const QSize buttonSize(504, 384);
    for (int k = 0; k < kStyleCount; ++k) {
        auto *styleColumn = new QVBoxLayout();
        m_pNameLabels[k] = new QLabel(names[k], this);
        m_pNameLabels[k]->setAlignment(Qt::AlignCenter);
        m_pNameLabels[k]->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                                              : QStringLiteral("QLabel { font: bold 15px; }"));
        styleColumn->addWidget(m_pNameLabels[k], 0, Qt::AlignHCenter);

        auto *button = new QPushButton(this);
        button->setFixedSize(buttonSize);
        // Without an icon size of its own the preview would shrink to the style's 16 pixels.
        button->setIconSize(buttonSize - QSize(8, 8));
        button->setToolTip(GUI::TooltipHtml(tooltips[k]));
        // Index 0 asks the theme for graindefault_01 and index 1 for graindefault_02. Without a
        // theme match the button gets the empty fallback icon.
        button->setIcon(QIcon::fromTheme(QStringLiteral("graindefault_%1").arg(k + 1, 2, 10, QLatin1Char('0')), QIcon()));
        connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
        styleColumn->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        m_pGrainButtons[k] = button;
        row->addLayout(styleColumn);
    }
}

HDRGrainDefaultWindow::~HDRGrainDefaultWindow() = default;

void HDRGrainDefaultWindow::showEvent(QShowEvent *event)
{
    // The index is cleared on each showing, so a choice from an earlier opening cannot be read as
    // the current one.
    m_iChosenIndex = -1;
    HDRInfoDialog::showEvent(event);
}

void HDRGrainDefaultWindow::graindefaultButtonClicked()
{
    for (int k = 0; k < kStyleCount; ++k)
        if (sender() == m_pGrainButtons[k]) {
            m_iChosenIndex = k;
            break;
        }
    // The window closes even without a match, and the index then stays -1.
    close();
}

void HDRGrainDefaultWindow::confirmClicked() { close(); }

void HDRGrainDefaultWindow::done(int r) { HDRInfoDialog::done(r); }
