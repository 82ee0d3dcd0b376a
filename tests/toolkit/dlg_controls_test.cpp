// Controls placed in a document window: check marks, radio groups, the
// selection of an entry field, and the keys an entry field hands on to
// the application.
#include <gmock/gmock.h>

#include "dlg_fixture.h"
#include "platform/pmauto.h"
#include "platform/pmdlg.h"

namespace {

// Exercises toolkit controls outside any dialog, as children of a document window that SetUp
// opens. Tests create them with Control, change them through the win_ calls or scripted keys, and
// read the state back from the underlying Presentation Manager windows, so the toolkit's own
// answers are not taken as proof.
class DlgControls : public DlgTest {
 protected:
  void SetUp() override {
    DlgTest::SetUp();
    doc_ = new_window(nullptr, "Controls", WT_DOCUMENT, 1, 0, 0, 1);
    ASSERT_NE(doc_, nullptr);
  }
  // The rectangle is given as top, left, bottom, right, making a control 20 high and 140 wide.
  WINDOW Control(int16_t type, int16_t id, int16_t top, const char *text = "") {
    RECT r{top, 10, (int16_t)(top + 20), 150};
    return new_control(&r, text, type, doc_, 1, id, 0);
  }
  static int Checked(WINDOW c) { return (int)WinSendMsg(spine_client(c), BM_QUERYCHECK, 0, 0); }
  WINDOW doc_ = nullptr;
};

TEST_F(DlgControls, CheckBoxAndRadioGroup) {
  WINDOW box = Control(CT_CHECK_BOX, 20, 10, "Box");
  WINDOW r[3] = {Control(CT_RADIO_BUTTON, 21, 40, "One"), Control(CT_RADIO_BUTTON, 22, 70, "Two"),
                 Control(CT_RADIO_BUTTON, 23, 100, "Three")};
  ASSERT_TRUE(box && r[0] && r[1] && r[2]);
  win_check_box(box, 1);
  EXPECT_EQ(Checked(box), 1);
  win_check_box(box, 0);
  EXPECT_EQ(Checked(box), 0);
  EXPECT_EQ(win_check_radio_button(r[1], r, 3), 3);
  EXPECT_EQ(Checked(r[0]), 0);
  EXPECT_EQ(Checked(r[1]), 1);
  EXPECT_EQ(Checked(r[2]), 0);
  // Marking another button must also clear the previous one, which is why both are checked.
  win_check_radio_button(r[2], r, 3);
  EXPECT_EQ(Checked(r[1]), 0);
  EXPECT_EQ(Checked(r[2]), 1);
}

TEST_F(DlgControls, SelectionEndIsLimitedToTheText) {
  WINDOW edit = Control(CT_EDIT, 30, 10, "abcdef");
  ASSERT_NE(edit, nullptr);
  struct Case {
    uint16_t first, last;
    uint16_t want_first, want_end;
  } cases[] = {{1, 3, 1, 3}, {2, 500, 2, 6}, {0, 0x7FFF, 0, 6}, {9, 12, 6, 6}};
  for (const Case &c : cases) {
    // The low word carries the start and the high word the end. With six characters of text,
    // 2..500 becomes 2..6, and 9..12 shrinks to an empty selection at 6.
    win_select_item_text(edit, (int32_t)((uint32_t)c.last << 16 | c.first));
    ULONG sel = (ULONG)WinSendMsg(spine_client(edit), EM_QUERYSEL, 0, 0);
    EXPECT_EQ(sel & 0xFFFF, c.want_first) << c.first << ".." << c.last;
    EXPECT_EQ(sel >> 16, c.want_end) << c.first << ".." << c.last;
  }
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), spine_client(edit));
}

TEST_F(DlgControls, TabInAnEntryFieldReachesTheApplication) {
  WINDOW edit = Control(CT_EDIT, 30, 10, "");
  ASSERT_NE(edit, nullptr);
  // Selecting also gives the field the focus, which the scripted typing needs to land there.
  win_select_item_text(edit, 0);
  // Drops what creating and focusing the field recorded, leaving just the events of the script.
  prog.events.clear();
  ASSERT_TRUE(PmAutoRunText("type \"ab\"\nkey tab\nend\n")) << Message();
  // The recording key hook takes key releases too, so Tab may come twice;
  // the letters never come.
  auto chars = spine_events(E_CHAR);
  ASSERT_FALSE(chars.empty());
  for (const RecordedEvent &c : chars) {
    EXPECT_EQ(c.ev.u.key.ch, 9) << "letters stay in the field";
    EXPECT_EQ(c.win, nullptr);
  }
  char text[20] = "";
  WinQueryWindowText(spine_client(edit), sizeof text, text);
  EXPECT_STREQ(text, "ab");
}

}  // namespace
