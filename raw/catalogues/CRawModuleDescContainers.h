#pragma once
// The three descriptor catalogues of the RAW module's controls, each its own Qt class so that its
// class name is the translation context of its texts, and the value container that owns them.

#include "raw/catalogues/CRawModuleDescContainer.h"
#include "raw/catalogues/RawModuleDescriptors.h"

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

// Made once by the RAW module and kept for its lifetime; the catalogues are destroyed in the
// reverse order of construction.
class CRawModuleValueContainer : public QObject {
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject *parent = nullptr);

    CRawModuleSliderDescContainer m_Sliders;
    CRawModuleSpinBoxDescContainer m_SpinBoxes;
    CRawModuleCheckBoxDescContainer m_CheckBoxes;
};
