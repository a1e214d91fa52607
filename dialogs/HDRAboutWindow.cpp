/*
 * Builds the about dialog as three fixed-width titled boxes (version and notice, credits,
 * licences), each holding a read-only text view, stacked top-centre in the main layout inherited
 * from HDRInfoDialog, above one OK button that closes the window. Box width, view height and
 * button size all come from thresholds on MP_UI_GetScreenWidth. The version box text is a heading
 * followed by the translated notice, with its homepage placeholder filled in from
 * g_pShellServices.
 */
#include "dialogs/HDRAboutWindow.h"

#include "engine/core/MP_Settings.h"
#include "gui/ShellServices.h"
#include "gui/Tooltip.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

HDRAboutWindow::HDRAboutWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About"), QIcon()));
    setWindowTitle(tr("Über dieses Programm"));
    const int screenWidth = MP_UI_GetScreenWidth();
    // Width steps by screen width: 3840 or more gives 1030, 2560 to 3839 gives 780, and anything
    // narrower, e.g. 1920, gives 730.
    const int boxWidth = screenWidth >= 3840 ? 1030 : screenWidth >= 2560 ? 780 : 730;
    const int viewHeight = screenWidth >= 3840 ? 200 : 150;

    auto *layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    // The third and fifth arguments are empty, so the heading reads the two translated names, a
    // dash, a space, the version and a trailing " - ", with the notice following directly.
    const QString heading = QStringLiteral("<H4>%1 %2 -%3 %4%5 - ")
                                .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
                                     QCoreApplication::translate("Program", "TAVREL VERSION_PRO"), QString(),
                                     QStringLiteral("V1.14.03607"), QString());
    QString notice = tr("NEUTRAL About copyright text & links");
    // The placeholder is matched case-insensitively; without shell services it is replaced by an
    // empty string, so it is removed from the text.
    notice.replace(QStringLiteral("CODE_HOMEPAGEURL"), g_pShellServices ? g_pShellServices->getHomepageURL() : QString(),
                   Qt::CaseInsensitive);
    const QString titles[3] = {tr("About Groupbox Version"), tr("About Groupbox Credits"),
                               tr("About Groupbox License")};
    // The licence box shows two translated texts joined with no separator between them.
    const QString texts[3] = {heading + notice, tr("About credits Liste NEUTRAL"),
                              tr("About License Liste + Video") + tr("About License Liste")};
    // Index i keeps titles, texts, group boxes and browsers in step, in the order the header lists
    // them.
    for (int i = 0; i < 3; ++i) {
        m_pGroupBoxes[i] = new QGroupBox(titles[i], this);
        m_pGroupBoxes[i]->setFixedWidth(boxWidth);
        auto *boxLayout = new QVBoxLayout(m_pGroupBoxes[i]);
        m_pBrowsers[i] = new _QTextBrowser(m_pGroupBoxes[i]);
        m_pBrowsers[i]->setReadOnly(true);
        m_pBrowsers[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[i]->setOpenExternalLinks(true);
        m_pBrowsers[i]->setFixedHeight(viewHeight);
        m_pBrowsers[i]->setText(texts[i]);
        boxLayout->addWidget(m_pBrowsers[i]);
        layout->addWidget(m_pGroupBoxes[i]);
    }

    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pConfirmButton->setFixedSize(screenWidth >= 3840 ? QSize(126, 42) : QSize(76, 34));
    m_pConfirmButton->setToolTip(GUI::TooltipHtml(tr("About verlassen")));
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

HDRAboutWindow::~HDRAboutWindow() = default;

void HDRAboutWindow::confirmClicked() { close(); }

// Goes straight to QDialog::done, not through HDRInfoDialog.
void HDRAboutWindow::done(int r) { QDialog::done(r); }

void HDRAboutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
