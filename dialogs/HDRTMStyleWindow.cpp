/*
 * Builds a dialog that offers five preset picture buttons under a question label and records which
 * one the user clicks. showEvent resets the choice to -1 on every showing. A button click stores
 * its index and closes the dialog, so the caller reads m_iSelectedPreset after exec rather than
 * the exec result. Fonts grow on screens 3840 pixels wide or more.
 */
#include "dialogs/HDRTMStyleWindow.h"

#include "engine/core/MP_Settings.h"
#include "gui/Tooltip.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Kept at global scope because Q_INIT_RESOURCE must not be expanded inside a namespace; the
// constructor calls it on every construction.
static void initDialogIcons() { Q_INIT_RESOURCE(DialogIcons); }

namespace {
// QT_TRANSLATE_NOOP only marks these keys; the constructor's tr() translates them at run time
// under the same "HDRTMStyleWindow" context.
const char *const kPresetNames[5] = {
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 1 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 2 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 3 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 4 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 5 Name")};
}

HDRTMStyleWindow::HDRTMStyleWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    initDialogIcons();
    setWindowTitle(tr("Select a TMStyle Preset"));
    const bool large = MP_UI_GetScreenWidth() >= 3840;

    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);
    m_pQuestionLabel = new QLabel(tr("Welchen HDR-Stil bevorzugen Sie?"), this);
    m_pQuestionLabel->setAlignment(Qt::AlignCenter);
    m_pQuestionLabel->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 24px; }")
                                          : QStringLiteral("QLabel { font: bold 16px; }"));
    layout->addWidget(m_pQuestionLabel);
    layout->addSpacing(10);

    QHBoxLayout *row = nullptr;
    for (int i = 0; i < 5; ++i) {
        // A new row starts at i = 0 and i = 3, so presets 0 to 2 share the first row and 3 to 4
        // the second; i = 0 creates row before it is first used.
        if (i % 3 == 0) {
            row = new QHBoxLayout();
            row->setAlignment(Qt::AlignHCenter);
            layout->addLayout(row);
        }
        auto *preset = new QVBoxLayout();
        row->addLayout(preset);
        m_pNameLabels[i] = new QLabel(tr(kPresetNames[i]), this);
        m_pNameLabels[i]->setAlignment(Qt::AlignCenter);
        m_pNameLabels[i]->setStyleSheet(large ? QStringLiteral("QLabel { font: bold 20px; }")
                                              : QStringLiteral("QLabel { font: bold 14px; }"));
        preset->addWidget(m_pNameLabels[i]);
        m_pPresetButtons[i] = new QPushButton(this);
        m_pPresetButtons[i]->setFixedSize(370, 250);
        // The theme name uses the one-based index padded to two digits, e.g. i = 4 gives
        // "TMStyle05"; an unknown name yields an empty icon.
        m_pPresetButtons[i]->setIcon(QIcon::fromTheme(QStringLiteral("TMStyle%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                                      QIcon()));
        m_pPresetButtons[i]->setIconSize(QSize(360, 243));
        m_pPresetButtons[i]->setToolTip(GUI::TooltipHtml(tr("Tooltip TMStyleButtonPreset auswählen")));
        preset->addWidget(m_pPresetButtons[i], 0, Qt::AlignRight | Qt::AlignBottom);
        connect(m_pPresetButtons[i], &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
    }
}

HDRTMStyleWindow::~HDRTMStyleWindow() = default;

void HDRTMStyleWindow::showEvent(QShowEvent *event)
{
    m_iSelectedPreset = -1;
    QDialog::showEvent(event);
}

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    // Only a sender that matches a button changes the choice; close() then ends exec, and QDialog
    // treats that close as a rejection.
    for (int i = 0; i < 5; ++i)
        if (sender() == m_pPresetButtons[i])
            m_iSelectedPreset = i;
    close();
}

void HDRTMStyleWindow::done(int r) { QDialog::done(r); }
