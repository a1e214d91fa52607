#include "gui/ShellServices.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include "engine/core/MP_Settings.h"

HDRMainWindow *g_pMainWindow = nullptr;
HDRInfoDockWidget *g_pInfoDockWidget = nullptr;
HDROptionsWindow *g_pOptionsWindow = nullptr;
HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow = nullptr;

namespace {
COptions *g_pOptionsInstance = nullptr;
}

COptions *COptions::instance()
{
    if (!g_pOptionsInstance)
        g_pOptionsInstance = new COptions;
    return g_pOptionsInstance;
}

void COptions::release()
{
    delete g_pOptionsInstance;
    g_pOptionsInstance = nullptr;
}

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
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);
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
    m_pHDRGammaCheckBox = new QCheckBox(QStringLiteral("HDR-Gamma in der Bildanzeige"), this);
    m_pAutoSafeBoxCheckBox->setChecked(true);
    m_pAutoInfoBoxCheckBox->setChecked(true);
    layout->addWidget(m_pAutoSafeBoxCheckBox);
    layout->addWidget(m_pAutoInfoBoxCheckBox);
    layout->addWidget(m_pHDRGammaCheckBox);
    QSlider **sliders[3] = {&m_pLuminanceRSlider, &m_pLuminanceGSlider, &m_pLuminanceBSlider};
    const int defaults[3] = {33, 34, 33};
    for (int i = 0; i < 3; ++i) {
        *sliders[i] = new QSlider(Qt::Horizontal, this);
        (*sliders[i])->setRange(0, 100);
        (*sliders[i])->setValue(defaults[i]);
        layout->addWidget(*sliders[i]);
    }
}

void HDROptionsWindow::applyLuminanceWeights()
{
    const float r = float(m_pLuminanceRSlider->value());
    const float g = float(m_pLuminanceGSlider->value());
    const float b = float(m_pLuminanceBSlider->value());
    const float sum = r + g + b;
    // All three at zero carry no weighting: fall back to equal parts.
    if (sum <= 0.0f)
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    else
        MP_UI_SetLuminanceWeights(r / sum, g / sum, b / sum);
}

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget *parent) : QDialog(parent)
{
    g_pRAWDevelopmentWindow = this;
    auto *layout = new QVBoxLayout(this);
    m_pRAWjpgprvlumCheckBox = new QCheckBox(QStringLiteral("Kameradislay Anpassung"), this);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pOrientationCheckBox = new QCheckBox(QStringLiteral("automatische Drehung"), this);
    m_pScaleSpinBox = new QDoubleSpinBox(this);
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setRange(10, 900);
    m_pScaleSpinBox->setSingleStep(10);
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setValue(100);
    m_pScaleComboBox = new QComboBox(this);
    for (const char *item : {"1st order BSpline", "bilinear", "cubic bspline", "cubic", "O-Spline", "sinc filter"})
        m_pScaleComboBox->addItem(QLatin1String(item));
    m_pScaleComboBox->setCurrentIndex(4);
    layout->addWidget(m_pRAWjpgprvlumCheckBox);
    layout->addWidget(m_pOrientationCheckBox);
    layout->addWidget(m_pScaleSpinBox);
    layout->addWidget(m_pScaleComboBox);
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopmentWindow == this)
        g_pRAWDevelopmentWindow = nullptr;
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}
