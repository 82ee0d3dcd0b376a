// String lists: sorted insertion with and without case, taking over
// another list, removal, indexing and the failure codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spine_fixture.h"
#include "support/row_name.h"

namespace {

// Drives the string list through its interface and checks contents, counts, return values and
// _QARERRNO. The fixture gives each of its tests an empty list, made after the callbacks are
// installed, and disposes it afterwards; a test that makes further lists disposes those itself.
// strings and values walk a list from slist_first by slist_next, so they also confirm the links
// after an insertion or removal. The parameterized tests add one row's strings by sorted insertion
// and compare both the order and the values.
class SlistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_use_callbacks();
    list = slist_new();
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override { slist_dispose(list); }

  std::vector<std::string> strings(SLIST l) {
    std::vector<std::string> out;
    for (SLIST_ELT e = slist_first(l); e; e = slist_next(l, e))
      out.push_back(slist_get(l, e, nullptr));
    return out;
  }
  std::vector<SLIST_VALUE> values(SLIST l) {
    std::vector<SLIST_VALUE> out;
    for (SLIST_ELT e = slist_first(l); e; e = slist_next(l, e)) {
      // Starts at -1 so that a get which stores nothing shows up as a wrong value.
      SLIST_VALUE v = -1;
      slist_get(l, e, &v);
      out.push_back(v);
    }
    return out;
  }
  SLIST list = nullptr;
};

struct SortedCase {
  const char *name;
  std::vector<const char *> input;
  int16_t case_sensitive;
  std::vector<std::string> expected;
  std::vector<SLIST_VALUE> expected_values;  // input position of each result
};
// Test names show the case's name only.
void PrintTo(const SortedCase &c, std::ostream *os) { *os << c.name; }

const SortedCase sorted_cases[] = {
    // The later "a" goes before the earlier equal "A".
    {"ignoring_case", {"b", "A", "a", "C"}, 0, {"a", "A", "b", "C"}, {2, 1, 0, 3}},
    {"case_sensitive", {"b", "A", "a", "C"}, 1, {"A", "C", "a", "b"}, {1, 3, 2, 0}},
    // Bytes above 127 compare as unsigned: after every ASCII letter.
    {"high_bytes_last", {"\x82t", "z", "Z"}, 1, {"Z", "z", "\x82t"}, {2, 1, 0}},
    {"prefix_first", {"abc", "ab", "a"}, 0, {"a", "ab", "abc"}, {2, 1, 0}},
};

class SlistSorted : public SlistTest, public ::testing::WithParamInterface<SortedCase> {};

TEST_P(SlistSorted, OrdersAsTheComparisonSays) {
  const SortedCase &c = GetParam();
  // The value is the input position, so expected_values traces each result back to its insertion.
  // For b, A, a, C without case the list grows from b to A b, then a A b, then a A b C, which
  // gives 2, 1, 0, 3.
  for (size_t i = 0; i < c.input.size(); i++)
    ASSERT_EQ(slist_add_sorted(list, c.input[i], (SLIST_VALUE)i, 0, c.case_sensitive), 1);
  EXPECT_EQ(strings(list), c.expected);
  EXPECT_EQ(values(list), c.expected_values);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlistSorted, ::testing::ValuesIn(sorted_cases), RowName());

// With the fourth argument set, a duplicate is reported as success although nothing is added, so
// the count is what tells whether the string went in. HOUSE equals House without case and is
// dropped; the case-sensitive call finds them different and adds it.
TEST_F(SlistTest, UniqueRefusesAnEqualStringButSucceeds) {
  ASSERT_EQ(slist_add_sorted(list, "House", 1, 1, 0), 1);
  EXPECT_EQ(slist_add_sorted(list, "HOUSE", 2, 1, 0), 1);
  EXPECT_EQ(slist_count(list), 1);
  EXPECT_EQ(slist_add_sorted(list, "HOUSE", 3, 1, 1), 1);  // differs with case
  EXPECT_EQ(slist_count(list), 2);
}

TEST_F(SlistTest, AddingAListTakesOverItsElements) {
  SLIST other = slist_new();
  ASSERT_EQ(slist_add(list, nullptr, "one", 1), 1);
  ASSERT_EQ(slist_add(other, nullptr, "two", 2), 1);
  ASSERT_EQ(slist_add(other, nullptr, "three", 3), 1);
  // The third argument is a list here, not text: its elements move to the end of the target in
  // their order. The emptied source stays a valid list that its owner still has to dispose.
  ASSERT_EQ(slist_add(list, nullptr, other, 0), 1);
  EXPECT_EQ(strings(list), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(slist_count(other), 0);
  EXPECT_EQ(slist_valid(other), 1);
  slist_dispose(other);
}

TEST_F(SlistTest, AddAfterAnElementInsertsBehindIt) {
  slist_add(list, nullptr, "a", 0);
  slist_add(list, nullptr, "c", 0);
  // A null second argument appends at the end; an element makes the new one follow it directly, so
  // b lands between a and c.
  ASSERT_EQ(slist_add(list, slist_first(list), "b", 0), 1);
  EXPECT_EQ(strings(list), (std::vector<std::string>{"a", "b", "c"}));
}

// The element to insert behind has to belong to the list being changed. The refusal leaves that
// list as it was.
TEST_F(SlistTest, AddAfterAnElementOfAnotherListFails) {
  SLIST other = slist_new();
  slist_add(other, nullptr, "x", 0);
  slist_add(list, nullptr, "a", 0);
  _QARERRNO = 0;
  EXPECT_EQ(slist_add(list, slist_first(other), "b", 0), 0);
  EXPECT_EQ(_QARERRNO, QERR_ARGUMENT);
  EXPECT_EQ(strings(list), (std::vector<std::string>{"a"}));
  slist_dispose(other);
}

TEST_F(SlistTest, IndexingAndValues) {
  slist_add(list, nullptr, "a", 10);
  slist_add(list, nullptr, "b", 20);
  SLIST_VALUE v = 0;
  EXPECT_STREQ(slist_elt(list, 1, &v), "b");
  EXPECT_EQ(v, 20);
  // Indexes start at 0, so the count is the first index out of range and gives null.
  EXPECT_EQ(slist_elt(list, slist_count(list), nullptr), nullptr);
  *slist_data(slist_first(list)) = 99;
  // The write through slist_data changed the value held by the element itself, as reading the list
  // again shows.
  EXPECT_EQ(values(list), (std::vector<SLIST_VALUE>{99, 20}));
}

TEST_F(SlistTest, RemovingUnlinksHeadAndMiddle) {
  slist_add(list, nullptr, "a", 0);
  slist_add(list, nullptr, "b", 0);
  slist_add(list, nullptr, "c", 0);
  // The middle element goes first and then the head, so c alone is left only if both the link
  // before the removed element and the start of the list were updated.
  EXPECT_EQ(slist_rem(list, slist_next(list, slist_first(list))), 1);
  EXPECT_EQ(slist_rem(list, slist_first(list)), 1);
  EXPECT_EQ(strings(list), (std::vector<std::string>{"c"}));
  SLIST other = slist_new();
  slist_add(other, nullptr, "x", 0);
  _QARERRNO = 0;
  EXPECT_EQ(slist_rem(list, slist_first(other)), 0);
  EXPECT_EQ(_QARERRNO, QERR_ARGUMENT);
  slist_dispose(other);
}

TEST_F(SlistTest, ArgumentFaultsSetCodeThree) {
  // The calls run in row order while the array is initialised, so the error code and the count
  // checked after the loop are the state that all five left behind. The last row passes a list as
  // text: sorted insertion refuses it, whereas slist_add takes such a list over.
  struct {
    const char *what;
    int16_t result;
  } rows[] = {
      {"add to NULL", slist_add(nullptr, nullptr, "x", 0)},
      {"add NULL", slist_add(list, nullptr, nullptr, 0)},
      {"sorted into NULL", slist_add_sorted(nullptr, "x", 0, 0, 0)},
      {"sorted NULL", slist_add_sorted(list, nullptr, 0, 0, 0)},
      {"sorted list", slist_add_sorted(list, (const char *)list, 0, 0, 0)},
  };
  for (const auto &r : rows) EXPECT_EQ(r.result, 0) << r.what;
  EXPECT_EQ(_QARERRNO, QERR_ARGUMENT);
  EXPECT_EQ(slist_count(list), 0);
}

// A null list reads as empty and is accepted by slist_dispose, but it does not count as valid.
// slist_valid also takes plain text and answers 0 for it.
TEST(SlistNull, NullListsAreEmpty) {
  spine_use_callbacks();
  EXPECT_EQ(slist_count(nullptr), 0);
  EXPECT_EQ(slist_first(nullptr), nullptr);
  EXPECT_EQ(slist_valid(nullptr), 0);
  EXPECT_EQ(slist_valid("text"), 0);
  EXPECT_EQ(slist_get(nullptr, nullptr, nullptr), nullptr);
  slist_dispose(nullptr);
}

// Any text is a string, whatever byte it starts with; only a live list is a
// list.  Strings that start with the list header's marker byte (U+00A0 in
// code page 850) are added, sorted and counted like the others.
TEST_F(SlistTest, StringsStartingWithTheMarkerByteAreStrings) {
  const char *const texts[] = {"\xFF", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "\xFFname.ard"};
  for (const char *t : texts) {
    SCOPED_TRACE(t);
    EXPECT_EQ(slist_valid(t), 0);
    EXPECT_EQ(slist_add(list, nullptr, t, 1), 1);
    EXPECT_EQ(slist_add_sorted(list, t, 2, 0, 0), 1);
  }
  // Three texts, each added once at the end and once by sorted insertion, make six.
  EXPECT_EQ(slist_count(list), 6);
  ASSERT_EQ(slist_add_sorted(list, "b", 3, 0, 0), 1);
  EXPECT_EQ(strings(list)[0], "b") << "0xFF sorts after every ASCII letter";
}

TEST_F(SlistTest, ADisposedListIsNoLongerAList) {
  SLIST other = slist_new();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(slist_valid(other), 1);
  EXPECT_EQ(slist_valid(list), 1);
  slist_dispose(other);
  EXPECT_EQ(slist_valid(other), 0);
  EXPECT_EQ(slist_valid(list), 1) << "the other lists stay";
  // Many lists at once: each is found, and each goes when disposed.
  std::vector<SLIST> many;
  for (int i = 0; i < 2000; i++) many.push_back(slist_new());
  for (SLIST l : many) EXPECT_EQ(slist_valid(l), 1);
  // Disposing every second list leaves the ones at odd indexes, which must still be found although
  // their neighbours are gone. They are disposed at the end of the test.
  for (size_t i = 0; i < many.size(); i += 2) slist_dispose(many[i]);
  for (size_t i = 0; i < many.size(); i++) EXPECT_EQ(slist_valid(many[i]), i % 2 ? 1 : 0);
  for (size_t i = 1; i < many.size(); i += 2) slist_dispose(many[i]);
}

}  // namespace
