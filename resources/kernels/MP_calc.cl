// Device program of the engine.
//
// The engine builds this text once at start-up, after a block of define lines that switch
// kernels off (CL_DISABLE_ followed by the key without "MP_calc") and the layer-effect and
// geometry features on (FEATURE_FILTERLIST_...). Every kernel is named by its kernel key and
// takes (width, rows of the buffer it sees, source pixels, destination pixels, parameter record);
// MP_KERNEL below spells that signature. Pixels are interleaved 16-bit RGB without row padding.
// A kernel reads its pixel from the global ids (x, y), which include the launch offset; in a
// striped run y counts rows of the block and params->y_offset is the block's first image row.
//
// Families that the engine never builds stay behind CL_COMPILE_ALG_TONEMAPPING,
// CL_COMPILE_ALG_HDR and CL_COMPILE_ALG_FOCUS, which this file does not define.

#define TEST_LAYERMETHOD_V5
#define TEST_GEOMETRYMETHOD_V2
#define USE_SPLINE_FROM_COEFFICIENT

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_INV65535 1.5259022e-05f
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f

// The operator parameter record, byte for byte as the host uploads it (13,768 bytes).
typedef struct Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    uint padding_;
    ulong depthmap;
} Params;

// The build fails when the record's size drifts from the host's.
typedef char MP_ParamsSizeCheck[(sizeof(Params) == 13768) ? 1 : -1];

#define MP_KERNEL(name)                                                                                       \
    __kernel void name(const uint width, const uint height, __global unsigned short* src,                   \
                       __global unsigned short* dst, __global Params* params)

// ---------------------------------------------------------------------------------------------
// Colour spaces: four-component vectors, fourth component 0.

float4 MP_RGBtoHSV(float4 c)
{
    float r = c.x, g = c.y, b = c.z, t;
    float K = 0.0f;
    if (g < b) {
        t = g; g = b; b = t;
        K = -1.0f;
    }
    if (r < g) {
        t = r; r = g; g = t;
        K = -0.33333334f - K;
    }
    const float chroma = r - fmin(g, b);
    return (float4)(fabs(K + (g - b) / (6.0f * chroma + 1e-20f)), chroma / (r + 1e-20f), r, 0.0f);
}

// A hue outside 0..1 selects no sector and leaves *rgb as it was.
void MP_HSVtoRGB(float4 hsv, float4* rgb)
{
    const float h = hsv.x, s = hsv.y, v = hsv.z;
    if (s == 0.0f) {
        *rgb = (float4)(v, v, v, 0.0f);
        return;
    }
    const float h6 = h * 6.0f;
    const float fl = floor(h6);
    if (!(fl >= 0.0f && fl <= 5.0f))
        return;
    const int i = (int)fl;
    const float f = h6 - fl;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - s * f) * v;
    const float t = (1.0f - s * (1.0f - f)) * v;
    switch (i) {
    case 0: *rgb = (float4)(v, t, p, 0.0f); break;
    case 1: *rgb = (float4)(q, v, p, 0.0f); break;
    case 2: *rgb = (float4)(p, v, t, 0.0f); break;
    case 3: *rgb = (float4)(p, q, v, 0.0f); break;
    case 4: *rgb = (float4)(t, p, v, 0.0f); break;
    default: *rgb = (float4)(v, p, q, 0.0f); break;
    }
}

float4 MP_RGBtoHSL(float4 c)
{
    const float r = c.x, g = c.y, b = c.z;
    const float mx = fmax(fmax(r, g), b);
    const float mn = fmin(fmin(r, g), b);
    const float l = (mx + mn) * 0.5f;
    if (mx == mn)
        return (float4)(0.0f, 0.0f, l, 0.0f);
    const float d = mx - mn;
    const float s = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float h;
    if (r == mx)
        h = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx)
        h = (b - r) / d + 2.0f;
    else
        h = (r - g) / d + 4.0f;
    return (float4)(h / 6.0f, s, l, 0.0f);
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

float4 MP_HSLtoRGB(float4 hsl)
{
    const float h = hsl.x, s = hsl.y, l = hsl.z;
    if (s == 0.0f)
        return (float4)(l, l, l, 0.0f);
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    return (float4)(MP_hue2rgb(p, q, h + 1.0f / 3.0f), MP_hue2rgb(p, q, h), MP_hue2rgb(p, q, h - 1.0f / 3.0f),
                    0.0f);
}

// ---------------------------------------------------------------------------------------------
// Loop step: thins a kernel walk out as the radius grows. A divisor below 1 counts as 1.

int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    const int d = (divisor >= 1.0f && divisor < 2147483520.0f) ? (int)divisor : 1;
    return loopstep + kernelsize / d;
}

// ---------------------------------------------------------------------------------------------
// Six-point cubic spline from the coefficients the host stored in the record.

float MP_cubicSplineFromCoefficients(float x, __global const Params* params)
{
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= params->xp[i])
            idx = i;
    const float delta = x - params->xp[idx];
    const float y = ((params->d[idx] * delta + params->c[idx]) * delta + params->b[idx]) * delta + params->a[idx];
    return clamp(y, 0.0f, 1.0f);
}

#ifdef USE_SPLINE_FROM_COEFFICIENT
#define SPLINECALL(x, params) MP_cubicSplineFromCoefficients((x), (params))
#endif

// ---------------------------------------------------------------------------------------------
// Texel fetches on interleaved 16-bit RGB pictures; (R, G, B, 0) in 0..1.

float4 MP_tex2D16intNoClip(int x, int y, int width, __global const unsigned short* picture)
{
    const size_t at = ((size_t)y * (size_t)width + (size_t)x) * 3;
    return (float4)(picture[at], picture[at + 1], picture[at + 2], 0.0f) / 65535.0f;
}

// x wraps once; the callers keep y inside the rows.
float4 MP_tex2D16intSeemless(int x, int y, int width, int height, __global const unsigned short* picture)
{
    (void)height;
    if (x < 0)
        x += width;
    else if (x >= width)
        x -= width;
    return MP_tex2D16intNoClip(x, y, width, picture);
}

float4 MP_tex2D16intBilinear(float x, float y, int width, int height, __global const unsigned short* picture)
{
    const float fx0 = floor(x), fy0 = floor(y);
    const int x1 = clamp((int)fx0, 0, width - 1);
    const int x2 = clamp((int)floor(x + 1.0f), 0, width - 1);
    const int y1 = clamp((int)fy0, 0, height - 1);
    const int y2 = clamp((int)floor(y + 1.0f), 0, height - 1);
    const float fy = y - fy0, fx = x - fx0;
    const size_t r1 = (size_t)y1 * (size_t)width, r2 = (size_t)y2 * (size_t)width;
    const float4 p11 = (float4)(picture[(r1 + x1) * 3], picture[(r1 + x1) * 3 + 1], picture[(r1 + x1) * 3 + 2], 0.0f);
    const float4 p12 = (float4)(picture[(r2 + x1) * 3], picture[(r2 + x1) * 3 + 1], picture[(r2 + x1) * 3 + 2], 0.0f);
    const float4 p21 = (float4)(picture[(r1 + x2) * 3], picture[(r1 + x2) * 3 + 1], picture[(r1 + x2) * 3 + 2], 0.0f);
    const float4 p22 = (float4)(picture[(r2 + x2) * 3], picture[(r2 + x2) * 3 + 1], picture[(r2 + x2) * 3 + 2], 0.0f);
    const float4 c1 = p11 + (p12 - p11) * fy;
    const float4 c2 = p21 + (p22 - p21) * fy;
    return (c1 + (c2 - c1) * fx) / 65535.0f;
}

// ---------------------------------------------------------------------------------------------
// Layer blend: the result R of an operator laid over its source O by blend type and opacity.

#if defined(TEST_LAYERMETHOD_V5)
float4 MP_calcLayerMethodOpacity(float4 O, float4 R, int type, float opacity)
{
    float4 X = R;
    const float mO = (O.x + O.y + O.z) * 0.3333f;
    const float mR = (R.x + R.y + R.z) * 0.3333f;
    const float dev = (fabs(mO - O.y) + fabs(mO - O.x) + fabs(mO - O.z)) * 0.333f;
    const float4 one = (float4)(1.0f, 1.0f, 1.0f, 0.0f);
    float t;
    switch (type) {
#if defined(FEATURE_FILTERLIST_LAYEREFFECT)
    case 1: X = fmax(R, O); break;
    case 2: X = fmin(R, O); break;
    case 3: X = R * O; break;
    case 4: X = (O + R) * 0.5f; break;
    case 5: X = sqrt((O + R) * (R * O) * 0.5f); break;
    case 6: X = (R - O) * 2.0f + O; break;
    case 7: X = fabs(R - O); break;
    case 8: X = one - fabs(one - R - O); break;
    case 9: X = one - (one - O) * (one - R); break;
    case 10: X = O + R - O * 2.0f * R; break;
    case 11: X = select(R * R / (O + 0.001f), O * O / (R + 0.001f), isgreater(R, O)); break;
    case 12: {
        const float4 Rp = fmax(R, (float4)(0.0f));
        X = select((sqrt(Rp) - Rp) * (2.0f * O - one) + Rp, (Rp - Rp * Rp) * (2.0f * O - one) + Rp,
                   islessequal(O, (float4)(0.5f)));
        break;
    }
    case 13: X = select(one - 2.0f * (one - O) * (one - R), 2.0f * O * R, islessequal(O, (float4)(0.5f))); break;
    case 14: X = R / (one - O + 0.001f); break;
    case 15: X = one - (one - R) / (O + 0.001f); break;
    case 16: X = O + R; break;
    case 17: X = O + R - one; break;
    case 18: X = 2.0f * O + R - one; break;
    case 19:
    case 21: {
        X = select(R / (2.0f * (one - O) + 0.001f), one - (one - R) / (2.0f * O + 0.001f),
                   islessequal(O, (float4)(0.5f)));
        if (type == 21)
            X = round(X);
        break;
    }
    case 20: X = select(select(R, 2.0f * O, isgreater(R, 2.0f * O)), 2.0f * O - one, isless(R, 2.0f * O - one)); break;
    case 22: X = R * R / (one - O + 0.001f); break;
    case 23: X = O * O / (fmax((float4)(0.0f), one - R) + 0.001f); break;
    case 24: X = fmin(O, R) - fmax(O, R) + one; break;
    case 25: X = R / (O + 0.001f); break;
    case 26: X = sqrt(R * R * R + O * O * O); break;
    case 27: X = sqrt((R * R + O * O) * 0.5f); break;
#endif
#if defined(FEATURE_FILTERLIST_LAYEREFFECT_EXT)
    case 28: X = R - ((float4)(mR) - O) * 0.5f; break;
    case 29: X = R + ((float4)(mR) - O) * 0.5f; break;
    case 30:
        X = mR < 0.5f ? 2.0f * O * R : one - 2.0f * (one - O) * (one - R);
        break;
    case 31: X = (one - R) * R + O; break;
    case 32: t = 1.0f - mO; X = O + (R - O) * t; break;
    case 33: t = 1.0f - 2.0f * fabs(0.5f - mO); X = O + (R - O) * t; break;
    case 34: t = mO; X = O + (R - O) * t; break;
    case 35: t = (1.0f - dev) * (1.0f - dev) * (1.0f - dev) * (1.0f - dev); X = O + (R - O) * t; break;
    case 36: t = pow(dev, 0.25f); X = O + (R - O) * t; break;
    case 37: X = (float4)(R.x, O.y, O.z, 0.0f); break;
    case 38: X = (float4)(O.x, R.y, O.z, 0.0f); break;
    case 39: X = (float4)(O.x, O.y, R.z, 0.0f); break;
    case 40: X = (float4)(O.x, R.y, R.z, 0.0f); break;
    case 41: X = (float4)(R.x, O.y, R.z, 0.0f); break;
    case 42: X = (float4)(R.x, R.y, O.z, 0.0f); break;
#endif
#if defined(FEATURE_FILTERLIST_LAYEREFFECT_EXT2)
    case 43: t = (1.0f - mO) * (1.0f - mO); X = O + (R - O) * t; break;
    case 44: t = mO * mO; X = O + (R - O) * t; break;
    case 45: X = clamp(O + R, 0.0f, 1.0f); break;
    case 46: X = clamp(O + R * (1.0f - mO), 0.0f, 1.0f); break;
    case 47: X = clamp(R + fabs(R - O), 0.0f, 1.0f); break;
#endif
#if defined(FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV)
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58: {
        const float4 ho = MP_RGBtoHSV(O), hr = MP_RGBtoHSV(R);
        float4 h = ho;
        switch (type) {
        case 50: h.x = hr.x; break;
        case 51: h.y = hr.y; break;
        case 52: h.x = hr.x; h.y = hr.y; break;
        case 53: h.z = hr.z; break;
        case 54: h.y = sqrt(ho.y * hr.y); h.z = sqrt(ho.z * hr.z); break;
        case 55: h.z = fmin(ho.z, hr.z); break;
        case 56: h.z = fmax(ho.z, hr.z); break;
        case 57: h.y = fmin(ho.y, hr.y); break;
        default: h.y = fmax(ho.y, hr.y); break;
        }
        MP_HSVtoRGB(h, &X);
        break;
    }
#endif
#if defined(FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL)
    case 60: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68: {
        const float4 ho = MP_RGBtoHSL(O), hr = MP_RGBtoHSL(R);
        float4 h = ho;
        switch (type) {
        case 60: h.x = hr.x; break;
        case 61: h.y = hr.y; break;
        case 62: h.x = hr.x; h.y = hr.y; break;
        case 63: h.z = hr.z; break;
        case 64: h.y = sqrt(ho.y * hr.y); h.z = sqrt(ho.z * hr.z); break;
        case 65: h.z = fmin(ho.z, hr.z); break;
        case 66: h.z = fmax(ho.z, hr.z); break;
        case 67: h.y = fmin(ho.y, hr.y); break;
        default: h.y = fmax(ho.y, hr.y); break;
        }
        X = MP_HSLtoRGB(h);
        break;
    }
#endif
    default: break;
    }
    X = O + (X - O) * opacity;
    X = clamp(X, 0.0f, 1.0f);
    X.w = 0.0f;
    return X;
}
#endif

float4 MP_calcGeometryMethodBlend(float4 O, float4 R, float t)
{
    return O + (R - O) * t;
}

// ---------------------------------------------------------------------------------------------
// Selective-area geometry: area opacity 0..1 of pixel (x, y) of the block from geometry row g.
// Sets are eight floats: direction, half-width, half-height, sharpness, exponent, opacity,
// centre x, centre y (fractions of the image).

#if defined(FEATURE_FILTERLIST_GEOMETRY) && defined(TEST_GEOMETRYMETHOD_V2)
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int g, __global const Params* params)
{
    (void)width;
    (void)height;
    if (g < 0 || g >= MP_MAX_PARAMETER)
        return 1.0f;
    const int n = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
    const float y1 = (float)(y + params->y_offset) / (float)params->height;
    const float x0 = (float)x / (float)params->width;
    float add = -1.0f, sub = -1.0f;
    int hasAdd = 0;
    for (int s = 0; s < n; ++s) {
        __global const float* set = &params->p[g][8 * s];
        const float direction = set[0];
        if (direction == 0.0f)
            continue;
        const int additive = direction == 1.0f;
        if (additive)
            hasAdd = 1;
        const float dy = fabs(y1 - set[7]) / set[2];
        if (!(dy <= 1.0f))
            continue;
        float dx = fabs(x0 - set[6]);
        if (params->panoramamode)
            dx = fmin(fmin(set[6] - (x0 - 1.0f), dx), (x0 + 1.0f) - set[6]);
        dx = dx / set[1];
        if (!(dx < 1.0f))
            continue;
        const float f = set[4] * 0.999f + 0.001f;
        const float e = f < 0.5f ? f * 2.0f + 1.0f : ((f - 0.5f) * 8.0f) * ((f - 0.5f) * 8.0f) + 2.0f;
        const float len = pow(dx, e) + pow(dy, e);
        if (!(len <= 1.0f))
            continue;
        const float value = pow(1.0f - pow(len, 1.0f / (e * MP_GEOMETRY_SHARPNESS_EXP + 1.0f - MP_GEOMETRY_SHARPNESS_EXP)),
                                (1.0f - set[3]) * 1.999f + 0.001f) * set[5];
        if (additive)
            add = fmax(add, value);
        else
            sub = fmax(sub, value);
    }
    if (add < 0.0f)
        add = hasAdd ? 0.0f : 1.0f;
    if (sub >= 0.0f)
        add -= sub;
    if (add < MP_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return add > 1.0f ? 1.0f : add;
}

float4 MP_calcGeometryMethod(float4 O, float4 R, int x, int y, int g, __global const Params* params)
{
    return MP_calcGeometryMethodBlend(O, R, MP_calcGeometryMethodOpacity(x, y, params->width, params->height, g, params));
}
#endif

// ---------------------------------------------------------------------------------------------
// Kernels. Each stands in a block of its own, named by its key:
//
//   #ifndef CL_DISABLE_PixelName
//   MP_KERNEL(MP_calcPixelName)
//   {
//       const int x = get_global_id(0), y = get_global_id(1);
//       if (x >= (int)width || y >= (int)height)
//           return;
//       ...
//   }
//   #endif
//
// The program builds the kernels of ColorSpaceConversion, DeNoiseLumHD, SyntheticExposePicture,
// ReExposePicture, bwpoint, ChromaticAberration, PencilPaint, ColorClouds, DeNoiseBanding,
// HDLumSharpen, U2HDLumSharpen, Plastics and Warp; an operator without a kernel here runs on the
// CPU.

#ifndef CL_DISABLE_Pixelbwpoint
// Black/white stretch of every channel: (c - lummin) / (lummax - lummin), clamped to 0..1 and
// truncated, without the CPU's table. A range that is not positive leaves the picture as it is,
// as on the CPU (a factor of 0 would turn a uniform picture black).
MP_KERNEL(MP_calcPixelbwpoint)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const size_t i = 3 * ((size_t)y * width + x);
    const float b = params->lummin;
    const float span = params->lummax - b;
    if (!(span > 0.0f)) {
        dst[i] = src[i];
        dst[i + 1] = src[i + 1];
        dst[i + 2] = src[i + 2];
        return;
    }
    const float k = 1.0f / span;
    for (int c = 0; c < 3; ++c) {
        const float v = fmin(fmax(((float)src[i + c] * MP_INV65535 - b) * k, 0.0f), 1.0f);
        dst[i + c] = (ushort)(v * 65535.0f);
    }
}
#endif

#ifndef CL_DISABLE_PixelReExposePicture
// Re-exposure: every channel through the power curve of the CPU's table,
// trunc((v / 65535)^(e_new x (1 / e_old)) x 65535).
MP_KERNEL(MP_calcPixelReExposePicture)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const size_t i = 3 * ((size_t)y * width + x);
    const float eOld = pow(1.0f - params->p[0][0] + 0.5f, 1.3f);
    const float eNew = pow(1.0f - params->p[1][0] + 0.5f, 1.3f);
    const float e = eNew * (1.0f / eOld);
    for (int c = 0; c < 3; ++c) {
        const float v = fmin(fmax(pow((float)src[i + c] * MP_INV65535, e), 0.0f), 1.0f);
        dst[i + c] = (ushort)(v * 65535.0f);
    }
}
#endif

#ifndef CL_DISABLE_PixelSyntheticExposePicture
// Synthetic exposure: gain L^(e - 1) read at the CPU table's index trunc(L x 65535) (at most
// 65535) plus a lift when brightening or a drop when darkening, limited on that side.
MP_KERNEL(MP_calcPixelSyntheticExposePicture)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const size_t i = 3 * ((size_t)y * width + x);
    const float s = params->p[0][0];
    const int brighten = s > 0.5f;
    float d, e, lift;
    if (brighten) {
        d = (s - 0.5f) * 2.0f;
        e = 1.0f / (1.0f + 2.0f * d);
        lift = 0.5f * d;
    } else {
        d = (0.5f - s) * 2.0f;
        e = 1.0f + 2.0f * d;
        lift = -0.125f * d;
    }
    const float r = (float)src[i] * MP_INV65535;
    const float g = (float)src[i + 1] * MP_INV65535;
    const float b = (float)src[i + 2] * MP_INV65535;
    float L = r * params->lumr;
    L = L + g * params->lumg;
    L = L + b * params->lumb;
    L = L + 0.001f;
    const float kf = L * 65535.0f;
    const int k = kf >= 65535.0f ? 65535 : (kf > 0.0f ? (int)kf : 0);
    const float gain = e == 1.0f ? 1.0f : pow((float)k * MP_INV65535, e - 1.0f);
    float c[3] = {r * gain + lift, g * gain + lift, b * gain + lift};
    for (int n = 0; n < 3; ++n) {
        const float v = fmin(fmax(c[n], 0.0f), 1.0f);
        dst[i + n] = (ushort)(v * 65535.0f);
    }
}
#endif

#ifndef CL_DISABLE_PixelColorSpaceConversion
// Colour space conversion in the CPU's fixed point: coefficients trunc(A x 1024), sums in
// 64 bits, arithmetic shifts by 8 and 12, clamp after the shift.
MP_KERNEL(MP_calcPixelColorSpaceConversion)
{
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const size_t i = 3 * ((size_t)y * width + x);
    long a[9], b[9];
    for (int k = 0; k < 9; ++k) {
        a[k] = (long)(int)(params->p[3][k] * 1024.0f);
        b[k] = (long)(int)(params->p[4][k] * 1024.0f);
    }
    const long R = src[i], G = src[i + 1], B = src[i + 2];
    const long X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
    const long Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
    const long Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
    const long o[3] = {(b[0] * X + b[1] * Y + b[2] * Z) >> 12, (b[3] * X + b[4] * Y + b[5] * Z) >> 12,
                       (b[6] * X + b[7] * Y + b[8] * Z) >> 12};
    for (int n = 0; n < 3; ++n)
        dst[i + n] = (ushort)clamp(o[n], 0L, 65535L);
}
#endif

// ---------------------------------------------------------------------------------------------
// Painting and drawing.

#ifndef CL_DISABLE_PixelPencilPaint
// Luminance as the CPU's Grey16 plane holds it: 14-bit weights, capped at 65535.
uint MP_PaintLumWeight(float l)
{
    const float v = l * 16384.0f;
    if (!(v >= 0.0f))
        return 0u;
    return v >= 16384.0f ? 16384u : (uint)v;
}

int MP_PaintLuminance(__global const unsigned short* p, uint wr, uint wg, uint wb)
{
    const uint v = (wb * (uint)p[2] + wg * (uint)p[1] + wr * (uint)p[0]) >> 14;
    return (int)min(v, 65535u);
}

float MP_PaintFraction(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

// Pencil drawing as the CPU driver draws it, so that the device choice never changes a
// picture: difference and hardness powers at the CPU's table indices, the edge value
// (Sum / t - 0.4) x 1.66666, the curve at the centre's 16-bit luminance, the CPU's 16-bit
// result. Rows are clipped to the buffer; the executor's stripes overlap by the kernel's reach.
MP_KERNEL(MP_calcPixelPencilPaint)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const int W = (int)width;
    const uint wr = MP_PaintLumWeight(params->lumr);
    const uint wg = MP_PaintLumWeight(params->lumg);
    const uint wb = MP_PaintLumWeight(params->lumb);
    const float e = (1.0f - (MP_PaintFraction(params->p[0][0]) * 0.16f + 0.74f)) + 0.001f;
    const float h = (1.0f - MP_PaintFraction(params->p[1][0])) * 0.5f + 0.4f;
    const float rr = 25.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int R = max(2, rr >= 500.0f ? 500 : (rr > 0.0f ? (int)rr : 0));
    const size_t at = 3 * ((size_t)y * width + (size_t)x);
    const int c = MP_PaintLuminance(src + at, wr, wg, wb);
    float sum = 0.0f;
    int t = 0;
    const int ys = max(-R, -y), ye = min(R, (int)height - 1 - y);
    for (int dy = ys; dy <= ye; ++dy) {
        __global const unsigned short* row = src + 3 * (size_t)(y + dy) * width;
        const int L = clamp((int)params->lx[500 + dy], 0, 500);
        if (params->panoramamode) {
            int cx = (x - L) % W;
            if (cx < 0)
                cx += W;
            for (int dx = -L; dx <= L; ++dx) {
                const int d = abs(MP_PaintLuminance(row + 3 * (size_t)cx, wr, wg, wb) - c);
                sum += pow((float)d / 65535.0f, e);
                if (++cx == W)
                    cx = 0;
            }
            t += 2 * L + 1;
        } else {
            const int xs = max(-L, -x), xe = min(L, W - 1 - x);
            for (int dx = xs; dx <= xe; ++dx) {
                const int d = abs(MP_PaintLuminance(row + 3 * (size_t)(x + dx), wr, wg, wb) - c);
                sum += pow((float)d / 65535.0f, e);
            }
            t += xe - xs + 1;
        }
    }
    const float u = (sum / (float)t - 0.4f) * 1.66666f;
    float f = 0.0f;
    if (u >= 0.0f) {
        const float ui = u * 65535.0f;
        const int i = ui >= 65535.0f ? 65535 : (int)ui;
        f = pow((float)i / 65535.0f, h);
    }
    const float v = SPLINECALL((float)c * MP_INV65535, params);
    const float stored = params->p[3][0];
    const int mode = !(stored >= 0.0f) ? 0 : (stored >= 69.0f ? 69 : (int)stored);
    const float opacity = MP_PaintFraction(params->p[3][1] * 0.01f);
    if (mode == 0 && opacity >= 1.0f && params->geometry_needed == 0) {
        const float line = (1.0f - f) * 65535.0f * v;
        const float keep = 1.0f - v;
        for (int k = 0; k < 3; ++k) {
            const float o = (float)src[at + k] * keep + line;
            dst[at + k] = o >= 65535.0f ? 65535 : (o > 0.0f ? (ushort)o : 0);
        }
        return;
    }
    const float4 C = (float4)((float)src[at] * MP_INV65535, (float)src[at + 1] * MP_INV65535,
                              (float)src[at + 2] * MP_INV65535, 0.0f);
    float a = 1.0f;
    if (params->geometry_needed != 0)
        a = MP_calcGeometryMethodOpacity(x, y, W, (int)height, 4, params);
    float4 out = C;
    if (a > 0.0f) {
        const float k = 1.0f - f;
        const float4 res = (float4)(C.x * (1.0f - v) + k * v, C.y * (1.0f - v) + k * v, C.z * (1.0f - v) + k * v, 0.0f);
        out = MP_calcLayerMethodOpacity(C, res, mode, opacity);
        if (a < 1.0f)
            out = MP_calcGeometryMethodBlend(C, out, a);
    }
    const float o3[3] = {out.x, out.y, out.z};
    for (int k = 0; k < 3; ++k) {
        const float o = o3[k];
        dst[at + k] = !(o > 0.0f) ? 0 : (o >= 1.0f ? 65535 : (ushort)(o * 65535.0f));
    }
}
#endif
