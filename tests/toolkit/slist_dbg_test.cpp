// slist_dbg's lines in the debug log, and appending to a list in one step.
#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "spine_fixture.h"
#include "toolkit/core/internal.h"
#include "toolkit/util/internal.h"

namespace {

// Checks the exact text slist_dbg writes, by running it in a fresh directory and reading back the
// file named debug, and checks that slist_append links elements in order. SetUp installs the
// callbacks before a list is made and then changes directory, so Log reads just what its own test
// wrote. The append test needs no fixture because it reads no log.
class SlistLog : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_use_callbacks();
    spine_temp_cwd();
  }
  static std::string Log() {
    // The null call comes before the file is opened: it adds the CLOSED line with which both
    // expectations end.
    dbg(nullptr);
    std::ifstream in("debug");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

const char *const kClosed = "---------- CLOSED ----------\n";

TEST_F(SlistLog, WritesEachElementNumberedFromOne) {
  SLIST list = slist_new();
  ASSERT_NE(list, nullptr);
  slist_add(list, nullptr, "House", 42);
  slist_add(list, nullptr, "", -7);
  slist_dbg(list);
  slist_dispose(list);
  EXPECT_EQ(Log(), std::string("   1: Refcon =        42   String = \"House\"\n"
                               "   2: Refcon =        -7   String = \"\"\n") +
                       kClosed);
}

TEST_F(SlistLog, NullAndEmptyListsSaySo) {
  SLIST empty = slist_new();
  slist_dbg(nullptr);
  slist_dbg(empty);
  slist_dispose(empty);
  EXPECT_EQ(Log(), std::string("NULL argument.\nEmpty list.\n") + kClosed);
}

TEST(SlistAppend, AppendsInOrderAndRefusesAWrongTail) {
  spine_use_callbacks();
  SLIST list = slist_new();
  ASSERT_NE(list, nullptr);
  SLIST_ELT tail = nullptr;
  // tail starts null, which is accepted while the list is empty; each call moves it to the new
  // last element, ready for the next.
  for (const char *s : {"a", "b", "c"}) ASSERT_EQ(slist_append(list, &tail, s, 1), 1);
  EXPECT_STREQ(slist_elt(list, 0, nullptr), "a");
  EXPECT_STREQ(slist_elt(list, 2, nullptr), "c");
  EXPECT_EQ(slist_count(list), 3);
  // A tail that is not the last element, or none for a list that has
  // elements, would lose elements: refused.
  SLIST_ELT first = slist_first(list), none = nullptr;
  // Cleared so that the code checked below comes from the refused calls.
  _QARERRNO = 0;
  EXPECT_EQ(slist_append(list, &first, "x", 0), 0);
  EXPECT_EQ(slist_append(list, &none, "x", 0), 0);
  EXPECT_EQ(_QARERRNO, QERR_ARGUMENT);
  EXPECT_EQ(slist_count(list), 3);
  slist_dispose(list);
}

}  // namespace
