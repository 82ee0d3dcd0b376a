// The toolkit clipboard with Qt's clipboard standing for the other programs
// of the desktop: text both ways with its conversions, named formats,
// images becoming two-colour pictures and pictures offered as images, the
// put block's limits, what cb_get releases and closes, and the internal
// errors of misuse.
#include <gtest/gtest.h>

#include <string.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <string>
#include <vector>

#include "platform/pmclip.h"
#include "platform/pmdos.h"
#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "toolkit/core/internal.h"

namespace {

// Exercises the cb_ calls from both ends: a test fills the clipboard through the toolkit and looks
// at Qt's side, or sets Qt's side and reads it through cb_get. put_text and get_text wrap the call
// order for text, while packed and packed_ink write and read the one-bit picture layout.
// ClipboardTest starts the toolkit and empties the desktop's clipboard before each of its tests,
// because that clipboard outlives a single test. The normal order is open, then malloc, put and
// free, or get, then close. The misuse rows break that order in a child process, since the toolkit
// ends the program there.
QClipboard *desktop() { return QGuiApplication::clipboard(); }

// Puts text as the program does: one block of the text's length.
void put_text(const std::string &text) {
  // 1 empties the clipboard on opening, so nothing another program left there stays beside the new
  // text; a reader opens with 0.
  cb_open(1);
  char *p = (char *)cb_malloc((uint32_t)text.size());
  ASSERT_NE(p, nullptr);
  // No terminator is copied: cb_malloc gives one zeroed byte more than was asked for, so the text
  // ends in a zero anyway.
  memcpy(p, text.data(), text.size());
  cb_put(CBK_TEXT, nullptr, (uint32_t)text.size(), 0);
  // Needed after a put as well. Until cb_free the toolkit counts the block as out, and the next
  // cb_malloc would end the program with error 33511.
  cb_free();
  cb_close();
}

// The clipboard's text as the program gets it; "<none>" when absent.
std::string get_text(uint32_t *size_out = nullptr) {
  cb_open(0);
  // No row has a text of this length, so a cb_get that left the size unset would show in the size
  // checks.
  uint32_t size = 12345;
  const char *p = (const char *)cb_get(CBK_TEXT, nullptr, &size);
  // Uses the answered size instead of looking for the terminator, so a wrong size changes the text
  // that is compared.
  std::string text = p ? std::string(p, size) : "<none>";
  cb_close();
  if (size_out) *size_out = size;
  return text;
}

// Low byte first whatever the host's byte order: the bytes 0x2C 0x01 give 300.
uint16_t get16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }

// Packed picture data of w x h whose ink is where ink(x, y) says (y from
// the top).
template <typename F>
std::vector<uint8_t> packed(int w, int h, F ink) {
  const uint32_t row = PICTURE_ROW_BYTES(w);
  // Zeroed data is a picture that is all ink, so the loop below has to set the paper bits only.
  std::vector<uint8_t> d(PICTURE_HEADER_SIZE + (size_t)row * h, 0);
  d[0] = 12;
  d[4] = (uint8_t)w, d[5] = (uint8_t)(w >> 8);
  d[6] = (uint8_t)h, d[7] = (uint8_t)(h >> 8);
  d[8] = 1, d[10] = 1;
  // The first colour, bytes 12 to 14, stays zero, which makes 0 bits black.
  for (int i = 15; i < 18; i++) d[i] = 0xFF;  // 1 bits white
  // Rows are stored bottom up and the leftmost pixel is the highest bit of its byte. In a picture
  // 3 rows high, paper at (9, 0) sets bit 0x40 in byte 1 of the third stored row.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (!ink(x, y)) d[PICTURE_HEADER_SIZE + (size_t)(h - 1 - y) * row + x / 8] |= 0x80 >> (x % 8);
  return d;
}

// Reads one pixel of the layout packed writes: x = 10 takes byte 1 of the row and shifts it right
// by 5. A clear bit is ink. x and y must lie inside the picture, as nothing is checked here.
bool packed_ink(const uint8_t *d, int x, int y) {
  const int w = get16(d + 4), h = get16(d + 6);
  const uint8_t byte = d[PICTURE_HEADER_SIZE + (size_t)(h - 1 - y) * PICTURE_ROW_BYTES(w) + x / 8];
  return !((byte >> (7 - x % 8)) & 1);
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_start();
    desktop()->clear();
  }
};

// ---- Text ------------------------------------------------------------------

struct TextOut {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must be unique in its table.
  const char *name;
  std::string put;  // code page 850
  QString seen;     // what another program reads
};
// GoogleTest finds this overload by the argument's type and prints the row's name in reports
// instead of the bytes of the struct.
void PrintTo(const TextOut &row, std::ostream *os) { *os << row.name; }
class TextToDesktop : public ClipboardTest, public ::testing::WithParamInterface<TextOut> {};

TEST_P(TextToDesktop, OtherProgramsReadUnicodeWithLineFeeds) {
  put_text(GetParam().put);
  EXPECT_EQ(desktop()->text(), GetParam().seen);
}

// A CR LF pair loses its CR, a CR alone is kept. The literal is split after \x81 because a hex
// escape takes in every hex digit that follows, and the b and e of the next letters would be read
// as part of the number.
INSTANTIATE_TEST_SUITE_P(Rows, TextToDesktop,
                         ::testing::Values(TextOut{"plain", "hello", "hello"},
                                           TextOut{"crlf_becomes_lf", "one\r\ntwo\r\nthree",
                                                   "one\ntwo\nthree"},
                                           TextOut{"lone_cr_stays", "a\rb", "a\rb"},
                                           TextOut{"code_page_850",
                                                   "caf\x82 \x81"
                                                   "ber \x9c",
                                                   QString::fromUtf8("café über £")}),
                         [](const auto &info) { return std::string(info.param.name); });

struct TextIn {
  const char *name;
  QString offered;  // another program's text
  std::string got;  // code page 850 as cb_get answers it
};
void PrintTo(const TextIn &row, std::ostream *os) { *os << row.name; }
class TextFromDesktop : public ClipboardTest, public ::testing::WithParamInterface<TextIn> {};

TEST_P(TextFromDesktop, ArrivesInCodePage850WithCrLf) {
  desktop()->setText(GetParam().offered);
  uint32_t size = 0;
  EXPECT_EQ(get_text(&size), GetParam().got);
  // The size counts the converted bytes without a terminator: "a\nb\n" is 4 characters outside and
  // arrives as 6 bytes.
  EXPECT_EQ(size, GetParam().got.size());
}

// The last character of the question mark row takes two UTF-16 units in a QString but must give
// one question mark, so the conversion has to go by characters and not by units.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextFromDesktop,
    ::testing::Values(TextIn{"lf_becomes_crlf", "a\nb\n", "a\r\nb\r\n"},
                      TextIn{"crlf_is_kept", "a\r\nb", "a\r\nb"},
                      TextIn{"missing_characters_become_question_marks",
                             QString::fromUtf8("5 € — ok \U0001F600"), "5 ? ? ok ?"},
                      TextIn{"code_page_850", QString::fromUtf8("café ½"), "caf\x82 \xab"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, TextComesBackUpToItsFirstZeroByte) {
  // The length is passed because a std::string made from the literal alone would stop at the zero.
  // All 5 bytes are put, and 2 come back.
  put_text(std::string("ab\0cd", 5));
  uint32_t size = 0;
  EXPECT_EQ(get_text(&size), "ab");
  EXPECT_EQ(size, 2u);
}

TEST_F(ClipboardTest, OwnTextComesBackByteForByte) {
  // No round trip through Unicode: bytes without a meaning outside survive.
  std::string text = "x\r\ny\rz\x01\xff";
  put_text(text);
  EXPECT_EQ(get_text(), text);
}

TEST_F(ClipboardTest, OpeningWithEmptyClearsOtherProgramsData) {
  desktop()->setText("from elsewhere");
  // Shows that the toolkit saw the foreign text, so its absence further down is the work of
  // cb_open.
  EXPECT_TRUE(cb_format_avail(CBK_TEXT, nullptr));
  cb_open(1);
  cb_close();
  EXPECT_FALSE(cb_format_avail(CBK_TEXT, nullptr));
  EXPECT_EQ(desktop()->text(), "");
}

TEST_F(ClipboardTest, AnotherProgramReplacingTheClipboardWins) {
  put_text("ours");
  // The toolkit must notice that the clipboard has changed hands. If it went on answering from
  // what it put itself, get_text would still give "ours".
  desktop()->setText("theirs");
  EXPECT_EQ(get_text(), "theirs");
}

TEST_F(ClipboardTest, AbsentDataGivesNullAndClosesTheClipboard) {
  cb_open(0);
  uint32_t size = 7;
  _QARERRNO = 0;
  EXPECT_EQ(cb_get(CBK_NAMED, "NOTHING", &size), nullptr);
  EXPECT_EQ(_QARERRNO, QERR_NOT_FOUND);
  // The size is written on failure too: the 7 from above gives way to 0.
  EXPECT_EQ(size, 0u);
  // Closed: opening again is allowed (twice would end the program).
  EXPECT_EQ(cb_open(0), 1);
  EXPECT_EQ(cb_close(), 1);
}

// ---- Named formats -----------------------------------------------------------

TEST_F(ClipboardTest, NamedFormatsAreSeparateAndCarryTheWholeBlock) {
  cb_open(1);
  uint8_t *p = (uint8_t *)cb_malloc(4);
  // The zero in second place shows that a named block is not cut at its first zero, as text is.
  memcpy(p, "\x01\x00\x02\x03", 4);
  cb_put(CBK_NAMED, "QARD", 4, 0);
  cb_free();
  cb_close();
  EXPECT_TRUE(cb_format_avail(CBK_NAMED, "QARD"));
  EXPECT_FALSE(cb_format_avail(CBK_NAMED, "QARE"));
  EXPECT_FALSE(cb_format_avail(CBK_TEXT, nullptr));
  // Other copies of the program see it under its private MIME type: the
  // block's 4 bytes and the zero cb_malloc added.
  const QMimeData *md = desktop()->mimeData();
  ASSERT_TRUE(md->hasFormat("application/x-qardraw-QARD"));
  EXPECT_EQ(md->data("application/x-qardraw-QARD"), QByteArray("\x01\x00\x02\x03\x00", 5));

  cb_open(0);
  uint32_t size = 0;
  const uint8_t *got = (const uint8_t *)cb_get(CBK_NAMED, "QARD", &size);
  ASSERT_NE(got, nullptr);
  // One more than the 4 bytes put, because the added zero travels with a named block and is
  // counted. Code reading such a format cannot take the size for the length that was put.
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(memcmp(got, "\x01\x00\x02\x03", 4), 0);
  cb_close();
}

TEST_F(ClipboardTest, NamedFormatFromAnotherCopyOfTheProgram) {
  auto *md = new QMimeData;
  // The name is percent-encoded in the MIME type, the blank becoming %20, while the cb_ calls take
  // it as plain "My Format".
  md->setData("application/x-qardraw-My%20Format", QByteArray("abc"));
  md->setText("also text");
  // Qt's clipboard takes ownership of md here, so the test must not delete it.
  desktop()->setMimeData(md);
  EXPECT_TRUE(cb_format_avail(CBK_NAMED, "My Format"));
  cb_open(0);
  uint32_t size = 0;
  const char *got = (const char *)cb_get(CBK_NAMED, "My Format", &size);
  ASSERT_NE(got, nullptr);
  // 3 bytes, since this data did not come from cb_malloc and has no added zero.
  EXPECT_EQ(std::string(got, size), "abc");
  // One open may serve several gets. The first result is checked before this call because a later
  // cb_get can free the block of an earlier one.
  const char *text = (const char *)cb_get(CBK_TEXT, nullptr, &size);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text, size), "also text");
  cb_close();
}

// ---- Pictures ----------------------------------------------------------------

TEST_F(ClipboardTest, AnyImageBecomesATwoColourPicture) {
  // 37 is no multiple of 8, so each row ends in a partly used byte: 4 full bytes and 5 more
  // pixels.
  QImage img(37, 5, QImage::Format_ARGB32);
  img.fill(Qt::transparent);  // transparent: paper
  // Row 0 stays transparent. Row 3 alternates, with ink at odd x, so bits shifted by one or
  // mirrored within a byte would show.
  for (int x = 0; x < 37; x++) {
    img.setPixel(x, 1, qRgb(120, 0, 0));      // dark red: ink
    img.setPixel(x, 2, qRgb(255, 255, 160));  // light yellow: paper
    img.setPixel(x, 3, x % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  }
  desktop()->setImage(img);
  ASSERT_TRUE(cb_format_avail(CBK_PICTURE, nullptr));
  cb_open(0);
  uint32_t size = 0;
  const uint8_t *d = (const uint8_t *)cb_get(CBK_PICTURE, nullptr, &size);
  ASSERT_NE(d, nullptr);
  // Exactly the header and the five packed rows; no added zero is counted for a picture.
  EXPECT_EQ(size, PICTURE_HEADER_SIZE + PICTURE_ROW_BYTES(37) * 5);
  EXPECT_EQ(get16(d + 4), 37);
  EXPECT_EQ(get16(d + 6), 5);
  EXPECT_EQ(memcmp(d + 12, "\x00\x00\x00\xff\xff\xff", 6), 0);  // black ink, white paper
  for (int x = 0; x < 37; x++) {
    EXPECT_FALSE(packed_ink(d, x, 0)) << x;
    EXPECT_TRUE(packed_ink(d, x, 1)) << x;
    EXPECT_FALSE(packed_ink(d, x, 2)) << x;
    EXPECT_EQ(packed_ink(d, x, 3), x % 2 == 1) << x;
  }
  RECT r;
  PICTURE pic = picture_make(d, size, &r);
  EXPECT_NE(pic, 0u);
  // The rectangle's right and bottom are the width and height themselves, not the index of the
  // last pixel.
  EXPECT_EQ(r.right, 37);
  EXPECT_EQ(r.bottom, 5);
  // The test frees the picture it made; the data d belongs to the clipboard, which releases it on
  // close.
  picture_free(pic);
  cb_close();
}

TEST_F(ClipboardTest, PictureIsOfferedAsAnImage) {
  // The stripes shift from row to row with a period of 3, so rows in the wrong order or mirrored
  // bytes would not match.
  std::vector<uint8_t> d = packed(40, 3, [](int x, int y) { return (x + y) % 3 == 0; });
  PICTURE pic = picture_make(d.data(), (uint32_t)d.size(), nullptr);
  ASSERT_NE(pic, 0u);
  cb_open(1);
  // A picture goes by its handle in the last argument, with size 0 and no cb_malloc block.
  cb_put(CBK_PICTURE, nullptr, 0, pic);  // the clipboard owns it now
  cb_close();
  QImage img = desktop()->image();
  ASSERT_EQ(img.size(), QSize(40, 3));
  // The mask drops the alpha byte of QImage's pixel value, leaving the colour alone to be
  // compared.
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 40; x++)
      EXPECT_EQ(img.pixel(x, y) & 0xFFFFFF, (x + y) % 3 == 0 ? 0x000000u : 0xFFFFFFu)
          << x << "," << y;
}

struct ImageSize {
  const char *name;
  int w, h;
  // Whether header and rows together stay within 65536 bytes. 1023 rows of 64 bytes are 65472,
  // which leaves 64 for the header; 1024 rows are 65536 and leave nothing. The screenshot needs
  // 160 * 1024 = 163840.
  bool fits;
};
void PrintTo(const ImageSize &row, std::ostream *os) { *os << row.name; }
class PictureLimit : public ClipboardTest, public ::testing::WithParamInterface<ImageSize> {};

// A picture's data is one segment of at most 65536 bytes: 512 pixels make
// rows of 64 bytes, so 1023 rows fit and 1024 do not.
TEST_P(PictureLimit, ImageTooLargeForAPictureGivesOutOfMemory) {
  QImage img(GetParam().w, GetParam().h, QImage::Format_RGB32);
  img.fill(Qt::black);
  desktop()->setImage(img);
  cb_open(0);
  uint32_t size = 0;
  _QARERRNO = 0;
  const uint8_t *d = (const uint8_t *)cb_get(CBK_PICTURE, nullptr, &size);
  if (GetParam().fits) {
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(get16(d + 6), GetParam().h);
    // The image is all black, so even its far corner, the last pixel of the first stored row, must
    // be ink.
    EXPECT_TRUE(packed_ink(d, GetParam().w - 1, GetParam().h - 1));
  } else {
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(_QARERRNO, QERR_MEMORY);
    // Still open, for the program to report and close.
    uint32_t tsize;
    EXPECT_EQ(cb_get(CBK_TEXT, nullptr, &tsize), nullptr);
  }
  cb_close();
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureLimit,
                         ::testing::Values(ImageSize{"fits", 512, 1023, true},
                                           ImageSize{"one_row_too_many", 512, 1024, false},
                                           ImageSize{"screenshot", 1280, 1024, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, NextGetFreesTheConvertedPicture) {
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(Qt::white);
  auto *md = new QMimeData;
  md->setImageData(img);
  md->setText(QString(1000, QLatin1Char('x')));
  desktop()->setMimeData(md);
  cb_open(0);
  uint32_t size = 0;
  void *pic = cb_get(CBK_PICTURE, nullptr, &size);
  ASSERT_NE(pic, nullptr);
  ULONG seg = 0;
  // DosSizeSeg serves as the probe for whether a block still exists. It is given the address only,
  // and the test itself never reads through a freed pointer.
  EXPECT_EQ(DosSizeSeg(pic, &seg), DOSERR_NONE);
  void *text = cb_get(CBK_TEXT, nullptr, &size);
  ASSERT_NE(text, nullptr);
  // If the text had landed at the picture's old address, the probe below would find the text's
  // segment and say nothing about the picture.
  ASSERT_NE(text, pic);
  EXPECT_EQ(DosSizeSeg(pic, &seg), DOSERR_INVALID_SEGMENT);
  // Closing frees the one converted last.
  void *pic2 = cb_get(CBK_PICTURE, nullptr, &size);
  ASSERT_NE(pic2, nullptr);
  cb_close();
  EXPECT_EQ(DosSizeSeg(pic2, &seg), DOSERR_INVALID_SEGMENT);
}

// ---- The put block ----------------------------------------------------------------

struct BlockSize {
  const char *name;
  uint32_t size;
  // Whether cb_malloc grants the block. The largest request is 65535, because the added zero
  // brings it to the 65536 bytes of a full segment.
  bool given;
};
void PrintTo(const BlockSize &row, std::ostream *os) { *os << row.name; }
class PutBlock : public ClipboardTest, public ::testing::WithParamInterface<BlockSize> {};

TEST_P(PutBlock, LargeSelectionIsRefusedNotFatal) {
  cb_open(1);
  _QARERRNO = 0;
  uint8_t *p = (uint8_t *)cb_malloc(GetParam().size);
  if (GetParam().given) {
    ASSERT_NE(p, nullptr);
    ULONG have = 0;
    ASSERT_EQ(DosSizeSeg(p, &have), DOSERR_NONE);
    EXPECT_EQ(have, GetParam().size + 1);
    // ASSERT stops at the first byte that is not zero; EXPECT could report up to 65536 failures.
    for (ULONG i = 0; i < have; i++) ASSERT_EQ(p[i], 0) << i;
  } else {
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(_QARERRNO, QERR_MEMORY);
  }
  // Also allowed after a refused cb_malloc, when there is nothing to release, so a caller can use
  // the same ending for both outcomes.
  cb_free();
  // The clipboard stayed open and a new block may be asked for.
  EXPECT_NE(cb_malloc(10), nullptr);
  // The block of 10 bytes is neither put nor freed at this point, and closing still answers 1.
  EXPECT_EQ(cb_close(), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, PutBlock,
                         ::testing::Values(BlockSize{"empty", 0, true},
                                           BlockSize{"largest", 65535, true},
                                           BlockSize{"one_too_many", 65536, false},
                                           BlockSize{"huge", 0x7FFFFFFFu, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, CloseFreesABlockNotHandedOver) {
  cb_open(1);
  void *p = cb_malloc(100);
  ASSERT_NE(p, nullptr);
  // The block was never put, so the clipboard has not taken it and cb_close has to release it.
  cb_close();
  ULONG have;
  EXPECT_EQ(DosSizeSeg(p, &have), DOSERR_INVALID_SEGMENT);
  EXPECT_FALSE(cb_format_avail(CBK_TEXT, nullptr));
}

// Kept outside the test because the hook takes no argument through which a test could pass a
// counter of its own.
int pmerror_calls = 0;
int16_t count_pmerror(void) {
  pmerror_calls++;
  return 0;
}

TEST_F(ClipboardTest, RefusedPutGoesToPmerrorAndAnswersOne) {
  // With the hook in place a refused put is counted and control comes back to the caller with 1;
  // the program does not end.
  qar_cb.pmerror = count_pmerror;
  cb_open(1);
  // No put block: the window system has nothing to take.
  EXPECT_EQ(cb_put(CBK_TEXT, nullptr, 0, 0), 1);
  EXPECT_EQ(pmerror_calls, 1);
  // The handle did not come from picture_make, so this put is refused for its picture and not for
  // a missing block.
  EXPECT_EQ(cb_put(CBK_PICTURE, nullptr, 0, 0x12345), 1);
  EXPECT_EQ(pmerror_calls, 2);
  cb_close();
}

// ---- Internal errors ------------------------------------------------------------------

struct Misuse {
  const char *name;
  // The rows give lambdas without captures, which convert to a plain function pointer. Each does
  // its own starting up, because it runs in the child process.
  void (*run)(void);
  unsigned error;
};
void PrintTo(const Misuse &row, std::ostream *os) { *os << row.name; }
// Not built on ClipboardTest: the no_task_window row needs a process in which spine_start has not
// run.
class ClipboardMisuse : public ::testing::TestWithParam<Misuse> {};

TEST_P(ClipboardMisuse, EndsWithItsInternalError) {
  spine_answer_boxes(MBID_OK);
  // A regular expression looked for in the child's error output. The dash closes the number, so a
  // longer number with the same first digits does not match.
  std::string box =
      "BOX System Error: Internal QAR Error: " + std::to_string(GetParam().error) + "-";
  // The child has to exit with status 1. One that is killed by a signal, or whose misuse simply
  // returns, fails the test.
  EXPECT_EXIT(
      {
        spine_temp_cwd();
        GetParam().run();
      },
      ::testing::ExitedWithCode(1), box);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClipboardMisuse,
    ::testing::Values(Misuse{"unknown_kind",
                             [] {
                               spine_start();
                               // The kind is checked even though the clipboard is not open.
                               cb_format_avail(3, nullptr);
                             },
                             33501},
                      Misuse{
                          "no_task_window",
                          [] {
                            spine_use_callbacks();  // the window system runs, no toolkit window yet
                            // spine_start is left out in this row, so the handle the clipboard
                            // calls use has to be set by hand.
                            qar_ev.hab = WinInitialize(0);
                            spine_answer_boxes(MBID_OK);
                            cb_open(0);
                          },
                          33506},
                      Misuse{"open_refused",
                             [] {
                               spine_start();
                               // Opened without the toolkit knowing. By its own state the
                               // clipboard is closed, so the window system's refusal is what
                               // fails, with 33507 and not the 33516 of open_twice.
                               WinOpenClipbrd(qar_ev.hab);  // held by someone else of the process
                               cb_open(0);
                             },
                             33507},
                      Misuse{"close_refused",
                             [] {
                               spine_start();
                               cb_open(0);
                               // The reverse case: the toolkit still takes the clipboard for open,
                               // and the window system refuses its close.
                               WinCloseClipbrd(qar_ev.hab);
                               cb_close();
                             },
                             33509},
                      Misuse{"second_block",
                             [] {
                               spine_start();
                               cb_open(1);
                               cb_malloc(4);
                               cb_malloc(4);
                             },
                             33510},
                      Misuse{"block_without_cb_free",
                             [] {
                               spine_start();
                               cb_open(1);
                               cb_malloc(4);
                               // The put changes which error follows: a second cb_malloc now gives
                               // 33511 instead of 33510, since only the cb_free is missing.
                               cb_put(CBK_TEXT, nullptr, 4, 0);
                               cb_malloc(4);
                             },
                             33511},
                      Misuse{"picture_with_text",
                             [] {
                               spine_start();
                               cb_open(1);
                               cb_malloc(4);
                               // 99 stands in the place of a picture handle, which a text put must
                               // leave 0.
                               cb_put(CBK_TEXT, nullptr, 4, 99);
                             },
                             33513},
                      Misuse{"no_size_pointer",
                             [] {
                               spine_start();
                               cb_open(0);
                               cb_get(CBK_TEXT, nullptr, nullptr);
                             },
                             33515},
                      Misuse{"open_twice",
                             [] {
                               spine_start();
                               cb_open(0);
                               cb_open(0);
                             },
                             33516},
                      Misuse{"named_without_name",
                             [] {
                               spine_start();
                               cb_format_avail(CBK_NAMED, nullptr);
                             },
                             33517},
                      Misuse{"named_with_empty_name",
                             [] {
                               spine_start();
                               cb_open(0);
                               uint32_t size;
                               // An empty name counts as no name: cb_get ends with the same number
                               // that cb_format_avail gives for a null one.
                               cb_get(CBK_NAMED, "", &size);
                             },
                             33517}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
