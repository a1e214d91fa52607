// Yes/no classifiers of an operator's kind: whole-image runs, CPU-only kernels, masks,
// local tone mapping and original-image blends.
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_KernelTables.h"

bool MP_KernelKeyListMatches(const MP_KernelKeyList& list, const char* key)
{
    const MP_KernelKeyMatcher match(key);
    for (int i = 0; i < list.count; ++i)
        if (match.matches(list.keys[i]))
            return true;
    return false;
}

int MP_IsWholeImageKernel(const char* key) { return MP_KernelKeyListMatches(MP_WholeImageKernelList, key) ? 1 : 0; }

int MP_IsMaskKernel(const char* key) { return MP_KernelKeyListMatches(MP_MaskKernelList, key) ? 1 : 0; }

int MP_IsToneMappingKernel(const char* key) { return MP_KernelKeyListMatches(MP_ToneMappingKernelList, key) ? 1 : 0; }

int MP_IsOriginalBlendKernel(const char* key)
{
    return MP_KernelKeyListMatches(MP_OriginalBlendKernelList, key) ? 1 : 0;
}

int MP_IsCPUOnlyKernel(const char* key)
{
    // Keys that match no entry (the device kernels and unknown keys) may use a device.
    int result = 0;
    const MP_KernelKeyMatcher match(key);
    const MP_KernelCPUOnlyList& t = MP_KernelCPUOnlyTable;
    for (int i = 0; i < t.count; ++i)
        if (match.matches(t.entries[i].key))
            result = t.entries[i].flag == MP_CPUONLY_ALWAYS ? 1 : MP_GetForceCPUFlag(t.entries[i].flag);
    return result;
}
