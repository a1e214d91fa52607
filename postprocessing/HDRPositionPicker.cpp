#include "postprocessing/HDRPositionPicker.h"

int g_iActivePickMode = -1;
