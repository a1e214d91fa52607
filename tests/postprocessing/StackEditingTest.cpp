// The stack list of the current preset: rows from an applied preset, switching operators on and
// off, resetting, reordering, removing all, and the row looks by layer effect.

#include "tests/postprocessing/CatalogueFixture.h"

#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "gui/SpinBoxes.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"

#include <QtGui/QAction>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// Kernel names, addressed by index in show(); SetUp registers one catalogue operator per entry, so
// index i means the same kernel in the catalogue and in the preset.
const char *const kKernels[] = {"K0", "K1", "K2", "K3"};

// Builds a combo parameter that the tests use as a layer row: fValues[0] holds the blend-mode code
// and fValues[1] the opacity. layerRow(0, 100) is the state a reset restores and the one that
// gives the normal look.
SPPParameter layerRow(float mode, float opacity)
{
    SPPParameter p;
    p.eType = eCOMBO;
    p.fValues[0] = mode;
    p.fValues[1] = opacity;
    return p;
}

// Builds a geometry parameter; a nonzero fValues[8] marks it as used, which adds "+selective" to
// the row icon. An unused one, as in the Layer_04 case, adds nothing.
SPPParameter geometryRow(bool used)
{
    SPPParameter p;
    p.eType = eGEO;
    p.fValues[8] = used ? 1.0f : 0.0f;
    return p;
}

// Builds a slider parameter whose fValues[0] is compared against the slider's relative default
// after a reset.
SPPParameter sliderRow(float value)
{
    SPPParameter p;
    p.eType = eSLIDER;
    p.fValues[0] = value;
    return p;
}

// Builds a dock over a four-operator catalogue and counts each updateCurrentPostProcessing
// emission as a recompute. The tests read and edit the member preset that show() hands to the
// dock.
class StackEditing : public CatalogueDock {
protected:
    void SetUp() override
    {
        MP_SettingsSetWorkersAndScreen(1, 1920, 1080);
        QByteArray operators;
        for (const char *kernel : kKernels)
            operators += catalogueOperator(kernel, kernel, "enhance");
        const QByteArray main = catalogueDocument(operators);
        dock = &build(&main);
        // Counts every emission. Tests zero the counter after show() or before an edit, so only
        // the edit under test is counted.
        QObject::connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [this] { ++recomputes; });
        list = dock->m_pChoosenListWidget;
    }
    void TearDown() override
    {
        // Tests install hooks whose lambdas capture their own locals. Clearing the hooks here
        // keeps a later test from calling into a dead stack frame.
        GUI::SetModalHandler(nullptr);
        IShellServices::s_UsageEventHook = nullptr;
        CatalogueDock::TearDown();
    }

    // A preset of the given operators (kernels by index), each with a normal layer row.
    void show(const std::vector<int> &kernels, const std::vector<bool> &active = {})
    {
        // Cleared first, so calling show() again inside one test replaces the stack rather than
        // extending it.
        preset.m_vecOperators.clear();
        for (std::size_t i = 0; i < kernels.size(); ++i) {
            SPPOperator op;
            op.Kernel = QString::fromLatin1(kKernels[kernels[i]]);
            // The id comes from the kernel name; tests compare it with each row's Qt::UserRole
            // data.
            op.uiID = PPOperatorId(op.Kernel);
            // Entries missing from active default to true, e.g. show({0, 1, 2}) gives "xxx".
            op.bActive = i < active.size() ? active[i] : true;
            op.Parameters.append(layerRow(0, 100));
            preset.m_vecOperators.append(op);
        }
        // The dock gets the address of the member preset, so its edits are visible through
        // presetKernels() and activeFlags().
        dock->applyPostProcessing(&preset);
        // Applying a preset is not counted as a recompute.
        recomputes = 0;
    }

    QStringList rowKernels() const
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }
    QStringList presetKernels() const
    {
        QStringList texts;
        for (const SPPOperator &op : preset.m_vecOperators)
            texts << op.Kernel;
        return texts;
    }
    // Renders each row as 'x' for checked and '.' otherwise, the same format as activeFlags(), so
    // list and preset can be compared string to string.
    QString checks() const
    {
        QString s;
        for (int row = 0; row < list->count(); ++row)
            s += list->item(row)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    }
    QString activeFlags() const
    {
        QString s;
        for (const SPPOperator &op : preset.m_vecOperators)
            s += op.bActive ? QLatin1Char('x') : QLatin1Char('.');
        return s;
    }

    HDRPostProcessingDockWidget *dock = nullptr;
    _QListWidget *list = nullptr;
    CPostProcessing preset;
    int recomputes = 0;
};

TEST_F(StackEditing, AppliedPresetGivesParallelRowsWithInactiveOnesUnchecked)
{
    show({2, 0, 3}, {true, false, true});
    EXPECT_EQ(rowKernels(), (QStringList{"K2", "K0", "K3"}));
    EXPECT_EQ(checks(), QStringLiteral("x.x"));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toUInt(), preset.m_vecOperators[row].uiID);
        EXPECT_EQ(preset.m_vecOperators[row].Name, list->item(row)->text());
    }
    // The title counts checked rows over all rows: two of the three are active here.
    EXPECT_EQ(dock->m_pChoosenGroupBox->title(), QStringLiteral("gewählte Filter (2/3)"));
    // Unchecking the inactive row reached no slot: the preset keeps its flags, nothing reran.
    EXPECT_EQ(activeFlags(), QStringLiteral("x.x"));
    EXPECT_EQ(recomputes, 0);

    // A second preset replaces every row.
    show({1});
    // Only K1 remains; no row of the first preset survives.
    EXPECT_EQ(rowKernels(), QStringList{"K1"});
}

TEST_F(StackEditing, CheckBoxTogglesRecomputeOnlyOnRealChanges)
{
    show({0, 1, 2});
    // Each step sets one row's check state and expects exactly one recompute, the matching bActive
    // and the updated count in the title. The second step re-checks row 1, so it is again a real
    // change.
    struct Step {
        int row;
        Qt::CheckState state;
        int recomputes;
        const char *title;
    } const steps[] = {
        {1, Qt::Unchecked, 1, "gewählte Filter (2/3)"},
        {1, Qt::Checked, 1, "gewählte Filter (3/3)"},
        {0, Qt::Unchecked, 1, "gewählte Filter (2/3)"},
    };
    for (const Step &step : steps) {
        recomputes = 0;
        list->item(step.row)->setCheckState(step.state);
        EXPECT_EQ(recomputes, step.recomputes) << step.row;
        EXPECT_EQ(preset.m_vecOperators[step.row].bActive, step.state == Qt::Checked);
        EXPECT_EQ(dock->m_pChoosenGroupBox->title(), QString::fromUtf8(step.title));
    }
    // Other item data reaches the slot too, but the active state did not change.
    recomputes = 0;
    // Renaming raises the item-changed path without changing the check state.
    list->item(2)->setText(QStringLiteral("umbenannt"));
    EXPECT_EQ(recomputes, 0);
    // The context menu's entries go through the same check state.
    list->m_pContextItem = list->item(0);
    list->m_pActivateAct->trigger();
    EXPECT_EQ(recomputes, 1);
    EXPECT_EQ(checks(), QStringLiteral("xxx"));
}

// Each case starts from the `before` flags, selects rows, clicks one command button and expects
// `after`. Without a selection, "up to this" switches on only row 0 and "only this" switches off
// every row.
TEST_F(StackEditing, CommandButtonsSetChecksAndAlwaysRecompute)
{
    struct Case {
        const char *name;
        QPushButton *HDRPostProcessingDockWidget::*button;
        std::vector<int> selected;
        const char *before;
        const char *after;
    } const cases[] = {
        {"all on", &HDRPostProcessingDockWidget::m_pChoosenAllActiveButton, {}, ".x..", "xxxx"},
        {"up to this, row 2", &HDRPostProcessingDockWidget::m_pChoosenUpToThisButton, {2}, "....", "xxx."},
        {"up to this, nothing selected", &HDRPostProcessingDockWidget::m_pChoosenUpToThisButton, {}, "....", "x..."},
        {"only this, row 1", &HDRPostProcessingDockWidget::m_pChoosenOnlyThisButton, {1}, "xxxx", ".x.."},
        {"only this, nothing selected", &HDRPostProcessingDockWidget::m_pChoosenOnlyThisButton, {}, "xxxx", "...."},
        {"all off, already off", &HDRPostProcessingDockWidget::m_pChoosenAllInactiveButton, {}, "....", "...."},
    };
    for (const Case &c : cases) {
        std::vector<bool> active;
        for (const char *f = c.before; *f; ++f)
            active.push_back(*f == 'x');
        // The before pattern becomes the active flags, e.g. ".x.." enables only row 1.
        show({0, 1, 2, 3}, active);
        // Clears the previous case's selection so it does not carry into this case.
        list->clearSelection();
        for (int row : c.selected)
            list->item(row)->setSelected(true);
        (dock->*c.button)->click();
        EXPECT_EQ(checks(), QString::fromLatin1(c.after)) << c.name;
        EXPECT_EQ(activeFlags(), QString::fromLatin1(c.after)) << c.name;
        // Exactly one recompute even when nothing changed, as in "all off, already off".
        EXPECT_EQ(recomputes, 1) << c.name;
        EXPECT_TRUE(preset.m_bChanged) << c.name;
        // The rebuilt flags decide the next toggle: switching row 0 back is a real change.
        recomputes = 0;
        // Flips row 0 relative to its state after the command; this must count as a change, so the
        // dock's stored flags match the rebuilt checks.
        const bool on = list->item(0)->checkState() == Qt::Checked;
        list->item(0)->setCheckState(on ? Qt::Unchecked : Qt::Checked);
        EXPECT_EQ(recomputes, 1) << c.name;
    }
}

// Row looks follow the operator's layer-effect code.
TEST_F(StackEditing, RowLooksByLayerEffect)
{
    // Mode 0 gives the normal icon and codes 3, 37, 38 and 39 give numbered lighten icons. A used
    // geometry row appends "+selective". A row list with no layer row gives the impossible look,
    // with or without other parameters.
    struct Case {
        std::vector<SPPParameter> rows;
        const char *icon;
        const char *state;
    } const cases[] = {
        {{layerRow(0, 100)}, "Layer_00_normal", "normal"},
        {{layerRow(0, 100), geometryRow(true)}, "Layer_00_normal+selective", "normal"},
        {{layerRow(3, 40)}, "Layer_01_lighten", "aktiv"},
        {{layerRow(37, 100)}, "Layer_02_lighten", "aktiv"},
        {{layerRow(38, 100), geometryRow(true)}, "Layer_03_lighten+selective", "aktiv"},
        {{geometryRow(false), layerRow(39, 100)}, "Layer_04_lighten", "aktiv"},
        {{sliderRow(0.5f), geometryRow(true)}, "Layer_xx_impossible", "nicht verfügbar"},
        {{}, "Layer_xx_impossible", "nicht verfügbar"},
    };
    show({0});
    for (const Case &c : cases) {
        // Only the first operator's parameters change between cases; the row itself stays.
        preset.m_vecOperators[0].Parameters.clear();
        for (const SPPParameter &p : c.rows)
            preset.m_vecOperators[0].Parameters.append(p);
        // Recomputes icon and tooltip from the preset's current parameters without re-applying the
        // preset.
        dock->refreshStackItemLooks();
        QListWidgetItem *item = list->item(0);
        EXPECT_EQ(item->icon().name(), QString::fromLatin1(c.icon)) << c.icon;
        EXPECT_TRUE(item->toolTip().contains(QStringLiteral("Layer Effekt: ") + QString::fromUtf8(c.state)))
            << item->toolTip().toStdString();
    }
    // A look refresh never reaches the check-state slot.
    EXPECT_EQ(recomputes, 0);
    // Code 5 has no icon name and yields an empty string.
    EXPECT_EQ(HDRPostProcessingDockWidget::stackItemIconName(5), QString());
}

// A page of the first operator with a slider, a layer combo and an opacity spin box.
class StackReset : public StackEditing {
protected:
    // Gives K0's page exactly one layer combo, one opacity spin box and one slider, created here
    // so the test can read what the reset writes into them.
    void SetUp() override
    {
        StackEditing::SetUp();
        combo = new GUI::CComboBox(dock);
        // Items carry mode codes as data, which is why findData(3) picks a mode below.
        HDRPostProcessingDockWidget::fillBlendModeComboBox(combo);
        opacity = new GUI::CDoubleSpinBox(dock);
        opacity->setRange(0, 100);
        // Slider range 0 to 100 with default 25; the reset test compares against its relative
        // default.
        slider = new HDRSlider(dock, QStringLiteral("Stärke"), QString(), QString(), QStringLiteral("%"), 0, 100, 1,
                               1, false, QString(), false, 1);
        slider->setDefaultValue(25);
        // The page is looked up through K0's catalogue index, not its row in the stack.
        SPPPageControls &page = dock->pageControls(dock->catalogueIndexOf(PPOperatorId("K0")));
        // Exactly one control of each kind: the page's own ones make way for the test's.
        page.layerCombos.clear();
        page.opacitySpinBoxes.clear();
        page.sliders.clear();
        page.layerCombos << combo;
        page.opacitySpinBoxes << opacity;
        page.sliders << slider;
        // controlReports counts change signals from the page controls; the reset is expected to
        // update them without raising any.
        QObject::connect(combo, &QComboBox::currentIndexChanged, [this] { ++controlReports; });
        QObject::connect(opacity, &QDoubleSpinBox::valueChanged, [this] { ++controlReports; });
    }
    GUI::CComboBox *combo = nullptr;
    GUI::CDoubleSpinBox *opacity = nullptr;
    HDRSlider *slider = nullptr;
    int controlReports = 0;
};

TEST_F(StackReset, ResetRestoresPageDefaultsAndRecomputesOnlyForCheckedRows)
{
    // Runs once with K0's row unchecked and once checked, since only a checked row may trigger a
    // recompute.
    for (bool checked : {false, true}) {
        // Puts K0 in row 1, below K1.
        show({1, 0}, {true, checked});
        SPPOperator &op = preset.m_vecOperators[1];
        // Two sliders, two layer rows: the page has one of each, the rest keep their values.
        op.Parameters.clear();
        op.Parameters.append(sliderRow(0.9f));
        op.Parameters.append(layerRow(3, 40));
        op.Parameters.append(sliderRow(0.7f));
        op.Parameters.append(layerRow(5, 60));
        {
            // The page shows a non-default state; the edit itself is not under test here.
            const QSignalBlocker blockCombo(combo);
            const QSignalBlocker blockOpacity(opacity);
            combo->setCurrentIndex(combo->findData(3));
            opacity->setValue(40);
        }
        dock->refreshStackItemLooks();
        // Mode 3 from the first layer row gives the lighten look before the reset.
        ASSERT_EQ(list->item(1)->icon().name(), QStringLiteral("Layer_01_lighten"));
        recomputes = 0;
        controlReports = 0;

        list->m_pContextItem = list->item(1);
        list->m_pResetAct->trigger();

        // An unchecked row does not feed the output, so resetting it does not recompute.
        EXPECT_EQ(recomputes, checked ? 1 : 0);
        EXPECT_EQ(controlReports, 0);
        // The first slider row takes the slider's relative default.
        EXPECT_FLOAT_EQ(op.Parameters[0].fValues[0], slider->relativeDefaultValue());
        EXPECT_FLOAT_EQ(op.Parameters[1].fValues[0], 0.0f);
        EXPECT_FLOAT_EQ(op.Parameters[1].fValues[1], 100.0f);
        EXPECT_EQ(combo->currentText(), QStringLiteral("Blendmode Normal"));
        EXPECT_EQ(opacity->value(), 100.0);
        // The second slider row and the second layer row keep 0.7 and mode 5.
        EXPECT_FLOAT_EQ(op.Parameters[2].fValues[0], 0.7f);
        EXPECT_FLOAT_EQ(op.Parameters[3].fValues[0], 5.0f);
        // The second layer row decides the look and was left as it was.
        EXPECT_EQ(list->item(1)->icon().name(), QStringLiteral("Layer_01_lighten"));
    }
    // With the spare layer row gone, the reset operator shows the normal blend.
    preset.m_vecOperators[1].Parameters.removeLast();
    dock->refreshStackItemLooks();
    EXPECT_EQ(list->item(1)->icon().name(), QStringLiteral("Layer_00_normal"));
}

TEST_F(StackEditing, MovingRowsPermutesThePreset)
{
    struct Case {
        const char *name;
        int row;
        bool toTop;
        bool rowChecked;
        std::vector<int> permutation;
        const char *order;
        int orderSignals;
        int recomputes;
    } const cases[] = {
        {"top row to the top", 0, true, true, {0, 1, 2, 3}, "K0 K1 K2 K3", 0, 0},
        {"bottom row to the bottom", 3, false, true, {0, 1, 2, 3}, "K0 K1 K2 K3", 0, 0},
        {"row 2 to the bottom, checked", 2, false, true, {0, 1, 3, 2}, "K0 K1 K3 K2", 1, 1},
        {"row 2 to the bottom, unchecked", 2, false, false, {0, 1, 3, 2}, "K0 K1 K3 K2", 1, 0},
        {"row 3 to the top", 3, true, true, {3, 0, 1, 2}, "K3 K0 K1 K2", 1, 1},
    };
    for (const Case &c : cases) {
        // Only the moved row's check state varies, so the recompute depends on it alone.
        std::vector<bool> active(4, true);
        active[c.row] = c.rowChecked;
        show({0, 1, 2, 3}, active);
        int orderSignals = 0;
        // Disconnected after the trigger, because the lambda captures orderSignals, which goes out
        // of scope each iteration.
        const auto connection = QObject::connect(list, &_QListWidget::orderChanged, [&] { ++orderSignals; });
        list->m_pContextItem = list->item(c.row);
        (c.toTop ? list->m_pTopAct : list->m_pBottomAct)->trigger();
        QObject::disconnect(connection);
        EXPECT_EQ(orderSignals, c.orderSignals) << c.name;
        // The permutation lists old indices in their new order; moving row 3 to the top gives {3,
        // 0, 1, 2}. Moves that leave the order unchanged keep the identity and emit no
        // orderChanged.
        EXPECT_EQ(list->m_ReorderPermutation, QVector<int>(c.permutation.begin(), c.permutation.end())) << c.name;
        EXPECT_EQ(presetKernels().join(' '), QString::fromLatin1(c.order)) << c.name;
        EXPECT_EQ(rowKernels().join(' '), QString::fromLatin1(c.order)) << c.name;
        // The moved row becomes current at its new position.
        EXPECT_EQ(list->currentRow(), c.toTop ? 0 : 3) << c.name;
        // A new order recomputes only when the moved row is checked; moving an unchecked row
        // leaves the output unchanged.
        EXPECT_EQ(recomputes, c.recomputes) << c.name;
        // Flags and rows moved together: the moved row's state is unchanged.
        EXPECT_EQ(preset.m_vecOperators[list->currentRow()].bActive, c.rowChecked) << c.name;
    }
}

TEST_F(StackEditing, RemoveAllAsksAndEmptiesListAndPreset)
{
    QStringList events;
    // Records each usage event id sent while removing.
    IShellServices::s_UsageEventHook = [&](const QString &id) { events << id; };
    // Declines first, then accepts, on a freshly applied stack each time.
    for (const char *answer : {"Nein", "Ja"}) {
        show({0, 1, 2});
        QStringList asked;
        // Replaces the modal run. It records the message box text and clicks the button whose
        // label matches this iteration's answer. A failing ASSERT_NE only returns from the lambda.
        GUI::SetModalHandler([&](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            asked << box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QString::fromLatin1(answer))
                    b->click();
        });
        // The list reports the current row to the dock while each row leaves; the preset still
        // holds that row's operator then.
        QStringList seen;
        const auto connection = QObject::connect(list, &QListWidget::currentRowChanged, [&](int row) {
            seen << QStringLiteral("%1/%2").arg(row).arg(preset.m_vecOperators.size());
        });
        // Starts at the last row, so each removal from the end moves the current row.
        list->setCurrentRow(2);
        // Drops the entry caused by setCurrentRow itself.
        seen.clear();
        list->m_pRemoveAllAct->trigger();
        QObject::disconnect(connection);
        EXPECT_EQ(asked, QStringList{QStringLiteral("Sollen alle Operatoren aus der Liste entfernt werden?")});
        if (QString::fromLatin1(answer) == QLatin1String("Nein")) {
            EXPECT_EQ(list->count(), 3);
            EXPECT_EQ(preset.m_vecOperators.size(), 3);
            EXPECT_TRUE(events.isEmpty());
            EXPECT_EQ(recomputes, 0);
        } else {
            EXPECT_EQ(list->count(), 0);
            EXPECT_TRUE(preset.m_vecOperators.isEmpty());
            EXPECT_EQ(events, QStringList{QStringLiteral("0704_RemoveAllEffects")});
            EXPECT_EQ(recomputes, 1);
            // With no rows left, both counts in the title are zero.
            EXPECT_EQ(dock->m_pChoosenGroupBox->title(), QStringLiteral("gewählte Filter (0/0)"));
            EXPECT_EQ(list->height(), 19);
            // Current row / operators in the preset, as each row left from the last to the first.
            EXPECT_EQ(seen, (QStringList{"1/3", "0/2", "-1/1"}));
        }
    }
}

// Single-row slots have empty bodies: the stack's composition comes from the preset.
TEST_F(StackEditing, SingleRowSlotsLeaveTheStackAlone)
{
    show({0, 1});
    // Both return nullptr, and the later checks show the stack stayed K0, K1.
    EXPECT_EQ(dock->addNewOperator(dock->m_vecCatalogueItems[2]), nullptr);
    EXPECT_EQ(dock->copyOperator(list->item(0)), nullptr);
    list->m_pContextItem = list->item(0);
    list->m_pRemoveAct->trigger();
    // Emitted directly, so the double-click slot runs without any mouse input.
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(rowKernels(), (QStringList{"K0", "K1"}));
    EXPECT_EQ(presetKernels(), (QStringList{"K0", "K1"}));
    EXPECT_EQ(recomputes, 0);
}

// An unreadable catalogue has no item to copy: plain rows keep list and preset parallel.
TEST_F(CatalogueDock, EmptyCatalogueStillGivesOneRowPerOperator)
{
    // An unterminated document yields no catalogue items.
    const QByteArray broken("<operators>");
    HDRPostProcessingDockWidget &dock = build(&broken);
    ASSERT_TRUE(dock.m_vecCatalogueItems.isEmpty());
    CPostProcessing preset;
    for (const char *kernel : {"KA", "KB"}) {
        SPPOperator op;
        op.Kernel = QString::fromLatin1(kernel);
        op.uiID = PPOperatorId(op.Kernel);
        op.bActive = true;
        op.Parameters.append(layerRow(0, 100));
        preset.m_vecOperators.append(op);
    }
    // The second operator is inactive, so its row must come up unchecked.
    preset.m_vecOperators[1].bActive = false;
    dock.applyPostProcessing(&preset);
    _QListWidget *list = dock.m_pChoosenListWidget;
    ASSERT_EQ(list->count(), 2);
    // Without a catalogue item, the row text is the kernel name.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("KA"));
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toUInt(), PPOperatorId("KB"));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    // Slots that need a page do nothing for these rows.
    list->m_pContextItem = list->item(0);
    // Resetting needs the operator's page, which this dock lacks, so the preset keeps both
    // operators.
    list->m_pResetAct->trigger();
    EXPECT_EQ(preset.m_vecOperators.size(), 2);
}

} // namespace
