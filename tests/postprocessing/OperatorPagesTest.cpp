// Operator pages built from a small catalogue of the tests' own, and the pages at work: loading a
// stack row, storing edits, the geometry clipboard, the layer-mode browser and the real-time preview.

#include "CatalogueFixture.h"

#include "engine/core/MP_Buffers.h"
#include "gui/ComboBox.h"
#include "gui/HDRAlgorithmBrowser.h"
#include "gui/HDRSlider.h"
#include "gui/Modal.h"
#include "gui/SpinBoxes.h"
#include "platform/Platform.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

namespace {

// Builds a slider element with a fixed range of 0 to 100000, a default of 0.5 and the unit px.
// `visible` is inserted as the attribute's text, and `extra` is appended as raw attributes.
QByteArray slider(const char *name, const char *visible = "1", const char *extra = "")
{
    return QByteArray("<slider visible=\"") + visible + "\" version=\"0\" name=\"" + name +
           "\" low=\"a\" high=\"b\" min=\"0\" max=\"100000\" unit=\"px\" default=\"0.5\" grating=\"0\" style=\" \" " +
           extra + "/>";
}

// A combo element. Later tests read its row as the layer mode in value 0 and the opacity in value
// 1.
const QByteArray kCombo = "<combo visible=\"1\" version=\"0\"/>";
const QByteArray kGeometry = "<geometry visible=\"1\" version=\"0\" name=\"Geo\"/>";

// Shaped like the catalogue's operators the pages must get right.
QByteArray fixtureCatalogue()
{
    // The operators appear in the order of the enum below, which is also their page index.
    // Luminance has five sliders, the third hidden, followed by a combo and a geometry, so those
    // land on grouped rows 5 and 6. Remove has only hidden elements. Texture and Sweep carry
    // texture ranges of 900 to 917 and 1000 to 1279.
    return catalogueDocument(
        catalogueOperator("MP_luminance", "Luminance", "mask", "",
                          slider("A") + slider("B") + slider("Luminanz addieren", "0") + slider("D") + slider("E") +
                              kCombo + kGeometry) +
        catalogueOperator("MP_remove", "Remove", "mask", "",
                          "<combo visible=\"0\" version=\"0\"/><geometry visible=\"0\" version=\"0\" name=\"G\"/>") +
        catalogueOperator("MP_negative", "Negative", "color", "", kCombo + kGeometry) +
        catalogueOperator("MP_hidden", "Hidden", "color", "", slider("H", "0")) +
        catalogueOperator("MP_texture", "Texture", "artwork", "",
                          "<slider visible=\"0\" version=\"0\" name=\"T\" min=\"900\" max=\"917\" hastexture=\"1\" "
                          "default=\"0\"/>") +
        catalogueOperator("MP_spline", "Spline", "color", "",
                          "<spline visible=\"1\" version=\"0\" name=\"S\" category=\"0\" default=\"0\" color=\"7\"/>") +
        catalogueOperator("MP_posline", "PosLine", "geometry", "",
                          "<position visible=\"1\" version=\"0\" name=\"P\" x=\"0.1\" y=\"0.2\" type=\"0\"/>"
                          "<line visible=\"1\" version=\"0\" name=\"L\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/>" +
                              kCombo) +
        catalogueOperator("MP_sweep", "Sweep", "artwork", "",
                          "<slider visible=\"1\" version=\"0\" name=\"Sweep\" unit=\"u\" min=\"1000\" "
                          "max=\"1279\" hastexture=\"1\" default=\"0\"/>"));
}

// Catalogue and page indices of the eight operators, in fixtureCatalogue's order.
enum { kLuminance, kRemove, kNegative, kHidden, kTexture, kSpline, kPosLine, kSweep };

// A shell that counts reruns and then runs an optional hook. Because the count is raised first,
// the hook sees a total that includes the current rerun.
class RecordingShell : public CTestAddonShell {
public:
    int m_iReruns = 0;
    std::function<void()> m_OnRerun;
    bool m_bPainterResult = true;
    void updateCurrentPostProcessing() override
    {
        ++m_iReruns;
        if (m_OnRerun)
            m_OnRerun();
    }
    // Stands in for the painter. It writes fixed values into the picker, with 1 and 0.1 landing in
    // geometry values 0 and 1, emits the update, and returns m_bPainterResult.
    bool openGeometryPainter(QWidget *picker, const QString &) override
    {
        auto *p = static_cast<HDRPositionPicker *>(picker);
        p->setGeometry(1, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0);
        p->emitValueUpdated();
        return m_bPainterResult;
    }
};

class OperatorPages : public CatalogueDock {
protected:
    void SetUp() override
    {
        // Clears every texture slot mark before build, so the marks afterwards come only from this
        // catalogue's hastexture sliders.
        for (int k = 0; k < MP_TEXTURE_SLOTS; ++k)
            MP_UI_SetTextureUsed(k, 0);
        const QByteArray text = fixtureCatalogue();
        build(&text);
        shell_ = std::make_unique<RecordingShell>();
        // Replaces modal dialogs. It counts each one and clicks the message-box button whose text
        // equals answer_, which defaults to "Ja". A dialog with no matching button is left alone.
        GUI::SetModalHandler([this](QDialog &dialog) {
            ++questions_;
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == answer_)
                        b->click();
        });
    }
    // Clears the modal handler, which captures `this`, and resets the dock before shell_, the
    // shell that the dock's reruns are counted on.
    void TearDown() override
    {
        GUI::SetModalHandler(nullptr);
        m_Dock.reset();
        shell_.reset();
        CatalogueDock::TearDown();
    }

    const SPPPageControls &record(int index) const { return m_Dock->pageControls(index); }
    QGroupBox *page(int index) const { return m_Dock->operatorPage(index); }

    // One stack row per operator, with the rows and active states given; row `current` is selected.
    void stack(const std::vector<std::pair<int, PPParameterList>> &ops, int current, std::vector<bool> active = {})
    {
        // The preset and the chosen list are cleared together, so that preset operator i and stack
        // row i stay paired.
        preset_.m_vecOperators.clear();
        m_Dock->m_pChoosenListWidget->clear();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            // Starts from a copy of the catalogue entry, so only the parameters and the active
            // flag differ from the catalogue.
            SPPOperator op = m_Dock->m_vecCatalogueEntries[ops[i].first];
            op.Parameters = ops[i].second;
            // The preset's flag decides the row's check state when the preset is applied.
            op.bActive = active.empty() || active[i];
            preset_.m_vecOperators.append(op);
            auto *item = new QListWidgetItem(op.Name);
            // The row carries the operator's uiID as quint32, which is the same form that the list
            // tests read back with toUInt.
            item->setData(Qt::UserRole, QVariant::fromValue<quint32>(op.uiID));
            item->setCheckState(active.empty() || active[i] ? Qt::Checked : Qt::Unchecked);
            m_Dock->m_pChoosenListWidget->addItem(item);
        }
        // After applying and selecting, the changed flag and the rerun count are zeroed, so each
        // test counts only what it does afterwards.
        m_Dock->applyPostProcessing(&preset_);
        m_Dock->selectOperator(current);
        preset_.m_bChanged = false;
        shell_->m_iReruns = 0;
    }

    // Seven rows matching Luminance's elements: five sliders from 0.1 to 0.5, a combo with mode id
    // 3 and opacity 40, and an empty geometry row.
    static PPParameterList luminanceRows()
    {
        PPParameterList rows;
        for (float v : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f})
            rows.append(row(eSLIDER, {v}));
        rows.append(row(eCOMBO, {3, 40}));
        rows.append(row(eGEO, {}));
        return rows;
    }

    std::unique_ptr<RecordingShell> shell_;
    CPostProcessing preset_;
    int questions_ = 0;
    QString answer_ = QStringLiteral("Ja");
};

// True when the page shows the "keine Parameter verfügbar" label.
bool hasNoParameterLabel(QGroupBox *page)
{
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("keine Parameter verfügbar"))
            return true;
    return false;
}

// Checks that every page's control record matches its operator's elements: hidden ones, grouped
// rows, geometry buttons, labels and build order.
TEST_F(OperatorPages, PageRecordsFollowTheElements)
{
    ASSERT_EQ(m_Dock->pageCount(), 8);
    const SPPPageControls &lum = record(kLuminance);
    ASSERT_EQ(lum.sliders.size(), 5);
    // The hidden third slider still has its place in the record, but it is hidden and disabled.
    EXPECT_TRUE(lum.sliders[2]->isHidden());
    EXPECT_FALSE(lum.sliders[2]->isEnabled());
    EXPECT_FALSE(lum.sliders[3]->isHidden());
    // groupedRow maps the nth element of a kind to its parameter row. Combo 0 follows the five
    // sliders at row 5, and geometry 0 is row 6.
    EXPECT_EQ(HDRPostProcessingDockWidget::groupedRow(lum, eCOMBO, 0), 5);
    EXPECT_EQ(HDRPostProcessingDockWidget::groupedRow(lum, eGEO, 0), 6);
    ASSERT_EQ(lum.geometryEditButtons.size(), 1);
    EXPECT_NE(lum.geometryEditButtons[0], nullptr);
    EXPECT_FALSE(lum.geometryPasteButtons[0]->isEnabled());
    EXPECT_EQ(lum.layerCombos[0]->width(), 173);
    EXPECT_EQ(lum.opacitySpinBoxes[0]->width(), 65);
    EXPECT_EQ(lum.opacitySpinBoxes[0]->value(), 100.0);
    EXPECT_EQ(lum.opacitySpinBoxes[0]->suffix(), QStringLiteral("%"));
    EXPECT_FLOAT_EQ(lum.sliders[0]->relativeValue(), 0.5f);

    // Not shown: the controls exist, the geometry buttons do not.
    const SPPPageControls &remove = record(kRemove);
    EXPECT_EQ(remove.layerCombos.size(), 1);
    EXPECT_TRUE(remove.layerCombos[0]->isHidden());
    EXPECT_EQ(remove.geometryPickers.size(), 1);
    // Remove's geometry is hidden, so it gets no buttons. Each button list still holds one
    // nullptr, keeping it the same length as the picker list.
    EXPECT_EQ(remove.geometryEditButtons, QList<QPushButton *>{nullptr});
    EXPECT_EQ(remove.geometryDeleteButtons, QList<QPushButton *>{nullptr});

    // The label only when nothing could ever show a value.
    const std::pair<int, bool> labels[] = {{kLuminance, false}, {kRemove, true}, {kNegative, false},
                                           {kHidden, false},    {kTexture, false}, {kPosLine, false}};
    for (const auto &[index, label] : labels)
        EXPECT_EQ(hasNoParameterLabel(page(index)), label) << index;

    EXPECT_EQ(record(kSpline).splinePickers[0]->curveTint(), 7);
    EXPECT_EQ(record(kTexture).textureButtons.size(), 1);
    EXPECT_TRUE(record(kTexture).sliders[0]->isHidden());

    // The line is built before the position, though the position's row comes first.
    const SPPPageControls &pl = record(kPosLine);
    QLayout *layout = page(kPosLine)->layout();
    EXPECT_LT(layout->indexOf(pl.linePickers[0]), layout->indexOf(pl.positionPickers[0]));
    EXPECT_EQ(HDRPostProcessingDockWidget::groupedRow(pl, ePOS, 0), 0);
    EXPECT_EQ(HDRPostProcessingDockWidget::groupedRow(pl, eLINE, 0), 1);
}

TEST_F(OperatorPages, TextureRangesMarkOnlyRealSlots)
{
    // After SetUp, slots 900 to 917 come from Texture, and slots 1000 up to the last slot come
    // from Sweep's 1000 to 1279.
    for (int k = 0; k < MP_TEXTURE_SLOTS; ++k)
        EXPECT_EQ(MP_UI_GetTextureUsed(k), (k >= 900 && k <= 917) || k >= 1000 ? 1 : 0) << k;

    // Ranges from add-on files: huge ones end at the last slot at once, inverted ones mark nothing.
    for (int k = 0; k < MP_TEXTURE_SLOTS; ++k)
        MP_UI_SetTextureUsed(k, 0);
    // Huge, with a minimum of 1275, marks 1275 to 1279, which is five slots, since 1279 is the
    // last slot. The negative start clamps to 0 and ends at 1, which is two slots. Inverted, 20 to
    // 10, marks none, so 5 + 2 in all.
    const QByteArray text = catalogueDocument(
        catalogueOperator("MP_huge", "Huge", "artwork", "",
                          "<slider visible=\"1\" version=\"0\" name=\"T\" min=\"1275\" max=\"2147483647\" "
                          "hastexture=\"1\"/>") +
        catalogueOperator("MP_inverted", "Inverted", "artwork", "",
                          "<slider visible=\"1\" version=\"0\" name=\"T\" min=\"20\" max=\"10\" hastexture=\"1\"/>") +
        catalogueOperator("MP_negative_start", "Neg", "artwork", "",
                          "<slider visible=\"1\" version=\"0\" name=\"T\" min=\"-2147483647\" max=\"1\" "
                          "hastexture=\"1\"/>"));
    build(&text);
    int marked = 0;
    for (int k = 0; k < MP_TEXTURE_SLOTS; ++k)
        marked += MP_UI_GetTextureUsed(k);
    EXPECT_EQ(marked, 5 + 2);
    EXPECT_EQ(MP_UI_GetTextureUsed(1279), 1);
    // Slot 15 lies between the inverted bounds, so its mark being 0 shows that the inverted range
    // was skipped.
    EXPECT_EQ(MP_UI_GetTextureUsed(15), 0);
}

TEST_F(OperatorPages, SelectingLoadsRowsIntoTheControls)
{
    PPParameterList lum = luminanceRows();
    // Mode 45 replaces mode 3 in the combo row, so the combo must show a mode that differs from
    // luminanceRows' default.
    lum[5] = row(eCOMBO, {45, 40});
    PPParameterList pl;
    pl.append(row(ePOS, {0.25f, 0.75f}));
    pl.append(row(eLINE, {0.1f, 0.2f, 0.3f, 0.4f}));
    pl.append(row(eCOMBO, {49, 70})); // no blend mode has id 49
    stack({{kLuminance, lum}, {kPosLine, pl}}, 0);

    const SPPPageControls &r = record(kLuminance);
    // The stacked widget shows the page of the selected row's operator, here page 0 for Luminance.
    EXPECT_EQ(m_Dock->m_pFilterStackedWidget->currentIndex(), kLuminance);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(r.sliders[i]->relativeValue(), 0.1f * (i + 1), 1e-4) << i;
    EXPECT_EQ(r.layerCombos[0]->currentData().toInt(), 45);
    EXPECT_EQ(r.opacitySpinBoxes[0]->value(), 40.0);
    // Loading rows into the controls neither reruns nor marks the preset changed.
    EXPECT_EQ(shell_->m_iReruns, 0);
    EXPECT_FALSE(preset_.m_bChanged);

    m_Dock->selectOperator(1);
    const SPPPageControls &p = record(kPosLine);
    float v[HDRPositionPicker::kValues];
    p.positionPickers[0]->getValues(v);
    EXPECT_FLOAT_EQ(v[0], 0.25f);
    EXPECT_FLOAT_EQ(v[1], 0.75f);
    p.linePickers[0]->getValues(v);
    EXPECT_FLOAT_EQ(v[2], 0.3f);
    // Combo value 49 matches no entry, so the combo falls to its last entry.
    EXPECT_EQ(p.layerCombos[0]->currentIndex(), p.layerCombos[0]->count() - 1);
    EXPECT_EQ(shell_->m_iReruns, 0);
    // Holds one flag per stack row, both true here with both rows active.
    EXPECT_EQ(m_Dock->m_StackRowFlags, (QVarLengthArray<bool, 256>{true, true}));
}

// Every case stores the new value. A step of 0.0001 on an active row reruns but leaves the preset
// unchanged, while a step of 0.01 also marks it changed. On an inactive row, the same step stores
// the value but neither marks nor reruns.
TEST_F(OperatorPages, EditsStoreAndRerunByRowState)
{
    struct Case {
        const char *what;
        bool active;
        float step;     // relative change of slider 3
        bool changed;
        int reruns;
    } cases[] = {
        {"tiny change of an active row", true, 0.0001f, false, 1},
        {"real change of an active row", true, 0.01f, true, 1},
        {"change of an inactive row", false, 0.01f, false, 0},
    };
    for (const Case &c : cases) {
        stack({{kLuminance, luminanceRows()}}, 0, {c.active});
        HDRSlider *s = record(kLuminance).sliders[3];
        // The dock stores on valueUpdated, so the test emits that signal itself after setting the
        // value.
        s->setRelativeValue(0.4f + c.step);
        emit s->valueUpdated();
        EXPECT_NEAR(preset_.m_vecOperators[0].Parameters[3].fValues[0], 0.4f + c.step, 2e-5) << c.what;
        EXPECT_EQ(preset_.m_bChanged, c.changed) << c.what;
        EXPECT_EQ(shell_->m_iReruns, c.reruns) << c.what;
    }

    // A control of a page that is not the current row's changes nothing.
    stack({{kLuminance, luminanceRows()}}, 0);
    // Kept: Hidden's page belongs to no stack row, so its signal neither stores nor reruns.
    emit record(kHidden).sliders[0]->valueUpdated();
    EXPECT_EQ(shell_->m_iReruns, 0);

    // The opacity lands in value 1 of the layer row.
    record(kLuminance).opacitySpinBoxes[0]->setValue(60.0);
    EXPECT_EQ(preset_.m_vecOperators[0].Parameters[5].fValues[1], 60.0f);
    EXPECT_TRUE(preset_.m_bChanged);
    EXPECT_EQ(shell_->m_iReruns, 1);
}

TEST_F(OperatorPages, GeometryClipboardAndDelete)
{
    // With the options window's safety box unchecked, paste and delete act without asking.
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    stack({{kLuminance, luminanceRows()}, {kNegative, {}}}, 0);
    const SPPPageControls &r = record(kLuminance);
    // The edit button goes through the shell's painter, and the picker values then land in
    // geometry row 6.
    r.geometryEditButtons[0]->click();
    EXPECT_EQ(preset_.m_vecOperators[0].Parameters[6].fValues[0], 1.0f);
    EXPECT_FLOAT_EQ(preset_.m_vecOperators[0].Parameters[6].fValues[1], 0.1f);
    // After the copy, paste is enabled on Negative's page too, so the clipboard is shared across
    // pages.
    r.geometryCopyButtons[0]->click();
    EXPECT_TRUE(r.geometryPasteButtons[0]->isEnabled());
    EXPECT_TRUE(record(kNegative).geometryPasteButtons[0]->isEnabled());

    shell_->m_iReruns = 0;
    // Delete zeroes all kValues geometry values and reruns once.
    r.geometryDeleteButtons[0]->click();
    for (int k = 0; k < HDRPositionPicker::kValues; ++k)
        ASSERT_EQ(preset_.m_vecOperators[0].Parameters[6].fValues[k], 0.0f) << k;
    EXPECT_EQ(shell_->m_iReruns, 1);

    // Paste brings back the copied values, 1 and 0.1.
    r.geometryPasteButtons[0]->click();
    EXPECT_EQ(preset_.m_vecOperators[0].Parameters[6].fValues[0], 1.0f);
    EXPECT_FLOAT_EQ(preset_.m_vecOperators[0].Parameters[6].fValues[1], 0.1f);
    // Without the options' safety check box nothing asks.
    EXPECT_EQ(questions_, 0);
}

// With the safety box checked, every paste and delete asks exactly once. "Nein" keeps value 1 at
// 0.5 with no rerun, while "Ja" applies the action: value 1 becomes 0 and one rerun follows.
TEST_F(OperatorPages, SafetyQueriesGuardPasteAndDelete)
{
    HDROptionsWindow options;
    ASSERT_NE(options.m_pAutoSafeBoxCheckBox, nullptr);
    options.m_pAutoSafeBoxCheckBox->setChecked(true);
    struct Case {
        const char *what;
        bool paste;
        const char *answer;
        bool applied;
    } cases[] = {{"paste declined", true, "Nein", false},
                 {"paste accepted", true, "Ja", true},
                 {"delete declined", false, "Nein", false},
                 {"delete accepted", false, "Ja", true}};
    for (const Case &c : cases) {
        PPParameterList rows = luminanceRows();
        rows[6].fValues[0] = 2.0f; // a subtracting shape, which a paste of an empty clipboard clears
        rows[6].fValues[1] = 0.5f;
        stack({{kLuminance, rows}}, 0);
        const SPPPageControls &r = record(kLuminance);
        answer_ = QString::fromLatin1(c.answer);
        questions_ = 0;
        r.geometryPasteButtons[0]->setEnabled(true); // as after a copy of the empty clipboard
        (c.paste ? r.geometryPasteButtons[0] : r.geometryDeleteButtons[0])->click();
        EXPECT_EQ(questions_, 1) << c.what;
        EXPECT_EQ(preset_.m_vecOperators[0].Parameters[6].fValues[1], c.applied ? 0.0f : 0.5f) << c.what;
        EXPECT_EQ(shell_->m_iReruns, c.applied ? 1 : 0) << c.what;
    }
}

TEST_F(OperatorPages, MismatchedInstancesStayInBounds)
{
    // Row 0 has a single slider row for a seven-element page. Rows 1 and 2 have ten rows, and row
    // 2 puts Luminance's rows under Remove.
    PPParameterList few;
    few.append(row(eSLIDER, {0.9f}));
    PPParameterList many = luminanceRows();
    many.append(row(eSLIDER, {0.7f}));
    many.append(row(eCOMBO, {1, 10}));
    many.append(row(eGEO, {}));
    stack({{kLuminance, few}, {kLuminance, many}, {kRemove, many}}, 0);
    EXPECT_NEAR(record(kLuminance).sliders[0]->relativeValue(), 0.9f, 1e-4);
    // A control without a row stores nothing, yet the rerun follows.
    emit record(kLuminance).sliders[4]->valueUpdated();
    EXPECT_EQ(preset_.m_vecOperators[0].Parameters.size(), 1);
    EXPECT_EQ(shell_->m_iReruns, 1);
    // Selecting row 1 and then row 2 leaves Remove's page current, with row 2's oversized rows
    // loaded.
    m_Dock->selectOperator(1);
    m_Dock->selectOperator(2);
    emit record(kRemove).layerCombos[0]->currentIndexChanged(0);
    // Its row 0 is a slider row: the layer combo must not write into it.
    EXPECT_FLOAT_EQ(preset_.m_vecOperators[2].Parameters[0].fValues[0], 0.1f);
    // A stack row beyond the preset's operators selects nothing.
    preset_.m_vecOperators.removeLast();
    m_Dock->selectOperator(2);
    emit record(kRemove).opacitySpinBoxes[0]->valueChanged(5.0);
    EXPECT_EQ(preset_.m_vecOperators.size(), 2);
}

// The browser lists the combo's modes without its separators, which are the entries with empty
// text. Closing it without a choice leaves both the combo and the stored mode as they were.
TEST_F(OperatorPages, LayerModeBrowserSkipsSeparatorsAndRestores)
{
    stack({{kLuminance, luminanceRows()}}, 0);
    GUI::CComboBox *combo = record(kLuminance).layerCombos[0];
    const int before = combo->currentIndex();
    int separators = 0;
    for (int e = 0; e < combo->count(); ++e)
        separators += combo->itemText(e).isEmpty();
    ASSERT_GT(separators, 0);
    QStringList captions;
    int count = -1;
    // Instead of opening the browser, the handler records its variant count and names, choosing
    // nothing.
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(&dialog)) {
            count = browser->variantCount();
            captions = browser->variantNames();
        }
    });
    // The browser button is the page's only flat button.
    QPushButton *button = nullptr;
    for (QPushButton *b : page(kLuminance)->findChildren<QPushButton *>())
        if (b->isFlat())
            button = b;
    ASSERT_NE(button, nullptr);
    button->click();
    // One variant for each non-separator entry, with the first caption equal to the combo's first
    // entry.
    EXPECT_EQ(count, combo->count() - separators);
    EXPECT_FALSE(captions.contains(QString()));
    EXPECT_EQ(captions.value(0), combo->itemText(0));
    EXPECT_EQ(combo->currentIndex(), before);
    EXPECT_EQ(preset_.m_vecOperators[0].Parameters[5].fValues[0], combo->currentData().toFloat());
}

// A preview surface that keeps only the last info text.
struct InfoView : IImagePreviewSurface {
    QString m_strText;
    void setResultChanged(bool) override {}
    void setRunCancelled(bool) override {}
    void setInfoText(const QString &text) override { m_strText = text; }
};

// Fake time returned through the platform clock override. The test adds 7.0e6 per rerun for what
// its comment calls 7 ms.
double g_dClock = 0.0;
double testClock() { return g_dClock; }

// A slider-button press runs a sweep synchronously. During the sweep, the loopstep multiplier
// reads 0.45 and the kernel exponent 3.5; both return to the values set before it, and the
// realtime preview flag ends at 0. Run to the end, the sweep gives 501 reruns and the slider
// returns to 0.25. Escape after rerun 5 gives 6 reruns.
TEST_F(OperatorPages, RealtimePreviewSweepsAndEnds)
{
    Platform::SetClockOverride(&testClock);
    InfoView view;
    shell_->m_pImagePreview = &view;
    struct Case {
        const char *what;
        int escapeAfter; // reruns before Escape; 0 never
    } cases[] = {{"run to the end", 0}, {"escape", 5}};
    for (const Case &c : cases) {
        stack({{kSweep, {row(eSLIDER, {0.0f})}}}, 0);
        const SPPPageControls &r = record(kSweep);
        HDRSlider *s = r.sliders[0];
        s->initRelativeValue(0.25f);
        // Values other than the sweep's own, so that the test can see them replaced during the
        // sweep and restored afterwards.
        MP_UI_SetLoopstepMultiplier(0.65f);
        MP_UI_SetKernelExponent(2.0f);
        float multiplierSeen = 0.0f, exponentSeen = 0.0f;
        shell_->m_OnRerun = [&] {
            g_dClock += 7.0e6; // every rerun takes 7 ms: the next two steps are skipped
            if (shell_->m_iReruns == 1) {
                multiplierSeen = MP_UI_GetLoopstepMultiplier();
                exponentSeen = MP_UI_GetKernelExponent();
            }
            if (c.escapeAfter && shell_->m_iReruns == c.escapeAfter)
                MP_UI_SetEscapePressed(1);
        };
        // The button stands in as the sender only; its texture selector stays out of the way.
        QObject::disconnect(r.textureButtons[0], &QPushButton::clicked, m_Dock.get(),
                            &HDRPostProcessingDockWidget::textureButtonPressed);
        QMetaObject::Connection link =
            QObject::connect(r.textureButtons[0], &QPushButton::clicked, m_Dock.get(),
                             &HDRPostProcessingDockWidget::sliderButtonPressed);
        r.textureButtons[0]->click();
        QObject::disconnect(link);
        shell_->m_OnRerun = nullptr;
        EXPECT_FLOAT_EQ(multiplierSeen, 0.45f) << c.what;
        EXPECT_FLOAT_EQ(exponentSeen, 3.5f) << c.what;
        EXPECT_FLOAT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f) << c.what;
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.0f) << c.what;
        EXPECT_EQ(MP_UI_GetRealtimePreview(), 0) << c.what;
        if (c.escapeAfter) {
            // Rerun 5 happens at step 12 (steps 0, 3, 6, 9, 12); Escape ends the sweep at step 13.
            EXPECT_EQ(shell_->m_iReruns, 6) << c.what;
            // 1.5 / 279 allows one and a half units of the slider's 1000 to 1279 span.
            EXPECT_NEAR(s->relativeValue(), 0.25f + 14.0f / 750.0f, 1.5f / 279.0f) << c.what;
        } else {
            EXPECT_EQ(shell_->m_iReruns, 500 + 1) << c.what;
            EXPECT_NEAR(s->relativeValue(), 0.25f, 1.5f / 279.0f) << c.what;
        }
        // The info text begins with the slider name "Sweep" and ends with its unit "u".
        EXPECT_TRUE(view.m_strText.startsWith(QStringLiteral("Sweep 1"))) << c.what;
        EXPECT_TRUE(view.m_strText.endsWith(QStringLiteral("u"))) << c.what;
        // Clears the Escape flag so that the next case sweeps to the end.
        MP_UI_SetEscapePressed(0);
    }
    // Unhooks the preview and the clock override, so that later tests see neither.
    shell_->m_pImagePreview = nullptr;
    Platform::SetClockOverride(nullptr);
}

} // namespace
