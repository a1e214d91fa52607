// mpop cube: writes an identity ".cube" file and reads one as loading a LUT does.

#include "tests/tools/mpop/Commands.h"

#include "postprocessing/LUTCubeFile.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mpop {

// Handles two forms of the command. "identity N OUT" writes an N×N×N table in which each entry's
// red, green and blue equal r, g and b divided by N−1, with red varying fastest and blue slowest.
// "read FILE" checks the size header first, then reads the data rows and prints the size, the
// title and the data line count. Any other argument shape is reported as bad input.
int commandCube(const std::vector<std::string>& args)
{
    if (args.size() == 3 && args[0] == "identity") {
        // atoi gives 0 for text without a leading number, so the range check below is the only
        // validation of N.
        const int N = std::atoi(args[1].c_str());
        if (N < PP_CUBE_MIN_SIZE || N > PP_CUBE_MAX_SIZE)
            return fail("cube identity: N must be 2..64");
        // There is one RGB triple per grid point, so N=2 gives 2·2·2·3 = 24 floats; the entry for
        // (r,g,b) starts at float 3·((b·N+g)·N+r).
        std::vector<float> table(std::size_t(N) * N * N * 3);
        float* e = table.data();
        for (int b = 0; b < N; ++b)
            for (int g = 0; g < N; ++g)
                for (int r = 0; r < N; ++r) {
                    *e++ = float(r) / float(N - 1);
                    *e++ = float(g) / float(N - 1);
                    *e++ = float(b) / float(N - 1);
                }
        if (!PPWriteCubeFile(QString::fromStdString(args[2]), QStringLiteral("mpop"),
                             QStringLiteral("Identity %1").arg(N), N, table.data()))
            return fail("cube identity: cannot write " + args[2]);
        return kExitOk;
    }
    if (args.size() == 2 && args[0] == "read") {
        const QString path = QString::fromStdString(args[1]);
        const int size = PPReadCubeSize(path);
        if (size < PP_CUBE_MIN_SIZE || size > PP_CUBE_MAX_SIZE) {
            std::printf("rejected: size found %d, allowed from 2 to %d\n", size, PP_CUBE_MAX_SIZE);
            return kExitNegative;
        }
        // The buffer is sized for the largest allowed line count rather than size³, so a file
        // whose rows outnumber its first size reading cannot overrun it.
        std::vector<float> table(std::size_t(PP_CUBE_MAX_LINES) * 3);
        SCubeContents contents;
        // The size is read twice, first by PPReadCubeSize and again inside the contents, and the
        // comparison rejects a file whose two readings disagree.
        if (!PPReadCubeContents(path, table.data(), contents) || contents.size != size) {
            std::printf("rejected: the file changed while it was read\n");
            return kExitNegative;
        }
        std::printf("size %d\ntitle %s\ndata lines %d\n", contents.size,
                    contents.hasTitle ? contents.title.toUtf8().constData() : "", contents.dataLines);
        return kExitOk;
    }
    return fail("cube needs 'identity N OUT' or 'read FILE'");
}

} // namespace mpop
