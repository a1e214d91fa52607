#pragma once
// A group box whose content folds away under a clickable header (arrow icon and bold title).
// Folding hides the registered widgets and zeroes the margins of the registered layouts, so a
// folded section takes only the height of its header. The section stores nothing itself.

#include <QtCore/QMargins>
#include <QtCore/QVarLengthArray>
#include <QtWidgets/QGroupBox>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget {
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget *parent = nullptr) : QWidget(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class HDRCollapsible : public QGroupBox {
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget *parent = nullptr);
    ~HDRCollapsible() override;

    void addWidget(QWidget *widget, bool addToLayout = true, bool hideWhenFolded = true);
    void addCollapsedWidget(QWidget *widget);
    void addLayout(QLayout *layout, bool zeroWhenFolded = true);

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_bExpanded; }
    void setTitle(const QString &text);
    void moveToolTipToTitle();
    // Shows the arrow in its changed-values variant.
    void setChanged(bool changed);
    bool isChanged() const { return m_bValuesChanged; }
    void setCollapsible(bool allowed);
    // Bold (the default) or plain header title.
    void setBoldHeader(bool bold);
    bool isBoldHeader() const { return m_bBoldHeader; }

    // Title width by screen class: 245, 290 or 335.
    static int TitleWidth();

signals:
    void collapse();

public slots:
    void collapseClicked();

protected:
    void updateArrow();

    QVBoxLayout *m_pSectionLayout = nullptr;
    HDRCollapsibleHeader *m_pHeader = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pArrowLabel = nullptr;
    bool m_bExpanded = true;
    bool m_bValuesChanged = false;
    bool m_bCollapsible = true;
    bool m_bSavedExpanded = true;
    bool m_bBoldHeader = true;
    QVarLengthArray<QWidget *, 256> m_CollapseWidgets;
    QVarLengthArray<QLayout *, 256> m_CollapseLayouts;
    QVarLengthArray<QMargins, 256> m_SavedMargins;
};
