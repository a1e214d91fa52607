#pragma once
// One picture of an exposure series: full-size and preview-size 16-bit RGB pixels and what the
// program knows about the picture.

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <cstdint>

struct FIBITMAP;

namespace Helper {
template <typename T>
class CGrowingBuffer;
}

// The pixel holder: full-size and preview-size RGB16 buffers (plain heap blocks, owned).
class IExposure {
public:
    IExposure();
    IExposure(const IExposure &) = delete;
    IExposure &operator=(const IExposure &) = delete;
    virtual ~IExposure();

    // Allocates both images (and the shared display buffer when missing), then Clear. False, with
    // the out-of-memory line, when a block cannot be obtained; blocks obtained stay attached.
    virtual bool Allocate();
    virtual void Clear();

    void FreeFullBufferInPreviewMode();

    // Current size and buffer: the preview ones in preview mode, the full-size ones otherwise.
    int CurrentWidth() const;
    int CurrentHeight() const;
    uint16_t *CurrentImage() const;

    QPixmap GetPixmap(int width, int height);
    QPixmap GetHistogramPixmap(int width, int height, int s1, int s2, int s3, int s4, int s5);

    static void ReportOutOfMemory();

    // The full image may be lent to another holder instead of copied into it (one borrower per
    // lender). The lender keeps ownership; when it lets its image go, the block passes to the
    // borrower, which then owns it, so a borrowed image never dangles and is freed once. False
    // (nothing changed) when lender has no image, is this holder, already lends it or borrows it.
    bool BorrowImage(IExposure &lender);
    // Frees the full image, or lets a borrowed one go (null afterwards); a lent one passes to its
    // borrower.
    void ReleaseImage();
    // Before writing into a borrowed full image: makes it a copy of this holder's own. False, with
    // the image still borrowed, when the copy cannot be had.
    bool OwnImage(int64_t pixels);
    bool IsImageBorrowed() const;
    bool IsImageLent() const;

    int32_t m_iWidth = -1;
    int32_t m_iHeight = -1;
    uint16_t *m_pImage = nullptr;
    int32_t m_iPreviewWidth = -1;
    int32_t m_iPreviewHeight = -1;
    uint16_t *m_pPreviewImage = nullptr;

private:
    IExposure *m_pLender = nullptr;
    IExposure *m_pBorrower = nullptr;
};

// One exposure of a series, attached to a file.
class CExposure : public IExposure {
public:
    CExposure();
    ~CExposure() override;

    bool Allocate() override;
    void Clear() override;
    // Attaches a decoded bitmap: path, file name, full and preview size (no pixels yet). The
    // bitmap stays with the caller. False, with an error line, for a null bitmap.
    virtual bool Load(const QString &path, FIBITMAP *bitmap);
    // Allocates, develops and measures. The bitmap is released on every path. previewLuminance:
    // mean luminance of a RAW file's embedded preview, negative when there is none.
    virtual bool Prepare(FIBITMAP *bitmap, float previewLuminance);
    // The bitmap into the full image, the RAW development steps, then the preview (unless an
    // alignment pass will build it). Releases the bitmap on every path (and nulls it).
    virtual bool Develop(FIBITMAP *&bitmap, float previewLuminance);
    // Brings the picture to the mean of the camera's own preview when the RAW window asks for it.
    void AdaptToCameraDisplay(float previewLuminance);
    // Re-exposes preview and full image from the current exposure value to value; returns the new
    // average luminance.
    float ReExpose(float value);
    // Makes this exposure a re-exposure of source's current buffer at value (0.5 for a negative
    // value); without a source the file is reloaded. False when nothing could be made.
    bool CreateSynthetic(CExposure *source, float value);
    // Reads the file again; a file of another size keeps the old pixels.
    bool Reload();

    // Geometry of all four planes (full image and ghost map, preview image and ghost map).
    // Keeps [x1, x2) x [y1, y2), clamped to the image; an empty rectangle changes nothing.
    void Crop(int x1, int y1, int x2, int y2, bool rebuildPreviews);
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    // Resamples the full image and ghost map into the preview ones where both exist.
    void RebuildPreviews();

    QString GetFileName() const { return m_strFileName; }
    QString GetFilePath() const { return m_strFilePath; }
    QString GetCameraMake() const { return m_strCameraMake; }
    QString GetCameraModel() const { return m_strCameraModel; }

    // EXIF: titles and HTML tables per FreeImage metadata model, read on first use.
    QPair<QMap<unsigned int, QString>, QMap<unsigned int, QString>> &GetExifInfo();
    void ReadExifModels(FIBITMAP *bitmap);
    void ReadExifModel(FIBITMAP *bitmap, const char *title, int model);
    void ReadExifDateTime(FIBITMAP *bitmap);
    void SetGPSInfo(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                    const QString &longitude);
    QString GetGPSLatitudeDecimal() const;
    QString GetGPSLongitudeDecimal() const;

    QPixmap GetWeightmapPixmap(int width, int height);

    uint16_t *CurrentWeightMap() const;
    int16_t *CurrentGhostMap() const;

    QString m_strFilePath;
    QString m_strFileName;
    QPair<QMap<unsigned int, QString>, QMap<unsigned int, QString>> m_ExifInfo; // titles, tables
    bool m_bExifRead = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int64_t m_iCaptureTime = -1;  // seconds since 1980-01-01 00:00:00
    int32_t m_iISO = -1;
    int32_t m_iResolutionX = 0;
    int32_t m_iResolutionY = 0;
    QString m_strCameraMake;
    QString m_strCameraModel;
    QString m_strAperture;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strGPSLatitudeRef;
    QString m_strGPSLongitudeRef;
    QString m_strGPSLatitude;
    QString m_strGPSLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;
    uint16_t *m_pWeightMap = nullptr;
    int16_t *m_pGhostMap = nullptr;
    uint16_t *m_pPreviewWeightMap = nullptr;
    int16_t *m_pPreviewGhostMap = nullptr;
    bool m_bGhostMapsInitialised = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bMadeInPreviewMode = false;

protected:
    // Preview-size budget of Load in megapixels.
    virtual float PreviewMegapixels() const;
    void FreeMaps();
    // One of the development's information lines: "<file name>: <text>".
    void LogStep(const char *text) const;
    // Frees both images and both weight maps before a new development.
    void FreeDevelopedPlanes();
};

// The lighter exposure of the batch window: thumbnail-size preview, working-size maps only.
class CExposureBatch : public CExposure {
public:
    bool Allocate() override;
    void Clear() override;
    bool Load(const QString &path, FIBITMAP *bitmap) override;
    // The bitmap stays with the caller in both.
    bool Prepare(FIBITMAP *bitmap, float previewLuminance) override;
    bool Develop(FIBITMAP *&bitmap, float previewLuminance) override;

protected:
    float PreviewMegapixels() const override;
};

// Reads the EXIF information of the exposure's file; always sets the EXIF-read flag.
void LoadExif(CExposure *exposure);

// Number of living exposures (series included).
extern int g_iExposureInstanceCount;
// The display buffer shared by every exposure picture; exists while an exposure lives.
extern Helper::CGrowingBuffer<uint32_t> *g_pExposureDisplayBuffer;
// Border colour (red, green, blue) of the last picture made without a box.
extern uint8_t g_PictureBorderColor[3];

// The shared display buffer with room for at least `pixels` pixels, grown when needed; null
// when it cannot be had.
uint32_t *ExposureDisplayBuffer(int64_t pixels);
