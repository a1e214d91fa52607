// The operator pages at work: selecting a stack row loads its operator into the page, every edit
// is stored back into the preset and reruns the chain, and the page buttons open the geometry
// painter, the geometry clipboard, the texture selector, the layer-mode browser and the
// real-time preview.

#include "engine/core/MP_Settings.h"
#include "gui/ComboBox.h"
#include "gui/Dialog.h"
#include "gui/HDRInfoDialog.h"
#include "gui/Modal.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "gui/SpinBoxes.h"
#include "gui/TextureSelector.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// The controls of one kind, in the kind order the grouped rows follow.
int rowBase(const SPPPageControls &record, EPPParameterType kind)
{
    // Running totals of the record's control counts, in the order sliders, positions, lines,
    // splines, colours, combos, geometries; each kind's rows start where the earlier kinds end.
    // Example: 2 sliders, 1 position and 1 combo put the combo at row 3 and geometry 0 at row 4.
    const int sliders = int(record.sliders.size());
    const int positions = sliders + int(record.positionPickers.size());
    const int lines = positions + int(record.linePickers.size());
    const int splines = lines + int(record.splinePickers.size());
    const int colours = splines + int(record.colorPickers.size());
    const int combos = colours + int(record.layerCombos.size());
    switch (kind) {
    case eSLIDER: return 0;
    case ePOS: return sliders;
    case eLINE: return positions;
    case eSPLINE: return lines;
    case eCOLOR: return splines;
    case eCOMBO: return colours;
    case eGEO: return combos;
    }
    // Reached only for a type value outside the listed cases.
    return 0;
}

// How many leading values of a picker parameter parameterValueChanged compares to decide whether
// something changed. That is x and y for a position, two points for a line, six points for a
// spline, and five for a colour, whose colour selectOperator reads from values 2 to 4. Every other
// kind compares all kValues.
int pickerValueCount(EPPParameterType kind)
{
    switch (kind) {
    case ePOS: return 2;
    case eLINE: return 4;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    default: return HDRPositionPicker::kValues;
    }
}

// The sender compared as an object: it may be a control of any kind.
template <class T>
int indexOfObject(const QList<T *> &list, const QObject *object)
{
    // Null entries, as left for hidden geometries, never match.
    for (int i = 0; i < list.size(); ++i)
        if (list[i] && static_cast<const QObject *>(list[i]) == object)
            return i;
    return -1;
}

} // namespace

// Maps the index-th control of a kind to its row in the operator's parameter list, using the kind
// order of rowBase.
int HDRPostProcessingDockWidget::groupedRow(const SPPPageControls &record, EPPParameterType kind, int index)
{
    return rowBase(record, kind) + index;
}

// A stack row is active when its item is checked; a missing list or an out-of-range row counts as
// inactive.
bool HDRPostProcessingDockWidget::isActiveStackRow(int row) const
{
    if (!m_pChoosenListWidget || row < 0 || row >= m_pChoosenListWidget->count())
        return false;
    return m_pChoosenListWidget->item(row)->checkState() == Qt::Checked;
}

// Shows the page of the row's operator and loads the row's stored parameters into that page's
// controls. It then refreshes the stack row flags and the dock size.
void HDRPostProcessingDockWidget::selectOperator(int row)
{
    if (!m_pChoosenListWidget)
        return;
    // A row of -1 sent by the list itself is ignored. A direct call with -1 skips the loading but
    // still refreshes the row flags and size.
    if (sender() == m_pChoosenListWidget && row < 0)
        return;
    // An empty stack has no page to show, even on the expert page.
    if (m_pChoosenListWidget->count() == 0 && m_pFilterStackedWidget && m_pExpertModeButton &&
        m_pExpertModeButton->isChecked())
        m_pFilterStackedWidget->hide();
    if (m_pChoosenListWidget->count() > 0 && row >= 0 && row < m_pChoosenListWidget->count()) {
        // The item's UserRole holds the operator id; catalogueIndexOf turns it into the page index
        // that the stack and the page lists share.
        const quint32 id = m_pChoosenListWidget->item(row)->data(Qt::UserRole).toUInt();
        const int page = catalogueIndexOf(id);
        // Built before it becomes current, so it is shown whole.
        if (m_pFilterStackedWidget && page < m_pFilterStackedWidget->count()) {
            operatorPage(page);
            m_pFilterStackedWidget->setCurrentIndex(page);
        }
        if (m_pFilterStackedWidget && m_pExpertModeButton && m_pExpertModeButton->isChecked())
            m_pFilterStackedWidget->show();
        {
            // Signals are blocked so that setting the row does not send currentRowChanged back
            // into this method.
            const QSignalBlocker block(m_pChoosenListWidget);
            m_pChoosenListWidget->setCurrentRow(row);
        }
        // A row beyond the preset's operators, or an operator without a page, loads nothing.
        const bool loadable = m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_vecOperators.size() &&
                              page < pageCount();
        if (loadable) {
            const SPPPageControls &record = pageControls(page);
            const PPParameterList &rows = m_pCurrentPostProcessing->m_vecOperators[row].Parameters;
            // One counter per parameter type, indexed by the type value: the n-th row of a type
            // goes to the n-th control of that type, wherever the row sits in the list.
            int next[7] = {};
            for (const SPPParameter &p : rows) {
                const float *v = p.fValues;
                // A row without a control of its kind is left as it is.
                switch (p.eType) {
                case eSLIDER:
                    if (next[eSLIDER] < record.sliders.size())
                        record.sliders[next[eSLIDER]]->initRelativeValue(v[0]);
                    break;
                case ePOS:
                    if (next[ePOS] < record.positionPickers.size()) {
                        HDRPositionPicker *picker = record.positionPickers[next[ePOS]];
                        picker->setPoint(v[0], v[1], 0);
                        picker->redraw();
                    }
                    break;
                case eLINE:
                    if (next[eLINE] < record.linePickers.size()) {
                        HDRPositionPicker *picker = record.linePickers[next[eLINE]];
                        picker->setPoint(v[0], v[1], 0);
                        picker->setPoint(v[2], v[3], 1);
                        picker->redraw();
                    }
                    break;
                case eSPLINE:
                    if (next[eSPLINE] < record.splinePickers.size()) {
                        HDRPositionPicker *picker = record.splinePickers[next[eSPLINE]];
                        // Spline rows hold six points as x, y pairs in values 0 to 11;
                        // matchSplinePreset runs once all six are set.
                        for (unsigned k = 0; k < 6; ++k)
                            picker->setPoint(v[2 * k], v[2 * k + 1], k);
                        picker->redraw();
                        picker->matchSplinePreset();
                    }
                    break;
                case eCOLOR:
                    if (next[eCOLOR] < record.colorPickers.size()) {
                        HDRPositionPicker *picker = record.colorPickers[next[eCOLOR]];
                        // Colour rows keep the colour in values 2 to 4.
                        picker->setColor(v[2], v[3], v[4]);
                        picker->redraw();
                    }
                    break;
                case eCOMBO:
                    if (next[eCOMBO] < record.layerCombos.size()) {
                        GUI::CComboBox *combo = record.layerCombos[next[eCOMBO]];
                        {
                            const QSignalBlocker block(combo);
                            // Blocked so the loaded selection is not written back as an edit. The
                            // loop makes each entry current in turn until one carries the id; if
                            // none does, the last entry stays current.
                            const int id = static_cast<int>(v[0]);
                            for (int e = 0; e < combo->count(); ++e) {
                                combo->setCurrentIndex(e);
                                if (combo->itemData(e).toInt() == id)
                                    break;
                            }
                        }
                        combo->update();
                        if (next[eCOMBO] < record.opacitySpinBoxes.size()) {
                            GUI::CDoubleSpinBox *spin = record.opacitySpinBoxes[next[eCOMBO]];
                            const QSignalBlocker block(spin);
                            // The opacity is the row's second value and goes to the spin box with
                            // the same index, also with signals blocked.
                            spin->setValue(v[1]);
                            spin->update();
                        }
                    }
                    break;
                case eGEO:
                    if (next[eGEO] < record.geometryPickers.size()) {
                        HDRPositionPicker *picker = record.geometryPickers[next[eGEO]];
                        // Geometry rows hold kPoints points as x, y pairs.
                        for (unsigned k = 0; k < HDRPositionPicker::kPoints; ++k)
                            picker->setPoint(v[2 * k], v[2 * k + 1], k);
                        picker->redraw();
                    }
                    break;
                }
                // A row is counted even when the page has no control for it, so the following rows
                // of that type still meet their own controls.
                if (p.eType >= eSLIDER && p.eType <= eGEO)
                    ++next[p.eType];
            }
        }
    }
    // Runs on every call, including one that loaded nothing.
    rebuildStackRowFlags();
    if (widget())
        widget()->adjustSize();
}

// Slot for every catalogue control. It finds which control sent the signal and writes that
// control's value into the matching parameter row of the current operator. When the row is active
// it also reruns the chain.
void HDRPostProcessingDockWidget::parameterValueChanged()
{
    if (!m_pChoosenListWidget || m_pChoosenListWidget->count() == 0)
        return;
    const int current = m_pChoosenListWidget->currentRow();
    if (current < 0)
        return;
    // The page comes from the current row's operator id, not from the stack's current page.
    const int page = catalogueIndexOf(m_pChoosenListWidget->item(current)->data(Qt::UserRole).toUInt());
    if (page >= pageCount())
        return;
    const SPPPageControls &record = pageControls(page);
    QObject *source = sender();

    EPPParameterType kind = eSLIDER;
    int index = -1;
    HDRPositionPicker *picker = nullptr;
    // The search runs through sliders, then the four picker lists, then combos and spin boxes,
    // then geometries. A combo and its spin box at the same index resolve to the same eCOMBO row.
    if ((index = indexOfObject(record.sliders, source)) >= 0) {
        kind = eSLIDER;
    } else {
        const std::pair<EPPParameterType, const QList<HDRPositionPicker *> *> pickers[] = {
            {ePOS, &record.positionPickers}, {eLINE, &record.linePickers}, {eSPLINE, &record.splinePickers},
            {eCOLOR, &record.colorPickers}};
        for (const auto &[k, list] : pickers) {
            index = indexOfObject(*list, source);
            if (index >= 0) {
                kind = k;
                picker = list->at(index);
                break;
            }
        }
        if (index < 0) {
            index = indexOfObject(record.layerCombos, source);
            if (index < 0)
                index = indexOfObject(record.opacitySpinBoxes, source);
            if (index >= 0)
                kind = eCOMBO;
        }
        if (index < 0) {
            index = indexOfObject(record.geometryPickers, source);
            if (index >= 0) {
                kind = eGEO;
                picker = record.geometryPickers[index];
            }
        }
    }
    if (index < 0)
        return;

    const bool active = isActiveStackRow(current);
    // Example: with 2 sliders and 1 position picker, line picker 0 maps to row 3.
    const int row = groupedRow(record, kind, index);
    // A control without a row of the operator stores nothing; the rerun still follows.
    SPPParameter *parameter = nullptr;
    if (m_pCurrentPostProcessing && current < m_pCurrentPostProcessing->m_vecOperators.size()) {
        PPParameterList &rows = m_pCurrentPostProcessing->m_vecOperators[current].Parameters;
        // A row of another kind is no row of this control either.
        if (row < rows.size() && rows[row].eType == kind)
            parameter = &rows[row];
    }
    bool changed = false;
    if (kind == eSLIDER) {
        const float value = record.sliders[index]->relativeValue();
        if (parameter) {
            // A difference under 0.0002 leaves changed false, but the new value is stored either
            // way.
            changed = std::fabs(parameter->fValues[0] - value) >= 0.0002f;
            parameter->fValues[0] = value;
        }
    } else if (kind == eCOMBO) {
        GUI::CComboBox *combo = index < record.layerCombos.size() ? record.layerCombos[index] : nullptr;
        GUI::CDoubleSpinBox *spin = index < record.opacitySpinBoxes.size() ? record.opacitySpinBoxes[index] : nullptr;
        // A missing combo gives id 0, and a missing spin box gives 100 % opacity.
        const int id = combo ? combo->currentData(Qt::UserRole).toInt() : 0;
        const float opacity = spin ? float(spin->value()) : 100.0f;
        if (parameter) {
            // The id is compared with a tolerance of 0.002 and the opacity with 0.001; both are
            // then stored whatever the result.
            changed = std::fabs(parameter->fValues[0] - float(id)) >= 0.002f ||
                      std::fabs(parameter->fValues[1] - opacity) >= 0.001f;
            parameter->fValues[0] = float(id);
            parameter->fValues[1] = opacity;
        }
        // Runs after every combo or spin box edit, whether or not a row was stored.
        refreshStackItemLooks();
    } else if (picker) {
        // All kValues values are copied into the row, but only the first pickerValueCount(kind) of
        // them decide changed, and the loop stops at the first difference.
        float values[HDRPositionPicker::kValues];
        picker->getValues(values);
        if (parameter) {
            for (int k = 0; k < pickerValueCount(kind) && !changed; ++k)
                changed = values[k] != parameter->fValues[k];
            std::copy(values, values + HDRPositionPicker::kValues, parameter->fValues);
        }
    }
    // An inactive row keeps the stored value without a rerun. For an active row, m_bChanged is set
    // only on a real change, while requestUpdate runs on every edit.
    if (active && m_pCurrentPostProcessing) {
        if (changed)
            m_pCurrentPostProcessing->m_bChanged = true;
        requestUpdate(false, false);
    }
}

// Handles the four geometry buttons of the current page. It finds the sender among the record's
// button lists, which share indexes with geometryPickers, logs that button's usage event and acts
// on the geometry picker at the same index.
void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    if (!m_pChoosenListWidget || m_pChoosenListWidget->currentRow() < 0)
        return;
    const int page =
        catalogueIndexOf(m_pChoosenListWidget->currentItem()->data(Qt::UserRole).toUInt());
    if (page >= pageCount())
        return;
    const SPPPageControls &record = pageControls(page);
    enum { eNone, eEdit, eCopy, ePaste, eDelete } action = eNone;
    HDRPositionPicker *picker = nullptr;
    QObject *source = sender();
    IShellServices *shell = g_pShellServices;
    // The outer loop stops as soon as a picker is found; null buttons of hidden geometries are
    // skipped.
    for (int i = 0; i < record.geometryPickers.size() && !picker; ++i) {
        const struct {
            const QList<QPushButton *> &list;
            decltype(action) what;
            const char *event;
        } buttons[] = {{record.geometryEditButtons, eEdit, "0707_GeometryEditOpen"},
                       {record.geometryCopyButtons, eCopy, "0708_GeometryEditCopy"},
                       {record.geometryPasteButtons, ePaste, "0709_GeometryEditPaste"},
                       {record.geometryDeleteButtons, eDelete, "0711_GeometryEditDelete"}};
        for (const auto &b : buttons) {
            if (i < b.list.size() && b.list[i] && b.list[i] == source) {
                action = b.what;
                picker = record.geometryPickers[i];
                if (shell)
                    shell->addUsageEvent(QLatin1String(b.event));
                break;
            }
        }
    }
    if (!picker)
        return;
    std::cout << "corresponding GeometryPicker found" << std::endl;

    switch (action) {
    case eEdit: {
        // For editing, preview mode is switched on if it is off, and the operator's name becomes
        // the painter's caption when the row has an operator.
        COptions *options = COptions::instance();
        IImagePreviewSurface *view = shell ? shell->m_pImagePreview : nullptr;
        const bool previewMode = options->m_bPreviewMode;
        if (!previewMode && view)
            view->setPreviewModeChecked(true);
        const int row = m_pChoosenListWidget->currentRow();
        QString caption;
        if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->m_vecOperators.size())
            caption = m_pCurrentPostProcessing->m_vecOperators[row].Name;
        // The earlier preview mode is restored, and the stack looks refreshed, only when
        // openGeometryPainter returns true.
        if (shell && shell->openGeometryPainter(picker, caption)) {
            if (options->m_bPreviewMode != previewMode && view)
                view->setPreviewModeChecked(previewMode);
            refreshStackItemLooks();
        }
        break;
    }
    case eCopy:
        // Pages built later enable theirs when they are built.
        m_bGeometryCopied = true;
        for (int other = 0; other < pageCount(); ++other)
            if (isPageBuilt(other))
                for (QPushButton *paste : std::as_const(m_vecPageControls[other].geometryPasteButtons))
                    if (paste)
                        paste->setEnabled(true);
        // Each of the kGeometrySlots slots takes PP_GEOMETRY_SHAPE_VALUES floats of
        // m_fGeometryClipboard, of which getGeometry fills the first eight.
        for (unsigned j = 0; j < HDRPositionPicker::kGeometrySlots; ++j) {
            float *g = m_fGeometryClipboard + j * PP_GEOMETRY_SHAPE_VALUES;
            picker->getGeometry(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], j);
        }
        break;
    case ePaste:
        // Paste asks first and does nothing on No; on Yes it overwrites every slot of the picker
        // from the clipboard.
        if (!GUI::SecurityQuery(this, tr("Geometrien einfügen"),
                                tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?"), tr("Ja"),
                                tr("Nein"), true, true))
            return;
        for (unsigned j = 0; j < HDRPositionPicker::kGeometrySlots; ++j) {
            const float *g = m_fGeometryClipboard + j * PP_GEOMETRY_SHAPE_VALUES;
            picker->setGeometry(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], j);
        }
        // emitValueUpdated reaches parameterValueChanged through the connection made when the page
        // was built, which stores the geometry and reruns the chain.
        picker->emitValueUpdated();
        refreshStackItemLooks();
        break;
    case eDelete:
        if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                                tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"), tr("Ja"), tr("Nein"),
                                true, true)) {
            // Declining the deletion still refreshes the stack item looks.
            refreshStackItemLooks();
            return;
        }
        // applyValues(true) is followed by emitValueUpdated, so the result is stored like any
        // other geometry edit.
        picker->applyValues(true);
        picker->emitValueUpdated();
        refreshStackItemLooks();
        break;
    case eNone:
        break;
    }
}

// Opens the texture selector for the slider whose index equals the sender's index in
// textureButtons. A negative result from SelectTexture changes nothing.
void HDRPostProcessingDockWidget::textureButtonPressed()
{
    if (!m_pChoosenListWidget || m_pChoosenListWidget->currentRow() < 0)
        return;
    const int page = catalogueIndexOf(m_pChoosenListWidget->currentItem()->data(Qt::UserRole).toUInt());
    if (page >= pageCount())
        return;
    const SPPPageControls &record = pageControls(page);
    const int i = indexOfObject(record.textureButtons, sender());
    if (i < 0 || i >= record.sliders.size())
        return;
    HDRSlider *slider = record.sliders[i];
    CTextureSelector selector(this);
    const int chosen = selector.SelectTexture(slider);
    if (chosen >= 0) {
        // setValueSilent followed by an explicit valueUpdated, so parameterValueChanged stores the
        // chosen texture exactly once.
        slider->setValueSilent(chosen);
        emit slider->valueUpdated();
    }
}

// Lets the user step through the blend modes of the page's first layer combo through
// browseVariants; a page without a layer combo does nothing.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    if (!m_pChoosenListWidget || m_pChoosenListWidget->currentRow() < 0)
        return;
    const int page = catalogueIndexOf(m_pChoosenListWidget->currentItem()->data(Qt::UserRole).toUInt());
    if (page >= pageCount() || pageControls(page).layerCombos.isEmpty())
        return;
    GUI::CComboBox *combo = pageControls(page).layerCombos.first();
    if (g_pShellServices)
        g_pShellServices->addUsageEvent(QStringLiteral("0706_LayermodeBrowser"));
    const int previous = combo->currentIndex();
    // candidates is the number of combo entries, and reference is the entry current before
    // browsing.
    SPPVariantRun run;
    run.candidates = combo->count();
    run.reference = previous;
    // Setting the entry with signals on stores the blend mode before the routine reruns.
    run.select = [combo](int entry) {
        // Entries with empty text are refused and left unselected.
        if (combo->itemText(entry).isEmpty())
            return false;
        combo->setCurrentIndex(entry);
        return true;
    };
    run.caption = [combo](int entry) { return combo->itemText(entry); };
    // apply with a negative entry goes back to the entry that was current before browsing.
    run.apply = [combo, previous](int entry) { combo->setCurrentIndex(entry >= 0 ? entry : previous); };
    browseVariants(run);
}

// Animates the slider whose texture button was pressed through its range as a real-time preview,
// writing each value into the operator's parameter row and rerunning the chain while the row is
// active.
void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    if (!m_pChoosenListWidget || m_pChoosenListWidget->currentRow() < 0)
        return;
    IShellServices *shell = g_pShellServices;
    COptions *options = COptions::instance();
    // Real-time preview requires preview mode: the user is asked, No ends the method, and Yes
    // switches preview mode on.
    if (!options->m_bPreviewMode) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Titel Echtzeit-Wiedergabe"),
                          tr("Message Echtzeit-Wiedergabe nur im Preview Mode"), tr("Ja"), tr("Nein"));
        box.setStyleSheet(GUI::SecurityQueryStyleSheet());
        GUI::ExecModal(box);
        if (!box.isYesClicked())
            return;
        if (shell && shell->m_pImagePreview)
            shell->m_pImagePreview->setPreviewModeChecked(true);
    }
    const int current = m_pChoosenListWidget->currentRow();
    const int page = catalogueIndexOf(m_pChoosenListWidget->currentItem()->data(Qt::UserRole).toUInt());
    if (page >= pageCount())
        return;
    const SPPPageControls &record = pageControls(page);
    const int i = indexOfObject(record.textureButtons, sender());
    if (i < 0 || i >= record.sliders.size())
        return;

    if (shell) {
        if (shell->m_pHDRStatistic)
            shell->m_pHDRStatistic->addValue(QStringLiteral("m_iAnimModeUsed"), 1);
        shell->addUsageEvent(QStringLiteral("0407_RealtimePreview"));
    }
    // The loop-step multiplier and kernel exponent are saved and changed for the run: the
    // multiplier becomes 0.45 and the exponent is raised to at least 3.5. Both are restored in the
    // last step and again after the loop.
    const float loopMultiplier = MP_UI_GetLoopstepMultiplier();
    const float kernelExponent = MP_UI_GetKernelExponent();
    MP_UI_SetLoopstepMultiplier(0.45f);
    if (kernelExponent < 3.5f)
        MP_UI_SetKernelExponent(3.5f);
    if (shell)
        shell->markDocumentChanged();
    QCoreApplication::processEvents();
    // Sets the real-time flag and clears the escape flag. The loop ends when Escape is pressed,
    // when the flag is found cleared, or after 1500 steps.
    MP_UI_SetRealtimePreview(1);
    MP_UI_SetEscapePressed(0);

    HDRSlider *slider = record.sliders[i];
    const float start = slider->relativeValue();
    float g = start;
    double lastRun = 0.0;
    for (int step = 0; step < 1500; ++step) {
        QCoreApplication::processEvents();
        const bool escape = MP_UI_GetEscapePressed() != 0;
        const bool last = step == 1499 || escape || MP_UI_GetRealtimePreview() == 0;
        // Each step adds 1/750, so 1500 steps add 2.0 and the folded value runs one full triangle:
        // up to 1, down to 0, then up again. Example: a start of 0.5 reaches 1 after 375 steps, 0
        // after 1125 and 0.5 again at step 1500.
        g += 1.0f / 750.0f;
        slider->setRelativeValue(g <= 1.0f ? g : g <= 2.0f ? 2.0f - g : g - 2.0f);
        if (last) {
            MP_UI_SetLoopstepMultiplier(loopMultiplier);
            MP_UI_SetKernelExponent(kernelExponent);
            MP_UI_SetRealtimePreview(0);
            // Unless the run was stopped with Escape, the slider returns to its starting value;
            // after Escape it stays where it was.
            if (!escape)
                slider->setRelativeValue(start);
            QCoreApplication::processEvents();
        }
        // A slow rerun makes later steps skip, and each skipped step takes 3.5 off lastRun.
        // Example: a run measured at 8.0 skips two steps (8.0 to 4.5 to 1.0) before the next
        // rerun. The last step is never skipped.
        if (lastRun >= 3.5 && !last) {
            lastRun -= 3.5;
            continue;
        }
        const double t = MP_GetTime();
        if (m_pCurrentPostProcessing && current < m_pCurrentPostProcessing->m_vecOperators.size()) {
            PPParameterList &rows = m_pCurrentPostProcessing->m_vecOperators[current].Parameters;
            // The value goes straight into parameter row i, which rowBase places at slider i,
            // without passing through parameterValueChanged.
            if (i < rows.size())
                rows[i].fValues[0] = slider->relativeValue();
        }
        if (isActiveStackRow(current))
            requestUpdate(true, true);
        // The measured run time drives the skip counting above and is also handed to
        // MP_UI_SetRealtimePreviewTime.
        lastRun = MP_GetTimeSince(t);
        MP_UI_SetRealtimePreviewTime(float(lastRun));
        if (shell && shell->m_pImagePreview) {
            // The relative value is turned back into the slider's own scale for the info text; for
            // example, minimum 0, maximum 200 and relative 0.25 show 50.
            const int value = int(slider->minimum() + slider->relativeValue() * (slider->maximum() - slider->minimum()));
            shell->m_pImagePreview->setInfoText(slider->captionText() + QStringLiteral(" %1").arg(value) +
                                                slider->unitText());
        }
        if (last)
            break;
    }
    // Restored once more after the loop, as in the last step.
    MP_UI_SetLoopstepMultiplier(loopMultiplier);
    MP_UI_SetKernelExponent(kernelExponent);
}
