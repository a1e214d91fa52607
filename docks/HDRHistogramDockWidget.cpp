/*
 * Builds the histogram dock, which shows a row of five check boxes above a clickable picture
 * label, and fixes the dock's height to fit its content. Every toggle of a box emits
 * updateHistogram, so the main window can read getSwitches and redraw the picture. A click on the
 * picture emits showHistogram. Closing the dock emits closeClicked before the normal close
 * handling. The dock holds no histogram data; setPixmap only hands over the picture the main
 * window drew.
 */
#include "docks/HDRHistogramDockWidget.h"
#include "gui/Tooltip.h"
#include "gui/ScreenStep.h"

#include "engine/core/MP_Settings.h"
#include "gui/ClickLabel.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // SetFixedSize keeps the content widget at its size hint, so the fixed dock height computed at
    // the end matches the laid-out rows.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto *row = new QHBoxLayout();
    row->setSpacing(0);
    m_pContentLayout->addLayout(row);
    struct SBox {
        QCheckBox **member;
        const char *text;
        bool ticked;
        const char *style;
        const char *tip;
    };
    // The order of this table is the order of getSwitches, because each box pointer is written
    // through member. Only the cumulative view starts unticked.
    const SBox boxes[5] = {
        {&m_pLuminanceCheckBox, QT_TR_NOOP("Luminanz"), true, "QCheckBox { font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Luminanz")},
        {&m_pRedCheckBox, QT_TR_NOOP("R"), true, "QCheckBox { color: red; font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Rotanteil")},
        {&m_pGreenCheckBox, QT_TR_NOOP("G"), true, "QCheckBox { color: green; font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Grünanteil")},
        {&m_pBlueCheckBox, QT_TR_NOOP("B"), true, "QCheckBox { color: blue; font: 16px; }",
         QT_TR_NOOP("tooltip Histogramm Blauanteil")},
        {&m_pCumulativeCheckBox, QT_TR_NOOP("kumulativ"), false, "QCheckBox { font: 14px; }",
         QT_TR_NOOP("tooltip Histogramm kumulativ")},
    };
    for (const SBox &b : boxes) {
        auto *box = new QCheckBox(tr(b.text), m_pContentWidget);
        box->setChecked(b.ticked);
        box->setStyleSheet(QString::fromLatin1(b.style));
        box->setToolTip(GUI::TooltipHtml(tr(b.tip)));
        row->addWidget(box);
        // setChecked ran before this connection was made, so building the dock emits no
        // updateHistogram.
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        *b.member = box;
    }

    // The picture grows with the screen step: with a step of 40 the label is 288 by 180 pixels (40
    // + 248, 30 + 150).
    const int e = GUI::ScreenStep();
    m_pHistogramLabel = new _QLabel(m_pContentWidget);
    m_pHistogramLabel->setFixedSize(e + 248, e * 3 / 4 + 150);
    m_pContentLayout->addWidget(m_pHistogramLabel);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    // adjustSize must run before the height is read, or the height would not include the label
    // just added; the dock is then fixed 26 pixels taller than its content.
    m_pContentWidget->adjustSize();
    setFixedHeight(m_pContentWidget->height() + 26);
}

HDRHistogramDockWidget::~HDRHistogramDockWidget() = default;

QString HDRHistogramDockWidget::getInfoText()
{
    return QString();
}

void HDRHistogramDockWidget::setPixmap(const QPixmap &pixmap)
{
    m_pHistogramLabel->setPixmap(pixmap);
}

void HDRHistogramDockWidget::getSwitches(int switches[5]) const
{
    const QCheckBox *boxes[5] = {m_pLuminanceCheckBox, m_pRedCheckBox, m_pGreenCheckBox, m_pBlueCheckBox,
                                 m_pCumulativeCheckBox};
    // All five entries are written, so the caller's array needs room for five ints.
    for (int i = 0; i < 5; ++i)
        switches[i] = boxes[i]->isChecked() ? 1 : 0;
}

void HDRHistogramDockWidget::checkBoxToggled()
{
    emit updateHistogram();
}

void HDRHistogramDockWidget::labelClicked()
{
    emit showHistogram();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent *event)
{
    // The signal is emitted before the base-class handling of the close event.
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
