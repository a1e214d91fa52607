/*
 * Implements a dialog base with an optional information panel, plus a message box and an input
 * dialog with custom button texts. initFrame sets the flags and a fixed-size main layout;
 * createInfoPanel, when a subclass calls it, adds a separator, a hidden info button and a text
 * browser. On show, the panel takes its visibility from the shell's show-info action and its text
 * from the information dock, which is then hidden. done hands the button's state back to the shell
 * before closing, and dialogs without the panel skip these steps.
 */
#include "gui/HDRInfoDialog.h"
#include "gui/Tooltip.h"

#include "gui/ShellServices.h"

#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

HDRInfoDialog::HDRInfoDialog(QWidget *parent) : QDialog(parent)
{
    // The fixed-size hint does nothing on X11; kept so the flags read as everywhere else.
    initFrame(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                  Qt::WindowCloseButtonHint,
              true);
}

void HDRInfoDialog::initFrame(Qt::WindowFlags flags, bool windowModal)
{
    setWindowFlags(flags);
    if (windowModal)
        setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With SetFixedSize the dialog's size follows the layout's size hint, so showing or hiding the
    // browser and then calling adjustSize resizes the window.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::createInfoPanel()
{
    auto *separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pInfoLayout);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme(QStringLiteral("help"), QIcon()));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(GUI::TooltipHtml(tr("Informationen")));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoLayout->addWidget(m_pInfoButton);
    // The button starts hidden; on show only its checked state and the browser's visibility are
    // set.
    m_pInfoButton->hide();

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    // The signal is connected only when the parent is the shell itself; with any other parent,
    // showInfo reaches no receiver here.
    if (auto *mainWindow = qobject_cast<IShellServices *>(parent()))
        connect(this, &HDRInfoDialog::showInfo, mainWindow, &IShellServices::showInfoClickedExternal);
}

void HDRInfoDialog::centreOnMainWindow(QWidget *widget, bool centre)
{
    if (!widget)
        return;
    widget->adjustSize();
    if (!centre)
        return;
    widget->adjustSize();
    if (!g_pShellServices)
        return;
    const QRect main = g_pShellServices->geometry();
    const QRect frame = widget->frameGeometry();
    const QPoint mainCentre((main.left() + main.right()) / 2, (main.top() + main.bottom()) / 2);
    const QPoint frameCentre((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    // The widget moves by the difference of the two centres. For a main window spanning x 0..1919
    // (centre 959) and a frame spanning 100..499 (centre 299), it moves 660 pixels right.
    // frameGeometry includes the window frame, so the decorated window is what gets centred.
    widget->move(widget->pos() + (mainCentre - frameCentre));
}

void HDRInfoDialog::infoButtonClicked()
{
    const bool checked = m_pInfoButton->isChecked();
    // The browser follows the checked state the click produced, and adjustSize lets the fixed-size
    // layout grow or shrink the dialog.
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    adjustSize();
}

void HDRInfoDialog::showEvent(QShowEvent *event)
{
    // Windows without an information panel show as plain dialogs.
    if (!m_pInfoButton || !m_pInfoBrowser) {
        QDialog::showEvent(event);
        return;
    }
    // Without shell services the panel opens closed.
    const bool wanted = g_pShellServices && g_pShellServices->showInfoAct->isChecked();
    m_pInfoButton->setChecked(wanted);
    if (g_pInfoDockWidget)
        m_pInfoBrowser->setHtml(g_pInfoDockWidget->getHtml());
    m_pInfoBrowser->setVisible(wanted);
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->hide();
    adjustSize();
    centreOnMainWindow(this, true);
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int r)
{
    // Accept, reject and the close button all end in done, so the state is recorded for each of
    // them.
    if (m_pInfoButton && g_pShellServices)
        g_pShellServices->setInfoState(m_pInfoButton->isChecked());
    QDialog::done(r);
}

HDRMessageBox::HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &yesText, const QString &noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    // The No button always exists and is the default; setYesDefault can move the default only when
    // a Yes button was made.
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
}

void HDRMessageBox::setYesDefault()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

bool HDRMessageBox::isYesClicked() const
{
    // This is false when no Yes button was created.
    return m_pYesButton && clickedButton() == m_pYesButton;
}

HDRInputDialog::HDRInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &text,
                               const QString &okText, const QString &cancelText)
    : QInputDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // The 50 trailing spaces lengthen the label text and so widen the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}
