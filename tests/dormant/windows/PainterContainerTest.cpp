#include "tests/dormant/windows/PainterSupport.h"

#include "platform/WholeFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

namespace {

using MaskContainerTest = PainterWindowFixture;

// Effect masks 3 and 5 of type 0.
const CSePa_MaskDescription kA(0, 3);
const CSePa_MaskDescription kB(0, 5);

} // namespace

// Descriptions made while the program's statics are initialised see the sub-type lists too.
TEST_F(MaskContainerTest, DescriptionsMadeAtProgramStartAreEnabled)
{
    EXPECT_EQ(kA.GetType(), 0);
    EXPECT_EQ(kA.GetSubTypeId(), 3);
    EXPECT_TRUE(kB.NamesSlot());
}

// Script letters: e = begin an edit and write the next number into sample 0 (as the panel's
// actions do), u = undo, r = redo, A / B = select that mask.
TEST_F(MaskContainerTest, UndoAndRedoFollowTheHistoryOwner)
{
    const struct {
        const char *script;
        int expectA;  // sample 0 of mask A at the end
        int expectB;
        bool undo, redo;  // possible for the selected mask at the end
    } cases[] = {
        {"Aeeeeuuuu", 0, 0, false, true},   // four steps restore the start; a fifth is impossible
        {"Aeeeeeuuuu", 1, 0, false, true},  // five edits keep the last four
        {"Aeeuer", 3, 0, true, false},      // the edit after the undo emptied redo
        {"Aeeur", 2, 0, true, false},
        {"AeBe", 1, 2, true, false},
        {"AeBeA", 1, 2, false, false},      // editing B discarded A's history
        {"AeBeu", 1, 0, false, true},       // the undo restores B only
        {"AeBA", 1, 0, true, false},        // looking at B without an edit keeps A's history
        {"AeBAu", 0, 0, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        // A fresh window for every script.
        Open(12, 8);
        CSePa_MaskContainer &mc = Container();
        int counter = 0;
        for (const char *p = c.script; *p; ++p) {
            switch (*p) {
            case 'A': mc.OnSelectMask(kA); break;
            case 'B': mc.OnSelectMask(kB); break;
            case 'e':
                mc.ClearUndoRedo(true);
                Selected().Pixels()[0] = uint16_t(++counter);
                break;
            case 'u': mc.UndoRedo(0); break;
            case 'r': mc.UndoRedo(1); break;
            }
        }
        EXPECT_EQ(mc.GetMask(kA).Pixels()[0], c.expectA);
        if (mc.GetMask(kB).IsValid()) {
            EXPECT_EQ(mc.GetMask(kB).Pixels()[0], c.expectB);
        } else {
            EXPECT_EQ(c.expectB, 0);
        }
        EXPECT_EQ(mc.IsUndoRedoPossible(0), c.undo);
        EXPECT_EQ(mc.IsUndoRedoPossible(1), c.redo);
        EXPECT_LE(mc.GetUndoRedoCount(0) + mc.GetUndoRedoCount(1), CSePa_MaskContainer::kMaxSteps);
    }
}

TEST_F(MaskContainerTest, EditsNeedTheContainerOnAndAValidSelection)
{
    Open(6, 4);
    CSePa_MaskContainer &mc = Container();
    // No selection (the window opens on the first effect mask).
    mc.OnSelectMask(CSePa_MaskDescription());
    EXPECT_FALSE(mc.InvertSelectedMask());
    EXPECT_FALSE(mc.ClearSelectedMask());
    EXPECT_FALSE(mc.CopySelectedMask());
    EXPECT_FALSE(mc.PasteToSelectedMask(0));
    mc.OnSelectMask(kA);
    mc.SetOn(false);
    EXPECT_FALSE(mc.InvertSelectedMask());
    EXPECT_FALSE(mc.IsSelectionValid());
    mc.SetOn(true);
    ASSERT_TRUE(mc.InvertSelectedMask());
    EXPECT_EQ(Samples(Selected()), Plane(24, 65535));
    EXPECT_TRUE(mc.GetState(kA).m_bContent);
    ASSERT_TRUE(mc.ClearSelectedMask());
    EXPECT_EQ(Samples(Selected()), Plane(24, 0));
    EXPECT_FALSE(mc.GetState(kA).m_bContent);
    // Paste needs a copy first.
    EXPECT_FALSE(mc.IsPastePossible());
}

TEST_F(MaskContainerTest, PasteCombinesTheCopyByMode)
{
    const struct {
        int mode;
        bool zeros;  // else the samples stay
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {7, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        Open(9, 5);
        CSePa_MaskContainer &mc = Container();
        mc.OnSelectMask(kA);
        const Plane before = CPainterTestShell::Noise(5, 3, 3);  // 45 samples
        std::copy(before.begin(), before.end(), Selected().Pixels());
        ASSERT_TRUE(mc.CopySelectedMask());
        ASSERT_TRUE(mc.IsPastePossible());
        ASSERT_TRUE(mc.PasteToSelectedMask(c.mode));
        EXPECT_EQ(Samples(Selected()), c.zeros ? Plane(45, 0) : before);
        EXPECT_TRUE(mc.GetState(kA).m_bContent);
        EXPECT_TRUE(mc.GetState(kA).m_bActive);
    }
}

TEST_F(MaskContainerTest, LoadReportsEveryOutcomeAndKeepsTheMaskOnFailure)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.png");
    ASSERT_TRUE(Platform::WriteWholeFile(garbage, QByteArray("not a picture at all")));
    QImage white(4, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    QByteArray png;
    QBuffer sink(&png);
    sink.open(QIODevice::WriteOnly);
    ASSERT_TRUE(white.save(&sink, "PNG"));
    const QString good = dir.filePath("white.png");
    ASSERT_TRUE(Platform::WriteWholeFile(good, png));

    const struct {
        QString answer;
        const char *line;  // null: nothing logged
        bool loaded;
    } cases[] = {
        {QString(), nullptr, false},
        {garbage, "CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 8/6    Result: MP_OUTOFMEMORY", false},
        {good, "CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 8/6    Result: MP_SUCCESS", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        Open(8, 6);
        CSePa_MaskContainer &mc = Container();
        mc.OnSelectMask(kA);
        std::fill(Selected().Pixels(), Selected().Pixels() + 48, uint16_t(1234));
        m_pShell->m_strOpenAnswer = c.answer;
        const int dialogs = m_pShell->m_iOpenDialogs;
        bool loaded = false;
        const std::string out = Captured([&] { loaded = mc.LoadToSelectedMask(); });
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(m_pShell->m_iOpenDialogs, dialogs + 1);
        if (c.line) {
            EXPECT_TRUE(Has(out, c.line)) << out;
        } else {
            EXPECT_FALSE(Has(out, "LoadToSelectedMask")) << out;
        }
        // White of an 8-bit file is 255 x 256.
        EXPECT_EQ(Samples(Selected()), Plane(48, c.loaded ? 65280 : 1234));
        EXPECT_EQ(mc.GetState(kA).m_bActive, c.loaded);
    }
}

TEST_F(MaskContainerTest, SaveHandsTheSelectedMaskToTheShell)
{
    Open(5, 3);
    Container().OnSelectMask(kB);
    Selected().Pixels()[14] = 777;
    const std::string out = Captured([&] { Container().SaveSelectedMask(); });
    EXPECT_TRUE(Has(out, "CSePa_MaskContainer::SaveSelectedMask() -> Resolution: 5/3")) << out;
    EXPECT_EQ(m_pShell->m_SavedSize, QSize(5, 3));
    ASSERT_EQ(m_pShell->m_SavedMask.size(), 15u);
    EXPECT_EQ(m_pShell->m_SavedMask[14], 777);
}

TEST_F(MaskContainerTest, AnInvalidSelectionShowsNothingAndRecomputes)
{
    Open(8, 6);
    CSePa_MaskContainer &mc = Container();
    mc.OnSelectMask(kA);
    mc.GetState(kA).m_bActive = true;
    std::fill(Selected().Pixels(), Selected().Pixels() + 48, uint16_t(65535));
    mc.UpdateSelectedMaskImage();
    ASSERT_NE(mc.GetMaskImage().pixel(3, 3), 0u);

    QSignalSpy updates(&mc, &CSePa_MaskContainer::SigUpdate);
    const std::string out = Captured([&] { mc.OnSelectMask(CSePa_MaskDescription()); });
    EXPECT_TRUE(Has(out, "CSePa_Painter::CalcResult() -> Calculation: MP_SUCCESS")) << out;
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 17u);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(mc.GetMaskImage().pixel(x, y), 0u) << x << "," << y;
    // Lookups now give the emptied fallbacks.
    EXPECT_FALSE(mc.GetSelectedMask().IsValid());
    const std::string fallback = Captured([&] { EXPECT_EQ(mc.GetParam(mc.GetSelected()).m_iTextureIndex, -1); });
    EXPECT_TRUE(Has(fallback, "CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> "
                              "using fallback."));
}

TEST_F(MaskContainerTest, ABrushRequestRedrawsOnlyItsClampedArea)
{
    Open(12, 10);
    CSePa_MaskContainer &mc = Container();
    mc.OnSelectMask(kA);
    mc.GetState(kA).m_bActive = true;
    mc.UpdateSelectedMaskImage();
    ASSERT_TRUE(mc.IsPictureComplete());
    std::fill(Selected().Pixels(), Selected().Pixels() + 120, uint16_t(65535));

    // Diameter 5 at the corner: half 3, area (-3, -3, 5, 5) grown by 2 and clamped: (0, 0)-(3, 3).
    SSePa_PaintRequest corner;
    corner.Set(QPoint(0, 0), QPoint(0, 0), 5, 5.0f / 1414.0f, QImage(2, 2, QImage::Format_ARGB32));
    ASSERT_TRUE(corner.IsValid());
    ASSERT_TRUE(mc.MaskPainted(corner));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(mc.GetMaskImage().pixel(x, y) != 0, x <= 3 && y <= 3) << x << "," << y;

    // A request of diameter 0 is not valid: the whole picture.
    SSePa_PaintRequest zero = corner;
    zero.m_iDiameter = 0;
    ASSERT_TRUE(mc.MaskPainted(zero));
    EXPECT_NE(mc.GetMaskImage().pixel(11, 9), 0u);
}

TEST_F(MaskContainerTest, OpeningAPictureAndSelectingAMaskAllocatesOnlyTheUsedMaskPlanes)
{
    // Large enough that 56 planes would show in the count; small enough for slow machines.
    m_pShell->SetPictures(1200, 900, 5);
    m_pShell->m_Merged.clear();
    m_pShell->m_bMergedIsProcessed = true;
    Open(0, 0);
    Select(0, 10);
    ASSERT_TRUE(Selected().IsValid());
    // The hover mask, the first effect mask the window opens on and the selected mask.
    EXPECT_LE(Container().GetMaskSampleCount(), 3ull * 1200 * 900);
}
