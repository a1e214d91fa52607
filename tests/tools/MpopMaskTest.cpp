// The mask operators through mpop and the executor: they need the chain's mask buffers of the
// picture's size, and change the picture only when they show the selection.

#include "tests/tools/MpopFixture.h"

#include <QFileInfo>

namespace {

class MpopMaskTest : public MpopFixture {};

struct MaskKey {
    const char* key;
    std::vector<std::string> rows;  // --row values before the display row
    int showRow;
};

TEST_F(MpopMaskTest, EveryKeyThroughTheExecutor)
{
    const MaskKey keys[] = {
        {"MP_calcPixelMaskDetail", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskNonDetail", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskLuminance", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskSaturation", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskColor", {"0=0.5", "1=0.1", "2=0.5", "3=0", "5=0,0,0.5,0.5,0.5"}, 4},
        {"MP_calcPixelMaskHighlights", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskMidtones", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskShadows", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskChannelR", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskChannelG", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskChannelB", {"0=0.5", "1=0.1", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskMinMax", {"0=0.251", "1=0.75", "2=0.1", "3=0.5", "4=0"}, 5},
        {"MP_calcPixelMaskGradation", {"0=0.1", "1=0.5", "2=0", "4=0,0,0.2,0.1,0.4,0.5,0.6,0.7,0.8,0.9,1,1"}, 3},
        {"MP_calcPixelMaskArtifacts", {"0=0.5", "2=0.5", "3=0"}, 4},
        {"MP_calcPixelMaskGradient", {"0=0.5", "1=0", "3=0.1,0.5,0.9,0.5"}, 2},
        {"MP_calcPixelMaskVignette", {"0=0.5", "1=0", "3=0.5,0.5"}, 2},
        {"MP_calcPixelMaskSkin", {"0=0.5", "1=0", "2=0"}, 3},
        {"MP_calcPixelMaskProtectSkin", {"0=0.5", "1=0", "2=0"}, 3},
        {"MP_calcPixelMaskSky", {"0=0.5", "1=0", "2=0", "4=0.5,0.5"}, 3},
        {"MP_calcPixelMaskGrass", {"0=0.5", "1=0", "2=0"}, 3},
    };
    mpop({"gen", "noise", "32", "24", "11", "@in.ppm"});
    for (const MaskKey& k : keys) {
        SCOPED_TRACE(k.key);
        auto args = [&](const std::string& show, const std::string& buffers, const std::string& out) {
            std::vector<std::string> a = {"run", k.key};
            for (const std::string& r : k.rows)
                a.insert(a.end(), {"--row", r});
            a.insert(a.end(), {"--row", std::to_string(k.showRow) + "=" + show});
            if (!buffers.empty())
                a.insert(a.end(), {"--mask-buffers", buffers});
            a.insert(a.end(), {"@in.ppm", out});
            return a;
        };
        // Without mask buffers, or with buffers of another size: -2 and nothing written (every key
        // is checked so in the unit tests; here a shaped and a plane-kind one).
        const std::string key = k.key;
        if (key == "MP_calcPixelMaskColor" || key == "MP_calcPixelMaskSky") {
            EXPECT_NE(mpop(args("1", "", "@none.ppm"), 1).find("result -2"), std::string::npos);
            EXPECT_NE(mpop(args("1", "31,24", "@none.ppm"), 1).find("result -2"), std::string::npos);
            EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.ppm")));
        }
        // Hidden: the picture bit for bit; shown: the selection as grey.
        mpop(args("0", "32,24", "@hidden.ppm"));
        mpop({"diff", "@in.ppm", "@hidden.ppm"});
        mpop(args("1", "32,24", "@shown.ppm"));
        const std::string stat = mpop({"stat", "@shown.ppm"});
        // Grey (the noise picture is not): the three channels agree, so do their statistics ("R min .. max .. mean ..").
        std::vector<std::string> lines;
        for (std::size_t at = 0, next; (next = stat.find('\n', at)) != std::string::npos; at = next + 1)
            lines.push_back(stat.substr(at, next - at));
        ASSERT_EQ(lines.size(), 4u) << stat;
        EXPECT_EQ(lines[1].substr(1), lines[2].substr(1)) << stat;
        EXPECT_EQ(lines[2].substr(1), lines[3].substr(1)) << stat;
    }
    mpop({"run", "MP_calcPixelMaskLuminance", "--mask-buffers", "0,5", "@in.ppm", "@x.ppm"}, 2);
}

} // namespace
