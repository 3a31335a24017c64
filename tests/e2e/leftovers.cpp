// Before every end-to-end test: a launcher that an earlier test left on the desktop (one that
// was killed at its time limit cannot close what it started) is ended first, so that its
// windows never answer for the next test's launcher.
#include <gtest/gtest.h>
#include "driver.h"

namespace {

class EndLeftovers : public ::testing::Environment {
public:
    void SetUp() override { kq::EndLeftoverLaunchers(); }
};

::testing::Environment *const Leftovers = ::testing::AddGlobalTestEnvironment(new EndLeftovers);

}  // namespace
