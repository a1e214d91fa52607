#pragma once
// The open document: the exposures of one series, its result image (the IExposure part), the
// parameters of the last merge and the record that lets an unchanged series skip a new merge.

#include "document/Exposure.h"
#include "document/Project.h"
#include "document/SeriesUtils.h"

#include <QtCore/QString>
#include <cstdint>
#include <vector>

class CExposureSeries;
struct SRawModuleData;

// Rows x values of the merge parameters (the p rows of an MP_Params).
constexpr int kMergeParamRows = 11;
constexpr int kMergeParamValues = 256;

// The inputs of the last recorded merge.
struct SHDRCalcState {
    struct SEntry {
        const CExposure *pExposure = nullptr;
        float fAvgLuminance = 0.0f;
        float fGlobalWeight = 0.0f;
        bool bActive = false;
        bool bMaster = false;
        bool bSynthetic = false;
        float fExposureValue = 0.0f;
    };

    SHDRCalcState() { Reset(); }
    // Empty: no entries, no text, all parameters 0.
    void Reset();
    void Capture(const CExposureSeries &series);
    // Exact comparison (NaN differs); recorded entries beyond the series' count are not looked at.
    bool Equals(const CExposureSeries &series) const;

    std::vector<SEntry> m_Entries;
    QString m_strName;
    float m_fParams[kMergeParamRows][kMergeParamValues];
};

class CExposureSeries : public IExposure, public IProject {
public:
    CExposureSeries();
    ~CExposureSeries() override;

    // The series' newly allocated result buffers are not cleared.
    void Clear() override;
    // Only the first exposure is stored; side files go into the data folder.
    void SaveProject(QSettings *settings, const QString &folder) override;
    void LoadProject(QSettings *settings, const QString &folder) override;

    // Accessors: the index is clamped to the series; the preview or full-size plane by the
    // preview-mode flag; none (or an empty name) for an empty series.
    uint16_t *GetExposureImage(int index) const;
    uint16_t *GetExposureWeightMap(int index) const;
    int16_t *GetExposureGhostMap(int index) const;
    QString GetExposureFileName(int index) const;
    int GetExposureCount() const { return int(m_Exposures.size()); }
    CExposure *GetExposure(int index) const;

    void SwapExposures(int a, int b);
    // Stable: equal luminances keep their order.
    void SortByLuminance();
    void UpdateSyntheticExposures();
    void UpdatePreviewBuffers();

    // Adds one loaded image; true when the series holds exactly one exposure afterwards. The
    // request's bitmap is consumed on every path (its pointer cleared).
    bool AddExposure(SExp &request);
    // Keeps at most three exposures, sorted by luminance; the series takes ownership of one it keeps
    // and the caller keeps one it refuses (false).
    bool AddBatchExposure(CExposure *exposure);
    // How well a loaded image fits this series, 0..1.
    float CalcMatchScore(IExposure *candidate);

    int CountActiveExposures() const;
    // Takes one hold of the memory reserve; false (with the out-of-memory line, the hold given
    // back) when the block cannot be had.
    bool TakeMemoryReserve();
    // Gives one hold back; frees the block when the count reaches 0. Returns the new count.
    int ReleaseMemoryReserve();
    QString GetCalcStateName() const { return m_strCalcStateName; }
    // The merge operator's kernel key and its parameter rows, as the HDR operator dock sets them.
    void SetMergeOperator(const QString &name, const float params[kMergeParamRows][kMergeParamValues]);

    // Master choice and removal.
    void UpdateMaster();
    void RemoveExposure(CExposure *exposure, bool deleteIt, bool masterAllowed);
    void DeleteExposure(CExposure *exposure, bool deleteIt, bool masterAllowed);

    // Preparation of the exposures for the merge.
    void OptimizeLatitude();
    void ClearGhostMaps();
    void AutoDeGhost(float strength);
    void CalcGlobalHDRWeights(int method);

    // The result image; false when it was skipped because nothing changed.
    bool CalcHDR(bool force, bool fullSizeOnlyInVideo);
    void StoreCalcState();
    bool HasCalcStateChanged(bool reset);

    // Geometry of every exposure at once; each returns 0.
    int Resize(int x0, int y0, int x1, int y1, bool preview);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();

    // RAW development: the fixed operator chain of one settings record on a 16-bit RGB buffer (src
    // and dst may be one buffer), and its application to every real exposure of the series. False
    // when nothing was applied (no pixels, or another run holds the engine).
    bool CalcRAWAdjustOnBuffer(const SRawModuleData &data, int width, int height, std::uint16_t *src,
                               std::uint16_t *dst, int stepId, float offset, float range, float divisor);
    void RAWAdjust(const SRawModuleData &data);
    // True when the settings move the picture geometrically (lens, rotation, perspective, zoom...).
    bool NeedsRAWGeometry(const SRawModuleData &data) const;
    // ---- Alignment, loading, project storage and names ----
    // Moves every real exposure onto the master in passes; single: only that exposure, or none.
    void Align(int firstDetailPass, bool shift, bool rotate, bool zoom, bool detail, bool microDetail, float radius,
               float quality, bool autoCrop, int shape, bool severalPasses, CExposure *single);
    // The steps the RAW window has ticked: alignment, latitude, synthetic refresh, deghosting.
    void RunAutomaticSteps(CExposure *single);
    // Decodes the requested files and adds them; the requests' bitmaps are consumed.
    void LoadExposures(VecSExp &requests);
    // True when the series holds exactly one exposure on return.
    bool SetSyntheticExposure(CExposure *exposure, float value, bool append, bool recalculate);
    // Writes a buffer as slice files of the base path: 0 when every slice was written, 1 otherwise.
    // multithread is the options' "alle Prozessorkerne nutzen", read by the caller on the GUI
    // thread: one slice per engine worker written in parallel, else one slice after the other.
    static int WriteBufferFiles(const uint8_t *buffer, int64_t size, const QString &path, bool multithread);
    // Maker, model and (with ISO) the ISO of the master exposures; possibly empty.
    QString GetCameraText(bool withISO) const;
    // The camera text with ISO, "Unknown" when empty; fileNameSafe replaces unsafe characters.
    QString GetCameraName(bool fileNameSafe) const;
    // A default base name made of the real exposures' file names, shortened above limit.
    QString GetSeriesFileName(int limit) const;

    static constexpr std::size_t kMemoryReserveBytes = 168000000;

    bool m_bFresh = true;
    std::vector<CExposure *> m_Exposures;
    CExposure *m_pSyntheticSource = nullptr;
    QString m_strCalcStateName;
    float m_fMergeParams[kMergeParamRows][kMergeParamValues] = {};
    void *m_pMemoryReserve = nullptr;
    int m_iMemoryReserveCount = 0;
    float m_fDynamicRatio = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    uint16_t *m_pDepthMap = nullptr;
    SHDRCalcState m_CalcState;

private:
    // Frame of the per-exposure geometry operations: one job per exposure, waited for.
    void RunExposureJobs(int job, int budgetWidth, int budgetHeight, int x0, int y0, int x1, int y1);
    // Both quarter turns: the jobs, then width and height exchanged at both sizes.
    int QuarterTurn(int job, const char *name);
};

// The most recently constructed series; none after any series is destroyed.
extern CExposureSeries *g_pCurrentExposureSeries;
