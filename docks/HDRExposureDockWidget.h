#pragma once
// The exposure dock of the open series. Stands in until the dock is built; records the calls it
// gets. Its weighting box reaches the document through IShellServices::m_pWeightPresetComboBox.

#include "document/Project.h"
#include "gui/HDRDockWidget.h"

#include <QtCore/QStringList>

class QComboBox;
class CExposureSeries;

class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;
    QString getInfoText() override;
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // The HDR weighting method, items 0..4.
    QComboBox *m_pWeightPresetComboBox = nullptr;
    // Lists the series' exposures; updateOnly keeps the existing entries where it can.
    void setSeries(CExposureSeries *series, bool updateOnly);
    void resetLabelHighlights();

    QStringList m_RecordedCalls;

    // Selection and highlight state of the exposure labels; record their calls until built.
    void clearSelectedStates(class CExposureSeries *series);
    void scrollToTop();
};
