// The end of a run: a teardown that hangs still ends the process, with the
// status the run decided; one that ends keeps its own, and says nothing.
#include "app/TeardownBound.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

class TeardownDeathTest : public testing::Test {
protected:
    void SetUp() override {
        // The child runs the statement itself, not a fork of this threaded process.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(TeardownDeathTest, AHangingTeardownEndsWithTheRunsStatus) {
    for (const int status : {0, 7}) {
        SCOPED_TRACE(status);
        EXPECT_EXIT(
            {
                teardown::Bound(status, 50ms);
                std::this_thread::sleep_for(1h);
            },
            testing::ExitedWithCode(status), "Qt did not finish closing within 0.05 s; ended without it\n$");
    }
}

TEST_F(TeardownDeathTest, ATeardownThatEndsKeepsItsStatusAndSaysNothing) {
    EXPECT_EXIT(
        {
            teardown::Bound(7, 200ms);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "^$");
}

} // namespace
