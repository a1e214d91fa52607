#pragma once
// The post-processing dock's three operator lists: the tone-mapping catalogue list, the
// post-processing catalogue list with its filter menu, and the stack list of the current preset.
// Every action is owned by its list and reports through the list's contextClick().

#include <QtWidgets/QListWidget>

class HDRPostProcessingDockWidget;
class QAction;
class QMenu;

class HDRTonemappingListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget *parent = nullptr);

    QAction *m_pAddAct = nullptr;
    // The item under the pointer at the last context-menu event; null over empty space.
    QListWidgetItem *m_pContextItem = nullptr;

signals:
    void contextItemAdd(QListWidgetItem *item);

protected slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget {
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget *dock, QWidget *parent = nullptr);

    QAction *m_pFilterAllAct = nullptr;
    QAction *m_pFilterEnhanceAct = nullptr;
    QAction *m_pFilterGeometryAct = nullptr;
    QAction *m_pFilterExposureAct = nullptr;
    QAction *m_pFilterColorizeAct = nullptr;
    QAction *m_pFilterSmoothAct = nullptr;
    QAction *m_pFilterArtisticAct = nullptr;
    QAction *m_pFilterMaskAct = nullptr;
    QAction *m_pFilterPanoramaAct = nullptr;
    QAction *m_pFilterNoneAct = nullptr;
    HDRPostProcessingDockWidget *m_pDock = nullptr;

    // The menu for an event at the given item (null: empty space), filled but not shown.
    void fillContextMenu(QMenu *menu);

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

protected slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

class _QListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidget(QWidget *parent = nullptr);

    QAction *m_pActivateAct = nullptr;
    QAction *m_pDeactivateAct = nullptr;
    QAction *m_pFilterAllActivateAct = nullptr;
    QAction *m_pFilterAllToggleAct = nullptr;
    QAction *m_pFilterAllSingleAct = nullptr;
    QAction *m_pFilterAllDeactivateAct = nullptr;
    QAction *m_pCopyAct = nullptr;
    QAction *m_pResetAct = nullptr;
    QAction *m_pTopAct = nullptr;
    QAction *m_pBottomAct = nullptr;
    QAction *m_pRemoveAct = nullptr;
    QAction *m_pRemoveAllAct = nullptr;
    QListWidgetItem *m_pContextItem = nullptr;

    // The menu for the current context item, filled but not shown.
    void fillContextMenu(QMenu *menu);

    // ---- Reordering: a move records where each row's item stood before it ----
    QList<QListWidgetItem *> snapshotOrder() const;
    // Fills the permutation from the snapshot; emits orderChanged() only when some row changed.
    void finishReorder(const QList<QListWidgetItem *> &snapshot);
    // Moves the context row to the top or the bottom and makes it the current row.
    void moveContextRow(bool toTop);
    // Entry i: the row that the item now in row i held before the last move.
    QVector<int> m_ReorderPermutation;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem *item);
    void itemContextResetClicked(QListWidgetItem *item);
    void itemContextRemoveClicked(QListWidgetItem *item);
    void itemContextRemoveAllClicked();

private slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
