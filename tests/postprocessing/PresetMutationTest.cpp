// Mutated preset files: whatever a file holds, every operator that reaches the stack fits the
// engine record and every value lies in its control's range.

#include "tests/postprocessing/PresetTestFiles.h"

#include <QtCore/QDir>
#include <QtCore/QList>

#include <random>

namespace {

QList<QByteArray> seeds()
{
    QList<QByteArray> out;
    const QDir settings(QStringLiteral(MP_SOURCE_DIR "/resources/settings"));
    for (const QString &name : settings.entryList({QStringLiteral("tavrelpp_v3_*.ini")}, QDir::Files, QDir::Name))
        out << PresetFiles::read(settings.filePath(name));
    // A layer row and geometry shapes in use, which the shipped presets do not exercise.
    out << operatorGroup(0, "K",
                         parameterLines("Parameter_0", eCOLOR, 5, {500, 500, 1000, 200, 300}) +
                             parameterLines("Parameter_1", eCOMBO, 2, {38000, 80000}) +
                             parameterLines("Parameter_2", eGEO, 17,
                                            {1000, 100, 200, 300, 400, 500, 600, 700, 2000, 900, 0, 0, 0, 0, 0, 0,
                                             1000}));
    // Eleven rows, the most the engine record holds: one more group makes it too long.
    QByteArray eleven;
    for (int j = 0; j < 10; ++j)
        eleven += parameterLines(PPParameterGroupName(j).toLatin1().constData(), eSLIDER, 1, {100 * j});
    out << operatorGroup(0, "L", eleven + parameterLines("Parameter_a", eGEO, 0, {}));
    return out;
}

const char *const kValues[] = {"-5",        "4294967295", "4294967296", "abc", "2147483647", "-2147483648", "7",
                               "300",       "256",        "1e9",        "nan", "",           "0x10",        "1,2",
                               "\"quoted\"", "@Invalid()", "true",      "6",   "5",          "17"};
const char *const kGroups[] = {"Parameter_a", "Parameter_b", "Parameter_f", "Parameter_10"};
const char *const kNames[] = {"Parameter_a", "Parameter_f", "Parameter_10", "Parameter_g", "parameter_0",
                              "Operator_000000", "Operator_000003", "pfValues\\size", "pfValues\\300\\uiValue",
                              "eType", "PFVALUES\\1\\UIVALUE"};

QByteArray mutate(QByteArray text, std::mt19937 &rng)
{
    QList<QByteArray> lines = text.split('\n');
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    const int steps = 1 + pick(6);
    for (int s = 0; s < steps && !lines.isEmpty(); ++s) {
        const int i = pick(int(lines.size()));
        QByteArray &line = lines[i];
        const int eq = int(line.indexOf('='));
        switch (pick(8)) {
        case 0: // another value
            if (eq >= 0)
                line = line.left(eq + 1) + kValues[pick(int(std::size(kValues)))];
            break;
        case 1: // another name in the key
            if (eq >= 0) {
                const int cut = int(line.lastIndexOf('\\', eq));
                line = (cut >= 0 ? line.left(cut + 1) : QByteArray()) + kNames[pick(int(std::size(kNames)))] +
                       line.mid(eq);
            }
            break;
        case 2:
            lines.insert(i, line);
            break;
        case 3:
            lines.removeAt(i);
            break;
        case 4:
            lines.swapItemsAt(i, pick(int(lines.size())));
            break;
        case 5: // a random byte
            if (!line.isEmpty())
                line[pick(int(line.size()))] = char(pick(256));
            break;
        case 6: // a stray parameter group
            lines.insert(i, QByteArray(kGroups[pick(int(std::size(kGroups)))]) + "\\eType=" + QByteArray::number(pick(9)));
            break;
        default: // a large array size
            lines.insert(i, "Parameter_" + QByteArray::number(pick(10)) + "\\pfValues\\size=" +
                                QByteArray::number(pick(100000)));
            break;
        }
    }
    return lines.join('\n');
}

TEST(PresetMutation, LoadedOperatorsAlwaysFitTheEngine)
{
    const QList<QByteArray> base = seeds();
    ASSERT_FALSE(base.isEmpty());
    std::mt19937 rng(20261212u);
    PresetFiles files;
    int operators = 0;
    testing::internal::CaptureStdout();
    for (int n = 0; n < 3000; ++n) {
        const QByteArray text = mutate(base[n % base.size()], rng);
        CPostProcessing preset;
        preset.SetFilePath(files.write(text));
        preset.Load();
        operators += int(preset.m_vecOperators.size());
        const ::testing::AssertionResult ok = valuesInRange(preset);
        if (!ok) {
            testing::internal::GetCapturedStdout();
            FAIL() << ok.message() << "\nfile:\n" << text.constData();
        }
    }
    const std::string log = testing::internal::GetCapturedStdout();
    // Most mutations leave operators to check, and some reach the refusal of long operators.
    EXPECT_GT(operators, 3000);
    EXPECT_NE(log.find(" - Too many parameters: "), std::string::npos);
}

} // namespace
