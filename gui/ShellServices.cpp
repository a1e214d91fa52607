#include "gui/ShellServices.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

HDRMainWindow *g_pMainWindow = nullptr;
HDRInfoDockWidget *g_pInfoDockWidget = nullptr;
HDROptionsWindow *g_pOptionsWindow = nullptr;

namespace {
// One fixed dark theme until the style themes exist.
struct SPlaceholder {
    const char *name;
    const char *value;
};
const SPlaceholder kThemeColours[] = {
    {"STYLE_BORDERCOLOR", "5A5A5A"}, {"STYLE_BACKGROUND", "323232"}, {"STYLE_SELECTCOLOR", "4C8ECF"},
    {"STYLE_BOXCOLOR", "3C3C3C"},    {"STYLE_TEXTCOLOR", "D2D2D2"},  {"STYLE_BORDERRADIUS", "3"},
    {"STYLE_FONTSIZEHEADLINE", "12"},
};
} // namespace

HDRMainWindow::HDRMainWindow(QWidget *parent) : QMainWindow(parent)
{
    g_pMainWindow = this;
    MP_SetMainWindowServices(this);
    showInfoAct = new QAction(tr("Informationen"), this);
    showInfoAct->setCheckable(true);
}

HDRMainWindow::~HDRMainWindow()
{
    if (g_pMainWindow == this) {
        g_pMainWindow = nullptr;
        MP_SetMainWindowServices(nullptr);
    }
}

QString HDRMainWindow::expandStyleSheet(const QString &styleSheet) const
{
    return expandStyleSheet(styleSheet, 2147483647);
}

QRect HDRMainWindow::mainWindowGeometry() const
{
    return geometry();
}

QString HDRMainWindow::expandStyleSheet(const QString &styleSheet, int) const
{
    // A brightness step ("+n"/"-n" after a colour name) has no effect in the single fixed theme.
    static const QRegularExpression placeholder(QStringLiteral("STYLE_[A-Z]+([+-][0-9]+)?"));
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(styleSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString name = m.captured(0);
        if (!m.captured(1).isEmpty())
            name.chop(m.captured(1).size());
        out += styleSheet.mid(last, m.capturedStart() - last);
        QString value = m.captured(0);
        for (const SPlaceholder &p : kThemeColours)
            if (name == QLatin1String(p.name))
                value = QLatin1String(p.value);
        out += value;
        last = m.capturedEnd();
    }
    out += styleSheet.mid(last);
    return out;
}

void HDRMainWindow::setInfoState(bool show)
{
    const bool blocked = showInfoAct->blockSignals(true);
    showInfoAct->setChecked(show);
    showInfoAct->blockSignals(blocked);
    if (g_pInfoDockWidget)
        g_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool checked)
{
    showInfoAct->setChecked(checked);
}

HDRInfoDockWidget::HDRInfoDockWidget(QWidget *parent) : QDockWidget(parent)
{
    m_pBrowser = new QTextBrowser(this);
    setWidget(m_pBrowser);
}

QString HDRInfoDockWidget::getHtml() const
{
    return m_pBrowser->toHtml();
}

void HDRInfoDockWidget::setHtml(const QString &html)
{
    m_pBrowser->setHtml(html);
}

HDROptionsWindow::HDROptionsWindow(QWidget *parent) : QDialog(parent)
{
    g_pOptionsWindow = this;
    auto *layout = new QVBoxLayout(this);
    m_pAutoSafeBoxCheckBox = new QCheckBox(QStringLiteral("Sicherheitsabfragen immer anzeigen"), this);
    m_pAutoInfoBoxCheckBox = new QCheckBox(QStringLiteral("Informationsdialoge immer anzeigen"), this);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    m_pAutoInfoBoxCheckBox->setChecked(true);
    layout->addWidget(m_pAutoSafeBoxCheckBox);
    layout->addWidget(m_pAutoInfoBoxCheckBox);
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}
