// The spline mode's curve presets, mirrors and curve files ("spline.ini" and the user's own).

#include "postprocessing/HDRPositionPicker.h"

#include "gui/ComboBox.h"
#include "gui/ShellServices.h"
#include "platform/WholeFile.h"

#include <QtCore/QSettings>
#include <QtWidgets/QStackedWidget>

#include <cmath>
#include <cstdio>

namespace {

// Six points (x, y) per preset; row 0 of each table is "custom" and never loaded.
const float kSplinePresetTable[2][HDRPositionPicker::kSplinePresets][12] = {
    {
        {},
        {0, 0, .2f, .2f, .4f, .4f, .6f, .6f, .8f, .8f, 1, 1},
        {0, 0, .2f, .27f, .4f, .52f, .6f, .74f, .8f, .9f, 1, 1},
        {0, 0, .2f, .08f, .4f, .2f, .6f, .39f, .8f, .7f, 1, 1},
        {0, 0, .2f, .26f, .4f, .45f, .6f, .55f, .8f, .75f, 1, 1},
        {0, 0, .2f, .1f, .4f, .35f, .6f, .65f, .8f, .9f, 1, 1},
        {0, 0, .2f, .4f, .4f, .49f, .6f, .51f, .8f, .6f, 1, 1},
        {0, .2f, .2f, 0, .4f, .3f, .6f, .7f, .8f, 1, 1, .8f},
        {0, 0, .2f, .2f, .4f, .4f, .6f, .65f, .8f, .88f, 1, 1},
        {0, 0, .2f, .12f, .4f, .35f, .6f, .6f, .8f, .8f, 1, 1},
        {0, 0, .2f, .16f, .27f, .33f, .73f, .67f, .8f, .84f, 1, 1},
        {0, 1, .2f, .8f, .4f, .6f, .6f, .4f, .8f, .2f, 1, 0},
    },
    {
        {},
        {0, 1, .2f, 1, .4f, 1, .6f, 1, .8f, 1, 1, 1},
        {0, 0, .2f, .02f, .4f, .04f, .6f, .2f, .8f, .8f, 1, 1},
        {0, 0, .2f, .15f, .4f, .85f, .6f, .85f, .8f, .15f, 1, 0},
        {0, 1, .2f, .8f, .4f, .2f, .6f, .04f, .8f, .02f, 1, 0},
        {0, 1, .15f, .8f, .3f, .3f, .7f, .3f, .85f, .8f, 1, 1},
        {0, 0, .2f, .1f, .4f, .35f, .6f, .65f, .8f, .9f, 1, 1},
        {0, 1, .2f, .9f, .4f, .65f, .6f, .35f, .8f, .1f, 1, 0},
        {0, 1, .2f, 1, .4f, 1, .6f, 1, .8f, .8f, 1, 0},
        {0, 0, .2f, .8f, .4f, 1, .6f, 1, .8f, 1, 1, 1},
        {0, 0, .2f, .8f, .4f, 1, .6f, 1, .8f, .8f, 1, 0},
        {0, .5f, .2f, .9f, .4f, 1, .6f, 1, .8f, .9f, 1, .5f},
    },
};

// Joins an axis letter and a point number into a settings key, so key('x', 3) gives "x3". The
// curve files store the six points as x1..x6 and y1..y6.
QString key(char axis, int k) { return QString(QLatin1Char(axis)) + QString::number(k); }

} // namespace

// Returns the 12 floats of one preset, as x0, y0, x1, y1 and so on. Only category 0 or 1 and an
// index from 1 up give a row. Index 0, the "custom" row, gives null, and so does any index out of
// range.
const float *HDRPositionPicker::splinePresetPoints(int category, int index)
{
    if (category < 0 || category > 1 || index < 1 || index >= kSplinePresets)
        return nullptr;
    return kSplinePresetTable[category][index];
}

GUI::CComboBox *HDRPositionPicker::presetCombo() const
{
    // The gradation combo is used when it exists, and the effect combo otherwise. Either may be
    // null, so callers must check the result.
    return m_pGradationComboBox ? m_pGradationComboBox : m_pEffectComboBox;
}

// Index 0 is the "custom" row. Setting it on both combos marks the curve as no longer matching a
// preset after a mirror or a load.
void HDRPositionPicker::setPresetComboCustom()
{
    for (GUI::CComboBox *combo : {m_pGradationComboBox, m_pEffectComboBox})
        if (combo)
            combo->setCurrentIndex(0);
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_iMode != eSpline)
        return;
    // The category comes from m_iComboCategory, not from m_iSplineCategory. Choosing index 0
    // ("custom") gives null, which leaves the current curve untouched.
    const float *preset = splinePresetPoints(m_iComboCategory, index);
    if (!preset)
        return;
    // Points 0 to 5 take the preset's six pairs. Any point beyond the sixth, up to kPoints, is
    // reset to (0, 0), so nothing is left over from an earlier curve.
    for (int i = 0; i < kPoints; ++i)
        setPoint(i < 6 ? preset[2 * i] : 0.0f, i < 6 ? preset[2 * i + 1] : 0.0f, unsigned(i));
    redraw();
    emit valueUpdated();
}

void HDRPositionPicker::setSplinePreset(int category, int index)
{
    if (index < 0 || index >= kSplinePresets)
        return;
    // Outside spline mode the combo is left alone and no preset is loaded. The defaults below are
    // still copied from whatever values are current.
    if (m_iMode == eSpline) {
        if (GUI::CComboBox *combo = presetCombo()) {
            combo->setCurrentIndex(index);  // its signal loads the preset
            m_pControlStack->setCurrentWidget(combo);
        }
    }
    m_iSplineCategory = category;
    m_iSplinePresetIndex = index;
    // The defaults are copied after the combo has loaded the preset, so a later reset to defaults
    // returns to this preset.
    std::copy(m_fValues, m_fValues + kValues, m_fDefaultValues);
}

void HDRPositionPicker::matchSplinePreset()
{
    GUI::CComboBox *combo = presetCombo();
    if (m_iMode != eSpline || !combo)
        return;
    // The search takes the first preset whose every value lies within 0.05 of the current one. For
    // example, a stored y of 0.23 against a preset's 0.2 differs by 0.03 and passes. Values past
    // the twelfth must be near 0, as comboBoxIndexChanged leaves them. When nothing matches, found
    // stays 0 and the combo shows "custom".
    int found = 0;
    for (int index = 1; index < kSplinePresets && found == 0; ++index) {
        const float *preset = splinePresetPoints(m_iComboCategory, index);
        bool near = true;
        for (int v = 0; v < kValues && near; ++v)
            near = std::fabs(m_fValues[v] - (v < 12 ? preset[v] : 0.0f)) <= 0.05f;
        if (near)
            found = index;
    }
    GUI::SetComboIndex(combo, found, true);
}

void HDRPositionPicker::horMirrorButtonClicked()
{
    // The loop reads from a copy because point i takes point 5 - i. Reading m_fValues directly
    // would let points written earlier in the loop feed later ones. For example, point 0 becomes
    // (1 - x5, y5), so x5 = 1 gives x0 = 0, and the x order stays ascending.
    f32 copy[12];
    std::copy(m_fValues, m_fValues + 12, copy);
    for (int i = 0; i < 6; ++i)
        setPoint(1.0f - copy[2 * (5 - i)], copy[2 * (5 - i) + 1], unsigned(i));
    setPresetComboCustom();
    redraw();
    emit valueUpdated();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    // Each point reads only its own pair before it is rewritten, so this mirror can work in place.
    // y = 0.2 becomes 0.8.
    for (int i = 0; i < 6; ++i)
        setPoint(m_fValues[2 * i], 1.0f - m_fValues[2 * i + 1], unsigned(i));
    setPresetComboCustom();
    redraw();
    emit valueUpdated();
}

bool HDRPositionPicker::saveSpline(const QString &path)
{
    // Only the first six points are written, as x1..x6 and y1..y6. Each pair is also printed to
    // stdout. The return value is whatever WriteSettingsFile reports.
    const bool written = Platform::WriteSettingsFile(path, [&](QSettings &file) {
        for (int k = 1; k <= 6; ++k) {
            const f32 x = m_fValues[2 * (k - 1)], y = m_fValues[2 * (k - 1) + 1];
            file.setValue(key('x', k), QVariant(x));
            file.setValue(key('y', k), QVariant(y));
            const QString line = key('x', k) + QStringLiteral(": ") + QString::number(x) + QStringLiteral(" - ") +
                                 key('y', k) + QStringLiteral(": ") + QString::number(y);
            std::printf("%s\n", line.toUtf8().constData());
        }
        std::fflush(stdout);
    });
    return written;
}

void HDRPositionPicker::loadSpline(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    // A point changes only when both of its keys are present. A missing or half-present pair keeps
    // the current point. No redraw happens here, so callers must redraw and emit.
    for (int k = 1; k <= 6; ++k) {
        const QString kx = key('x', k), ky = key('y', k);
        if (file.contains(kx) && file.contains(ky))
            setPoint(file.value(kx).toFloat(), file.value(ky).toFloat(), unsigned(k - 1));
    }
    setPresetComboCustom();
}

QString HDRPositionPicker::clipboardPath() const
{
    // The clipboard is a fixed "spline.ini" in the user folder. Without shell services the path is
    // empty, so both clipboard buttons write and read nothing.
    return g_pShellServices ? g_pShellServices->getUserFolder() + QStringLiteral("spline.ini") : QString();
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    const QString path = clipboardPath();
    if (!path.isEmpty())
        saveSpline(path);
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    const QString path = clipboardPath();
    if (!path.isEmpty())
        loadSpline(path);
    // The redraw and signal happen even when no file was read.
    redraw();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = g_pShellServices ? g_pShellServices->getCurveFileNameToSave() : QString();
    // An empty name, as from a cancelled dialog or missing shell services, writes nothing.
    if (!path.isEmpty())
        saveSpline(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = g_pShellServices ? g_pShellServices->getCurveFileNameToLoad() : QString();
    if (path.isEmpty())
        return;
    loadSpline(path);
    redraw();
    emit valueUpdated();
}
