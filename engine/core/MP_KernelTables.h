#pragma once
// Constant per-key tables behind the kernel classifiers, and the key matching rule they share.

#include "engine/core/MP_KernelFlags.h"

#include <cstddef>
#include <cstring>

// A key matches a table entry when the entry begins with the whole key: a complete
// operator key matches only its own entry (no operator key is a prefix of another), a
// shorter key matches every entry it begins, and the empty key matches every entry.
// Every table entry begins with "MP_calcPixel", so the matcher compares that part of the key
// once and then only the operator name (the tables are walked on every operator run).
class MP_KernelKeyMatcher {
public:
    explicit MP_KernelKeyMatcher(const char* key)
    {
        if (!key)
            return;
        const std::size_t n = std::strlen(key);
        length_ = n;
        if (n <= kPrefixLength) {
            mode_ = std::strncmp(key, kPrefix, n) == 0 ? ALL : NONE;
        } else if (std::strncmp(key, kPrefix, kPrefixLength) == 0) {
            mode_ = NAME;
            name_ = key + kPrefixLength;
            nameLength_ = n - kPrefixLength;
        }
    }
    bool matches(const char* entry) const
    {
        if (mode_ != NAME)
            return mode_ == ALL;
        const char* e = entry + kPrefixLength;
        return e[0] == name_[0] && std::strncmp(name_ + 1, e + 1, nameLength_ - 1) == 0;
    }
    // The entry equals the key exactly.
    bool equals(const char* entry) const { return mode_ != NONE && matches(entry) && entry[length_] == '\0'; }

private:
    static constexpr const char* kPrefix = "MP_calcPixel";
    static constexpr std::size_t kPrefixLength = 12;
    enum Mode { NONE, ALL, NAME };
    Mode mode_ = NONE;
    const char* name_ = nullptr;
    std::size_t nameLength_ = 0;
    std::size_t length_ = 0;
};

struct MP_KernelKeyList {
    const char* const* keys;
    int count;
};

// CPU-only entry: flag is MP_CPUONLY_ALWAYS or the MP_ForceCPUKernel whose flag is the answer.
enum { MP_CPUONLY_ALWAYS = -1 };
struct MP_KernelCPUOnlyEntry {
    const char* key;
    int flag;
};
struct MP_KernelCPUOnlyList {
    const MP_KernelCPUOnlyEntry* entries;
    int count;
};

// How the reach of an operator follows from p[0][0] and the preview scaling factor s.
enum MP_KernelRadiusRule {
    MP_RADIUS_P0_X500,     // p x 500 x s
    MP_RADIUS_P0_X200,     // p x 200 x s
    MP_RADIUS_P0_X50,      // p x 50 x s
    MP_RADIUS_P0_X50_DIV3, // p x 50 / 3 x s
    MP_RADIUS_P0_X30,      // p x 30 x s
    MP_RADIUS_P0_PIXELS,   // p (the row holds pixels)
    MP_RADIUS_SCALE_X500,  // s x 500
    MP_RADIUS_SCALE_X100,
    MP_RADIUS_SCALE_X80,
    MP_RADIUS_SCALE_X50,
    MP_RADIUS_SCALE_X25,
    MP_RADIUS_SCALE_X5,
    MP_RADIUS_FIXED_500,
    MP_RADIUS_FIXED_256,
    MP_RADIUS_FIXED_100,
    MP_RADIUS_FIXED_80,
    MP_RADIUS_FIXED_25,
    MP_RADIUS_FIXED_10,
    MP_RADIUS_FIXED_2,
    MP_RADIUS_FIXED_1,
    MP_RADIUS_FIXED_0
};
struct MP_KernelRadiusEntry {
    const char* key;
    MP_KernelRadiusRule rule;
};
struct MP_KernelRadiusList {
    const MP_KernelRadiusEntry* entries;
    int count;
};

struct MP_KernelRowEntry {
    const char* key;
    int row;
};
struct MP_KernelRowList {
    const MP_KernelRowEntry* entries;
    int count;
};

extern const MP_KernelKeyList MP_WholeImageKernelList;
extern const MP_KernelKeyList MP_MaskKernelList;
extern const MP_KernelKeyList MP_ToneMappingKernelList;
extern const MP_KernelKeyList MP_SliderClampKernelList; // take rows 0..4 clamped to 0..1
extern const MP_KernelKeyList MP_OriginalBlendKernelList;
extern const MP_KernelKeyList MP_DisabledDeviceKernelList; // device kernels the program build disables
extern const MP_KernelKeyList MP_Loopstep09KernelList;
extern const MP_KernelCPUOnlyList MP_KernelCPUOnlyTable;  // tested in order, the last match decides
extern const MP_KernelRadiusList MP_KernelRadiusTable;
extern const MP_KernelRowList MP_KernelSplineRowTable;    // keys without a curve row are absent
extern const MP_KernelRowList MP_KernelGeometryRowTable;  // every operator key, -1 included

// Operators with neutral settings known to MP_IsKernelActive, for table checks.
int MP_ActivityKernelCount();
const char* MP_ActivityKernelKey(int i);

// Whether the key matches any key of the list.
bool MP_KernelKeyListMatches(const MP_KernelKeyList& list, const char* key);
