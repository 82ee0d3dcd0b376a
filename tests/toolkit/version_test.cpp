// The version rule between program and toolkit, and dllmain's refusal.
#include <gtest/gtest.h>

#include <string>

#include "spine_fixture.h"
#include "support/row_name.h"
#include "toolkit/core/internal.h"

namespace {

struct VersionCase {
  const char *name;
  VERSION_RECORD program, toolkit;
  bool fits;
};
// Test names show the case's name only.
void PrintTo(const VersionCase &c, std::ostream *os) { *os << c.name; }

const VersionCase version_cases[] = {
    {"same_release", {2, 2, 99, 2, 2, 99}, {2, 2, 99, 2, 2, 99}, true},
    // The newer program accepts the older toolkit.
    {"newer_program_accepts", {2, 3, 0, 2, 2, 0}, {2, 2, 99, 2, 2, 99}, true},
    {"newer_program_refuses", {2, 3, 0, 2, 3, 0}, {2, 2, 99, 2, 2, 99}, false},
    // The newer toolkit decides about an older program.
    {"newer_toolkit_refuses", {2, 1, 0, 2, 1, 0}, {2, 2, 99, 2, 2, 50}, false},
    {"newer_toolkit_accepts", {2, 2, 50, 2, 1, 0}, {2, 2, 99, 2, 2, 50}, true},
    // Minor and release count below the major: 1.99.999 is older than 2.0.0.
    {"major_outweighs", {1, 99, 999, 1, 0, 0}, {2, 0, 0, 1, 99, 999}, true},
    {"major_outweighs_refused", {1, 99, 999, 1, 0, 0}, {2, 0, 0, 2, 0, 0}, false},
};

class VersionRule : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionRule, NewerSideDecides) {
  const VersionCase &c = GetParam();
  EXPECT_EQ(qar_versions_fit(&c.program, &c.toolkit), c.fits);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionRule, ::testing::ValuesIn(version_cases), RowName());

TEST(VersionRule, ToolkitCarriesItsRelease) {
  VERSION_RECORD mine = {2, 2, 99, 2, 2, 99};
  EXPECT_TRUE(qar_versions_fit(&mine, &qar_own_version));
  VERSION_RECORD old = {2, 2, 98, 2, 2, 98};
  EXPECT_FALSE(qar_versions_fit(&old, &qar_own_version));
}

TEST(Dllmain, RefusedVersionShowsTheBoxAndReturnsWithoutCallbacks) {
  spine_reset_program();
  spine_answer_boxes(1);
  VERSION_RECORD old = {1, 0, 0, 1, 0, 0};
  testing::internal::CaptureStderr();
  int16_t r = dllmain(&prog.table, "", &old);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(r, 0);
  EXPECT_NE(err.find("BOX Installation Error: Incompatible QAR DLL"), std::string::npos) << err;
  EXPECT_EQ(prog.setup_calls + prog.init_calls + prog.cleanup_calls, 0);
  EXPECT_TRUE(prog.events.empty());
}

}  // namespace
