#pragma once
// Small helpers of the preset tests: preset files written as text into a temporary folder.

#include "postprocessing/PostProcessing.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

class PresetFiles {
public:
    // A fresh file name on every call: the settings class caches files by path.
    QString write(const QByteArray &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("preset_%1.ini").arg(++m_count));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

// One operator group with the given body lines (each ending in a newline).
inline QByteArray operatorGroup(int index, const char *kernel, const QByteArray &body)
{
    return QByteArray("[Operator_") + QByteArray::number(index).rightJustified(6, '0') + "]\nKernel=" + kernel +
           "\n" + body;
}

// One parameter of the group: kind and values given as uiValue entries 1..n (0 means absent).
inline QByteArray parameterLines(const char *group, int kind, int size, std::initializer_list<long long> values)
{
    QByteArray out = QByteArray(group) + "\\eType=" + QByteArray::number(kind) + "\n";
    out += QByteArray(group) + "\\pfValues\\size=" + QByteArray::number(size) + "\n";
    int k = 1;
    for (long long v : values) {
        if (v != 0)
            out += QByteArray(group) + "\\pfValues\\" + QByteArray::number(k) + "\\uiValue=" + QByteArray::number(v) +
                   "\n";
        ++k;
    }
    return out;
}

// Whether every value of every operator lies in the range its control can produce.
inline ::testing::AssertionResult valuesInRange(const CPostProcessing &preset)
{
    for (const SPPOperator &op : preset.m_vecOperators) {
        if (op.Parameters.size() > MP_MAX_PARAMETER)
            return ::testing::AssertionFailure() << op.Kernel.toStdString() << " has " << op.Parameters.size();
        for (const SPPParameter &p : op.Parameters) {
            const int count = PPParameterValueCount(p.eType);
            if (count == 0)
                return ::testing::AssertionFailure() << "unknown kind " << int(p.eType);
            for (int k = 0; k < PP_PARAMETER_VALUES; ++k) {
                const float v = p.fValues[k];
                float hi = 1.0f;
                if (p.eType == eCOMBO)
                    hi = k == 0 ? float(PP_MAX_BLEND_MODE) : 100.0f;
                if (p.eType == eGEO && k % PP_GEOMETRY_SHAPE_VALUES == 0)
                    hi = 2.0f;
                const bool ok = k >= count ? v == 0.0f : (v >= 0.0f && v <= hi);
                if (!ok || std::isnan(v))
                    return ::testing::AssertionFailure()
                           << op.Kernel.toStdString() << " kind " << int(p.eType) << " value " << k << " = " << v;
                if (p.eType == eGEO && k % PP_GEOMETRY_SHAPE_VALUES == 0 && v != 0.0f && v != 1.0f && v != 2.0f)
                    return ::testing::AssertionFailure() << "geometry kind " << v;
            }
        }
    }
    return ::testing::AssertionSuccess();
}
