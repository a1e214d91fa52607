/*
 * Shows the given welcome text in a fixed-size read-only browser, with a "show always" check box
 * and a close button. The box is loaded from the ini file in the user folder during construction.
 * It is written back on each user click and on resetShowAlways, so the file holds the last stored
 * state.
 */
#include "dialogs/HDRWelcomeWindow.h"

#include "gui/Tooltip.h"
#include "platform/WholeFile.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <iostream>

namespace {
// The path is plain concatenation, so the user folder must end with a separator: "C:/Data/" gives
// "C:/Data/welcome.ini", while "C:/Data" would give "C:/Datawelcome.ini".
const char *const kFileName = "welcome.ini";
const char *const kKey = "ShowAlways";
}

HDRWelcomeWindow::HDRWelcomeWindow(const QString &welcomeText, const QString &userFolder, QWidget *parent)
    : HDRInfoDialog(parent), m_strWelcomeText(welcomeText), m_strUserFolder(userFolder)
{
    setWindowTitle(tr("Willkommen"));
    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(layout);

    m_pTextBrowser = new _QTextBrowser(this);
    layout->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setText(m_strWelcomeText);
    m_pTextBrowser->setFixedSize(640, 670);
    // Links in the welcome text open outside the program instead of navigating the browser.
    m_pTextBrowser->setOpenExternalLinks(true);

    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(GUI::TooltipHtml(tr("tooltip Checkbox immer anzeigen")));
    row->addWidget(m_pShowAlwaysCheckBox);
    readShowAlways();
    // QCheckBox::clicked fires only on user interaction, so the setChecked calls in readShowAlways
    // and resetShowAlways never write by themselves; resetShowAlways writes explicitly.
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);

    m_pConfirmButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pConfirmButton->setFixedSize(76, 34);
    m_pConfirmButton->setToolTip(GUI::TooltipHtml(tr("Welcome verlassen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

void HDRWelcomeWindow::readShowAlways()
{
    const QString path = m_strUserFolder + QLatin1String(kFileName);
    // Without the file or without the key the box stays ticked; a present key goes through toBool,
    // so a stored false or 0 unticks it.
    bool show = true;
    if (QFileInfo::exists(path)) {
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.contains(QLatin1String(kKey))) {
            show = settings.value(QLatin1String(kKey)).toBool();
            std::cout << "WelcomeShowAlways " << (show ? 1 : 0) << std::endl;
        }
    }
    m_pShowAlwaysCheckBox->setChecked(show);
}

void HDRWelcomeWindow::writeShowAlways()
{
    const bool show = m_pShowAlwaysCheckBox->isChecked();
    // A file that cannot be written loses the choice silently.
    Platform::WriteSettingsFile(m_strUserFolder + QLatin1String(kFileName),
                                [show](QSettings &settings) { settings.setValue(QLatin1String(kKey), show); });
}

void HDRWelcomeWindow::resetShowAlways()
{
    m_RecordedCalls << QStringLiteral("resetShowAlways");
    m_pShowAlwaysCheckBox->setChecked(true);
    writeShowAlways();
}

void HDRWelcomeWindow::showAlwaysClicked() { writeShowAlways(); }

// Closing a visible QDialog rejects it, so exec reports a rejection even for this button.
void HDRWelcomeWindow::confirmClicked() { close(); }

void HDRWelcomeWindow::done(int r) { QDialog::done(r); }

void HDRWelcomeWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
