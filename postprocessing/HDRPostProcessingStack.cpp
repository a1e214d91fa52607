// The stack list of the current preset: rows parallel to the preset's operators, switched on and
// off, reset, reordered and emptied; each row shows its operator's layer effect.

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "gui/Tooltip.h"
#include "document/ExposureSeries.h"

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "gui/SpinBoxes.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <algorithm>

namespace {

// Pairs a layer-state code with the theme icon name that stackItemIconName returns for it.
struct SLayerLook {
    int code;
    const char *icon;
};

// Searched in order by code; any code not listed gives an empty icon name, and setStackItemLook
// then leaves that row's icon as it was.
constexpr SLayerLook kLayerLooks[] = {
    {0, "Layer_00_normal"},
    {1, "Layer_01_lighten"},
    {2, "Layer_02_lighten"},
    {3, "Layer_03_lighten"},
    {4, "Layer_04_lighten"},
    {128, "Layer_00_normal+selective"},
    {129, "Layer_01_lighten+selective"},
    {130, "Layer_02_lighten+selective"},
    {131, "Layer_03_lighten+selective"},
    {132, "Layer_04_lighten+selective"},
    {0xFFFF, "Layer_xx_impossible"},
};

// The next control of a kind, or null when the page has no more of them.
template <typename T>
T *nextControl(const QList<T *> &list, int &counter)
{
    // The post-increment moves the caller's per-kind counter on even when no control is found, so
    // the nth parameter of a kind always maps to the nth control of that kind. Example: a page
    // with three sliders gives a fourth eSLIDER parameter index 3 and so null, and its values stay
    // as they are.
    const int index = counter++;
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

// The picker's defaults into the row; false when there is no picker for the row.
bool takePickerDefaults(HDRPositionPicker *picker, SPPParameter &parameter)
{
    if (!picker)
        return false;
    // Zero-initialised, so any slot the picker does not write is copied as 0.
    float defaults[HDRPositionPicker::kValues] = {};
    picker->getDefaultValues(defaults);
    // Copies only as many values as both the picker and the parameter hold, so neither array is
    // overrun, whichever one is larger.
    const int n = std::min<int>(HDRPositionPicker::kValues, PP_PARAMETER_VALUES);
    std::copy(defaults, defaults + n, parameter.fValues);
    return true;
}

} // namespace

// Returns the icon name for a layer-state code, or an empty string when the code is not in
// kLayerLooks.
QString HDRPostProcessingDockWidget::stackItemIconName(int code)
{
    for (const SLayerLook &look : kLayerLooks)
        if (look.code == code)
            return QString::fromLatin1(look.icon);
    return QString();
}

// Example: 129 & 0x7F is 1, giving "aktiv"; 128 & 0x7F is 0, giving "normal". 0xFFFF must be
// tested first, because its low bits are nonzero and would otherwise read as "aktiv". The text
// comes back untranslated, and setStackItemLook passes it through tr().
const char *HDRPostProcessingDockWidget::stackItemStateText(int code)
{
    if (code == 0xFFFF)
        return QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nicht verfügbar");
    return (code & 0x7F) != 0 ? "aktiv" : "normal";
}

// Records one checked flag per list row, in row order. operatorItemChanged compares against these
// flags to tell a real check toggle from other item changes.
void HDRPostProcessingDockWidget::rebuildStackRowFlags()
{
    // Cleared before the null check, so without a list the flags end up empty rather than stale.
    m_StackRowFlags.clear();
    if (!m_pChoosenListWidget)
        return;
    for (int row = 0; row < m_pChoosenListWidget->count(); ++row)
        m_StackRowFlags.append(m_pChoosenListWidget->item(row)->checkState() == Qt::Checked);
}

// Appends a checked copy of the catalogue item and returns the new row, which the list owns.
// Returns null when either the item or the list is missing.
QListWidgetItem *HDRPostProcessingDockWidget::addOperator(QListWidgetItem *item, bool select)
{
    if (!item || !m_pChoosenListWidget)
        return nullptr;
    // The catalogue item is copied rather than moved in, so the same catalogue entry can be added
    // to the stack any number of times.
    auto *row = new QListWidgetItem(*item);
    row->setCheckState(Qt::Checked);
    m_pChoosenListWidget->addItem(row);
    if (select) {
        // The new row is always the last one, at count() - 1.
        selectOperator(m_pChoosenListWidget->count() - 1);
        // The filter pages are made visible here only while expert mode is on; in other modes
        // their visibility is left alone.
        if (m_pFilterStackedWidget && m_pExpertModeButton && m_pExpertModeButton->isChecked())
            m_pFilterStackedWidget->setVisible(m_pChoosenListWidget->count() > 0);
    }
    // Every row is refreshed, not just the new one, because looks are read from the preset by row
    // index.
    refreshStackItemLooks();
    return row;
}

void HDRPostProcessingDockWidget::refreshStackItemLooks()
{
    if (!m_pChoosenListWidget)
        return;
    // setIcon and setToolTip would each emit the list's itemChanged signal; blocking the list
    // keeps these look-only changes silent.
    const QSignalBlocker block(m_pChoosenListWidget);
    for (int row = 0; row < m_pChoosenListWidget->count(); ++row)
        if (m_pCurrentPostProcessing)
            setStackItemLook(m_pChoosenListWidget->item(row), m_pCurrentPostProcessing->GetOperatorLayerState(row));
}

void HDRPostProcessingDockWidget::setStackItemLook(QListWidgetItem *item, int code)
{
    if (!item)
        return;
    const QString icon = stackItemIconName(code);
    if (!icon.isEmpty())
        item->setIcon(QIcon::fromTheme(icon));
    // tr() is applied here to the untranslated text that stackItemStateText returns.
    const QString state = tr(stackItemStateText(code));
    // A row without a catalogue entry carries its kernel key as its text.
    const QString kernel = m_vecCatalogueEntries.isEmpty()
                               ? item->text()
                               : m_vecCatalogueEntries[catalogueIndexOf(item->data(Qt::UserRole).toUInt())].Kernel;
    // The description is looked up in the "PPOperators.xml" context under "tooltip " plus the
    // kernel key. Example: kernel K gives the key "tooltip K". When no translation exists, Qt
    // returns the key itself.
    const QString description =
        QCoreApplication::translate("PPOperators.xml", (QByteArrayLiteral("tooltip ") + kernel.toLatin1()).constData());
    item->setToolTip(GUI::TooltipHtml(tr("Layer Effekt: ") + state + QStringLiteral("<br/><br/>") + description));
}

// Handles the list's itemChanged signal. Qt emits that signal for any data change, so the handler
// first works out whether the check state really changed.
void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem *item)
{
    if (!item || !m_pChoosenListWidget)
        return;
    // A row of -1 means the item is no longer in this list.
    const int row = m_pChoosenListWidget->row(item);
    if (row < 0)
        return;
    const bool active = item->checkState() == Qt::Checked;
    // The list can hold more rows than the preset has operators; such extra rows change only their
    // flag.
    if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_vecOperators.size())
        m_pCurrentPostProcessing->m_vecOperators[row].bActive = active;
    // Flags are padded with false for rows added since the last rebuild. A newly checked row
    // therefore counts as a toggle and triggers an update.
    if (m_StackRowFlags.size() <= row)
        m_StackRowFlags.resize(row + 1, false);
    // Only a real toggle re-renders the image. Text, icon or tooltip changes leave the flag equal
    // to the check state, so they cause no update.
    if (m_StackRowFlags[row] != active)
        requestUpdate(true, false);
    m_StackRowFlags[row] = active;
    updateListHeader();
}

// One slot serves four buttons, which it tells apart through sender(). A sender that matches none
// of them changes no rows, but the update at the end still runs.
void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    if (!m_pChoosenListWidget)
        return;
    QObject *s = sender();
    QListWidget *list = m_pChoosenListWidget;
    const int rows = list->count();
    {
        // Blocked so that the per-row setCheckState calls do not reach operatorItemChanged one row
        // at a time. The flags and operators are synced once, below.
        const QSignalBlocker block(list);
        if (s == m_pChoosenAllActiveButton) {
            for (int row = 0; row < rows; ++row)
                list->item(row)->setCheckState(Qt::Checked);
        } else if (s == m_pChoosenUpToThisButton) {
            // Starts at 0, so with no selection only the first row stays checked. Example: five
            // rows with row 2 selected leaves rows 0 to 2 checked and rows 3 and 4 unchecked. If
            // several rows are selected, the lowest selected row in list order wins.
            int last = 0;
            for (int row = 0; row < rows; ++row)
                if (list->item(row)->isSelected())
                    last = row;
            for (int row = 0; row < rows; ++row)
                list->item(row)->setCheckState(row <= last ? Qt::Checked : Qt::Unchecked);
        } else if (s == m_pChoosenOnlyThisButton) {
            // If no row is selected, every row ends up unchecked.
            for (int row = 0; row < rows; ++row)
                list->item(row)->setCheckState(list->item(row)->isSelected() ? Qt::Checked : Qt::Unchecked);
        } else if (s == m_pChoosenAllInactiveButton) {
            for (int row = 0; row < rows; ++row)
                list->item(row)->setCheckState(Qt::Unchecked);
        }
    }
    // The flags are rebuilt from the list because the blocked signals skipped operatorItemChanged,
    // which normally keeps them current.
    rebuildStackRowFlags();
    if (m_pCurrentPostProcessing) {
        QList<SPPOperator> &operators = m_pCurrentPostProcessing->m_vecOperators;
        // Copies each row's flag into the operator at the same index. Operators beyond the row
        // count are left untouched.
        for (int row = 0; row < rows && row < operators.size(); ++row)
            operators[row].bActive = m_StackRowFlags[row];
    }
    // The update is requested even when no check state actually changed.
    requestUpdate(true, false);
    updateListHeader();
}

// Resets every parameter of the row's operator to the defaults of the matching controls on its
// catalogue page, and moves those controls without emitting their signals.
void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem *item)
{
    if (!item || !m_pChoosenListWidget)
        return;
    // b indexes both the list row and the preset operator; a, the catalogue index, selects the
    // page of controls.
    const int b = m_pChoosenListWidget->row(item);
    if (b < 0)
        return;
    const int a = catalogueIndexOf(item->data(Qt::UserRole).toUInt());
    // Pages and instances may disagree (add-ons, foreign presets): a row without a control of
    // its kind keeps its values.
    if (m_pCurrentPostProcessing && b < m_pCurrentPostProcessing->m_vecOperators.size() &&
        a < pageCount()) {
        const SPPPageControls &page = pageControls(a);
        // Each control kind has its own counter, so parameters are matched to controls of the same
        // kind in parameter order.
        int sliders = 0, positions = 0, lines = 0, splines = 0, colours = 0, geometries = 0, combos = 0;
        for (SPPParameter &parameter : m_pCurrentPostProcessing->m_vecOperators[b].Parameters) {
            float *v = parameter.fValues;
            switch (parameter.eType) {
            case eSLIDER:
                if (HDRSlider *slider = nextControl(page.sliders, sliders)) {
                    const QSignalBlocker block(slider);
                    // The parameter gets the slider's relative default, and the slider is set to
                    // the same value.
                    v[0] = slider->relativeDefaultValue();
                    slider->initRelativeValue(v[0]);
                }
                break;
            case ePOS:
                // takePickerDefaults writes the picker's defaults into the parameter first. The
                // picker is then moved to match, and only when a picker of this kind exists.
                if (HDRPositionPicker *picker = nextControl(page.positionPickers, positions);
                    takePickerDefaults(picker, parameter)) {
                    const QSignalBlocker block(picker);
                    picker->setPoint(v[0], v[1], 0);
                    picker->redraw();
                }
                break;
            case eLINE:
                if (HDRPositionPicker *picker = nextControl(page.linePickers, lines);
                    takePickerDefaults(picker, parameter)) {
                    const QSignalBlocker block(picker);
                    picker->setPoint(v[0], v[1], 0);
                    // A line picker takes two points: point 0 from v[0] and v[1], and point 1 from
                    // v[2] and v[3].
                    picker->setPoint(v[2], v[3], 1);
                    picker->redraw();
                }
                break;
            case eSPLINE:
                if (HDRPositionPicker *picker = nextControl(page.splinePickers, splines);
                    takePickerDefaults(picker, parameter)) {
                    const QSignalBlocker block(picker);
                    // Six points are read from v[0] to v[11]. matchSplinePreset runs after the
                    // redraw, once all points are set.
                    for (int k = 0; k < 6; ++k)
                        picker->setPoint(v[2 * k], v[2 * k + 1], unsigned(k));
                    picker->redraw();
                    picker->matchSplinePreset();
                }
                break;
            case eCOLOR:
                if (HDRPositionPicker *picker = nextControl(page.colorPickers, colours);
                    takePickerDefaults(picker, parameter)) {
                    const QSignalBlocker block(picker);
                    // Only v[2], v[3] and v[4] go to the colour; v[0] and v[1] receive the
                    // defaults but are not passed here.
                    picker->setColor(v[2], v[3], v[4]);
                    picker->redraw();
                }
                break;
            case eGEO:
                if (HDRPositionPicker *picker = nextControl(page.geometryPickers, geometries);
                    takePickerDefaults(picker, parameter)) {
                    const QSignalBlocker block(picker);
                    // Point k comes from the pair v[2k] and v[2k+1], for each of the picker's
                    // kPoints points.
                    for (int k = 0; k < HDRPositionPicker::kPoints; ++k)
                        picker->setPoint(v[2 * k], v[2 * k + 1], unsigned(k));
                    picker->redraw();
                }
                break;
            case eCOMBO: {
                // A single counter indexes both layerCombos and opacitySpinBoxes, so the nth combo
                // parameter uses the nth of each. Either control may be missing on its own.
                const int index = combos++;
                GUI::CComboBox *combo = index < page.layerCombos.size() ? page.layerCombos[index] : nullptr;
                GUI::CDoubleSpinBox *opacity =
                    index < page.opacitySpinBoxes.size() ? page.opacitySpinBoxes[index] : nullptr;
                if (combo) {
                    GUI::SetComboIndex(combo, 0, true);
                    // v[0] takes the item data of whatever index is current after the combo is set
                    // to index 0.
                    v[0] = float(combo->itemData(combo->currentIndex(), Qt::UserRole).toInt());
                }
                if (opacity) {
                    const QSignalBlocker block(opacity);
                    opacity->setValue(100.0);
                    // v[1] takes the value read back from the box rather than the literal 100.
                    v[1] = float(opacity->value());
                }
                break;
            }
            }
        }
    }
    // Re-rendering is only needed when the reset row is active.
    if (item->checkState() == Qt::Checked)
        requestUpdate(true, false);
    // Looks are refreshed even for inactive rows, because a reset combo parameter may change the
    // layer state shown in the icon and tooltip.
    refreshStackItemLooks();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    // The SecurityQuery dialog asks first; if it returns false, nothing is removed or recorded.
    if (!GUI::SecurityQuery(this, tr("Alle Operatoren entfernen"),
                            tr("Sollen alle Operatoren aus der Liste entfernt werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    // The usage event is recorded only when shell services exist; the removal goes ahead either
    // way.
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0704_RemoveAllEffects"));
    removeAllStackRows();
}

// Empties the list and the preset without asking; removeAllOperators puts the confirmation in
// front of it.
void HDRPostProcessingDockWidget::removeAllStackRows()
{
    if (m_pChoosenListWidget) {
        // Runs backwards, so each removed row has the same index in the list and in the operator
        // list. Removing from the end never shifts rows that have not been visited yet.
        for (int row = m_pChoosenListWidget->count() - 1; row >= 0; --row) {
            // Taking the item out may move the current row, whose selection reads the preset
            // while this row's operator is still in it.
            delete m_pChoosenListWidget->takeItem(row);
            // The operator is removed only after its item is gone, as the comment above requires.
            // It is removed only if the preset has that index.
            if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_vecOperators.size())
                m_pCurrentPostProcessing->m_vecOperators.removeAt(row);
        }
    }
    // The update, flags and header follow once all rows are gone, not once per row.
    requestUpdate(true, false);
    rebuildStackRowFlags();
    updateListHeader();
}

// Reorders the preset's operators to match a reordered list, using the permutation that
// finishReorder recorded.
void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pChoosenListWidget)
        return;
    if (m_pCurrentPostProcessing) {
        // A copy is needed because operators is cleared and then rebuilt from it.
        const QList<SPPOperator> before = m_pCurrentPostProcessing->m_vecOperators;
        QList<SPPOperator> &operators = m_pCurrentPostProcessing->m_vecOperators;
        // order[newRow] is the old row of the item now at newRow. Example: rows A, B, C with C
        // moved to the top give [2, 0, 1], and the operators become before[2], before[0],
        // before[1].
        const QVector<int> &order = m_pChoosenListWidget->m_ReorderPermutation;
        // Only a full permutation of the operators reorders them; anything else would lose one.
        QVector<bool> seen(before.size(), false);
        bool valid = order.size() == before.size();
        for (int j : order) {
            if (!valid)
                break;
            // Rejects an index outside the range or one seen twice. Example: [0, 0, 2] fails at
            // the second 0, and a -1 from indexOf fails the range test.
            valid = j >= 0 && j < before.size() && !seen[j];
            if (valid)
                seen[j] = true;
        }
        // When the order is not valid, the operators keep their old order while the list rows stay
        // reordered.
        if (valid) {
            operators.clear();
            for (int j : order)
                operators.append(before[j]);
        }
    }
    // Flags are re-read because checked states moved along with their rows.
    rebuildStackRowFlags();
    const QListWidgetItem *current = m_pChoosenListWidget->currentItem();
    // Updates when the current row is checked or partially checked, meaning anything but
    // Unchecked.
    if (current && current->checkState() != Qt::Unchecked)
        requestUpdate(true, false);
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // Changes are ignored while MP_UI_GetCalculating() returns 1; otherwise they go through the
    // common parameter path.
    if (MP_UI_GetCalculating() == 1)
        return;
    parameterValueChanged();
}

// ---- Stack list reordering -------------------------------------------------------------------

QList<QListWidgetItem *> _QListWidget::snapshotOrder() const
{
    // Item pointers in row order, which finishReorder later compares against the new order.
    QList<QListWidgetItem *> items;
    items.reserve(count());
    for (int row = 0; row < count(); ++row)
        items.append(item(row));
    return items;
}

// For each row, records the row its item held in the snapshot, or -1 from indexOf if the item was
// not there. orderChanged is emitted only when some row's item differs from the snapshot, or when
// the list has grown beyond it.
void _QListWidget::finishReorder(const QList<QListWidgetItem *> &snapshot)
{
    bool changed = false;
    m_ReorderPermutation.clear();
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *now = item(row);
        if (row >= snapshot.size() || snapshot[row] != now)
            changed = true;
        m_ReorderPermutation.append(int(snapshot.indexOf(now)));
    }
    if (changed)
        emit orderChanged();
}

// Moves the context-menu row to the top or the bottom; it does nothing when there is no context
// item or it is no longer in the list.
void _QListWidget::moveContextRow(bool toTop)
{
    if (!m_pContextItem)
        return;
    const int from = row(m_pContextItem);
    if (from < 0)
        return;
    const QList<QListWidgetItem *> snapshot = snapshotOrder();
    {
        // take, insert and setCurrentRow run silently, so listeners see a single orderChanged from
        // finishReorder afterwards.
        const QSignalBlocker block(this);
        m_pContextItem = takeItem(from);
        // count() is read after takeItem, so the bottom is the end of the shortened list. Example:
        // with five rows, taking row 1 leaves 4, and inserting at 4 makes the item the last row.
        const int to = toTop ? 0 : count();
        insertItem(to, m_pContextItem);
        setCurrentRow(to);
    }
    // Example: moving B of A, B, C to the top records [1, 0, 2].
    finishReorder(snapshot);
}

// ---- Rows of an applied preset ---------------------------------------------------------------

void HDRPostProcessingDockWidget::fillStackFromPreset()
{
    // Rebuilds the list from the preset's operators. Nothing happens unless both the preset and
    // the list exist.
    if (!m_pCurrentPostProcessing || !m_pChoosenListWidget)
        return;
    QList<SPPOperator> &operators = m_pCurrentPostProcessing->m_vecOperators;
    // Rows are appended in operator order, so row j always stands for operator j.
    m_pChoosenListWidget->clear();
    for (int j = 0; j < operators.size(); ++j) {
        // Only the final addOperator call selects its row; the selection is later moved to row 0.
        const bool last = j == operators.size() - 1;
        if (!m_vecCatalogueItems.isEmpty()) {
            // The catalogue item is found through the operator's uiID.
            addOperator(m_vecCatalogueItems[catalogueIndexOf(operators[j].uiID)], last);
        } else {
            // Without a catalogue there is no item to copy; a plain row keeps list and preset
            // parallel.
            QListWidgetItem plain(operators[j].Kernel);
            // The ID is stored under Qt::UserRole, the same role setStackItemLook and
            // resetOperator read from catalogue rows.
            plain.setData(Qt::UserRole, QVariant::fromValue<quint32>(operators[j].uiID));
            addOperator(&plain, last);
        }
    }
    {
        // Blocked so that unchecking rows does not reach operatorItemChanged; the flags are
        // rebuilt right after.
        const QSignalBlocker block(m_pChoosenListWidget);
        for (int row = 0; row < m_pChoosenListWidget->count() && row < operators.size(); ++row) {
            QListWidgetItem *item = m_pChoosenListWidget->item(row);
            // Operator names are overwritten with the row text, so the preset carries the names
            // shown in the list.
            operators[row].Name = item->text();
            if (!operators[row].bActive)
                item->setCheckState(Qt::Unchecked);
        }
    }
    rebuildStackRowFlags();
    // Pages not built yet take the picture's size over when they are built.
    if (const CExposureSeries *series = g_pCurrentExposureSeries;
        series && series->m_iWidth > 0 && series->m_iHeight > 0)
        m_AdaptedPictureSize = QSize(series->m_iWidth, series->m_iHeight);
    // Only pages that are already built adapt their pickers here; unbuilt pages pick up
    // m_AdaptedPictureSize as the comment above says.
    for (int index = 0; index < pageCount(); ++index) {
        if (!isPageBuilt(index))
            continue;
        const SPPPageControls &page = m_vecPageControls[index];
        for (const QList<HDRPositionPicker *> *pickers : {&page.positionPickers, &page.linePickers, &page.colorPickers,
                                                          &page.splinePickers, &page.geometryPickers})
            for (HDRPositionPicker *picker : *pickers)
                if (picker)
                    picker->adaptToImage();
    }
    // Selects the first row, replacing the last-row selection made by addOperator.
    selectOperator(0);
    updateListHeader();
}
