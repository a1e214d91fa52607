#pragma once
// The arithmetic of an image-sequence stacking run, apart from its dialogs: the memory estimate,
// the average of the sums, the proposed file name and the steps that prepare a light frame
// (brightness towards the first frame, the 180-degree check, the alignment job).
//
// Frame sizes come from file headers: every size in bytes is a 64-bit product, so a header of
// 65535 x 65535 asks for its true size (and gets no memory) instead of a wrapped small one.

#include <QtCore/QString>

#include <algorithm>
#include <cstdint>

class CAlignmentThreadPool;

namespace Stacking {

// width x height x bytesPerSample x samplesPerPixel in 64 bits; 0 for a side below 1.
std::uint64_t PlaneBytes(int width, int height, int bytesPerPixel);

// Writes the text to standard output as it is (the run's log lines carry their own line ends).
void Print(const QString &text);

// Logs the memory estimate for frames of width x height and returns the worker count, lowered
// when the available memory holds fewer than that many frames at two RGB16 copies each.
int EstimateWorkers(int width, int height, int workers, int frames, const QString &tempFolder);

// The 16-bit result s / count (remainder dropped) and the float result (s / 65535) / count for
// every one of the samples sums.
void Average(const std::int64_t *sums, std::uint64_t samples, int count, std::uint16_t *result16, float *resultFloat);

// The first path up to its last ".", "_plus_" and count - 1, the part after the last "/" or "\"
// (emptyName when nothing is left), "_" and word.
QString ProposedName(const QString &firstPath, int count, const QString &word, const QString &emptyName);

// Slider fractions below 0.5 are spread onto 0.2..0.5; the others stay.
float RemapSliderFraction(float v);

// Side of the copy the brightness search works on: a quarter, at least 32 pixels.
inline int MatchSide(int side) { return std::max(32, side / 4); }

// The brightness search of one frame against the target mean.
struct SLuminanceMatch {
    bool ran = false;   // false: the copy could not be allocated, the frame is unchanged
    float p = 0.5f;     // the operator value applied to the frame
    float mean = 0.0f;  // the last mean of the copy
    int iterations = 0;
};
// Searches the operator value that brings a quarter-size copy of the frame to the target mean
// (scratch holds at least that copy), then applies it to the whole frame in place. Prints each
// mean found and the last one.
SLuminanceMatch MatchLuminance(std::uint16_t *frame, int width, int height, float target, std::uint16_t *scratch);

// The re-exposure operator through the executor on the frame in place (p0 = p[0][0], p1 = p[1][0]).
void ReExpose(std::uint16_t *frame, int width, int height, float p0, float p1);

// What the light frames of one run share: the parameters read when the run starts, the first
// frame's target and threshold bitmaps, the search's scratch buffer and the next task group.
class CLightFrames {
public:
    CLightFrames(int width, int height, int workers, float accuracy, float radius, int shape, bool previewMatching);
    ~CLightFrames();
    CLightFrames(const CLightFrames &) = delete;
    CLightFrames &operator=(const CLightFrames &) = delete;

    // Runs the steps on a converted frame: preview correction, brightness matching, and either the
    // reference bitmaps (first: no frame added yet in the run) or the 180-degree check and the
    // alignment job, queued into pool. name is the frame's file name for the log.
    void Prepare(std::uint16_t *frame, const QString &name, float previewLuminance, bool first,
                 CAlignmentThreadPool &pool);

    float target() const { return m_fTarget; }
    bool hasAlignmentReference() const { return m_bAlignmentReference; }
    int nextGroup() const { return m_iNextGroup; }
    // Milliseconds spent in the preview correction, the brightness matching and the bitmaps.
    double previewMs = 0.0, luminanceMs = 0.0, turnMs = 0.0;

private:
    void correctPreview(std::uint16_t *frame, float previewLuminance);
    void matchLuminance(std::uint16_t *frame, const QString &name, bool first);
    void buildReferences(std::uint16_t *frame);
    void checkTurnAndQueue(std::uint16_t *frame, const QString &name, CAlignmentThreadPool &pool);

    int m_iWidth, m_iHeight, m_iWorkers;
    float m_fAccuracy, m_fRadius;
    int m_iShape;
    bool m_bPreviewMatching;
    float m_fTarget = 0.0f;
    // Plain reference, alignment reference and two working planes of width x height bytes.
    std::uint8_t *m_pPlain = nullptr, *m_pAlign = nullptr, *m_pWork1 = nullptr, *m_pWork2 = nullptr;
    bool m_bAlignmentReference = false;
    std::uint16_t *m_pScratch = nullptr;
    int m_iNextGroup = 0;
};

} // namespace Stacking
