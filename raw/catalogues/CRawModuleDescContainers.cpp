#include "raw/catalogues/CRawModuleDescContainers.h"

CRawModuleSliderDescContainer::CRawModuleSliderDescContainer() = default;

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer() = default;

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer() = default;

CRawModuleValueContainer::CRawModuleValueContainer(QObject *parent) : QObject(parent) {}
