// Reading and writing preset INI files. The files come from other people and other versions:
// keys and groups are found without regard to case, counts are capped by the parameter kind and
// every value is clamped to what its control can produce before it reaches a driver.

#include "postprocessing/PostProcessing.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "gui/HelperServices.h"
#include "gui/Modal.h"
#include "platform/Platform.h"
#include "platform/WholeFile.h"

#include <QtCore/QDateTime>
#include <QtCore/QSet>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Sixteen parameter groups, named with digits 0..9 and then letters a..f. Values are stored as
// unsigned thousandths, up to the largest 32-bit value.
constexpr int kParameterGroups = 16;
constexpr double kValueScale = 1000.0;
constexpr double kMaxStoredValue = 4294967295.0;

// The spelling under which the list holds the name, or an empty string.
QString findName(const QStringList &names, const QString &name)
{
    // Returns the first case-insensitive match, spelled as the file has it, so QSettings can then
    // look it up by that exact key.
    for (const QString &n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return QString();
}

QString findKey(const QSettings &settings, const QString &name)
{
    return findName(settings.childKeys(), name);
}

QString findGroup(const QSettings &settings, const QString &name)
{
    return findName(settings.childGroups(), name);
}

QVariant readValue(const QSettings &settings, const QString &name)
{
    const QString key = findKey(settings, name);
    // A missing key yields an invalid QVariant, which each reader below turns into its own
    // default.
    return key.isEmpty() ? QVariant() : settings.value(key);
}

// An unquoted text with commas reads as a list: keep it as the one text it was meant to be.
QString readString(const QSettings &settings, const QString &name)
{
    const QVariant v = readValue(settings, name);
    // For example, Warm, soft read unquoted comes back as the list Warm / soft and is joined back
    // to Warm, soft.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

int readInt(const QSettings &settings, const QString &name)
{
    bool ok = false;
    const int v = readValue(settings, name).toInt(&ok);
    // A missing or non-numeric value reads as 0.
    return ok ? v : 0;
}

std::uint32_t readUInt(const QSettings &settings, const QString &name)
{
    bool ok = false;
    const std::uint32_t v = readValue(settings, name).toUInt(&ok);
    // A missing value, or text that is not an unsigned number, reads as 0.
    return ok ? v : 0u;
}

bool readBool(const QSettings &settings, const QString &name)
{
    const QVariant v = readValue(settings, name);
    // Missing reads as false. Otherwise QVariant's text rules apply: empty, 0 and false give
    // false.
    return v.isValid() && v.toBool();
}

// The child groups sorted as text; case does not decide the order, as it does not decide a match.
QStringList sortedGroups(const QSettings &settings)
{
    QStringList groups = settings.childGroups();
    // Ties under case folding are broken by exact comparison, so the order is total. Padding keeps
    // Operator_000010 after Operator_000009, and Parameter_9 sorts before Parameter_a.
    std::sort(groups.begin(), groups.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return groups;
}

QString operatorGroupName(int i)
{
    // Zero-padded to six digits: 7 gives Operator_000007.
    return QString::asprintf("Operator_%06i", i);
}

// Reads the parameter group the settings stand in; false for a kind the program does not know.
bool readParameter(QSettings &settings, SPPParameter *parameter)
{
    const int kind = readInt(settings, QStringLiteral("eType"));
    // A kind with no value count is rejected before anything is stored in the parameter.
    const int cap = PPParameterValueCount(kind);
    if (cap == 0)
        return false;
    parameter->eType = static_cast<EPPParameterType>(kind);
    const QString array = findGroup(settings, QStringLiteral("pfValues"));
    if (!array.isEmpty()) {
        settings.beginGroup(array);
        // The stored size is capped at the kind's count. Entries whose group is absent keep the
        // parameter's own values; stored 251 reads as 0.251.
        const int count = std::min(readInt(settings, QStringLiteral("size")), cap);
        const QStringList groups = settings.childGroups();
        // QSettings array entries are child groups named from 1; write() leaves out zero values,
        // so gaps are expected.
        const QSet<QString> entries(groups.begin(), groups.end());
        for (int k = 0; k < count; ++k) {
            const QString entry = QString::number(k + 1);
            if (!entries.contains(entry))
                continue;
            settings.beginGroup(entry);
            parameter->fValues[k] = static_cast<float>(double(readUInt(settings, QStringLiteral("uiValue"))) / kValueScale);
            settings.endGroup();
        }
        settings.endGroup();
    }
    // Clamping happens after all values are read, so even a parameter with no pfValues group
    // passes through it.
    PPClampParameter(*parameter);
    return true;
}

bool isNonZero(float v)
{
    // NaN is written rather than trimmed, and storedValue then stores it as 0.
    return !(v == 0.0f); // a NaN counts as not 0
}

// The stored form of a value: value x 1000 truncated, NaN and negatives as 0, at most 2^32 - 1.
// A float that is the nearest one to a thousandth step (everything a file gives) keeps that step:
// 0.251 is a little below 251 / 1000 as a float, and truncation alone would store 250.
std::uint32_t storedValue(float v)
{
    const double scaled = static_cast<double>(v) * kValueScale;
    // Negatives, zero and NaN all fail this test and store 0.
    if (!(scaled > 0.0))
        return 0u;
    if (scaled >= kMaxStoredValue)
        return 0xFFFFFFFFu;
    const double nearest = std::nearbyint(scaled);
    if (static_cast<float>(nearest / kValueScale) == v)
        return static_cast<std::uint32_t>(nearest);
    // A value that is not the float of a step, such as 1.2345, is truncated, here to 1234.
    return static_cast<std::uint32_t>(scaled);
}

} // namespace

QString PPParameterGroupName(int j)
{
    // Outside 0..15 the name is empty; 12 gives Parameter_c.
    if (j < 0 || j >= kParameterGroups)
        return QString();
    if (j < 10)
        return QStringLiteral("Parameter_%1").arg(j);
    return QStringLiteral("Parameter_") + QChar(u'a' + (j - 10));
}

bool CPostProcessing::Load()
{
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    // In operators-only mode the header fields stay as they are and operators are appended to the
    // current list; otherwise the list and header are replaced.
    if (!m_bOperatorsOnly) {
        m_vecOperators.clear();
        m_uiTimeStamp = readUInt(settings, QStringLiteral("TimeStamp"));
        m_strDisplayName = readString(settings, QStringLiteral("DisplayName"));
        m_strCategory = readString(settings, QStringLiteral("Category"));
        // A SearchTag key that is present, even empty, is read and translated; an absent one
        // clears both strings.
        if (!findKey(settings, QStringLiteral("SearchTag")).isEmpty()) {
            m_strSearchTag = readString(settings, QStringLiteral("SearchTag"));
            m_strTranslatedSearchTag = GUI::TranslateText(QStringLiteral("PPPresetCategory"), m_strSearchTag);
        } else {
            m_strSearchTag.clear();
            m_strTranslatedSearchTag.clear();
        }
    }

    bool result = true;
    const QStringList groups = sortedGroups(settings);
    for (int i = 0; i < groups.size(); ++i) {
        // Operator groups must run consecutively from 0: with Operator_000000 and Operator_000002,
        // only the first is read.
        if (groups[i].compare(operatorGroupName(i), Qt::CaseInsensitive) != 0)
            break;
        settings.beginGroup(groups[i]);
        QString kernel = readString(settings, QStringLiteral("Kernel"));
        // An unknown kernel is logged, skipped and makes the result false. Without the dock, every
        // kernel is accepted as spelled.
        if (g_pPostProcessingDock && !g_pPostProcessingDock->isKnownKernel(kernel)) {
            GUI::Log(m_strFilePath + QStringLiteral(" - Missing Effect: ") + kernel);
            result = false;
            settings.endGroup();
            continue;
        }
        // The id, the page and the engine take the key as the catalogue spells it.
        if (g_pPostProcessingDock)
            kernel = g_pPostProcessingDock->catalogueKernel(kernel);
        SPPOperator op;
        op.Kernel = kernel;
        op.uiID = PPOperatorId(kernel);
        // Missing keys read as 0 or false.
        op.eType = static_cast<EPPOperatorType>(readInt(settings, QStringLiteral("eType")));
        op.bActive = readBool(settings, QStringLiteral("bActive"));
        op.iprecalcSmooth = readInt(settings, QStringLiteral("iprecalcSmooth"));
        op.bReadBWPoint = readBool(settings, QStringLiteral("bReadBWPoint"));
        op.bCalcBW = readBool(settings, QStringLiteral("bCalcBW"));
        op.bCalcGradation = readBool(settings, QStringLiteral("bCalcGradation"));

        bool hasGeometry = false;
        const QStringList parameterGroups = sortedGroups(settings);
        // Parameter groups follow the same consecutive naming rule, at most sixteen of them. A
        // rejected kind is not appended, but the name sequence goes on.
        for (int j = 0; j < parameterGroups.size() && j < kParameterGroups; ++j) {
            if (parameterGroups[j].compare(PPParameterGroupName(j), Qt::CaseInsensitive) != 0)
                break;
            settings.beginGroup(parameterGroups[j]);
            SPPParameter parameter;
            if (readParameter(settings, &parameter)) {
                hasGeometry = hasGeometry || parameter.eType == eGEO;
                op.Parameters.append(parameter);
            }
            settings.endGroup();
        }
        settings.endGroup();
        // A default geometry row is appended at the end when none was read.
        if (!hasGeometry) {
            GUI::Log(kernel + QStringLiteral(" - added missing eGEO Param"));
            SPPParameter geometry;
            geometry.eType = eGEO;
            op.Parameters.append(geometry);
        }
        // The engine record has MP_MAX_PARAMETER rows: a longer operator cannot run.
        if (op.Parameters.size() > MP_MAX_PARAMETER) {
            GUI::Log(m_strFilePath + QStringLiteral(" - Too many parameters: ") + kernel);
            result = false;
            continue;
        }
        m_vecOperators.append(op);
    }
    return result;
}

bool CPostProcessing::AppendOperatorsFrom(const QString &path)
{
    // The path and the flag are restored after Load, so later Save calls write to this preset's
    // own file.
    const QString own = m_strFilePath;
    m_strFilePath = path;
    m_bOperatorsOnly = true;
    const bool result = Load();
    m_bOperatorsOnly = false;
    m_strFilePath = own;
    return result;
}

bool CPostProcessing::Save(bool bAsUserPreset)
{
    return write(m_strFilePath, bAsUserPreset);
}

bool CPostProcessing::SaveAs(const QString &path, bool bAsUserPreset)
{
    return write(path, bAsUserPreset);
}

bool CPostProcessing::write(const QString &path, bool bAsUserPreset) const
{
    // An empty path is logged and refused before any file is touched.
    if (path.isEmpty()) {
        GUI::Log(QStringLiteral("Preset without a file path could not be written"));
        return false;
    }
    const QString user = QStringLiteral("user");
    const bool written = Platform::WriteSettingsFile(path, [&](QSettings &settings) {
        // Clearing first means the file holds only what this callback writes.
        settings.clear();
        // A user preset that is not already in the user category gets the current UTC time and the
        // user category; the members themselves stay unchanged.
        if (bAsUserPreset && m_strCategory != user) {
            settings.setValue(QStringLiteral("TimeStamp"),
                              static_cast<std::uint32_t>(Platform::CurrentDateTimeUtc().toSecsSinceEpoch()));
            settings.setValue(QStringLiteral("Category"), user);
        } else {
            settings.setValue(QStringLiteral("TimeStamp"), m_uiTimeStamp);
            settings.setValue(QStringLiteral("Category"), m_strCategory);
        }
        settings.setValue(QStringLiteral("DisplayName"), m_strDisplayName);
        settings.setValue(QStringLiteral("SearchTag"), m_strSearchTag);
        // Fixed values; Load does not read them back.
        settings.setValue(QStringLiteral("VersionMajor"), 1);
        settings.setValue(QStringLiteral("VersionMinor"), 14);
        settings.setValue(QStringLiteral("VersionBuild"), 3607);
        settings.setValue(QStringLiteral("VersionFamily"), 17);

        for (int i = 0; i < m_vecOperators.size(); ++i) {
            const SPPOperator &op = m_vecOperators[i];
            settings.beginGroup(operatorGroupName(i));
            settings.setValue(QStringLiteral("Kernel"), op.Kernel);
            settings.setValue(QStringLiteral("eType"), int(op.eType));
            settings.setValue(QStringLiteral("bActive"), op.bActive);
            settings.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
            settings.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
            settings.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
            settings.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
            // At most sixteen parameter groups are written, the same cap Load reads with.
            const int rows = std::min<int>(op.Parameters.size(), kParameterGroups);
            for (int j = 0; j < rows; ++j) {
                const SPPParameter &parameter = op.Parameters[j];
                settings.beginGroup(PPParameterGroupName(j));
                settings.setValue(QStringLiteral("eType"), int(parameter.eType));
                // The stored size ends at the last nonzero value, and zeros inside it are left
                // out. For {0.5, 0, 0.2, 0, ...}, size is 3 and only entries 1 and 3 are written.
                int n = PP_PARAMETER_VALUES;
                while (n > 0 && !isNonZero(parameter.fValues[n - 1]))
                    --n;
                settings.beginWriteArray(QStringLiteral("pfValues"), n);
                for (int k = 0; k < n; ++k) {
                    if (!isNonZero(parameter.fValues[k]))
                        continue;
                    settings.setArrayIndex(k);
                    settings.setValue(QStringLiteral("uiValue"), storedValue(parameter.fValues[k]));
                }
                settings.endArray();
                settings.endGroup();
            }
            settings.endGroup();
        }
    });
    // A failure reported by the platform writer is logged and returned as false.
    if (!written) {
        GUI::Log(path + QStringLiteral(" - Preset could not be written"));
        return false;
    }
    return true;
}
