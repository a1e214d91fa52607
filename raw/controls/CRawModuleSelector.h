#pragma once
// The row of category buttons above the RAW pages: all categories, or one of them alone. Buttons
// of categories the open picture does not use are hidden; changed categories are outlined.

#include "gui/PushButtons.h"

#include <QtCore/QVarLengthArray>

class CRawModuleControls;
class QButtonGroup;

class CRawModuleGroupButton : public GUI::CPushButton {
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget *parent = nullptr) : GUI::CPushButton(parent) {}

    // -1 for the all-categories button.
    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 12;

    // Reads the available groups: built after the group data.
    explicit CRawModuleSelector(QWidget *parent = nullptr);

    // Group index and theme icon of table position 0..11.
    static int GroupOfPosition(int position);
    static const char *IconOfPosition(int position);

    // Shows the all button and the buttons of active categories; hides (and logs) the others.
    void EnableSelectors();
    // Every category: on each opening of the dialog.
    void SelectAll();
    // The border highlight of each category button from its section's changed mark.
    void MarkModifiedGroups(const CRawModuleControls *controls);

    QVarLengthArray<CRawModuleGroupButton *, 256> m_Buttons;
    QButtonGroup *m_pButtonGroup = nullptr;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);
};
