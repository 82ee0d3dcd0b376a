// List boxes of a dialog: adding strings and lists (markers left out),
// reading them back as lists, selection, deleting and clearing.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dlg_fixture.h"
#include "platform/pmauto.h"
#include "platform/pmdlg.h"

using ::testing::ElementsAre;

namespace {

// Item numbers in the T_LIST template. ENTRY + 50 serves below as a number that no item has.
enum { LIST = 10, ENTRY = 11 };

// A modeless list dialog whose handler runs the test's body when called
// through dlg_callback, so that the dialog is current for the list calls.
class LboxTest : public DlgTest {
 protected:
  void SetUp() override {
    DlgTest::SetUp();
    // Must be set before new_dialog, because the calls made while the dialog is created already
    // deliver its window in `dlg_`. The id 99 is the signal to run the test's body.
    answer = [this](int16_t id, DLG_EVENT *ev) -> int16_t {
      dlg_ = ev->dlg_win;
      if (id == 99 && body_) body_();
      return 1;
    };
    ASSERT_EQ(new_dialog(WT_MODELESS, T_LIST, recording_handler, 0), 1);
    ASSERT_NE(dlg_, nullptr);
  }
  void TearDown() override {
    // A test may have closed the dialog itself, so its type is checked before closing it.
    if (dlg_ && get_dlg_type(dlg_) == WT_MODELESS) close_window(dlg_);
    DlgTest::TearDown();
  }
  // Runs body with the dialog current.
  void In(std::function<void()> body) {
    // The body runs inside dlg_callback, before that call returns, so lambdas may capture locals
    // by reference. Clearing it afterwards keeps a later call with id 99 from running it again.
    body_ = std::move(body);
    dlg_callback(dlg_, 99);
    body_ = nullptr;
  }
  // Copies the strings, so the result stays valid after the list is disposed of.
  static std::vector<std::string> Texts(SLIST list) {
    std::vector<std::string> out;
    for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e))
      out.push_back(slist_get(list, e, nullptr));
    return out;
  }
  // In the lists read back from a list box, the value of an element is the index of its item.
  static std::vector<SLIST_VALUE> Values(SLIST list) {
    std::vector<SLIST_VALUE> out;
    for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e)) out.push_back(*slist_data(e));
    return out;
  }
  void Add(std::initializer_list<const char *> items) {
    // Index -1 appends. A failed assertion leaves only this helper, not the calling test.
    for (const char *s : items) ASSERT_EQ(lbox_add(LIST, -1, s), 1) << s;
  }
  WINDOW dlg_ = nullptr;
  std::function<void()> body_;
};

// The box counts four items, yet the list ends before the empty one at index 2, so "delta" is not
// returned either.
TEST_F(LboxTest, GetAllStopsAtTheFirstEmptyItem) {
  In([&] {
    Add({"alpha", "beta", "", "delta"});
    EXPECT_EQ(lbox_count_all(LIST), 4);
    SLIST all = lbox_get_all(LIST);
    ASSERT_NE(all, nullptr);
    EXPECT_THAT(Texts(all), ElementsAre("alpha", "beta"));
    EXPECT_THAT(Values(all), ElementsAre(0, 1));
    slist_dispose(all);
  });
}

TEST_F(LboxTest, AddedListsLoseTheirMarkersAndKeepTheirOrder) {
  In([&] {
    SLIST list = slist_new();
    ASSERT_NE(list, nullptr);
    // The marker and the text are separate literals because a hex escape takes as many hex digits
    // as follow: the D of DIR and the C of C: would otherwise become part of the escape.
    slist_add(list, nullptr,
              "\x01"
              "DIR",
              0);
    slist_add(list, nullptr,
              "\x1F"
              "C:",
              0);
    slist_add(list, nullptr, "plain", 0);
    Add({"last"});
    ASSERT_EQ(lbox_add(LIST, 0, list), 1);  // inserted from index 0 on
    slist_dispose(list);
    SLIST all = lbox_get_all(LIST);
    EXPECT_THAT(Texts(all), ElementsAre("DIR", "C:", "plain", "last"));
    slist_dispose(all);
  });
}

TEST_F(LboxTest, ElementsAndTheirFailures) {
  In([&] {
    Add({"one", "two"});
    char buf[8] = "zzzzzzz";
    EXPECT_EQ(lbox_get_elt(LIST, 1, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "two");
    // The size includes the terminator, so three bytes take "on" from "one". The call still
    // reports success, and a caller gets no sign of the cut.
    char small[3];
    EXPECT_EQ(lbox_get_elt(LIST, 0, small, sizeof small), 1);
    EXPECT_STREQ(small, "on");
    _QARERRNO = 0;
    EXPECT_EQ(lbox_get_elt(LIST, 2, buf, sizeof buf), 0);
    EXPECT_EQ(_QARERRNO, QERR_NOT_FOUND);
    _QARERRNO = 0;
    EXPECT_EQ(lbox_get_first_sel(LIST, buf, sizeof buf), 0) << "nothing is selected";
    EXPECT_EQ(_QARERRNO, QERR_NOT_FOUND);
    _QARERRNO = 0;
    // -1 sets a missing item apart from an empty list, which counts 0.
    EXPECT_EQ(lbox_count_all(ENTRY + 50), -1) << "no such item";
    EXPECT_EQ(_QARERRNO, QERR_RANGE);
  });
}

// The same selection is read through each query, and all must agree on index 1. With nothing
// selected the index is -1. Index 3 is one past the last of the three items and is refused.
TEST_F(LboxTest, SelectingReadsBackEveryWay) {
  In([&] {
    Add({"a", "b", "c"});
    EXPECT_EQ(lbox_get_sel_index(LIST), -1);
    ASSERT_EQ(lbox_set_sel(LIST, 1, 1), 1);
    EXPECT_EQ(lbox_get_sel_index(LIST), 1);
    EXPECT_EQ(lbox_count_sel(LIST), 1);
    EXPECT_EQ(lbox_is_sel(LIST, 1), 1);
    EXPECT_EQ(lbox_is_sel(LIST, 0), 0);
    EXPECT_EQ(lbox_is_sel(LIST, 2), 0);
    char buf[10];
    EXPECT_EQ(lbox_get_first_sel(LIST, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "b");
    SLIST sel = lbox_get_sel(LIST);
    EXPECT_THAT(Texts(sel), ElementsAre("b"));
    EXPECT_THAT(Values(sel), ElementsAre(1));
    slist_dispose(sel);
    _QARERRNO = 0;
    EXPECT_EQ(lbox_set_sel(LIST, 3, 1), 0) << "past the end";
    EXPECT_EQ(_QARERRNO, QERR_NOT_FOUND);
  });
}

TEST_F(LboxTest, NegativeIndexDeselectsEveryItemWithoutTellingTheHandler) {
  In([&] {
    Add({"a", "b", "c"});
    ASSERT_EQ(lbox_set_sel(LIST, 2, 1), 1);
    // Drops the calls caused by adding and selecting, so that only the deselection is judged.
    calls.clear();
    EXPECT_EQ(lbox_set_sel(LIST, -1, 0), 1);
    EXPECT_EQ(lbox_count_sel(LIST), 0);
    EXPECT_EQ(lbox_get_sel_index(LIST), -1);
    EXPECT_EQ(lbox_set_sel(LIST, -1, 0), 1) << "nothing left to change";
  });
  // Checked after the body has returned, which also takes in calls that arrive after lbox_set_sel.
  for (const HandlerCall &c : calls) EXPECT_NE(c.id, LIST) << "echo of the toolkit's own change";
}

TEST_F(LboxTest, UserSelectionReachesTheHandler) {
  In([&] { Add({"a", "b", "c"}); });
  // Adding the items may have called the handler too, so the record starts again before the user's
  // actions.
  calls.clear();
  ASSERT_TRUE(PmAutoRunText("dialog select 10 2\ndialog select 10 1 double\nend\n")) << Message();
  std::vector<int16_t> kinds;
  for (const HandlerCall &c : calls)
    if (c.id == LIST) kinds.push_back(c.value1);
  // Only the presence of each kind is required, since a double click may report a selection as
  // well.
  EXPECT_THAT(kinds, ::testing::Contains(0));  // selection
  EXPECT_THAT(kinds, ::testing::Contains(1));  // double click
}

TEST_F(LboxTest, DeleteClearAndRedrawSwitches) {
  In([&] {
    Add({"a", "b", "c"});
    lbox_suspend(LIST);
    EXPECT_EQ(lbox_delete(LIST, 0), 1);
    lbox_resume(LIST);
    SLIST all = lbox_get_all(LIST);
    // Deleting index 0 moves the later items down, so "b" is now the first.
    EXPECT_THAT(Texts(all), ElementsAre("b", "c"));
    slist_dispose(all);
    EXPECT_EQ(lbox_clear(LIST), 1);
    EXPECT_EQ(lbox_count_all(LIST), 0);
    SLIST none = lbox_get_all(LIST);
    // An empty box gives an empty list, not a null one, and it has to be disposed of like the
    // others.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(slist_count(none), 0);
    slist_dispose(none);
  });
}

}  // namespace
