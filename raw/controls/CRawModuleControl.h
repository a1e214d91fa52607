#pragma once
// The widgets the RAW module's pages are made of. Each carries, besides its widget, the page group
// it sits in, a running id unique over all RAW controls of the process, an active flag and its own
// copy of the descriptor it was made from. A control that is not active for the open picture
// refuses to be shown, so folding a section open shows only what the picture allows.

#include "gui/CheckBox.h"
#include "gui/Sliders.h"
#include "gui/SpinBoxes.h"
#include "raw/catalogues/RawModuleDescriptors.h"

#include <QtCore/QString>
#include <QtCore/QVarLengthArray>
#include <QtWidgets/QWidget>

class CRawModuleControls;
class QLabel;

class CRawModuleControlBase {
public:
    virtual ~CRawModuleControlBase() = default;

    virtual bool IsSeperator() const { return false; }

    bool m_bActive = false;
    int m_iRunningId = 0;
    int m_iGroup = -1;

    // The id the next control will take.
    static int NextRunningId() { return s_iNextRunningId; }

protected:
    explicit CRawModuleControlBase(int group);
    // What the widget may be set to: showing an inactive control is turned into hiding it.
    bool AllowedVisibility(bool visible) const;

private:
    static int s_iNextRunningId;
};

template <typename W, typename D>
class CRawModuleControl : public W, public CRawModuleControlBase {
public:
    CRawModuleControl(QWidget *parent, int group, const D &desc) : W(parent), CRawModuleControlBase(group), m_Desc(desc)
    {
    }

    void setVisible(bool visible) override { W::setVisible(AllowedVisibility(visible)); }

    D m_Desc;
};

// Sliders and spin boxes take their range (and a slider its texts) from the descriptor.
template <>
CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>::CRawModuleControl(QWidget *parent, int group,
                                                                       const SRawModuleSliderDesc &desc);
template <>
CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>::CRawModuleControl(QWidget *parent, int group,
                                                                            const SRawModuleSpinBoxDesc &desc);

// The panel a page item was made for; null for any other parent.
CRawModuleControls *RawModuleControlsOf(QWidget *parent);

// Separators and headlines: they edit nothing and are shown only while one of the controls that
// follow them on their page is.
template <typename W, typename D>
class CRawModuleLayoutControlBase : public CRawModuleControl<W, D> {
public:
    CRawModuleLayoutControlBase(QWidget *parent, int group, const D &desc)
        : CRawModuleControl<W, D>(parent, group, desc), m_pControls(RawModuleControlsOf(parent))
    {
    }

    CRawModuleControls *m_pControls;
    // Running ids of the controls that follow on the page.
    QVarLengthArray<int, 256> m_aiControlIds;
    QString m_strTypeName = QStringLiteral("Unknown");
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc> {
    Q_OBJECT
public:
    CRawModuleSlider(QWidget *parent, int group, const SRawModuleSliderDesc &desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    CRawModuleSpinBox(QWidget *parent, int group, const SRawModuleSpinBoxDesc &desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget *parent, int group, const SRawModuleCheckBoxDesc &desc);
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<QWidget, SRawModuleSeperatorDesc> {
    Q_OBJECT
public:
    CRawModuleLayoutControlSeperator(QWidget *parent, int group, const SRawModuleSeperatorDesc &desc);

    bool IsSeperator() const override { return true; }
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<QWidget, SRawModuleHeadlineDesc> {
    Q_OBJECT
public:
    CRawModuleLayoutControlHeadline(QWidget *parent, int group, const SRawModuleHeadlineDesc &desc);

    QLabel *m_pLabel = nullptr;
};
