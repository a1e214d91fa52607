/*
 * The slider catalogue's constructor adds no descriptors, so it starts empty.
 */
#include "raw/catalogues/CRawModuleDescContainers.h"

CRawModuleSliderDescContainer::CRawModuleSliderDescContainer() {}
