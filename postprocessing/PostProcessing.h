#pragma once
// One post-processing preset: a named, categorised stack of operators read from and written to
// its INI file, and the two result images that every preset shares (main and preview).

#include "postprocessing/PPTypes.h"

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <cstddef>
#include <cstdint>
#include <functional>

class CExposureSeries;

class CPostProcessing {
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    void SetDisplayName(const QString &name) { m_strDisplayName = name; }
    void SetCategory(const QString &category) { m_strCategory = category; }
    void SetFilePath(const QString &path) { m_strFilePath = path; }
    void SetSearchTag(const QString &tag) { m_strSearchTag = tag; }
    void SetTimeStamp(std::uint32_t seconds) { m_uiTimeStamp = seconds; }

    const QString &GetDisplayName() const { return m_strDisplayName; }
    QString GetCategory() const { return m_strCategory; }
    QString GetFilePath() const { return m_strFilePath; }
    // The search tag translated in the context "PPPresetCategory".
    QString GetSearchTag() const { return m_strTranslatedSearchTag; }
    const QString &GetUntranslatedSearchTag() const { return m_strSearchTag; }
    std::uint32_t GetTimeStamp() const { return m_uiTimeStamp; }

    // The display name, translated in the context "PPPreset" unless the preset is the user's.
    QString GetTranslatedName() const;
    QString GetDisplayText() const { return GetTranslatedName(); }

    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    void SetFilmType(int id) { m_iFilmType = id; }
    void SetStructureDetection(int type, float smoothing, float strength0, float strength1, float strength2,
                               float strength3, bool display, int colour0, int colour1, int colour2, int colour3);
    void SetExposureSeries(CExposureSeries *series) { m_pExposureSeries = series; }

    // Reads the file at the file path. False when an operator was dropped (unknown kernel or
    // more parameters than the engine record holds); a missing file reads as an empty preset.
    bool Load();
    // Appends the operators of another preset file; nothing but the stack changes.
    bool AppendOperatorsFrom(const QString &path);
    // Rewrites the file at the file path; false when the file could not be written.
    bool Save(bool bAsUserPreset);
    // Writes to another path; the preset's own file path stays as it was.
    bool SaveAs(const QString &path, bool bAsUserPreset);

    // Runs the preset on result slot 1 (bPreview) or 0 in place: film pass, active operators,
    // LUT step. fullWidth x fullHeight is the size of the picture the slot was made from.
    void Process(int fullWidth, int fullHeight, bool bPreview);
    // Takes the film type, intensity and grain from the dock's film-type controls, when built.
    void ReadFilmSettings();
    void ProcessFilmType(int fullWidth, int fullHeight, std::uint16_t *image, int width, int height);
    bool IsOperatorEffective(const SPPOperator &op) const;
    bool IsUploadNeeded(int k) const;
    bool IsDownloadNeeded(int k) const;

    // Look of an operator's stack row: 0xFFFF for no layer row, else 0 normal blend, 2, 3, 4 for
    // the single-channel modes 37, 38, 39, 1 for any other mode; bit 0x80 when a geometry shape
    // is in use.
    int GetOperatorLayerState(int index) const;

    // The two result images: slot 0 the main result, slot 1 the preview result. A slot is
    // reallocated only when its size changes. False (slot empty, 0 x 0) when memory ran out,
    // after the "Kritischer Fehler" box, or for a missing source.
    static bool PrepareResultBuffer(const std::uint16_t *source, int sourceWidth, int sourceHeight,
                                    int wantedWidth, int wantedHeight, bool bPreview);
    static std::uint16_t *GetResultBuffer();
    // The main result's width and height.
    static QSize GetResultSize();
    static void FreeResultBuffers();
    // The slot as a picture at its full size; a null pixmap for an empty slot. Sets the preview
    // frame colour from the picture's border band, or to 46, 46, 46.
    static QPixmap CreateResultPixmap(bool bMeasureBorder, bool bPreview);
    // The main result's histogram.
    static QPixmap CreateResultHistogram(int width, int height, int s1, int s2, int s3, int s4, int s5);

    // The result images' allocator; null restores malloc. Blocks come back through free().
    using ResultAllocator = std::function<void *(std::size_t bytes)>;
    static void SetResultAllocator(ResultAllocator allocator);

    QList<SPPOperator> m_vecOperators;

    bool m_bOperatorsOnly = false;
    bool m_bSourceChanged = false;
    bool m_bChanged = false;
    bool m_bAreaChanged = false;

    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int m_iStructureType = 0;
    float m_fStructureSmoothing = 0.0f;
    float m_fStructureStrength[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    int m_iRegionColor[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bDetectionDisplay = false;
    int m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGrain = 0.0f;
    CExposureSeries *m_pExposureSeries = nullptr;

private:
    bool write(const QString &path, bool bAsUserPreset) const;

    // A result image: interleaved 16-bit RGB, width x height pixels.
    struct SResult {
        std::uint16_t *pBuffer = nullptr;
        int iWidth = 0;
        int iHeight = 0;
    };
    static SResult s_Result[2];
    static void freeResult(SResult &slot);

    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strFilePath;
    std::uint32_t m_uiTimeStamp = 0;
    QString m_strTranslatedSearchTag;
    QString m_strSearchTag;
};

// Name of the group of parameter j of an operator: "Parameter_0" ... "Parameter_9", then
// "Parameter_a" ... "Parameter_f"; empty for j outside 0..15.
QString PPParameterGroupName(int j);
