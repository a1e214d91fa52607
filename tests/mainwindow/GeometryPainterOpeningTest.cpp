// The geometry painter reached from an operator's geometry row in the post-processing dock, through
// the main window: the commit re-runs the stack and the open painter follows the new result.
#include "mainwindow/HDRMainWindow.h"

#include "document/ExposureSeries.h"
#include "gui/Modal.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PPListWidgets.h"
#include "postprocessing/PostProcessing.h"
#include "tools/CGeometryPainter.h"
#include "tools/geometry/GeometryControls.h"
#include "tools/geometry/GeometryLabel.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// The same size is used for both the full image and the preview.
constexpr int kW = 64;
constexpr int kH = 48;

} // namespace

TEST(GeometryPainterOpening, GeometryButtonOpensThePainterWhichFollowsEachRun)
{
    // Both options live in the shared COptions instance and are restored at the end.
    const bool realtime = COptions::instance()->m_bRealtimeMode;
    const bool previewMode = COptions::instance()->m_bPreviewMode;
    COptions::instance()->m_bRealtimeMode = true;
    auto window = std::make_unique<HDRMainWindow>(QString(), QString());
    auto *series = new CExposureSeries();
    series->m_iWidth = series->m_iPreviewWidth = kW;
    series->m_iHeight = series->m_iPreviewHeight = kH;
    ASSERT_TRUE(series->Allocate());
    for (int i = 0; i < kW * kH * 3; ++i)
        series->m_pImage[i] = series->m_pPreviewImage[i] = uint16_t((i * 97) & 0xFFFF);
    window->m_pExposureSeries = series;
    window->updateDockWidgets(4);

    // The first catalogue operator whose page shows a geometry row.
    HDRPostProcessingDockWidget *dock = window->postProcessingDock();
    int entry = -1;
    // Finds the first catalogue page that has a non-null geometry edit button; the test stops if
    // there is none.
    for (int i = 0; i < dock->pageCount() && entry < 0; ++i)
        if (!dock->pageControls(i).geometryEditButtons.isEmpty() &&
            dock->pageControls(i).geometryEditButtons[0])
            entry = i;
    ASSERT_GE(entry, 0);
    CPostProcessing stack;
    SPPOperator op = dock->m_vecCatalogueEntries[entry];
    op.bActive = true;
    // The operator's rows up to its geometry row, which starts empty.
    const int geoRow = HDRPostProcessingDockWidget::groupedRow(dock->pageControls(entry), eGEO, 0);
    // Only the rows up to the geometry row are kept, so the geometry row is the last one. All its
    // values start at zero.
    op.Parameters.resize(geoRow + 1);
    op.Parameters[geoRow].eType = eGEO;
    std::fill(std::begin(op.Parameters[geoRow].fValues), std::end(op.Parameters[geoRow].fValues), 0.0f);
    stack.m_vecOperators.append(op);
    auto *item = new QListWidgetItem(op.Name);
    // The list item carries the operator's uiID under Qt::UserRole, which links the chosen-list
    // row to the stack entry.
    item->setData(Qt::UserRole, QVariant::fromValue<quint32>(op.uiID));
    item->setCheckState(Qt::Checked);
    dock->m_pChoosenListWidget->addItem(item);
    dock->applyPostProcessing(&stack);
    window->m_pCurrentPostProcessing = &stack;
    dock->selectOperator(0);

    CGeometryPainter *painter = window->m_pGeometryPainter;
    bool opened = false, refreshed = false;
    QString title;
    // The handler runs while the painter is open and ignores any other dialog. It records
    // visibility and title, presses the add button, and compares the canvas pixmap's cache key
    // before and after, so only a new pixmap counts as a refresh.
    GUI::SetModalHandler([&](QDialog &dialog) {
        if (&dialog != painter)
            return;
        opened = painter->isVisible();
        title = painter->TitleLabel()->text();
        const qint64 before = painter->Canvas()->pixmap().cacheKey();
        painter->BottomControls()->AddPositiveButton()->click();
        // The commit ran the stack; the main window refreshed the open painter's canvas.
        refreshed = !painter->Canvas()->pixmap().isNull() && painter->Canvas()->pixmap().cacheKey() != before;
        painter->reject();
    });
    dock->pageControls(entry).geometryEditButtons[0]->click();
    GUI::SetModalHandler(nullptr);

    EXPECT_TRUE(opened);
    EXPECT_EQ(title, op.Name);
    EXPECT_TRUE(refreshed);
    const float *set = stack.m_vecOperators[0].Parameters[geoRow].fValues;
    // These are the eight values the geometry row is expected to hold after one add and commit,
    // starting from all zeros.
    const float fresh[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(set[k], fresh[k]) << k;
    // Closed, the painter is not refreshed any more.
    EXPECT_FALSE(painter->RefreshIfVisible());

    // The pointers are cleared before the window is destroyed, and the series is deleted only
    // after that, so the window never refers to freed memory. The shared result buffers are freed
    // too.
    window->m_pCurrentPostProcessing = nullptr;
    window->m_pExposureSeries = nullptr;
    window.reset();
    delete series;
    CPostProcessing::FreeResultBuffers();
    COptions::instance()->m_bRealtimeMode = realtime;
    COptions::instance()->m_bPreviewMode = previewMode;
}
