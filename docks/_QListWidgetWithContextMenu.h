#pragma once
// A list whose items offer "zurücksetzen" in a context menu.

#include <QtWidgets/QListWidget>

class QAction;

class _QListWidgetWithContextMenu : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget *parent = nullptr);

    QAction *m_pResetAction = nullptr;
    // The item under the pointer at the last menu request; not owned.
    QListWidgetItem *m_pContextItem = nullptr;

signals:
    void itemContextResetClicked(QListWidgetItem *item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
