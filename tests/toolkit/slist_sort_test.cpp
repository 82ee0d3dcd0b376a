// Sorting a whole list at once: the order slist_add_sorted gives, equal
// strings kept in their order, for lists of every length.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "spine_fixture.h"
#include "toolkit/util/internal.h"

namespace {

// Sorts lists with slist_sort and compares the result, element by element, with std::stable_sort
// over the same items. Sorted builds a list by appending and reads it back after the sort,
// Reference computes the expected order, and Same compares text and value. The values make
// stability visible: equal strings differ only in v, so a swapped pair shows. The callbacks from
// SetUp have to be in place before a list is made.
struct Item {
  std::string s;
  SLIST_VALUE v;
};

// Folds A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string Fold(const std::string &s) {
  std::string f = s;
  for (char &c : f)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return f;
}

// The list's strings and values after appending items and sorting once.
std::vector<Item> Sorted(const std::vector<Item> &items, int16_t case_sensitive) {
  SLIST list = slist_new();
  EXPECT_NE(list, nullptr);
  SLIST_ELT tail = nullptr;
  for (const Item &i : items) EXPECT_EQ(slist_append(list, &tail, i.s.c_str(), i.v), 1);
  slist_sort(list, case_sensitive);
  std::vector<Item> out;
  for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e)) {
    SLIST_VALUE v = 0;
    const char *s = slist_get(list, e, &v);
    // The text is copied into a std::string because the list is disposed before the items are
    // used.
    out.push_back({s, v});
  }
  slist_dispose(list);
  return out;
}

// What the sort must give: a stable sort by unsigned bytes, folded or not.
std::vector<Item> Reference(std::vector<Item> items, int16_t case_sensitive) {
  std::stable_sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
    std::string x = case_sensitive ? a.s : Fold(a.s), y = case_sensitive ? b.s : Fold(b.s);
    // char may be signed, and 0xE9 would then be negative and sort before the letters; as unsigned
    // char it is 233 and sorts last.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return (unsigned char)p < (unsigned char)q;
    });
  });
  return items;
}

bool Same(const std::vector<Item> &a, const std::vector<Item> &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (a[i].s != b[i].s || a[i].v != b[i].v) return false;
  return true;
}

class SlistSort : public testing::Test {
 protected:
  void SetUp() override { spine_use_callbacks(); }
};

TEST_F(SlistSort, OrdersAsSortedInsertionDoes) {
  std::vector<Item> items = {{"b", 1}, {"A", 2}, {"a", 3}, {"\xe9", 4},
                             {"B", 5}, {"", 6},  {"ab", 7}};
  std::vector<Item> folded = Sorted(items, 0);
  // Folded, the order is the empty string, A, a, ab, b, B, 0xE9, with the values 6, 2, 3, 7, 1, 5,
  // 4.
  EXPECT_TRUE(Same(folded, Reference(items, 0)));
  EXPECT_EQ(folded[1].s, "A") << "A and a are equal folded and keep their order";
  EXPECT_EQ(folded[2].s, "a");
  EXPECT_EQ(folded.back().s, "\xe9") << "bytes compare unsigned";
  EXPECT_TRUE(Same(Sorted(items, 1), Reference(items, 1)));
  // The same order as building the list by sorted insertion.
  SLIST list = slist_new();
  // The strings are distinct because sorted insertion puts a later equal string in front, while
  // the sort keeps it behind.
  for (const char *s : {"b", "c", "a", "1c", "2a"}) slist_add_sorted(list, s, 0, 0, 0);
  std::vector<Item> inserted;
  for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e))
    inserted.push_back({slist_get(list, e, nullptr), 0});
  slist_dispose(list);
  EXPECT_TRUE(Same(Sorted({{"b", 0}, {"c", 0}, {"a", 0}, {"1c", 0}, {"2a", 0}}, 0), inserted));
}

TEST_F(SlistSort, ListsOfEveryLength) {
  std::mt19937 rng(7);
  for (size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 16u, 17u, 31u, 33u, 100u, 1000u, 4097u}) {
    std::vector<Item> items;
    for (size_t i = 0; i < n; i++) {
      std::string s;
      // Lengths 0 to 3 over four letters give at most 85 different strings (1 + 4 + 16 + 64), so
      // the long lists are full of duplicates.
      for (int k = 0, len = int(rng() % 4); k < len; k++) s += "aAbB"[rng() % 4];
      items.push_back({s, SLIST_VALUE(i)});
    }
    EXPECT_TRUE(Same(Sorted(items, 0), Reference(items, 0))) << n << " elements";
  }
  EXPECT_NO_FATAL_FAILURE(slist_sort(nullptr, 0));
}

}  // namespace
