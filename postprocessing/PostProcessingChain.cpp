// The chain executor: one preset over one result image, every engine run through PPExecuteKernel.
#include "postprocessing/PostProcessingChain.h"

#include "document/ExposureSeries.h"
#include "engine/core/HDRProgressThread.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Classifiers.h"
#include "engine/core/MP_Math.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Settings.h"
#include "engine/core/OpenCLManager.h"
#include "engine/image/MP_DisplayConvert.h"
#include "engine/image/MP_ImageStatistics.h"
#include "engine/operators/colour/MP_LUT3D.h"
#include "engine/operators/geometry/MP_MaskPlanes.h"
#include "gui/ComboBox.h"
#include "gui/HDRSlider.h"
#include "gui/ShellServices.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include <QtWidgets/QComboBox>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A function-local static, so the hook exists on first use whatever the static initialisation
// order; PPSetExecuteHook writes it, and PPExecuteKernel tests it for emptiness before each run.
PPExecuteHook &executeHook()
{
    static PPExecuteHook hook;
    return hook;
}

// kLocalContrast is the pre-pass kernel of an operator with iprecalcSmooth > 0, and kBWPoint is
// the pass after an operator with bCalcBW. The upload and download decisions below ask about these
// two kernels by name.
const char *const kLocalContrast = "MP_calcPixelLocalContrast";
const char *const kBWPoint = "MP_calcPixelbwpoint";

// Only a return of exactly 1 counts as CPU-only; any other value from MP_IsCPUOnlyKernel counts as
// not CPU-only.
bool cpuOnly(const char *key) { return MP_IsCPUOnlyKernel(key) == 1; }

// Controls only the BEGIN/END and section banner lines of a main run. The timing line at the end
// of Process depends on MP_UI_GetVerbose alone, so it also prints for previews.
bool verboseMainRun(bool bPreview) { return !bPreview && MP_UI_GetVerbose() && MP_UI_GetRealtimePreview() != 1; }

void printLine(const char *text)
{
    // Flushed after each line so chain output appears at once even when stdout is buffered.
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Row j of an operator, or zeros when the operator has no such row.
const float *operatorRow(const SPPOperator &op, int j)
{
    // Static, so the returned pointer stays valid after the call. A negative j, or one past the
    // last row, returns it; for example, row 7 of a three-row operator reads as all zeros.
    static const float zeros[MP_MAX_PARAMETERSETS] = {};
    if (j < 0 || j >= op.Parameters.size())
        return zeros;
    return op.Parameters[j].fValues;
}

void copyRow(MP_Params &rec, int row, const float *values)
{
    // Rows outside 0..MP_MAX_PARAMETER-1 are ignored, so callers can pass fixed rows such as 7 or
    // 4 without checking them first.
    if (row >= 0 && row < MP_MAX_PARAMETER)
        std::memcpy(rec.p[row], values, sizeof(rec.p[row]));
}

// Zeroes only the parameter rows. Fields set by fillCommon, lummin/lummax and the depth map
// survive, which lets one record be reused across passes.
void clearRows(MP_Params &rec) { std::memset(rec.p, 0, sizeof(rec.p)); }

// Rows 0..m-1 from the operator; never more than the record holds.
void putOperatorRows(MP_Params &rec, const SPPOperator &op)
{
    // With more operator rows than the record holds, the extras are dropped. With fewer, the
    // remaining record rows keep what they had, which is why callers clear first.
    const int m = static_cast<int>(std::min<qsizetype>(op.Parameters.size(), MP_MAX_PARAMETER));
    for (int j = 0; j < m; ++j)
        copyRow(rec, j, op.Parameters[j].fValues);
}

// Copies 12 floats; every curve in this file is laid out with its even entries running 0, 0.2 ...
// 1.
void setCurve(float *row, const float (&points)[12]) { std::memcpy(row, points, sizeof(points)); }

// Each film pass writes this into the row right after its own parameters.
void setLayer(float *row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}

// Each odd entry is 1.0.
const float kFlatCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Fills the non-row fields from UI settings. The preview scaling is computed from the full image
// size and the size of the buffer actually processed.
void fillCommon(MP_Params &rec, int fullWidth, int fullHeight, int w, int h)
{
    rec.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&rec.lumr, &rec.lumg, &rec.lumb);
    rec.previewscalingfactor = MP_UI_CalcPreviewScaling(fullWidth, fullHeight, w, h);
    rec.kernel_exponent = MP_UI_GetKernelExponent();
}

// Row values from 37 to 42 inclusive are left alone by twoPass and iterative; any other value in
// that row is zeroed for the passes that must not use it.
bool keepsBlendMode(float mode) { return mode >= 37.0f && mode <= 42.0f; }

// Absolute tolerance of 0.001: 0.5004 against 0.5 counts as equal, so a film value sitting at its
// neutral point skips its pass.
bool differs(float a, float b) { return std::fabs(a - b) >= 0.001f; }

} // namespace

// Moving in an empty function restores the engine path, because PPExecuteKernel checks the
// function for emptiness.
void PPSetExecuteHook(PPExecuteHook hook) { executeHook() = std::move(hook); }

int PPExecuteOnEngine(const SPPEngineRun &run)
{
    // The two 6s are bytes per pixel for source and destination, as the header states.
    return OpenCLManager::getInstance()->executeKernel(run.kernel, run.width, run.height, run.source,
                                                       run.destination, 6, 6, run.params, run.stepId, run.offset,
                                                       run.range, run.upload, run.download);
}

int PPExecuteKernel(const SPPEngineRun &run)
{
    // A set hook replaces the engine run entirely; to reach the engine as well, the hook must call
    // PPExecuteOnEngine itself.
    if (executeHook())
        return executeHook()(run);
    return PPExecuteOnEngine(run);
}

// Builds an all-zero record holding only the operator's rows, then asks the engine whether the
// kernel would act with them. Non-row fields stay zero for this query.
bool CPostProcessing::IsOperatorEffective(const SPPOperator &op) const
{
    auto rec = std::make_unique<MP_Params>();
    std::memset(rec.get(), 0, sizeof(MP_Params));
    putOperatorRows(*rec, op);
    return MP_IsKernelActive(op.Kernel.toLatin1().constData(), rec.get()) != 0;
}

// Walks back from operator k-1 to the last active operator that runs a kernel, and returns whether
// that kernel is CPU-only. Within one operator, the checks go in the reverse of Process's run
// order: the BW pass first, then the main kernel, then the pre-pass. Example: A is active,
// effective and not CPU-only, B is inactive, and k = 2; B is skipped and the result is false. With
// nothing before k, the result is true.
bool CPostProcessing::IsUploadNeeded(int k) const
{
    // A k past the end is clamped to the list size. For k <= 0 the loop never runs and the result
    // is true.
    for (int j = std::min<int>(k, m_vecOperators.size()) - 1; j >= 0; --j) {
        const SPPOperator &op = m_vecOperators[j];
        if (!op.bActive)
            continue;
        if (op.bCalcBW)
            return cpuOnly(kBWPoint);
        if (IsOperatorEffective(op))
            return cpuOnly(op.Kernel.toLatin1().constData());
        if (op.iprecalcSmooth > 0)
            return cpuOnly(kLocalContrast);
    }
    return true;
}

// Walks forward from operator k+1, checking in run order (pre-pass, main kernel, BW pass), and
// returns whether the first kernel found is CPU-only. With nothing after k, the result is true.
bool CPostProcessing::IsDownloadNeeded(int k) const
{
    // A negative k starts at the first operator.
    for (int j = std::max(k + 1, 0); j < m_vecOperators.size(); ++j) {
        const SPPOperator &op = m_vecOperators[j];
        if (!op.bActive)
            continue;
        if (op.iprecalcSmooth > 0)
            return cpuOnly(kLocalContrast);
        if (IsOperatorEffective(op))
            return cpuOnly(op.Kernel.toLatin1().constData());
        if (op.bCalcBW)
            return cpuOnly(kBWPoint);
    }
    return true;
}

// Called at each Process. Without the dock, or without one of its controls, the previous member
// value stays.
void CPostProcessing::ReadFilmSettings()
{
    HDRPostProcessingDockWidget *dock = g_pPostProcessingDock;
    if (!dock)
        return;
    if (dock->m_pFilmTypComboBox)
        m_iFilmType = dock->m_pFilmTypComboBox->currentData(Qt::UserRole).toInt();
    if (dock->m_pFilmTypIntensitySlider)
        m_fFilmIntensity = dock->m_pFilmTypIntensitySlider->relativeValue();
    if (dock->m_pFilmTypGrainingSlider)
        m_fFilmGrain = dock->m_pFilmTypGrainingSlider->relativeValue();
}

// Each record value is blended toward a neutral value by intensity d, as d*v + (1-d)*neutral, so
// at d = 0 the neutral-based passes are all skipped. Grain strength, grain size and the
// black/white points are not scaled by d, so their passes can still run at zero intensity. The
// passes run in a fixed order, in place, each on a freshly cleared set of rows.
void CPostProcessing::ProcessFilmType(int fullWidth, int fullHeight, std::uint16_t *image, int width, int height)
{
    if (m_iFilmType < 1 || !image || !g_pPostProcessingDock)
        return;
    const float *v = g_pPostProcessingDock->filmTypeRecord(m_iFilmType);
    if (!v)
        return;
    const float d = m_fFilmIntensity;
    const float s = m_fFilmGrain;
    const float g = d * v[0];
    const float br = d * v[1] + (1.0f - d) * 0.5f;
    const float co = d * v[2] + (1.0f - d) * 0.5f;
    const float ds = d * v[3];
    const float sa = d * v[4] + (1.0f - d) * 0.5f;
    const float te = d * v[5] + (1.0f - d) * 0.36f;
    const float grainSize = v[7];
    float pal[8];
    bool paletteChanged = false;
    for (int i = 0; i < 8; ++i) {
        // Worked case: d = 1 and v = 0.9 give x = 0.4, and 0.4^0.75 ≈ 0.503, so pal ≈ 1.003. A v
        // of 0.5 gives x = 0 and exactly 0.5, which counts as unchanged. The 0.75 power pushes
        // small offsets further from 0.5.
        const float x = d * v[8 + i] + (1.0f - d) * 0.5f - 0.5f;
        pal[i] = static_cast<float>(MP_sign(x)) * std::pow(std::fabs(x), 0.75f) + 0.5f;
        paletteChanged = paletteChanged || differs(pal[i], 0.5f);
    }
    const float ir = d * v[16];
    const float ci = d * v[17];
    const float au = d * v[21];
    const float vi = d * v[22];
    const float blackPoint = v[23];
    const float whitePoint = v[24];

    // Allocated and filled once, then shared by all film passes. clearRows between passes keeps
    // the fillCommon fields.
    auto rec = std::make_unique<MP_Params>();
    std::memset(rec.get(), 0, sizeof(MP_Params));
    fillCommon(*rec, fullWidth, fullHeight, width, height);
    MP_Params &r = *rec;
    auto run = [&](const char *kernel) {
        // In place, step -1, with offset and range 0, so no progress share; every pass both
        // uploads and downloads.
        PPExecuteKernel({kernel, width, height, image, image, rec.get(), -1, 0.0f, 0.0f, true, true});
    };

    // The infrared share uses a 0.005 threshold rather than differs().
    if (ir > 0.005f) {
        clearRows(r);
        // With ir = 1: q = 0 and the rows are {0, 0.4, 1, 0.1, 0, 0}. With ir = 0.5: q = 0.25 and
        // the rows are {0.25, 0.45, 0.75, 0.3, 0.25, 0.25}.
        const float q = (1.0f - ir) * 0.5f;
        const float rows[6] = {q, q + 0.4f * ir, q + ir, q + 0.1f * ir, q, q};
        for (int i = 0; i < 6; ++i)
            r.p[i][0] = rows[i];
        setLayer(r.p[6]);
        run("MP_calcPixelHueExpose");
    }
    if (paletteChanged) {
        clearRows(r);
        for (int i = 0; i < 8; ++i)
            r.p[i][0] = pal[i];
        setLayer(r.p[8]);
        run("MP_calcPixelColorPalette");
    }
    if (differs(ci, 0.0f)) {
        clearRows(r);
        r.p[0][0] = ci;
        r.p[1][2] = v[18];
        r.p[1][3] = v[19];
        r.p[1][4] = v[20];
        setLayer(r.p[2]);
        run("MP_calcPixelColorMix");
    }
    if (differs(vi, 0.0f)) {
        clearRows(r);
        r.p[0][0] = vi * 0.5f + 0.5f;
        r.p[1][0] = 0.1f;
        r.p[2][0] = 1.0f;
        r.p[3][0] = 0.5f;
        r.p[3][1] = 0.5f;
        r.p[4][2] = r.p[4][3] = r.p[4][4] = 1.0f;
        setLayer(r.p[5]);
        run("MP_calcPixelVignette");
    }
    if (differs(g, 0.0f)) {
        clearRows(r);
        // The endpoints stay fixed. With g = 0.1 the y values are 0, 0.1, 0.35, 0.65, 0.9, 1: a
        // positive g lowers the lower points and raises the upper ones, and a negative g does the
        // opposite.
        const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f - g, 0.4f, 0.4f - g / 2.0f,
                                 0.6f, 0.6f + g / 2.0f, 0.8f, 0.8f + g, 1.0f, 1.0f};
        setCurve(r.p[0], curve);
        setLayer(r.p[1]);
        run("MP_calcPixelGradationLagrange");
    }
    if (differs(br, 0.5f) || differs(co, 0.5f)) {
        clearRows(r);
        r.p[0][0] = br;
        r.p[1][0] = co;
        r.p[2][0] = 0.5f;
        setCurve(r.p[3], kFlatCurve);
        setLayer(r.p[4]);
        run("MP_calcPixelBasicTools");
    }
    if (differs(ds, 0.0f)) {
        clearRows(r);
        // The sign of ds picks the kernel and its magnitude is the strength: negative runs the
        // average de-noise, positive runs sharpen.
        r.p[0][0] = std::fabs(ds);
        setCurve(r.p[1], kFlatCurve);
        setLayer(r.p[2]);
        run(ds < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }
    if (differs(sa, 0.5f)) {
        clearRows(r);
        r.p[0][0] = sa;
        setCurve(r.p[1], kFlatCurve);
        setLayer(r.p[2]);
        run("MP_calcPixelColorIntensity");
    }
    if (differs(te, 0.36f)) {
        clearRows(r);
        r.p[0][0] = te;
        setCurve(r.p[1], kFlatCurve);
        setLayer(r.p[2]);
        run("MP_calcPixelColorTemperature");
    }
    if (differs(s, 0.0f)) {
        clearRows(r);
        r.p[0][0] = s;
        r.p[1][0] = grainSize;
        // Unlike the flat curve, this one falls from 1 at x = 0 to 0.31 at x = 1.
        const float curve[12] = {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1.0f, 0.31f};
        setCurve(r.p[2], curve);
        setLayer(r.p[3]);
        run("MP_calcPixelAddGrain");
    }
    if (differs(au, 0.0f)) {
        clearRows(r);
        r.p[0][0] = 0.2f;
        r.p[1][0] = au;
        r.p[2][0] = au * 0.25f;
        setLayer(r.p[3]);
        run("MP_calcPixelGaussAura");
    }
    // Runs whenever the record's points are off 0 and 1, whatever the intensity.
    if (differs(blackPoint, 0.0f) || differs(whitePoint, 1.0f)) {
        clearRows(r);
        r.p[0][0] = blackPoint;
        r.p[1][0] = whitePoint;
        setLayer(r.p[2]);
        run("MP_calcPixelmanualbwpoint");
    }
}

namespace {

// One operator's passes: the state an operator step shares with its cases.
struct SOperatorRun {
    const SPPOperator *op;
    QByteArray key;
    MP_Params *rec;
    std::uint16_t *image;
    std::uint16_t *source;
    int w, h;
    bool preview;
    // L0 is where this operator's share of 0..1 progress starts, and M is the share's width; each
    // case splits M among its passes.
    float L0, M;
    // d is the upload flag of the operator's first engine pass, and e is the download flag of its
    // last; passes in between use flags computed by the case.
    bool d, e;

    void run(const char *kernel, bool upload, bool download, float offset, float range, std::uint16_t *src = nullptr)
    {
        // Runs in place unless src is given. The step id is -1 in preview and 5 otherwise,
        // matching the step 5 progress reports of a main run.
        PPExecuteKernel({kernel, w, h, src ? src : image, image, rec, preview ? -1 : 5, offset, range, upload,
                         download});
    }
    // One pass covering the operator's whole progress share.
    void ordinary() { run(key.constData(), d, e, L0, M); }

    // A main pass, then T repeat passes of the same kernel, then J pairs of sub-sharpen and
    // sub-de-noise and a closing sub-sharpen. M is cut into 2J+21 units U. Example with J = 0, T =
    // 2: U = M/21, the main pass spans 18U, and the repeats sit at 18U and 19U.
    void toneMapping()
    {
        const int J = MP_UI_GetTM3d();
        const int T = MP_UI_GetMultipleTMMode();
        const float U = M / static_cast<float>(2 * J + 21);
        MP_Params &r = *rec;
        // Taken before the repeats zero rows 3 and 4; the sub passes put it back into row 0.
        const float N = MP_fmax(r.p[3][0], r.p[4][0]);
        if (T > 0) {
            // Becomes b^3.71 + b - b^2; for example, b = 0.5 gives about 0.0764 + 0.25 = 0.326.
            const float b = r.p[1][0];
            r.p[1][0] = std::pow(b, 2.71f) * b + (1.0f - b) * b;
        }
        // The download is held back whenever more passes follow; e applies here only when this is
        // the only pass.
        run(key.constData(), d, (J != 0 || T != 0) ? false : e, L0, static_cast<float>(20 - T) * U);
        // The pre-filter flags are zeroed for the repeat passes and restored before the sub
        // passes. F records whether any were set, and when it is true every later pass uploads and
        // downloads.
        const int savedFlags = MP_UI_GetPreFilterFlags();
        MP_UI_SetPreFilterFlags(0);
        const bool F = savedFlags != 0;
        const float *row7 = operatorRow(*op, 7);
        for (int t = 0; t < T; ++t) {
            r.p[0][0] = 0.0f;
            // Moves row 1 halfway toward 0.5 on each repeat: 0.326 → 0.413 → 0.457.
            r.p[1][0] = r.p[1][0] * 0.5f + 0.25f;
            r.p[3][0] = 0.0f;
            r.p[4][0] = 0.0f;
            // Row 7 comes back from the operator (zeros if it has none) on each repeat.
            copyRow(r, 7, row7);
            // The last repeat downloads for e only when no sub passes follow.
            run(key.constData(), F, F || (e && t == T - 1 && J == 0), static_cast<float>(20 - T + t) * U + L0, U);
        }
        MP_UI_SetPreFilterFlags(savedFlags);
        for (int i = 1; i <= J; ++i) {
            r.p[0][0] = N;
            // The divisor is (1.7 - (J-2)/18) * J; with J = 2 it is 3.4, giving 0.294 for i = 1
            // and 0.588 for i = 2.
            r.p[1][0] = static_cast<float>(i) /
                        ((1.7f - static_cast<float>(J - 2) / 18.0f) * static_cast<float>(J));
            // The sub kernels get the operator's row 7 in row 2, reloaded before each of them.
            copyRow(r, 2, row7);
            run("MP_calcPixelSubSharpen", F, F, static_cast<float>(20 + 2 * (i - 1)) * U + L0, U);
            copyRow(r, 2, row7);
            run("MP_calcPixelSubDeNoiseAverage", F, F, static_cast<float>(21 + 2 * (i - 1)) * U + L0, U);
        }
        if (J >= 1) {
            copyRow(r, 2, row7);
            // The closing sub-sharpen is the last pass, so it carries e.
            run("MP_calcPixelSubSharpen", F, F || e, static_cast<float>(2 * J + 21) * U + L0, U);
        }
    }

    // HD passes, and UHD / U2HD with a counterpart for the second pass.
    void twoPass(const char *counterpart, float first)
    {
        // The copy lets the second pass start from the operator's rows rather than from the first
        // pass's edits.
        auto saved = std::make_unique<MP_Params>(*rec);
        MP_Params &r = *rec;
        if (!keepsBlendMode(r.p[3][0]))
            r.p[3][0] = 0.0f;
        const char *second = counterpart ? counterpart : key.constData();
        // X is true only when the counterpart and the key differ in being CPU-only. Then the image
        // is downloaded after the first pass and uploaded before the second; with no counterpart
        // it stays false.
        const bool X = counterpart ? cpuOnly(key.constData()) != cpuOnly(counterpart) : false;
        run(key.constData(), d, X, L0, first * M);
        r = *saved;
        // In the second pass, row 0 drops to a third. With a counterpart, row 1 is clamped to 0..1
        // and mapped onto 0.2..1 (0.5 → 0.6); without one, it is halved.
        r.p[0][0] *= 0.33333f;
        if (counterpart)
            r.p[1][0] = MP_fmin(MP_fmax(r.p[1][0], 0.0f), 1.0f) * 0.8f + 0.2f;
        else
            r.p[1][0] *= 0.5f;
        // With first = 0.75 the first pass takes 0.75M of progress, and this one the remaining
        // 0.25M starting at L0 + 0.75M.
        run(second, X, e, L0 + first * M, (1.0f - first) * M);
    }

    void iterative()
    {
        auto saved = std::make_unique<MP_Params>(*rec);
        MP_Params &r = *rec;
        // The pass limit runs from 1 to 200: a row value of 0 gives 1, and 0.5 gives 100.5,
        // truncated to 100.
        const int A = static_cast<int>(r.p[2][0] * 199.0f + 1.0f);
        const float P = r.p[0][0];
        const float Q = r.p[1][0];
        int t = 1;
        // The strength decays by 0.9659 per pass, so t is the last pass up to A whose strength
        // stays above 0.001. For P = 0.01 that is t = 67, since 0.9659^66 ≈ 0.1. For P ≤ 0.001, t
        // stays 1.
        for (int i = 1; i <= A; ++i)
            if (P * std::pow(0.9659f, static_cast<float>(i - 1)) > 0.001f)
                t = i;
        for (int i = 1; i <= t; ++i) {
            // Each pass starts again from the operator's rows. Only row 0, decaying, and row 1,
            // halving each pass, change between passes.
            r = *saved;
            r.p[0][0] = P * std::pow(0.9659f, static_cast<float>(i - 1));
            r.p[1][0] = Q * std::pow(0.5f, static_cast<float>(i - 1));
            // Row 4 is kept on the last pass, and on earlier passes only when its value lies in
            // 37..42.
            if (i < t && !keepsBlendMode(r.p[4][0]))
                r.p[4][0] = 0.0f;
            // Pass i starts at i/(t+1) of M. With t = 3 the starts are L0 + 0.25M, 0.5M and 0.75M,
            // each spanning 0.25M.
            const float offset = static_cast<float>(i) * M / static_cast<float>(t + 1) + L0;
            // Only the first pass uploads for d and only the last downloads for e; with t = 1, the
            // one pass does both.
            run(key.constData(), i == 1 ? d : false, i == t ? e : false, offset, M / static_cast<float>(t + 1));
            if (!preview)
                HDRProgressThread::reportProgress(5, offset);
        }
    }
};

} // namespace

void CPostProcessing::Process(int fullWidth, int fullHeight, bool bPreview)
{
    // Result slot 1 is processed for a preview and slot 0 for a main run, in place. Order: film
    // type (pre), each active operator, film type (post), then the 3D LUT. The panorama mode, calc
    // force mode, chain logging and the calculating and abort flags are put back or reset at the
    // end.
    SResult &slot = s_Result[bPreview ? 1 : 0];
    // With no buffer, Process returns before any state is touched.
    if (!slot.pBuffer)
        return;
    std::uint16_t *image = slot.pBuffer;
    const int w = slot.iWidth;
    const int h = slot.iHeight;
    // Six bytes per pixel, computed in size_t to avoid int overflow; 1000 x 800 gives 4,800,000
    // bytes.
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 6;

    const double start = MP_GetTime();
    MP_UI_SetChainLogging(bPreview ? 0 : 1);
    const bool verbose = verboseMainRun(bPreview);
    // Only a main run clears the engine buffer, sets the calculating flag, resets abort and
    // notifies the shell.
    if (!bPreview) {
        if (verbose)
            printLine("BEGIN");
        MP_ClearBuffer();
        MP_UI_SetCalculating(1);
        MP_UI_SetAbort(0);
        if (IShellServices *shell = g_pShellServices) {
            shell->fitPreviewIfPending();
            shell->markDocumentChanged();
        }
    }
    ReadFilmSettings();
    const int savedPanorama = MP_UI_GetPanoramaMode();
    // Working images under 120 pixels on either side run with panorama mode 0; the saved mode is
    // restored at the end.
    if (w < 120 || h < 120)
        MP_UI_SetPanoramaMode(0);

    // The copy is taken only if some active operator is an original-blend kernel. It holds the
    // image before the pre film pass and before every operator. If the allocation fails, those
    // operators are skipped.
    bool needsInputCopy = false;
    for (const SPPOperator &op : m_vecOperators)
        needsInputCopy = needsInputCopy || (op.bActive && MP_IsOriginalBlendKernel(op.Kernel.toLatin1().constData()));
    std::uint16_t *inputCopy = nullptr;
    if (needsInputCopy) {
        inputCopy = static_cast<std::uint16_t *>(std::malloc(bytes));
        if (inputCopy)
            MP_MT_CopyRGB16(image, inputCopy, w, h);
        else
            printLine("Post-Processing: no memory for the chain input, original-blend operators skipped");
    }
    if (g_pOptionsWindow)
        g_pOptionsWindow->applyLuminanceWeights();

    if (MP_UI_GetFilmTypePost() == 0) {
        if (verbose)
            printLine("Process Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, image, w, h);
    }
    if (verbose)
        printLine("Post-Processing ---------------------------------------------------");

    // n counts active operators, at least 1 so the divisions below stay finite. Each active
    // operator gets 1/n of progress, and c is its position among them.
    int n = 0;
    for (const SPPOperator &op : m_vecOperators)
        n += op.bActive ? 1 : 0;
    n = std::max(n, 1);
    int c = 0;
    const int savedForceMode = MP_UI_GetCalcForceMode();
    const float fn = static_cast<float>(n);

    for (int k = 0; k < m_vecOperators.size(); ++k) {
        const SPPOperator &op = m_vecOperators[k];
        if (!op.bActive)
            continue;
        const QByteArray key = op.Kernel.toLatin1();
        const bool isMask = MP_IsMaskKernel(key.constData()) != 0;
        const bool hasPrePass = op.iprecalcSmooth > 0;
        // B gives a pre-pass the first half of the operator's share. With n = 4, c = 1 and a
        // pre-pass: the pre-pass runs at 0.25 with range 0.125, then L0 = 0.375 and M = 0.125.
        const float B = hasPrePass ? 0.5f : 0.0f;
        const float fc = static_cast<float>(c);

        // A fresh record per operator, so nothing carries over from the previous one.
        auto rec = std::make_unique<MP_Params>();
        std::memset(rec.get(), 0, sizeof(MP_Params));
        fillCommon(*rec, fullWidth, fullHeight, w, h);
        // The engine's geometry row for this kernel. The pre-pass takes row 3 column 1 from
        // operator row g-1 (100 when g < 1) and row 4 from operator row g; a negative g leaves row
        // 4 zero.
        const int g = MP_GetGeometryRow(key.constData());
        if (op.bReadBWPoint)
            MP_GetMinMaxLuminance(static_cast<float>(w), static_cast<float>(h), image, &rec->lummin, &rec->lummax);
        if (isMask) {
            // Mask buffers and force mode 1 stay in effect until after the loop, where the buffers
            // are freed and the saved mode restored.
            MP_AllocMaskBuffers(w, h);
            MP_UI_SetCalcForceMode(1);
        }
        // Computed once and used both for the pre-pass download and for the BW pass upload.
        const bool effective = IsOperatorEffective(op);
        if (hasPrePass) {
            clearRows(*rec);
            rec->p[0][0] = 0.05f;
            const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
            setCurve(rec->p[2], curve);
            rec->p[3][1] = g >= 1 ? operatorRow(op, g - 1)[1] : 100.0f;
            if (g >= 0)
                copyRow(*rec, 4, operatorRow(op, g));
            // The pre-pass download follows whatever runs next: the operator's own kernel when
            // effective, else its BW pass, else the later operators.
            const bool download = effective ? cpuOnly(key.constData()) : op.bCalcBW ? cpuOnly(kBWPoint)
                                                                                    : IsDownloadNeeded(k);
            PPExecuteKernel({kLocalContrast, w, h, image, image, rec.get(), bPreview ? -1 : 5, fc / fn, 0.5f / fn,
                             IsUploadNeeded(k), download});
        }
        // The pre-pass rows are replaced by the operator's rows; the non-row fields stay.
        clearRows(*rec);
        putOperatorRows(*rec, op);
        if (!bPreview)
            HDRProgressThread::reportMessage(5, op.Name, 0, (fc + B) / fn);

        // d follows the local-contrast kernel when a pre-pass ran, else the earlier operators; e
        // follows the BW kernel when one runs next, else the later operators.
        SOperatorRun run{&op, key, rec.get(), image, inputCopy, w, h, bPreview, (fc + B) / fn, (1.0f - B) / fn,
                         hasPrePass ? cpuOnly(kLocalContrast) : IsUploadNeeded(k),
                         op.bCalcBW ? cpuOnly(kBWPoint) : IsDownloadNeeded(k)};

        // Static, so it can serve as a 1x1 black depth map when the series has none, and the
        // address stored in the record stays valid.
        static const std::uint16_t blackPixel[3] = {0, 0, 0};
        const CExposureSeries *series = m_pExposureSeries;
        if (series && series->m_pDepthMap) {
            rec->depthmapwidth = series->m_iDepthMapWidth;
            rec->depthmapheight = series->m_iDepthMapHeight;
            rec->depthmap = reinterpret_cast<std::uintptr_t>(series->m_pDepthMap);
        } else {
            rec->depthmapwidth = 1;
            rec->depthmapheight = 1;
            rec->depthmap = reinterpret_cast<std::uintptr_t>(blackPixel);
        }

        // Tone mapping and original blend take their own paths in previews too. Every other kernel
        // runs as a single pass in a preview, so the multi-pass cases run only in main runs.
        if (MP_IsToneMappingKernel(key.constData())) {
            run.toneMapping();
        } else if (MP_IsOriginalBlendKernel(key.constData())) {
            // The input copy is the source and the image the destination; without a copy the
            // operator does nothing.
            if (inputCopy)
                run.run(key.constData(), run.d, run.e, run.L0, run.M, inputCopy);
        } else if (bPreview) {
            run.ordinary();
        } else if (key == "MP_calcPixelDeNoiseLumHD" || key == "MP_calcPixelDeNoiseHD") {
            run.twoPass(nullptr, 0.75f);
        } else if (key == "MP_calcPixelDeNoiseLumUHD") {
            run.twoPass("MP_calcPixelDeNoiseLumHD", 0.75f);
        } else if (key == "MP_calcPixelDeNoiseUHD") {
            run.twoPass("MP_calcPixelDeNoiseHD", 0.75f);
        } else if (key == "MP_calcPixelDeNoiseLumU2HD") {
            run.twoPass("MP_calcPixelDeNoiseLumHD", 0.85f);
        } else if (key == "MP_calcPixelDeNoiseU2HD") {
            run.twoPass("MP_calcPixelDeNoiseHD", 0.85f);
        } else if (key == "MP_calcPixelDeNoiseLumIterHD") {
            run.iterative();
        } else {
            run.ordinary();
        }

        if (op.bCalcBW) {
            // The upload follows the last kernel this operator ran.
            const bool upload = effective    ? cpuOnly(key.constData())
                                : hasPrePass ? cpuOnly(kLocalContrast)
                                             : IsUploadNeeded(k);
            clearRows(*rec);
            // Unlike bReadBWPoint, this measures the image after the operator. The BW pass then
            // runs at step -1 with no progress share.
            MP_GetMinMaxLuminance(static_cast<float>(w), static_cast<float>(h), image, &rec->lummin, &rec->lummax);
            PPExecuteKernel({kBWPoint, w, h, image, image, rec.get(), -1, 0.0f, 0.0f, upload, IsDownloadNeeded(k)});
        }
        if (!bPreview)
            HDRProgressThread::reportProgress(5, (fc + 1.0f) / fn);

        std::uint16_t *maskImage = MP_GetMaskImageBuffer();
        // Only a mask buffer the size of the image is used. A non-mask operator's result goes
        // through MP_MT_BlendRGB16ByMask, and in every fitting case the result is copied into the
        // mask image, so the next operator blends against it.
        const bool maskFits = maskImage && MP_GetMaskBufferWidth() == w && MP_GetMaskBufferHeight() == h;
        if (maskFits && !isMask)
            MP_MT_BlendRGB16ByMask(w, h, maskImage, image, MP_GetMaskBuffer());
        if (maskFits)
            MP_MT_CopyRGB16(image, maskImage, w, h);
        ++c;
    }

    // Done once after all operators; any mask allocated by a mask operator lasts through the rest
    // of the chain.
    MP_FreeMaskBuffers();
    MP_UI_SetCalcForceMode(savedForceMode);
    if (!bPreview)
        HDRProgressThread::reportProgress(5, 1.0f);
    // With post mode set, the film type runs after the operators instead of before them.
    if (MP_UI_GetFilmTypePost() != 0) {
        if (verbose)
            printLine("Process Filmtype (Post) -------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, image, w, h);
    }

    HDRPostProcessingDockWidget *dock = g_pPostProcessingDock;
    // Needs an active LUT, bypass 0 and a size above 0.
    if (dock && dock->isLUTActive() && MP_UI_GetPostProcessingBypass() == 0 && dock->getLUTSize() > 0) {
        const int N = dock->getLUTSize();
        // During video processing the adjusted LUT is rebuilt only on frame 0, and later frames
        // reuse it; without video it is rebuilt on every run.
        if (MP_UI_GetVideoProcessing() == 0 || MP_UI_GetVideoFrameIndex() == 0)
            MP_calcLUTtoLUTCalc(N, dock->getSourceLUT(), dock->getAdjustedLUT(), dock->getLUTIntensity(),
                                dock->getLUTBrightness(), dock->getLUTContrast(), dock->getLUTSaturation(),
                                dock->getLUTBalanceShadows(), dock->getLUTBalanceLights(), dock->getLUTBalanceRed(),
                                dock->getLUTBalanceGreen(), dock->getLUTBalanceBlue(), dock->getLUTProtectLights(),
                                dock->getLUTProtectShadows(), dock->getLUTProtectSaturation(),
                                dock->getLUTProtectSkin(), dock->getLUTProtectSky());
        // Applied after the film type, so it is the last step on the image.
        MP_calcLUTtoImage(w, h, N, dock->getAdjustedLUT(), dock->getLUTLayerMethod(), image);
    }

    std::free(inputCopy);
    // Only a main run clears the changed flag; a preview leaves it.
    if (!bPreview)
        m_bChanged = false;
    MP_UI_SetPanoramaMode(savedPanorama);
    if (verbose)
        printLine("END");
    const double elapsed = MP_GetTimeSince(start);
    if (MP_UI_GetVerbose()) {
        std::printf("%11.4f ms Process()\n", elapsed);
        std::fflush(stdout);
    }
    // The elapsed milliseconds are recorded for both previews and main runs, except during video
    // processing.
    if (MP_UI_GetVideoProcessing() == 0 && g_pShellServices)
        g_pShellServices->addUsageValue(QStringLiteral("m_iHighestPPCalcTime"), static_cast<int>(elapsed));
    if (!bPreview) {
        MP_UI_SetCalculating(0);
        // An aborted main run clears the engine buffer and marks the preview as changed and
        // cancelled. Either way the abort flag is reset.
        if (MP_UI_GetAbort()) {
            MP_ClearBuffer();
            if (g_pShellServices && g_pShellServices->m_pImagePreview) {
                g_pShellServices->m_pImagePreview->setResultChanged(true);
                g_pShellServices->m_pImagePreview->setRunCancelled(true);
            }
        }
        MP_UI_SetAbort(0);
    }
    MP_UI_SetChainLogging(0);
}
