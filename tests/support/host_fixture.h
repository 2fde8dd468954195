#pragma once
// The fixtures the tests against the recording host start from. Every test begins with no fault
// injected (failAt, nullAt, throwAt: none pending) and ends with none pending and with no reference
// left with the component, neither on a host object (accountReport() names the objects that still
// have one) nor on a host class factory.

#include <gtest/gtest.h>

#include "recording_host/host.h"

namespace hosttest {

// The recording host alone: a test that makes the host objects it needs. release() lets go of
// what the test's host objects keep on the component's behalf (the tables a method context was
// given hold the text locals' objects through the component's collection) before the count.
struct RecordingHostTest : testing::Test {
    void SetUp() override {
        noInjection();
        trace().clear();
    }
    void TearDown() override {
        noInjection();
        release();
        EXPECT_EQ(outstanding(), 0) << accountReport();
        EXPECT_EQ(factoryReferences(), 0);
    }
    virtual void release() {}

    static void noInjection() {
        trace().failAt(0, S_OK);
        trace().nullAt(0);
        trace().throwAt(0);
    }
};

// A whole host for each test (HostSetup: the component's data model, a component model, a kernel
// attached to both, the two lists). prepare() puts on it what the suite's tests start from (kernel
// fixtures, registered items); the trace starts empty after it.
struct HostSetupTest : RecordingHostTest {
    HostSetup host = HostSetup::create();

    void SetUp() override {
        RecordingHostTest::SetUp();
        ASSERT_EQ(host.status, S_OK);
        ASSERT_TRUE(host.dataModel);
        prepare();
        trace().clear();
    }
    virtual void prepare() {}
};

}  // namespace hosttest
