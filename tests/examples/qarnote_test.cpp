// QAR-Note as a user works it: two paragraphs typed, a word chosen by a
// double click, copied and pasted at the end, the view scrolled with the
// scroll bar; the text checked through the editor's interface, the caret
// line and the caret through the window's pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <string>

#include "examples/qarnote.h"
#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmauto.h"
#include "platform/pmwin.h"
#include "toolkit/core/internal.h"
#include "toolkit/windows/internal.h"

namespace {

class QarNote : public ::testing::Test {
 protected:
  void SetUp() override {
    VERSION_RECORD v = qarnote_version;
    ASSERT_EQ(qar_boot(&qarnote_callbacks, "", &v), 1);
    win = _STD_WIN;
    ASSERT_NE(win, nullptr);
    ASSERT_GE(editor, 0);
  }
  void TearDown() override {
    WinDestroyMsgQueue(qar_ev.hmq);
    WinTerminate(qar_ev.hab);
  }
  bool run(const std::string &steps) {
    bool ok = PmAutoRunText(steps.c_str());
    EXPECT_TRUE(ok) << PmAutoResult()->message;
    return ok;
  }
  std::string par(uint16_t k) {
    std::string s;
    tx_get_line(editor, k, 0, 0, nullptr);
    uint16_t n = 0;
    for (uint16_t i = 0; const char *p = tx_get_line(editor, k, 1, i, &n); i++) s.append(p, n);
    tx_get_line(editor, k, 2, 0, nullptr);
    return s;
  }
  int width(const std::string &s) {
    set_cur_window(win);
    set_font(tx_get_font(editor), 0);
    return get_text_width(s.c_str(), (int16_t)s.size());
  }
  int line_height() {
    int16_t l = 0, a = 0, d = 0;
    set_cur_window(win);
    set_font(tx_get_font(editor), 0);
    get_font_metrics(&l, &a, &d);
    return l + a + d;
  }
  int top_line() {
    int16_t abs = -1;
    tx_get_origin(editor, nullptr, nullptr, &abs, nullptr);
    return abs;
  }
  const QImage &image() { return PmWindowSurface(win->hwnd)->image; }
  bool ink(int x, int y) { return (image().pixel(x, y) & 0xFFFFFF) == 0; }
  void click_scroll_arrow(bool down) {
    QWidget *sb = PmWindowWidget(WinWindowFromID(win->frame, FID_VERTSCROLL));
    ASSERT_NE(sb, nullptr);
    QPoint p(sb->width() / 2, down ? sb->height() - 3 : 3);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, QPointF(p), QPointF(p), QPointF(sb->mapToGlobal(p)), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(sb, &e);
    }
    run("wait 3\nend\n");
  }
  WINDOW win = nullptr;
};

TEST_F(QarNote, TypeCopyPasteAndScroll) {
  ASSERT_TRUE(
      run("expect-window \"QAR-Note - (Untitled)\"\n"
          "type \"alpha beta gamma\\nsecond line\"\nend\n"));
  EXPECT_EQ(tx_get_num_pars(editor), 2);
  RECT view = *tx_get_view(editor);
  const int lh = line_height();
  // A double click in the middle of "beta" selects it; Copy puts it on the
  // clipboard.
  std::string steps = "mouse double \"QAR-Note*\" " +
                      std::to_string(view.left + width("alpha be")) + " " +
                      std::to_string(view.top + lh / 2) +
                      "\nexpect-menu 516 enabled\nmenu 516\nexpect-clipboard \"beta\"\n"
                      // A click below the last line goes to the end of the text; Paste.
                      "mouse click \"QAR-Note*\" 40 " +
                      std::to_string(view.top + 5 * lh) + "\nmenu 517\nend\n";
  ASSERT_TRUE(run(steps));
  EXPECT_EQ(par(0), "alpha beta gamma");
  EXPECT_EQ(par(1), "second linebeta");
  uint16_t p1, l1, c1, p2, l2, c2;
  tx_get_sel(editor, &p1, &l1, &c1, &p2, &l2, &c2);
  EXPECT_EQ(p1, 1);
  EXPECT_EQ(c1, 15);
  EXPECT_EQ(p2, 1);
  EXPECT_EQ(c2, 15);
  // The caret line: ink over the width of its text and none after it; the
  // caret stands at the text's end.
  const int band_top = view.top + lh, band_bottom = view.top + 2 * lh;
  const int text_end = view.left + width("second linebeta");
  int ink_before = 0, ink_after = 0;
  for (int y = band_top; y < band_bottom; y++) {
    for (int x = view.left; x < text_end; x++) ink_before += ink(x, y);
    for (int x = text_end + 2; x < view.right; x++) ink_after += ink(x, y);
  }
  EXPECT_GT(ink_before, 20);
  EXPECT_EQ(ink_after, 0);
  CURSORINFO ci{};
  ASSERT_TRUE(WinQueryCursorInfo(HWND_DESKTOP, &ci));
  EXPECT_EQ(ci.hwnd, win->hwnd);
  EXPECT_EQ(ci.x, text_end);
  // Enough lines to scroll: the view follows the caret to the bottom.
  std::string more = "type \"";
  for (int i = 0; i < 40; i++) more += "\\nline " + std::to_string(i);
  ASSERT_TRUE(run(more + "\"\nend\n"));
  const int bottom_top = top_line();
  EXPECT_GT(bottom_top, 0);
  EXPECT_EQ(tx_get_num_lines(editor), 42);
  HWND sb = WinWindowFromID(win->frame, FID_VERTSCROLL);
  EXPECT_EQ((int)WinSendMsg(sb, SBM_QUERYPOS, 0, 0), bottom_top);
  // The scroll bar's upper arrow: one line back each, the thumb following.
  click_scroll_arrow(false);
  click_scroll_arrow(false);
  EXPECT_EQ(top_line(), bottom_top - 2);
  EXPECT_EQ((int)WinSendMsg(sb, SBM_QUERYPOS, 0, 0), bottom_top - 2);
  click_scroll_arrow(true);
  EXPECT_EQ(top_line(), bottom_top - 1);
  // The text is as typed after all that.
  EXPECT_EQ(par(41), "line 39");
}

}  // namespace
