// The classic 3 x 3 denoise operators through the mpop binary: panorama wrap on a one-row
// picture, the executor's skip of an inactive record, in place and worker counts.

#include "tests/tools/MpopFixture.h"

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Six x,y pairs whose y is always 1.
const std::string kFlatCurve = "0,1,0.2,1,0.4,1,0.6,1,0.8,1,1,1";

class MpopClassicDenoiseTest : public MpopFixture {
protected:
    // A grey picture of one row, written as a 16-bit PPM.
    void writeRow(const std::string& name, const std::vector<std::uint16_t>& values) const
    {
        // The file is a binary PPM: width is the number of values, height is 1, and maxval 65535
        // makes each sample two bytes.
        QFile f(dir.filePath(QString::fromStdString(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string head = "P6\n" + std::to_string(values.size()) + " 1\n65535\n";
        f.write(head.data(), static_cast<qint64>(head.size()));
        for (std::uint16_t v : values)
            for (int c = 0; c < 3; ++c) {
                // Each sample is written high byte first; 9000 = 0x2328 gives the bytes 0x23,
                // 0x28. The same grey is written to all three channels.
                const char be[2] = {static_cast<char>(v >> 8), static_cast<char>(v & 0xff)};
                f.write(be, 2);
            }
    }
    // The red samples of a one-row picture.
    std::vector<std::uint16_t> readRow(const std::string& name, std::size_t width) const
    {
        QFile f(dir.filePath(QString::fromStdString(name)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        // The header is skipped by taking the last width * 6 bytes. This works only if the file
        // holds exactly width pixels of three 16-bit samples.
        const QByteArray pixels = all.right(static_cast<qsizetype>(width * 6));
        std::vector<std::uint16_t> red;
        for (std::size_t x = 0; x < width; ++x)
            red.push_back(static_cast<std::uint16_t>((static_cast<unsigned char>(pixels[6 * x]) << 8)
                                                     | static_cast<unsigned char>(pixels[6 * x + 1])));
        return red;
    }
    // MP_calcPixelSubDeNoiseAverage gets only a second value of 0.7. Every other key gets the flat
    // curve as row 1 and the given layer.
    void run(const std::string& key, const std::string& strength, const std::string& layer,
             const std::vector<std::string>& extra, const std::string& in, const std::string& out) const
    {
        std::vector<std::string> args = {"run", key, "--row", "0=" + strength};
        if (key == "MP_calcPixelSubDeNoiseAverage")
            args.insert(args.end(), {"--row", "1=0.7"});
        else
            args.insert(args.end(), {"--row", "1=" + kFlatCurve, "--layer", layer});
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {in, out});
        EXPECT_NE(mpop(args).find("result 0"), std::string::npos) << key;
    }
};

const char* const kKeys[] = {"MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseMinMax", "MP_calcPixelDeNoiseAverage",
                             "MP_calcPixelSubDeNoiseAverage"};

TEST_F(MpopClassicDenoiseTest, MedianOfOneRowClampsOrWraps)
{
    writeRow("row.ppm", {9000, 100, 5000, 7000, 200});
    run("MP_calcPixelDeNoiseMedian", "1", "0,100", {}, "@row.ppm", "@clamped.ppm");
    // With clamped edges, the median of each pixel and its two neighbours gives: x=0
    // {9000,9000,100} → 9000; x=1 {9000,100,5000} → 5000; x=4 {7000,200,200} → 200.
    EXPECT_EQ(readRow("clamped.ppm", 5), (std::vector<std::uint16_t>{9000, 5000, 5000, 5000, 200}));
    run("MP_calcPixelDeNoiseMedian", "1", "0,100", {"--panorama"}, "@row.ppm", "@wrapped.ppm");
    // With wrapped columns the ends see each other: x=0 {200,9000,100} → 200, and x=4
    // {7000,200,9000} → 7000.
    EXPECT_EQ(readRow("wrapped.ppm", 5), (std::vector<std::uint16_t>{200, 5000, 5000, 5000, 7000}));
}

TEST_F(MpopClassicDenoiseTest, InactiveRecordIsSkipped)
{
    mpop({"gen", "noise", "24", "16", "3", "@noise.ppm"});
    for (const char* key : {"MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseMinMax", "MP_calcPixelDeNoiseAverage"}) {
        // A strength of 0 must leave the noise exactly as it was.
        run(key, "0", "0,100", {}, "@noise.ppm", "@out.ppm");
        mpop({"diff", "@noise.ppm", "@out.ppm"});
    }
}

TEST_F(MpopClassicDenoiseTest, InPlacePanoramaAndWorkerCountsGiveOneResult)
{
    mpop({"gen", "noise", "40", "30", "9", "@noise.ppm"});
    // The plain worker with clamped columns, the blended one with wrapped columns.
    const std::pair<const char*, bool> cases[] = {{"0,100", false}, {"3,60", true}};
    // Four keys times two layer cases gives eight comparisons.
    for (const char* key : kKeys)
        for (const auto& [layer, pano] : cases) {
            // One worker writing a new file is compared with seven workers writing in place.
            std::vector<std::string> one = {"--threads", "1"}, seven = {"--threads", "7", "--in-place"};
            if (pano) {
                one.push_back("--panorama");
                seven.push_back("--panorama");
            }
            run(key, "0.6", layer, one, "@noise.ppm", "@a.ppm");
            run(key, "0.6", layer, seven, "@noise.ppm", "@b.ppm");
            mpop({"diff", "@a.ppm", "@b.ppm"});
            // The result must differ from the input, so the equal pair above is not just two
            // copies of the input.
            mpop({"diff", "@noise.ppm", "@a.ppm"}, 1);
        }
}

} // namespace
