// A document window whose program hands every event to tx_event, and
// helpers to drive an editor as a user would (keys, clicks, commands) and
// to read its text back through the interface.
#ifndef TESTS_TOOLKIT_TEXTEDIT_FIXTURE_H
#define TESTS_TOOLKIT_TEXTEDIT_FIXTURE_H

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "toolkit/api.h"

struct ScrollNote {
  TXEDIT tx;
  int16_t top, total, h;
};

class TextEditTest : public ::testing::Test {
 public:
  std::vector<ScrollNote> notes;  // scroll notifications received

 protected:
  static constexpr int W = 300, H = 200;  // client size
  void SetUp() override;
  // Closes the window while its events still reach tx_event, which frees
  // its editors.
  void TearDown() override;
  // An editor over (left, top)-(right, bottom) of the window.
  TXEDIT make(int16_t attrib = TXA_WRAP, int16_t margin = 0, uint16_t limit = 0,
              RECT border = RECT{10, 10, 170, 290});
  // Every paragraph, joined by "|"; the lines of one paragraph.
  std::string text(TXEDIT tx);
  std::string par(TXEDIT tx, uint16_t k);
  std::vector<std::string> lines(TXEDIT tx, uint16_t k);
  // Input as the program passes it on; the answer of tx_event.
  int key(int16_t ch, bool shift = false);
  void type(const std::string &s);
  int click(int h, int v, bool shift = false, bool dbl = false);
  int drag(int h, int v);
  int release();
  int command(MENU_TAG tag);
  // The selection, earlier end first, as "p.l.c-p.l.c".
  std::string sel(TXEDIT tx);
  // Pixel width of a string in the editor's font; the line height.
  int width(const std::string &s);
  int line_height(TXEDIT tx);
  // The window's backing image and one pixel (0xRRGGBB).
  const QImage &image() const;
  uint32_t pixel(int x, int row) const { return image().pixel(x, row) & 0xFFFFFFu; }
  // A menu bar with File and Edit (515..518), and whether an item is
  // enabled.
  void edit_menu_bar();
  bool menu_enabled(MENU_TAG tag);
  WINDOW win = nullptr;
  FONT font{};
};

// Table rows print as their name in test listings.
#define TX_PRINTS_NAME(T) \
  [[maybe_unused]] void PrintTo(const T &row, std::ostream *os) { *os << row.name; }

#endif
