// Tests that end their program in the ways a verdict must not miss, each run alone
// (--gtest_filter) by tests/verdict_check.py through the suite's own runner: one passes, the others
// crash or end the program before GoogleTest's summary.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

TEST(Verdict, Passes) {
    EXPECT_TRUE(true);
}

TEST(Verdict, ReadsAddressZero) {
    static int* volatile nowhere = nullptr;
    EXPECT_EQ(*nowhere, 0);
}

TEST(Verdict, CallsExit) {
    std::exit(0);
}

TEST(Verdict, EndsTheProcess) {
    ExitProcess(0);
}

// Too deep for the stack: Wine may leave the program no room to say what happened.
int deeper(int n) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(n);
    return n < 0 ? 0 : deeper(n + 1) + frame[0];
}

TEST(Verdict, OverflowsTheStack) {
    EXPECT_NE(deeper(0), 0);
}
