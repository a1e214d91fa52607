#pragma once
// Runs the mpop binary from a test as a user would, in a temporary folder of its own.

#include "tests/tools/MpopRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class MpopFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Runs mpop and expects the exit status; arguments of the form @name become paths inside
    // the temporary folder. Returns what mpop wrote to standard output.
    std::string mpop(const std::vector<std::string>& args, int expectedExit = 0) const
    {
        const MpopRun r = runMpop(dir, args);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, expectedExit) << r.err;
        return r.out;
    }
};
