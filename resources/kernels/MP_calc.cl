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
// Selective-area geometry: area opacity 0..1 of pixel (x, y) of the block from geometry row g,
// as the CPU evaluates its prepared sets, so that both give one selection. Sets are eight
// floats: direction (1 adds, 2 subtracts), half-width, half-height, sharpness, exponent,
// opacity, centre x, centre y (fractions of the image). Each axis term pow(d, e) is held in
// fixed point (2^28 for 1) and the opacity read from the 16,384-entry curve of the set at
// (column term + row term) >> 14.

#if defined(FEATURE_FILTERLIST_GEOMETRY) && defined(TEST_GEOMETRYMETHOD_V2)
int MP_GeometryFixedTerm(float d, float e)
{
    const float f = d <= 1.0f ? pow(d, e) : 2.0f;
    if (!(f < 2.0f))
        return 1 << 29;
    if (!(f > 0.0f))
        return 0;
    return (int)(f * 268435456.0f);
}

float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int g, __global const Params* params)
{
#pragma OPENCL FP_CONTRACT OFF
    (void)width;
    (void)height;
    if (g < 0 || g >= MP_MAX_PARAMETER)
        return 1.0f;
    const int n = min(params->geometry_needed, MP_MAX_GEOMETRYSETS);
    const float w = (float)params->width, h = (float)params->height;
    const float fx = (float)clamp(x, 0, params->width - 1);
    const float fy = (float)clamp(y + params->y_offset, 0, params->height - 1);
    float add = -1.0f, sub = -1.0f;
    int addam = 0;
    for (int s = 0; s < n; ++s) {
        __global const float* set = &params->p[g][8 * s];
        const float direction = set[0];
        if (direction != 1.0f && direction != 2.0f)
            continue;
        if (direction == 1.0f)
            ++addam;
        const float kx = 1.0f / ((set[1] * 0.999f + 0.001f) * w);
        const float ky = 1.0f / ((set[2] * 0.999f + 0.001f) * h);
        const float falloff = (1.0f - set[3]) * 1.999f + 0.001f;
        const float f = set[4] * 0.999f + 0.001f;
        const float a = (f - 0.5f) * 8.0f;
        const float e = f < 0.5f ? f * 2.0f + 1.0f : a * a + 2.0f;
        const float cx = set[6] * w, cy = set[7] * h;
        float dist = fabs(fx - cx);
        if (params->panoramamode) {
            const float left = fabs(fx - w - cx);
            const float right = fabs(fx + w - cx);
            if (left < dist)
                dist = left;
            if (right < dist)
                dist = right;
        }
        const int u = MP_GeometryFixedTerm(dist * kx, e) + MP_GeometryFixedTerm(fabs(fy - cy) * ky, e);
        if (u > (1 << 28) - 1)
            continue;
        const float inv = 1.0f / (e * MP_GEOMETRY_SHARPNESS_EXP + 1.0f - MP_GEOMETRY_SHARPNESS_EXP);
        const float v = pow(1.0f - pow((float)(u >> 14) * (1.0f / 16383.0f), inv), falloff) * set[5];
        if (direction == 1.0f)
            add = fmax(add, v);
        else
            sub = fmax(sub, v);
    }
    if (add < 0.0f)
        add = addam <= 0 ? 1.0f : 0.0f;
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

// ---------------------------------------------------------------------------------------------
// Noise reduction and luminance sharpening. These kernels compute the CPU drivers' formulas in
// the CPU's order of operations, so that the executor's choice of device never changes a
// picture. Windows are clipped to the rows of the buffer the kernel sees; the executor's
// stripes overlap by at least each kernel's reach, so an inner stripe border is never reached.

// Float to int as the CPU's index conversions do it: NaN gives lo, the rest is clamped first.
int MP_TruncClamp(float v, int lo, int hi)
{
    if (!(v >= (float)lo))
        return lo;
    if (v >= (float)hi)
        return hi;
    return (int)v;
}

// A value in 0..1 stored as trunc(v x 65535); NaN stores 0.
ushort MP_StoreUnit(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 1.0f ? 65535 : (ushort)(v * 65535.0f);
}

// A value on the 0..65535 scale, truncated; NaN stores 0.
ushort MP_StoreScaled(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : (ushort)v;
}

// The selection blend as the CPU writes it: (1 - t) O + t R, exactly R at t = 1.
float4 MP_MixTowards(float4 O, float4 R, float t)
{
#pragma OPENCL FP_CONTRACT OFF
    const float u = 1.0f - t;
    return (float4)(u * O.x + t * R.x, u * O.y + t * R.y, u * O.z + t * R.z, 0.0f);
}

#if !defined(CL_DISABLE_PixelDeNoiseLumHD) || !defined(CL_DISABLE_PixelHDLumSharpen)                     \
    || !defined(CL_DISABLE_PixelU2HDLumSharpen)
// The HD luminance family: the patch-weighted mean N of the pixel over a diamond search window
// of radius L, each candidate weighted by the quantised distance of its diamond luminance patch
// of radius K to the pixel's. Rows: 2 curve, 3 layer, 4 selection.

// Luminance of a sample as the CPU's float copy holds it.
float MP_LumHDLuminance(__global const unsigned short* p, float lr, float lg, float lb)
{
#pragma OPENCL FP_CONTRACT OFF
    const float r = (float)p[0] * MP_INV65535;
    const float g = (float)p[1] * MP_INV65535;
    const float b = (float)p[2] * MP_INV65535;
    return lr * r + lg * g + lb * b;
}

// Range weight of a quantised distance index: the CPU table's exp(-(i / 65535)^2 / h^2), 1 at 0.
float MP_LumHDRange(int i, float inv)
{
#pragma OPENCL FP_CONTRACT OFF
    if (i == 0)
        return 1.0f;
    const float ik = (float)i * MP_INV65535;
    return exp(-(ik * ik) * inv);
}

void MP_LumHDPixel(const uint width, const uint height, __global const unsigned short* src,
                   __global unsigned short* dst, __global const Params* params, int sharpen, int u2hd)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const int W = (int)width, H = (int)height;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // Quality rule of the member: HD q 0..9, K 1 below q 2, L q + 1; U2HD q 1..50, K 2, L q.
    int K, L;
    if (u2hd) {
        const int q = MP_TruncClamp(params->p[1][0] * 49.0f + 1.0f + 0.001f, 1, 50);
        K = 2;
        L = q;
    } else {
        const int q = MP_TruncClamp(params->p[1][0] * 9.0f + 0.1f, 0, 9);
        K = q < 2 ? 1 : 2;
        L = q + 1;
    }
    // Range parameter h with the luminance family's factor 0.09.
    const float psf = params->previewscalingfactor;
    const float strength = params->p[0][0];
    const float noise = pow(strength, 2.0f) * pow(psf, 1.0f);
    const float h = (0.09f * noise) * (1.0f - pow(1.0f - psf, 0.5f)) + 1e-6f;
    const float inv = 1.0f / (h * h);

    // The diamond |dx| + |dy| <= K row by row, its spatial weights and their sum.
    int pdx[13], pdy[13];
    float G[13];
    int n = 0;
    float S = 0.0f;
    for (int dy = -K; dy <= K; ++dy) {
        const int r = K - abs(dy);
        for (int dx = -r; dx <= r; ++dx) {
            pdx[n] = dx;
            pdy[n] = dy;
            G[n] = exp(-(float)(dx * dx + dy * dy) / 1.0f);
            S += G[n];
            ++n;
        }
    }

    const size_t at = 3 * ((size_t)y * width + (size_t)x);
    const float c0r = (float)src[at] * MP_INV65535;
    const float c0g = (float)src[at + 1] * MP_INV65535;
    const float c0b = (float)src[at + 2] * MP_INV65535;
    const float Y0 = lr * c0r + lg * c0g + lb * c0b;

    const int layertype = MP_TruncClamp(params->p[3][0], -1, 1 << 20);
    const float layeropa = params->p[3][1] * 0.01f;
    const int blended = layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0;
    float sel = 1.0f;
    if (blended && params->geometry_needed != 0) {
        sel = MP_calcGeometryMethodOpacity(x, y, W, H, 4, params);
        if (sel <= 0.0f) {
            dst[at] = MP_StoreUnit(c0r);
            dst[at + 1] = MP_StoreUnit(c0g);
            dst[at + 2] = MP_StoreUnit(c0b);
            return;
        }
    }

    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    float Yp[13];
    const int reach = L + K;
    if (x - reach >= 0 && x + reach < W && y - reach >= 0 && y + reach < H) {
        // Whole patches and window inside: weights pre-scaled to the table.
        const float scale = 65535.0f / S;
        float Gn[13];
        for (int o = 0; o < n; ++o) {
            Gn[o] = G[o] * scale;
            Yp[o] = MP_LumHDLuminance(src + 3 * ((size_t)(y + pdy[o]) * width + (size_t)(x + pdx[o])), lr, lg, lb);
        }
        for (int J = -L; J <= L; ++J) {
            const int Ll = L - abs(J);
            const int yc = y + J;
            for (int xc = x - Ll; xc <= x + Ll; ++xc) {
                float s = 0.0f;
                for (int o = 0; o < n; ++o) {
                    const float e = MP_LumHDLuminance(src + 3 * ((size_t)(yc + pdy[o]) * width + (size_t)(xc + pdx[o])),
                                                      lr, lg, lb)
                                    - Yp[o];
                    s += Gn[o] * (e * e);
                }
                const float w = MP_LumHDRange(MP_TruncClamp(s, 0, 65535), inv);
                const size_t c = 3 * ((size_t)yc * width + (size_t)xc);
                sw += w;
                sr += w * ((float)src[c] * MP_INV65535 - c0r);
                sg += w * ((float)src[c + 1] * MP_INV65535 - c0g);
                sb += w * ((float)src[c + 2] * MP_INV65535 - c0b);
            }
        }
    } else {
        // Near the border: the patch cut around the pixel, the window shrunk so that every
        // candidate's cut patch lies inside.
        const int kxS = max(-K, -x), kxE = min(K, W - 1 - x);
        const int kyS = max(-K, -y), kyE = min(K, H - 1 - y);
        int ux[13], uy[13];
        float g[13];
        int m = 0;
        float sumG = 0.0f;
        for (int o = 0; o < n; ++o) {
            if (pdx[o] < kxS || pdx[o] > kxE || pdy[o] < kyS || pdy[o] > kyE)
                continue;
            ux[m] = pdx[o];
            uy[m] = pdy[o];
            g[m] = G[o];
            sumG += G[o];
            Yp[m] = MP_LumHDLuminance(src + 3 * ((size_t)(y + pdy[o]) * width + (size_t)(x + pdx[o])), lr, lg, lb);
            ++m;
        }
        const float scale = 65535.0f / sumG;
        const int yFirst = max(0, y + kyS - L) - kyS;
        const int yLast = min(H - 1, y + kyE + L) - kyE;
        for (int yc = yFirst; yc <= yLast; ++yc) {
            const int Ll = L - abs(yc - y);
            const int xFirst = max(0, x + kxS - Ll) - kxS;
            const int xLast = min(W - 1, x + kxE + Ll) - kxE;
            for (int xc = xFirst; xc <= xLast; ++xc) {
                float s = 0.0f;
                for (int o = 0; o < m; ++o) {
                    const float e = MP_LumHDLuminance(src + 3 * ((size_t)(yc + uy[o]) * width + (size_t)(xc + ux[o])),
                                                      lr, lg, lb)
                                    - Yp[o];
                    s += g[o] * (e * e);
                }
                const float w = MP_LumHDRange(MP_TruncClamp(s * scale, 0, 65535), inv);
                const size_t c = 3 * ((size_t)yc * width + (size_t)xc);
                sw += w;
                sr += w * ((float)src[c] * MP_INV65535 - c0r);
                sg += w * ((float)src[c + 1] * MP_INV65535 - c0g);
                sb += w * ((float)src[c + 2] * MP_INV65535 - c0b);
            }
        }
    }
    const float iw = 1.0f / sw;
    const float Nr = c0r + sr * iw, Ng = c0g + sg * iw, Nb = c0b + sb * iw;

    // The masking curve at the low 16 bits of the truncated luminance.
    const int ci = MP_TruncClamp(Y0 * 65535.0f, -(1 << 30), 1 << 30) & 0xFFFF;
    const float v = SPLINECALL((float)ci * MP_INV65535, params);
    float4 res;
    if (sharpen) {
        // E + 1.2 f (E - N), written as the CPU writes it.
        const float sR = 2.0f * c0r - Nr, sG = 2.0f * c0g - Ng, sB = 2.0f * c0b - Nb;
        const float bR = sR + 0.2f * (sR - c0r), bG = sG + 0.2f * (sG - c0g), bB = sB + 0.2f * (sB - c0b);
        res = (float4)(v * bR + (1.0f - v) * c0r, v * bG + (1.0f - v) * c0g, v * bB + (1.0f - v) * c0b, 0.0f);
    } else {
        res = (float4)((1.0f - v) * c0r + v * Nr, (1.0f - v) * c0g + v * Ng, (1.0f - v) * c0b + v * Nb, 0.0f);
    }
    if (blended) {
        const float4 C = (float4)(c0r, c0g, c0b, 0.0f);
        res = MP_calcLayerMethodOpacity(C, res, layertype, layeropa);
        res = MP_MixTowards(C, res, sel);
    }
    dst[at] = MP_StoreUnit(res.x);
    dst[at + 1] = MP_StoreUnit(res.y);
    dst[at + 2] = MP_StoreUnit(res.z);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
// HD luminance denoise: (1 - v) c + v N with v the masking curve.
MP_KERNEL(MP_calcPixelDeNoiseLumHD)
{
    MP_LumHDPixel(width, height, src, dst, params, 0, 0);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
// HD luminance sharpen: the pixel pushed away from N.
MP_KERNEL(MP_calcPixelHDLumSharpen)
{
    MP_LumHDPixel(width, height, src, dst, params, 1, 0);
}
#endif

#ifndef CL_DISABLE_PixelU2HDLumSharpen
// U2HD luminance sharpen: the search window grows with the quality up to 50 pixels.
MP_KERNEL(MP_calcPixelU2HDLumSharpen)
{
    MP_LumHDPixel(width, height, src, dst, params, 1, 1);
}
#endif

#if !defined(CL_DISABLE_PixelColorClouds) || !defined(CL_DISABLE_PixelDeNoiseBanding)
// Colour-cloud and banding denoise over the stepped circular kernel: every sample weighted by
// distance and by how close its 14-bit fixed-point luminance lies to the centre's. Rows: 0
// radius, 1 strength, 2 curve, 3 layer, 4 selection.

// The luminance the CPU's Grey16 plane holds: 14-bit truncated weights, capped at 65535.
int MP_CircularLuminance(__global const unsigned short* p, uint wr, uint wg, uint wb)
{
    const uint v = (wb * (uint)p[2] + wg * (uint)p[1] + wr * (uint)p[0]) >> 14;
    return (int)min(v, 65535u);
}

// Weighted sums of the walk: weight, colours (0..65535) and luminance deviation.
typedef struct MP_CircularSums {
    float w, r, g, b, dev;
} MP_CircularSums;

void MP_CircularAdd(MP_CircularSums* a, float ws, __global const unsigned short* c, int lc, uint wr, uint wg,
                    uint wb)
{
#pragma OPENCL FP_CONTRACT OFF
    const int d = abs(MP_CircularLuminance(c, wr, wg, wb) - lc);
    // The range weight 1 / (d / 65535 + 0.01).
    const float w = ws * (1.0f / ((float)d * MP_INV65535 + 0.01f));
    a->w += w;
    a->r += w * (float)c[0];
    a->g += w * (float)c[1];
    a->b += w * (float)c[2];
    a->dev += w * (float)d;
}

// Spatial weight of an offset: exp(-min(65535, trunc((kx^2 + ky^2) x 65535 / (2 r^2))) / 65535).
float MP_CircularSpatial(int kx, int ky, float scale)
{
#pragma OPENCL FP_CONTRACT OFF
    const float d2 = (float)(kx * kx + ky * ky);
    return exp(-(float)MP_TruncClamp(d2 * scale, 0, 65535) / 65535.0f);
}

// The CPU's walk around (x, y): rows from -r on the step grid (from -y exactly in panorama
// mode), each row's half-width from the kernel shape, columns on the grid cut to the picture or
// wrapped by modulo in panorama mode. A walk that finds no sample takes the centre alone.
MP_CircularSums MP_CircularWalk(int x, int y, int w, int h, int r, int step, int reach, float scale, int lc,
                                __global const unsigned short* src, __global const Params* params, uint wr, uint wg,
                                uint wb)
{
    MP_CircularSums a = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const int panorama = params->panoramamode != 0;
    int ky = -r;
    if (y - r < 0) {
        if (panorama)
            ky = -y;
        else
            ky = -r + ((-y + r + step - 1) / step) * step;
    }
    const int kyEnd = min(r, h - 1 - y);
    int any = 0;
    for (; ky <= kyEnd; ky += step) {
        const int hw = clamp((int)params->lx[500 + ky], 0, reach);
        __global const unsigned short* row = src + 3 * (size_t)(y + ky) * (size_t)w;
        if (!panorama) {
            const int kxEnd = min(hw, w - 1 - x);
            int kx = -hw;
            if (kx < -x)
                kx = -hw + ((-x + hw + step - 1) / step) * step;
            for (; kx <= kxEnd; kx += step) {
                MP_CircularAdd(&a, MP_CircularSpatial(kx, ky, scale), row + 3 * (size_t)(x + kx), lc, wr, wg, wb);
                any = 1;
            }
        } else {
            int col = (x - hw) % w;
            if (col < 0)
                col += w;
            for (int kx = -hw; kx <= hw; kx += step) {
                MP_CircularAdd(&a, MP_CircularSpatial(kx, ky, scale), row + 3 * (size_t)col, lc, wr, wg, wb);
                any = 1;
                col += step;
                if (col >= w)
                    col %= w;
            }
        }
    }
    if (!any)
        MP_CircularAdd(&a, 1.0f, src + 3 * ((size_t)y * (size_t)w + (size_t)x), lc, wr, wg, wb);
    return a;
}

// banding 0: colour clouds (detail exponent 0.05 + 1.95 s, squared); 1: banding (0.05 + 1.45 s).
void MP_CircularPixel(const uint width, const uint height, __global const unsigned short* src,
                      __global unsigned short* dst, __global const Params* params, int banding)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const int W = (int)width, H = (int)height;
    // Radius and step of the CPU's rule, from the radius row, scale and unit multiplier.
    const float rv = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r0 = MP_TruncClamp(rv, 0, 500);
    const int step = max(1, params->loopstep + r0 / MP_TruncClamp(params->cpu_loopstep_mulitplier, 1, 2147483647));
    int r = r0 - r0 % step;
    if (r < 1)
        r = 1;
    const int reach = clamp(max(r, (int)params->lx_max), 0, 500);
    const float rf = (float)r;
    const float scale = 65535.0f / ((rf * 2.0f) * rf);
    const float strength = params->p[1][0];
    const float exponent = banding ? 0.05f + 1.45f * strength : 0.05f + 1.95f * strength;
    const uint wr = (uint)MP_TruncClamp(params->lumr * 16384.0f, 0, 16384);
    const uint wg = (uint)MP_TruncClamp(params->lumg * 16384.0f, 0, 16384);
    const uint wb = (uint)MP_TruncClamp(params->lumb * 16384.0f, 0, 16384);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const int type = MP_TruncClamp(params->p[3][0], 0, 69);
    const float opacity = params->p[3][1] * 0.01f;
    const size_t at = 3 * ((size_t)y * width + (size_t)x);
    __global const unsigned short* s = src + at;
    const float s0 = (float)s[0], s1 = (float)s[1], s2 = (float)s[2];

    if (!(type > 0 || opacity < 1.0f || params->geometry_needed != 0)) {
        // The plain workers, on the 0..65535 scale with the plane luminance of the centre.
        const int lc = MP_CircularLuminance(s, wr, wg, wb);
        const MP_CircularSums a = MP_CircularWalk(x, y, W, H, r, step, reach, scale, lc, src, params, wr, wg, wb);
        float e = pow((float)MP_TruncClamp(32.0f * a.dev / a.w, 0, 65535) * MP_INV65535, exponent);
        const float M = SPLINECALL((float)lc * MP_INV65535, params);
        if (!banding) {
            e = e * e;
            const float inv = (1.0f - e) / a.w;
            const float qr = s0 * e + a.r * inv, qg = s1 * e + a.g * inv, qb = s2 * e + a.b * inv;
            const float k = (float)lc / (qr * lr + qg * lg + qb * lb + 0.001f) * M;
            dst[at] = MP_StoreScaled((1.0f - M) * s0 + k * qr);
            dst[at + 1] = MP_StoreScaled((1.0f - M) * s1 + k * qg);
            dst[at + 2] = MP_StoreScaled((1.0f - M) * s2 + k * qb);
        } else {
            const float keep = 1.0f - M + M * e;
            const float mix = (1.0f - e) * M / a.w;
            dst[at] = MP_StoreScaled(s0 * keep + a.r * mix);
            dst[at + 1] = MP_StoreScaled(s1 * keep + a.g * mix);
            dst[at + 2] = MP_StoreScaled(s2 * keep + a.b * mix);
        }
        return;
    }

    // The blended workers: selection first, then the result on the 0..1 colour, the layer
    // blend and the selection blend.
    const float g = params->geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, W, H, 4, params) : 1.0f;
    const float4 c = (float4)(s0 * MP_INV65535, s1 * MP_INV65535, s2 * MP_INV65535, 0.0f);
    if (!(g > 0.0f)) {
        dst[at] = MP_StoreUnit(c.x);
        dst[at + 1] = MP_StoreUnit(c.y);
        dst[at + 2] = MP_StoreUnit(c.z);
        return;
    }
    const float E = c.x * lr + c.y * lg + c.z * lb;
    const int lc = MP_TruncClamp(E * 65535.0f, 0, 65535);
    const MP_CircularSums a = MP_CircularWalk(x, y, W, H, r, step, reach, scale, lc, src, params, wr, wg, wb);
    float e = pow((float)MP_TruncClamp(32.0f * a.dev / a.w, 0, 65535) * MP_INV65535, exponent);
    const float M = SPLINECALL((float)lc * MP_INV65535, params);
    float4 res;
    if (!banding) {
        e = e * e;
        const float q = MP_INV65535 / a.w * (1.0f - e);
        const float qr = e * c.x + a.r * q, qg = e * c.y + a.g * q, qb = e * c.z + a.b * q;
        const float k = E / (qr * lr + qg * lg + qb * lb + 0.001f);
        res = (float4)(M * fmin(1.0f, qr * k) + (1.0f - M) * c.x, M * fmin(1.0f, qg * k) + (1.0f - M) * c.y,
                       M * fmin(1.0f, qb * k) + (1.0f - M) * c.z, 0.0f);
    } else {
        const float q = MP_INV65535 / a.w * (1.0f - e);
        res = (float4)((e * c.x + a.r * q) * M + (1.0f - M) * c.x, (e * c.y + a.g * q) * M + (1.0f - M) * c.y,
                       (e * c.z + a.b * q) * M + (1.0f - M) * c.z, 0.0f);
    }
    res = MP_calcLayerMethodOpacity(c, res, type, opacity);
    res = MP_MixTowards(c, res, g);
    dst[at] = MP_StoreUnit(res.x);
    dst[at + 1] = MP_StoreUnit(res.y);
    dst[at + 2] = MP_StoreUnit(res.z);
}
#endif

#ifndef CL_DISABLE_PixelColorClouds
// Colour-cloud denoise: the pixel's colour towards the bilateral mean, brought back to the
// pixel's luminance.
MP_KERNEL(MP_calcPixelColorClouds)
{
    MP_CircularPixel(width, height, src, dst, params, 0);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
// Banding denoise: the pixel mixed with the bilateral mean by the detail it shows.
MP_KERNEL(MP_calcPixelDeNoiseBanding)
{
    MP_CircularPixel(width, height, src, dst, params, 1);
}
#endif

// ---------------------------------------------------------------------------------------------
// Foil relief.

#ifndef CL_DISABLE_PixelPlastics
// A fraction as the CPU driver holds it: 0..1, NaN as 0.
float MP_PlasticsFraction(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

uint MP_PlasticsLumWeight(float l)
{
    const float v = l * 16384.0f;
    if (!(v >= 0.0f))
        return 0u;
    return v >= 16384.0f ? 16384u : (uint)v;
}

// A sample's luminance as the CPU's float plane holds it: the 14-bit index, capped at 65535.
float MP_PlasticsLuminance(__global const unsigned short* p, uint wr, uint wg, uint wb)
{
    const uint n = (wr * (uint)p[0] + wg * (uint)p[1] + wb * (uint)p[2]) >> 14;
    return (float)min(n, 65535u) * MP_INV65535;
}

// Gradient weight of offset k for radius r: sign(k) x r / (|k| + 1), 0 at k = 0.
float MP_PlasticsWeight(int k, float r)
{
    if (k == 0)
        return 0.0f;
    const float v = r / (float)(abs(k) + 1);
    return k < 0 ? -v : v;
}

// Foil relief as the CPU driver computes it, so that the device choice never changes a picture:
// the walk over the luminance plane in the CPU's order, the shading curve at the CPU's quantised
// index, and the CPU's plain or blended colour rule. Rows are clipped to the buffer; the
// executor's stripes overlap by the walk's radius.
MP_KERNEL(MP_calcPixelPlastics)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const int W = (int)width, Hh = (int)height;
    const uint wr = MP_PlasticsLumWeight(params->lumr);
    const uint wg = MP_PlasticsLumWeight(params->lumg);
    const uint wb = MP_PlasticsLumWeight(params->lumb);
    const float rr = MP_PlasticsFraction(params->p[0][0]) * 50.0f * params->previewscalingfactor
                     * params->unit_kernel_multiplier;
    const int r = !(rr >= 1.0f) ? 1 : (rr >= 500.0f ? 500 : (int)rr);
    const int reach = clamp(max(r, (int)params->lx_max), 1, 500);
    const float fr = (float)r;
    const float e = MP_PlasticsFraction(params->p[1][0]) * 2.0f + 0.001f;
    const float lx = MP_PlasticsFraction(params->p[2][0]) - 0.5f;
    const float ly = MP_PlasticsFraction(params->p[2][1]) - 0.5f;
    const float lz = 0.1f;
    const float L = sqrt(lx * lx + ly * ly + lz * lz);
    const size_t at = 3 * ((size_t)y * width + (size_t)x);
    const float c0 = MP_PlasticsLuminance(src + at, wr, wg, wb);
    float Hs = 0.0f, Vs = 0.0f, SH = 0.0f, SV = 0.0f;
    const int ys = max(-r, -y), ye = min(r, Hh - 1 - y);
    for (int dy = ys; dy <= ye; ++dy) {
        __global const unsigned short* row = src + 3 * (size_t)(y + dy) * width;
        const int hw = clamp((int)params->lx[500 + dy], 0, reach);
        float D = 0.0f;
        int cols;
        if (params->panoramamode) {
            for (int dx = -hw; dx <= hw; ++dx) {
                const int c = ((x + dx) % W + W) % W;
                const float d = c0 - MP_PlasticsLuminance(row + 3 * (size_t)c, wr, wg, wb);
                const float wx = MP_PlasticsWeight(dx, fr);
                Hs += d * wx;
                SH += fabs(wx);
                D += d;
            }
            cols = 2 * hw + 1;
        } else {
            const int xs = max(-hw, -x), xe = min(hw, W - 1 - x);
            for (int dx = xs; dx <= xe; ++dx) {
                const float d = c0 - MP_PlasticsLuminance(row + 3 * (size_t)(x + dx), wr, wg, wb);
                const float wx = MP_PlasticsWeight(dx, fr);
                Hs += d * wx;
                SH += fabs(wx);
                D += d;
            }
            cols = max(0, xe - xs + 1);
        }
        const float wy = MP_PlasticsWeight(dy, fr);
        Vs += D * wy;
        SV += (float)cols * fabs(wy);
    }
    if (SH > 0.0f)
        Hs = 10.0f * Hs / SH;
    if (SV > 0.0f)
        Vs = 10.0f * Vs / SV;
    const float cosine = (Hs * lx + Vs * ly + lz) / (sqrt(Hs * Hs + Vs * Vs + 1.0f) * L);
    const float ci = fabs(cosine * 65535.0f);
    const int i = !(ci >= 0.0f) ? 0 : (ci >= 65535.0f ? 65535 : (int)ci);
    const float k = pow((float)i * MP_INV65535, e) * (e * 0.5f + 1.0f);

    const float4 C = (float4)((float)src[at] * MP_INV65535, (float)src[at + 1] * MP_INV65535,
                              (float)src[at + 2] * MP_INV65535, 0.0f);
    const float4 res = (float4)(fmax(C.x, k), fmax(C.y, k), fmax(C.z, k), 0.0f);
    const float stored = params->p[3][0];
    const int mode = !(stored >= 0.0f) ? 0 : (stored >= 69.0f ? 69 : (int)stored);
    const float opacity = MP_PlasticsFraction(params->p[3][1] * 0.01f);
    float4 out = res;
    if (mode > 0 || opacity < 1.0f || params->geometry_needed != 0) {
        float a = 1.0f;
        if (params->geometry_needed != 0)
            a = MP_calcGeometryMethodOpacity(x, y, W, Hh, 4, params);
        out = C;
        if (a > 0.0f) {
            out = MP_calcLayerMethodOpacity(C, res, mode, opacity);
            if (a < 1.0f)
                out = MP_calcGeometryMethodBlend(C, out, a);
        }
    }
    const float o3[3] = {out.x, out.y, out.z};
    for (int c = 0; c < 3; ++c) {
        const float o = o3[c];
        dst[at + c] = !(o > 0.0f) ? 0 : (o >= 1.0f ? 65535 : (ushort)(o * 65535.0f));
    }
}
#endif

#ifndef CL_DISABLE_PixelWarp
float MP_WarpFraction(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

float MP_WarpRay(float a, float c, float glow)
{
#pragma OPENCL FP_CONTRACT OFF
    const float g = (a * a + c * c) * 0.707f;
    return glow * (g >= 1.0f ? 1.0f : g) + (1.0f - glow) * a;
}

// Warp rays as the CPU driver draws them, so that the device choice never changes a picture:
// the same sample points and integer sums, the curve as the CPU's table holds it (evaluated at
// the table index and clamped), the CPU's mix and truncation.
MP_KERNEL(MP_calcPixelWarp)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const float W = (float)width, H = (float)height;
    const float rayLength = MP_WarpFraction(params->p[0][0]) * 500.0f + 1.0f;
    const float glow = MP_WarpFraction(params->p[1][0]);
    float cx = W * MP_WarpFraction(params->p[2][0]);
    float cy = H * MP_WarpFraction(params->p[2][1]);
    if (cx >= W)
        cx = (float)((int)width - 1);
    if (cy >= H)
        cy = (float)((int)height - 1);
    const float diagonal = sqrt(W * W + H * H);
    const int len = max(1, (int)(rayLength * 10.0f));
    const float fx = (float)x, fy = (float)y;
    const float ex = cx - fx, ey = cy - fy;
    const float d = sqrt(ex * ex + ey * ey);
    const int n = max(1, (int)((float)len / diagonal * d));
    const float s = (float)len * 0.0003f / (float)n;
    const size_t at = 3 * ((size_t)y * width + (size_t)x);
    uint sr = src[at], sg = src[at + 1], sb = src[at + 2];
    float px = fx, py = fy;
    for (int i = 1; i < n; ++i) {
        px += (cx - px) * s;
        py += (cy - py) * s;
        const size_t q = 3 * ((size_t)(int)py * width + (size_t)(int)px);
        sr += src[q];
        sg += src[q + 1];
        sb += src[q + 2];
    }
    const float k = MP_INV65535 / (float)n;
    const float4 C = (float4)((float)src[at] * MP_INV65535, (float)src[at + 1] * MP_INV65535,
                              (float)src[at + 2] * MP_INV65535, 0.0f);
    const float Y = params->lumr * C.x + params->lumg * C.y + params->lumb * C.z;
    const float yi = Y * 65535.0f;
    const int idx = !(yi >= 0.0f) ? 0 : (yi >= 65535.0f ? 65535 : (int)yi);
    const float v = MP_cubicSplineFromCoefficients((float)idx * MP_INV65535, params);
    const float4 res = (float4)(v * MP_WarpRay((float)sr * k, C.x, glow) + (1.0f - v) * C.x,
                                v * MP_WarpRay((float)sg * k, C.y, glow) + (1.0f - v) * C.y,
                                v * MP_WarpRay((float)sb * k, C.z, glow) + (1.0f - v) * C.z, 0.0f);
    const float stored = params->p[4][0];
    const int mode = !(stored >= 0.0f) ? 0 : (stored >= 69.0f ? 69 : (int)stored);
    const float opacity = MP_WarpFraction(params->p[4][1] * 0.01f);
    float4 out = res;
    if (mode > 0 || opacity < 1.0f || params->geometry_needed != 0) {
        float t = 1.0f;
        if (params->geometry_needed != 0)
            t = MP_calcGeometryMethodOpacity(x, y, (int)width, (int)height, 5, params);
        if (!(t > 0.0f)) {
            out = C;
        } else {
            out = MP_calcLayerMethodOpacity(C, res, mode, opacity);
            if (t < 1.0f)
                out = MP_calcGeometryMethodBlend(C, out, t);
        }
    }
    dst[at] = MP_StoreUnit(out.x);
    dst[at + 1] = MP_StoreUnit(out.y);
    dst[at + 2] = MP_StoreUnit(out.z);
}
#endif

#ifndef CL_DISABLE_PixelChromaticAberration
// Chromatic aberration correction, as the CPU driver computes it: the flat radial weight of the
// CPU's table, the 14-bit grey plane's luminances, the range weight at the integer grey
// difference and the sums in the CPU's order. Rows: 0 radius, 1 strength, 2 layer, 3 selection.
// Rows are clipped to the buffer the kernel sees; striped runs overlap by at least r rows.
int MP_CALuminance(__global const unsigned short* p, uint wr, uint wg, uint wb)
{
    const uint v = (wb * (uint)p[2] + wg * (uint)p[1] + wr * (uint)p[0]) >> 14;
    return (int)min(v, 65535u);
}

float MP_CAClamp01(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

MP_KERNEL(MP_calcPixelChromaticAberration)
{
#pragma OPENCL FP_CONTRACT OFF
    const int x = get_global_id(0), y = get_global_id(1);
    if (x >= (int)width || y >= (int)height)
        return;
    const int W = (int)width, H = (int)height;
    const float rv = MP_CAClamp01(params->p[0][0]) * 30.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r = max(1, MP_TruncClamp(rv, 0, 500));
    const int reach = clamp(max(r, (int)params->lx_max), 0, 500);
    const float rf = (float)r;
    const float scale = 1.0f / (rf * rf);
    const float k = MP_CAClamp01(params->p[1][0]) * 20.0f;
    const int type = MP_TruncClamp(params->p[2][0], 0, 69);
    const float opacity = params->p[2][1] * 0.01f;
    const uint wr = (uint)MP_TruncClamp(params->lumr * 16384.0f, 0, 16384);
    const uint wg = (uint)MP_TruncClamp(params->lumg * 16384.0f, 0, 16384);
    const uint wb = (uint)MP_TruncClamp(params->lumb * 16384.0f, 0, 16384);
    const int panorama = params->panoramamode != 0;
    const size_t at = 3 * ((size_t)y * width + (size_t)x);
    __global const unsigned short* c0 = src + at;
    const int g0 = MP_CALuminance(c0, wr, wg, wb);
    const int r0 = c0[0], gg0 = c0[1], b0 = c0[2];

    float S = 0.0f, D = 0.0f;
    const int kyLo = max(-r, -y), kyHi = min(r, H - 1 - y);
    for (int ky = kyLo; ky <= kyHi; ++ky) {
        const int hw = clamp((int)params->lx[500 + ky], 0, reach);
        __global const unsigned short* row = src + 3 * (size_t)(y + ky) * (size_t)W;
        int kx = panorama ? -hw : max(-hw, -x);
        const int kxHi = panorama ? hw : min(hw, W - 1 - x);
        int col = (x + kx) % W;
        if (col < 0)
            col += W;
        for (; kx <= kxHi; ++kx) {
            __global const unsigned short* c1 = row + 3 * (size_t)col;
            const float d2 = (float)(kx * kx + ky * ky);
            const float ws = exp(-(float)MP_TruncClamp(d2 * scale, 0, 65535) / 65535.0f);
            const int dg = abs(MP_CALuminance(c1, wr, wg, wb) - g0);
            const float wt = ws * (1.0f / ((float)dg * (1.0f / 65535.0f) + 0.05f));
            const int diff = abs(r0 - (int)c1[0]) + abs(gg0 - (int)c1[1]) + abs(b0 - (int)c1[2]);
            S += wt * (float)diff;
            D += wt;
            if (++col == W)
                col = 0;
        }
    }
    const float q = MP_CAClamp01((S * 5.085832e-06f / D - 0.02f) * k);

    if (!(type > 0 || opacity < 1.0f || params->geometry_needed != 0)) {
        const float gq = (float)g0 * q, p = 1.0f - q;
        dst[at] = MP_StoreScaled((float)r0 * p + gq);
        dst[at + 1] = MP_StoreScaled((float)gg0 * p + gq);
        dst[at + 2] = MP_StoreScaled((float)b0 * p + gq);
        return;
    }
    const float4 s = (float4)((float)r0 * MP_INV65535, (float)gg0 * MP_INV65535, (float)b0 * MP_INV65535, 0.0f);
    float h = 1.0f;
    if (params->geometry_needed != 0) {
        h = MP_calcGeometryMethodOpacity(x, y, W, H, 3, params);
        if (!(h > 0.0f)) {
            dst[at] = (ushort)r0;
            dst[at + 1] = (ushort)gg0;
            dst[at + 2] = (ushort)b0;
            return;
        }
    }
    const float gv = (float)g0 * MP_INV65535;
    float4 v = (float4)((1.0f - q) * s.x + q * gv, (1.0f - q) * s.y + q * gv, (1.0f - q) * s.z + q * gv, 0.0f);
    v = MP_calcLayerMethodOpacity(s, v, type, opacity);
    if (h < 1.0f)
        v = MP_MixTowards(s, v, h);
    dst[at] = MP_StoreUnit(v.x);
    dst[at + 1] = MP_StoreUnit(v.y);
    dst[at + 2] = MP_StoreUnit(v.z);
}
#endif
