/*
 * Tests how colour-module layer settings are saved to and loaded from INI files through scripted
 * file and question dialogs. A save writes the version, the layer count and one group per layer. A
 * load asks "Ja" first when layers exist, replaces them, and leaves them closed. Files with
 * another or no version change nothing, and those holding disallowed variants or that are too
 * large are refused with a notice. Loaded numbers are brought back into range, and the text check
 * behind the refusals is tested on its own.
 */
#include "tests/dormant/windows/ColorModuleFixture.h"

#include "dormant/colourmodule/ColorModuleTypes.h"
#include "platform/SettingsFileCheck.h"
#include "platform/WholeFile.h"
#include "tests/common/AnswerScript.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <cmath>
#include <stdexcept>

using namespace ColorModule;
using cmtest::ColorModuleFixture;

namespace {

// A value as QSettings writes the bytes of a stream: "\0" for zero, hexadecimal escapes otherwise.
QByteArray Escaped(const QByteArray &bytes)
{
    QByteArray text;
    for (const char c : bytes)
        text += c == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(uchar(c), 16);
    return text;
}

// The text Qt 4 wrote for a float in an INI file.
QByteArray Qt4Float(float value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream is fixed to the Qt 4.0 format and 4-byte floats, so the number is followed by the
    // float's raw bytes.
    out.setVersion(QDataStream::Qt_4_0);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out << quint32(135) << value;
    return "@Variant(" + Escaped(bytes) + ")";
}

// A 2 x 2 red picture wrapped in a variant, an entry the loader must refuse.
QByteArray ImageVariant()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    out << QVariant(image);
    return "@Variant(" + Escaped(bytes) + ")";
}

} // namespace

class LayerFileTest : public ColorModuleFixture {
protected:
    void SetUp() override
    {
        ColorModuleFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString Write(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(Platform::WriteWholeFile(path, text));
        return path;
    }
    // Loads through the open dialog; the list's layers are asked about first when there are any.
    void Load(const QString &path)
    {
        QStringList answers;
        // The list asks before replacing layers, and only when it has some, so "Ja" is scripted
        // only then.
        if (List()->GetLayerCount() > 0)
            answers << QStringLiteral("Ja");
        answers << path;
        AnswerScript script(answers);
        List()->OnLoadLayerSettings();
        // Zero pending answers means every scripted dialog was actually shown.
        EXPECT_EQ(script.pending(), 0);
    }
    QTemporaryDir dir;
};

TEST_F(LayerFileTest, SavedLayersComeBackClosedWithTheirSettings)
{
    Open();
    AddLayers(3, true);
    Layer(0)->m_Settings.SetSrcColor(QColor(30, 180, 90), QPointF(0.125, 0.5));
    Layer(1)->m_Settings.m_bInverted = true;
    Layer(2)->m_Settings.m_fDstValContrast = 0.75f;
    Layer(2)->m_Settings.m_bActive = false;
    Layer(1)->OnOpen(true);
    // The settings are captured before saving, to compare with what a later load restores.
    const CLayerSettingsArray saved = List()->GetLayerSettings();
    {
        AnswerScript script({dir.filePath(QStringLiteral("mine"))});
        List()->OnSaveLayerSettings();
    }
    // This platform's dialog adds no ending: the list does.
    const QString path = dir.filePath(QStringLiteral("mine.cml"));
    ASSERT_TRUE(QFile::exists(path));
    // The remembered dialog path is the directory, not the file.
    EXPECT_EQ(shell->lastSave.value(QStringLiteral("lastDialogPath")), dir.path());
    {
        QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("VersionMajor")).toInt(), 1);
        EXPECT_EQ(file.value(QStringLiteral("VersionMinor")).toInt(), 0);
        EXPECT_EQ(file.value(QStringLiteral("Layer")).toInt(), 3);
        EXPECT_EQ(file.childGroups(), (QStringList{"Layer0", "Layer1", "Layer2"}));
        for (int i = 0; i < 3; ++i) {
            file.beginGroup(QStringLiteral("Layer%1").arg(i));
            // Each group holds 27 keys, one per saved setting.
            EXPECT_EQ(file.childKeys().size(), 27);
            file.endGroup();
        }
    }

    // Saved again under the same name with fewer layers: no group of the earlier save stays.
    const QString again = dir.filePath(QStringLiteral("again.cml"));
    {
        AnswerScript script({again});
        List()->OnSaveLayerSettings();
    }
    // With the same name saved first with three layers and then with two, only Layer0 and Layer1
    // may remain.
    List()->RemoveLayer(2);
    {
        AnswerScript script({again});
        List()->OnSaveLayerSettings();
    }
    {
        QSettings file(again, QSettings::IniFormat);
        EXPECT_EQ(file.childGroups(), (QStringList{"Layer0", "Layer1"}));
    }

    AddLayers(3, false);
    // Five layers before the load, so the check below shows that loading replaces them rather than
    // adding to them.
    ASSERT_EQ(List()->GetLayerCount(), 5);
    QSignalSpy spy(List(), &CColorControls::SigUpdate);
    Load(path);
    ASSERT_EQ(List()->GetLayerCount(), 3);
    // A single update signal is emitted for the whole load, with the flags 35.
    EXPECT_EQ(Flags(spy), (std::vector<unsigned>{35}));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SLayerSettings &s = Layer(i)->m_Settings;
        // Layer 1 was open when saved, yet every loaded layer comes back closed.
        EXPECT_FALSE(Layer(i)->m_bOpen);
        EXPECT_TRUE(s.Colors() == saved[i].Colors());
        EXPECT_EQ(s.m_bActive, saved[i].m_bActive);
        EXPECT_EQ(s.m_pntSrcImagePosRel, saved[i].m_pntSrcImagePosRel);
    }
}

TEST_F(LayerFileTest, CancelledDialogsChangeNothing)
{
    Open();
    AddLayers(1, true);
    {
        AnswerScript script({QStringLiteral("cancel")});
        List()->OnSaveLayerSettings();
    }
    // A cancelled save writes no file and records no dialog path.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(shell->lastSave.contains(QStringLiteral("lastDialogPath")));
    {
        // Declining with "Nein", or accepting and then cancelling the file dialog, leaves the one
        // layer in place.
        AnswerScript script({QStringLiteral("Nein")});
        List()->OnLoadLayerSettings();
    }
    {
        AnswerScript script({QStringLiteral("Ja"), QStringLiteral("cancel")});
        List()->OnLoadLayerSettings();
    }
    EXPECT_EQ(List()->GetLayerCount(), 1);
    EXPECT_FALSE(shell->lastSave.contains(QStringLiteral("lastDialogPath")));
}

TEST_F(LayerFileTest, OutsideFilesAreCheckedAndTheirValuesKeptInRange)
{
    Open();
    const QByteArray version = "[General]\nVersionMajor=1\nVersionMinor=0\n";
    struct SCase {
        const char *what;
        QByteArray text;
        // For the huge count the list ends with 6 layers, and for the negative count with 0.
        int layers;   // after loading into two present layers; -1: unchanged
        bool notice;  // the file is refused with a notice
    };
    const SCase cases[] = {
        {"another major version", "[General]\nVersionMajor=2\nLayer=4\n", -1, false},
        {"no version", "[General]\nLayer=4\n", -1, false},
        {"a count beyond any list", version + "Layer=2147483647\n", 6, false},
        {"a negative count", version + "Layer=-5\n", 0, false},
        {"a picture in a value", version + "Layer=1\n[Layer0]\nm_fSrcHue=" + ImageVariant() + "\n", -1, true},
        {"a hidden picture", version + "Layer=1\n[Layer0]\nm_fSrcHue=\\x40" + ImageVariant().mid(1) + "\n", -1, true},
        {"a date", version + "Layer=1\n[Layer0]\nm_fSrcHue=@DateTime(\\0)\n", -1, true},
        {"too large", version + "Layer=1\n;" + QByteArray(1 << 20, 'x') + "\n", -1, true},
    };
    int index = 0;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        List()->RemoveAllLayers();
        AddLayers(2, true);
        // Each file has its own name: QSettings caches by path.
        const QString path = Write(QStringLiteral("case%1.cml").arg(index++), c.text);
        QStringList answers{QStringLiteral("Ja"), path};
        // A refused file shows a notice, answered with "Ok".
        if (c.notice)
            answers << QStringLiteral("Ok");
        AnswerScript script(answers);
        List()->OnLoadLayerSettings();
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(List()->GetLayerCount(), c.layers < 0 ? 2 : c.layers);
    }
}

TEST_F(LayerFileTest, LoadedValuesAreFiniteAndInRange)
{
    Open();
    // Layer 0 holds NaN, infinity, a negative softness, a zero minimum, out-of-range hues and a
    // point variant; layer 1 holds floats in the Qt 4 format.
    const QByteArray text = "[General]\nVersionMajor=1\nVersionMinor=0\nLayer=2\n"
                            "[Layer0]\nm_fSrcHue=nan\nm_fDstSat=inf\nm_fSrcSoftness=-3\nm_fSrcSatMin=0\n"
                            "m_fSrcHueMax=7.3\nm_fDstHue=-0.25\nm_pntSrcImagePosRel=@Variant(\\0\\0\\0\\x1a\\x7f\\xf8\\0\\0\\0\\0\\0\\0?\\xe0\\0\\0\\0\\0\\0\\0)\n"
                            "[Layer1]\nm_fSrcVal=" +
                            Qt4Float(0.25f) + "\nm_fDstVal=" + Qt4Float(0.5f) + "\n";
    Load(Write(QStringLiteral("values.cml"), text));
    ASSERT_EQ(List()->GetLayerCount(), 2);
    const SLayerSettings defaults;
    const SLayerSettings &s = Layer(0)->m_Settings;
    EXPECT_EQ(s.m_fSrcHue, defaults.m_fSrcHue);
    EXPECT_EQ(s.m_fDstSat, defaults.m_fDstSat);
    // The results follow from the file: -3 becomes 0, minimum 0 rises to 0.1, hue maximum 7.3
    // becomes 0.3, hue -0.25 becomes 0.75, and NaN and infinity fall back to the defaults.
    EXPECT_EQ(s.m_fSrcSoftness, 0.0f);
    EXPECT_EQ(s.m_fSrcSatMin, 0.1f);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.3f, 1e-5);
    EXPECT_NEAR(s.m_fDstHue, 0.75f, 1e-6);
    // The stored point does not survive loading; the position reads (-1, -1).
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(-1, -1));
    // Floats as Qt 4 wrote them.
    EXPECT_EQ(Layer(1)->m_Settings.m_fSrcVal, 0.25f);
    EXPECT_EQ(Layer(1)->m_Settings.m_fDstVal, 0.5f);
}

TEST_F(LayerFileTest, AnErrorWhileLoadingShowsTheSystemError)
{
    Open();
    AddLayers(1, true);
    const QString path = dir.filePath(QStringLiteral("one.cml"));
    {
        AnswerScript script({path});
        List()->OnSaveLayerSettings();
    }
    // The throw happens inside the layer-list update during the load. The scripted "Ok" answers
    // the error notice, and one layer remains.
    QObject::connect(List(), &CColorControls::SigUpdate, List(), [](unsigned flags) {
        if (flags == kUpdateLayerList)
            throw std::runtime_error("disk gone");
    });
    AnswerScript script({QStringLiteral("Ja"), path, QStringLiteral("Ok")});
    List()->OnLoadLayerSettings();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(List()->GetLayerCount(), 1);
}

TEST(LayerFileCheck, OnlyFloatAndPointVariantsPass)
{
    // These type numbers are passed to the check as the only ones allowed.
    const std::initializer_list<int> allowed{135, 38, 26};
    const struct {
        const char *what;
        QByteArray text;
        bool safe;
    } cases[] = {
        {"plain values", "[a]\nb=0.5\nc=true\n", true},
        {"a Qt 4 float", "[a]\nb=" + Qt4Float(1.0f) + "\n", true},
        {"a float of type 38", "[a]\nb=@Variant(\\0\\0\\0&?\\x80\\0\\0)\n", true},
        {"a point", "[a]\nb=@Variant(\\0\\0\\0\\x1a\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n", true},
        {"a picture", "[a]\nb=" + ImageVariant() + "\n", false},
        {"a type with more digits", "[a]\nb=@Variant(\\0\\0\\0\\x1a0\\0)\n", false},
        {"a list holding anything", "[a]\nb=@Variant(\\0\\0\\0\\t\\0)\n", false},
        {"an allowed one beside a hidden one", "[a]\nb=" + Qt4Float(1.0f) + "\nc=\"@Var\"iant(\\0\\0\\0E)\n", false},
        {"a date", "[a]\nb=@DateTime(\\0)\n", false},
    };
    // One disallowed entry anywhere refuses the whole text, even next to allowed ones.
    for (const auto &c : cases)
        EXPECT_EQ(SettingsFileCheck::IsSafeText(c.text, allowed), c.safe) << c.what;
}
