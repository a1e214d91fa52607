/*
 * Shows the camera models whose RAW files can be read, grouped by producer, as rich text in a
 * read-only view, with a producer box that narrows the list to one producer. The constructor
 * builds the widgets, connects them and renders once. Each change of the producer box rebuilds the
 * whole HTML into m_strHtml. The browser button writes that same text to a file, so the page shows
 * whatever filter was current at the click. The parameterless constructor takes the decoder's
 * camera list and derives the producers from it.
 */
#include "dormant/rawformats/HDRRawformatWindow.h"

#include "dormant/rawformats/RawCameraList.h"
#include "gui/ComboBox.h"
#include "gui/ShellServices.h"
#include "platform/WholeFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

HDRRawformatWindow::HDRRawformatWindow(QWidget *parent)
    : HDRRawformatWindow(RawFormats::SupportedCameras(), RawFormats::Producers(RawFormats::SupportedCameras()), parent)
{
}

HDRRawformatWindow::HDRRawformatWindow(const QStringList &models, const QStringList &producers, QWidget *parent)
    : HDRInfoDialog(parent), m_ModelList(models), m_ProducerList(producers)
{
    setWindowTitle(tr("Unterstützte RAW-Formate"));
    auto *column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);

    m_pProducerComboBox = new QComboBox(this);
    m_pProducerComboBox->addItem(tr("Alle Hersteller"));
    m_pProducerComboBox->insertSeparator(1);
    // Entry 1 stands for no producer.
    GUI::SetComboItemSelectable(m_pProducerComboBox, 1, false);
    // Producer k lands at box index k + 2, after "all" and the separator, which is the offset
    // buildModelList subtracts.
    for (const QString &producer : std::as_const(m_ProducerList))
        m_pProducerComboBox->addItem(producer);
    column->addWidget(m_pProducerComboBox);

    m_pListView = new QTextEdit(this);
    m_pListView->setReadOnly(true);
    m_pListView->setMinimumSize(520, 560);
    column->addWidget(m_pListView);

    auto *buttons = new QHBoxLayout();
    column->addLayout(buttons);
    auto *browser = new QPushButton(tr("Im Browser anzeigen"), this);
    auto *confirm = new QPushButton(tr("OK"), this);
    buttons->addWidget(browser);
    buttons->addStretch(1);
    buttons->addWidget(confirm);

    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);
    connect(browser, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(confirm, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
    // The box starts at index 0, so the first rendering lists every producer.
    buildModelList();
}

void HDRRawformatWindow::buildModelList()
{
    m_strHtml.clear();
    m_strHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title") + QStringLiteral(" (") +
                 QString::number(m_ModelList.size()) + QStringLiteral(")</b></font></p></center>");
    m_strHtml += QStringLiteral("<center><p><font size=5>") +
                 QStringLiteral("%1 %2 -%3 %4%5")
                     .arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL TAVREL"),
                          QCoreApplication::translate("Program", "TAVREL VERSION_PRO"), QString(),
                          QStringLiteral("V1.14.03607"), QString()) +
                 QStringLiteral("</font></p></center>");

    // Entry 1 and anything past the list stand for no producer: all of them are shown.
    int chosen = m_pProducerComboBox->currentIndex() - 2;
    // For example, index 0 gives -2 and index 1 gives -1, so both show all producers; index 3
    // gives 1, the second producer.
    if (chosen < 0 || chosen >= m_ProducerList.size())
        chosen = -1;
    if (chosen >= 0)
        m_strHtml += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter") + QStringLiteral(": ") +
                     m_ProducerList[chosen] + QStringLiteral("</i></font></p></center>");

    for (int k = 0; k < m_ProducerList.size(); ++k) {
        if (chosen >= 0 && chosen != k)
            continue;
        const QString &producer = m_ProducerList[k];
        // The count is known only after the model loop, so the heading carries this unique marker
        // until then.
        const QString placeholder = QString::asprintf("KEY_MODEL_%d", k);
        QString heading = QStringLiteral("<br><center><p><font size=6><u>") + producer + QStringLiteral(" (") +
                          placeholder + QStringLiteral(")</u></font></p></center>");
        QString models = QStringLiteral("<center><font size=5>");
        // Only the producer's first word is matched, and case-sensitively, so a model appears
        // under every producer whose first word begins it.
        const QString key = producer.section(QLatin1Char(' '), 0, 0);
        int count = 0;
        for (QString model : m_ModelList) {
            if (!model.startsWith(key))
                continue;
            const qsizetype space = model.indexOf(QLatin1Char(' '));
            // Drops the text up to and including the first space, wherever it occurs, so "Canon
            // EOS 5D" is listed as "EOS 5D"; a name without a space stays whole.
            if (space >= 0)
                model.remove(model.left(space + 1), Qt::CaseInsensitive);
            models += QStringLiteral("<p>") + model + QStringLiteral("</p>");
            ++count;
        }
        // Only the heading holds the placeholder: a model named like it stays as it is.
        heading.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strHtml += heading + models + QStringLiteral("</font></center>");
    }
    m_pListView->setText(m_strHtml);
}

void HDRRawformatWindow::browserClicked()
{
    const QString userFolder = g_pShellServices ? g_pShellServices->getUserFolder() : QString();
    // Without shell services or a user folder, nothing is written or opened.
    if (userFolder.isEmpty())
        return;
    // The file name is appended to the folder with no separator added.
    const QString path = userFolder + QStringLiteral("rawformat.html");
    // UTF-8 with a byte-order mark, so a browser reads translated umlauts right.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + QStringLiteral("<font face=Arial,Verdana>").toUtf8() +
                             m_strHtml.toUtf8() + QByteArray("\n");
    // If writing fails, the browser is not opened.
    if (!Platform::WriteWholeFile(path, bytes))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRRawformatWindow::confirmClicked() { close(); }

// The index is unused because buildModelList reads the box's current index itself.
void HDRRawformatWindow::producerSelected(int index)
{
    (void)index;
    buildModelList();
}

void HDRRawformatWindow::done(int r) { HDRInfoDialog::done(r); }
