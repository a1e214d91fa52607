/*
 * Shows an exposure's metadata in eight collapsible sections, each holding one HTML table in a
 * text browser whose links do nothing. setExposure copies the caption and table maps, fills
 * section i from group i + 1 and hides sections whose group has no caption. resizeContent then
 * gives each visible section a fixed height from its table's row count and sizes the content
 * widget and the dock's width. Folding a section re-runs resizeContent through its collapse
 * signal, while resetSections refolds with signals blocked and so triggers no resize.
 */
#include "docks/HDRExifDockwidget.h"

#include "docks/DockIcons.h"
#include "document/Exposure.h"
#include "gui/HDRCollapsible.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int kMinimumSide = 282;
constexpr int kSectionWidth = 580;
constexpr int kFoldedHeight = 50;

// Each "<tr>" is one table row for the height formula; a table without rows counts 0.
int rowCount(const QString &html)
{
    // The exposure writes "<TR>"; count any spelling.
    return int(html.count(QStringLiteral("<tr>"), Qt::CaseInsensitive));
}

} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // Linking this dock brings the docks' icons along, for the exposure dock too.
    initDockIcons();
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(kMinimumSide, kMinimumSide);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < kSectionCount; ++i) {
        auto *section = new HDRCollapsible(m_pContentWidget);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        m_pContentLayout->addWidget(section);
        auto *browser = new QTextBrowser(section);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        // The tables come from the file: a link in them must not navigate the browser away.
        browser->setOpenLinks(false);
        browser->setOpenExternalLinks(false);
        section->addWidget(browser, true, true);
        section->setExpanded(i < 2);
        m_pSections[i] = section;
        m_pBrowsers[i] = browser;
    }
    for (HDRCollapsible *section : m_pSections)
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);

    m_pSpacerLabel = new QLabel(m_pContentWidget);
    m_pSpacerLabel->setFixedHeight(10);
    m_pContentLayout->addWidget(m_pSpacerLabel);

    resetSections();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

QString HDRExifDockwidget::getInfoText()
{
    return QString();
}

void HDRExifDockwidget::resetSections()
{
    for (int i = 0; i < kSectionCount; ++i) {
        // blockSignals returns the earlier state, and restoring that instead of false keeps any
        // block that was set from outside.
        const bool blocked = m_pSections[i]->blockSignals(true);
        m_pSections[i]->setExpanded(i < 2);
        m_pSections[i]->blockSignals(blocked);
    }
}

void HDRExifDockwidget::setExposure(CExposure *exposure)
{
    // With no exposure m_bHasExifInfo becomes false, so later resizeContent calls return at once
    // and keep the last sizes.
    if (!exposure) {
        setWindowTitle(m_strTitle);
        m_ExifInfo = {};
        m_bHasExifInfo = false;
        for (int i = 0; i < kSectionCount; ++i) {
            m_pBrowsers[i]->clear();
            m_pSections[i]->hide();
        }
        return;
    }
    setWindowTitle(m_strTitle + QStringLiteral(": ") + exposure->GetFileName());
    m_ExifInfo = exposure->GetExifInfo();
    m_bHasExifInfo = true;
    // Section i shows group i + 1; group 0 (comments) has no section.
    for (int i = 0; i < kSectionCount; ++i) {
        const unsigned int group = unsigned(i + 1);
        const auto caption = m_ExifInfo.first.constFind(group);
        // A group without a caption hides its section even if a table exists for that group.
        if (caption == m_ExifInfo.first.constEnd()) {
            m_pSections[i]->hide();
            continue;
        }
        m_pSections[i]->setTitle(caption.value());
        // The exposure escaped the values already; the table goes in as it is.
        m_pBrowsers[i]->setHtml(m_ExifInfo.second.value(group));
        m_pSections[i]->show();
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasExifInfo)
        return;
    int height = 0;
    for (int i = 0; i < kSectionCount; ++i) {
        HDRCollapsible *section = m_pSections[i];
        section->setFixedWidth(kSectionWidth);
        if (section->isHidden())
            continue;
        // An expanded section with 10 rows gets 17 * 10 + 67 = 237 pixels; a folded one gets 50,
        // whatever its rows.
        const int h = section->isExpanded() ? 17 * rowCount(m_ExifInfo.second.value(unsigned(i + 1))) + 67
                                            : kFoldedHeight;
        section->setFixedHeight(h);
        height += h;
    }
    m_pContentWidget->setFixedWidth(m_pSections[0]->width() + 20);
    // Two visible expanded sections of 10 and 4 rows give 237 + 135 + 50 = 422 pixels of content
    // height.
    m_pContentWidget->setFixedHeight(height + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
    if (isVisible())
        applyWidthRule();
}

void HDRExifDockwidget::applyWidthRule()
{
    // Floating, the dock may widen up to the content width plus 20; docked, it is pinned to 282
    // pixels.
    if (isFloating()) {
        setMinimumWidth(kMinimumSide);
        setMaximumWidth(m_pContentWidget->width() + 20);
    } else {
        setFixedWidth(kMinimumSide);
    }
}

void HDRExifDockwidget::showEvent(QShowEvent *event)
{
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (isVisible())
        applyWidthRule();
}

void HDRExifDockwidget::closeEvent(QCloseEvent *event)
{
    // closeClicked goes out before the base class handles the close event.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
