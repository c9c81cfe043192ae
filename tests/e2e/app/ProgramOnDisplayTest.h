#pragma once
// The fixture of tests that run the real program: a display of our own (Xvfb), an X connection
// to look at it, and the program, ended after each test.

#include "tests/e2e/app/ProgramUnderTest.h"
#include "tests/e2e/gtk/XProbe.h"
#include "tests/e2e/support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace qx::e2e {

class ProgramOnDisplayTest : public ::testing::Test {
protected:
    // A derived SetUp calls this first and returns when the test was skipped or failed.
    void SetUp() override {
        std::string error;
        if (!m_xvfb.Start(error)) GTEST_SKIP() << error;
        setenv("DISPLAY", m_xvfb.Name().c_str(), 1);
        m_probe = std::make_unique<XProbe>();
        ASSERT_TRUE(m_probe->IsOpen());
    }
    void TearDown() override { m_program.Stop(); }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

    XvfbDisplay m_xvfb;
    std::unique_ptr<XProbe> m_probe;
    ProgramUnderTest m_program;
};

}  // namespace qx::e2e
