// The font menu: its check marks follow the font set_font_menu shows, and
// its commands deliver E_FONT with the changed font.
#include "toolkit/menus/errors.h"
#include "toolkit/menus/internal.h"

namespace {

enum : uint16_t { STYLE_BITS = 0x0007u };
enum { PART_STYLE = 0, PART_FACE = 1, PART_SIZE = 2 };

// Changed only by font_menu_reset and set_font_menu. A command leaves it alone, so choosing an
// item moves no check mark until set_font_menu is called with the new font.
FONT current;  // the font last given to set_font_menu
struct {
  uint16_t flags;
  uint8_t reserved;
  int16_t family;
} saved_face;  // the face part before the last face or pitch command

struct STYLE_ITEM {
  MENU_TAG tag;
  uint16_t bit;
};
// Tags must stay consecutive from 5122 and in this order, because qar_font_command indexes the
// table with tag - 5122.
const STYLE_ITEM style_items[] = {{5122, 0x0001u}, {5123, 0x0002u}, {5124, 0x0004u}};

struct FACE_ITEM {
  MENU_TAG tag;
  int16_t family;
};
const FACE_ITEM face_items[] = {{5126, 1}, {5129, 2}, {5130, 3}, {5131, 4}};

// Sizes 5134..5148 in tag order.
const int16_t size_by_tag[] = {6, 8, 9, 10, 12, 14, 16, 18, 20, 24, 36, 48, 54, 60, 72};
enum : MENU_TAG { SIZE_FIRST = 5134, SIZE_LAST = 5148 };
// The size items whose marks are kept.
const MENU_TAG marked_sizes[] = {5135, 5137, 5138, 5140, 5143, 5144, 5145, 5147};

enum : MENU_TAG { TAG_PLAIN = 5121, TAG_FIXED = 5149, TAG_VARIABLE = 5150 };

void mark(MENU_TAG tag, bool on) { menu_set_attr(tag, true, MIA_CHECKED, on); }

// Does no range check, so tag must lie in SIZE_FIRST..SIZE_LAST. Tag 5137 gives index 3, size 10.
int16_t size_of(MENU_TAG tag) { return size_by_tag[tag - SIZE_FIRST]; }

}  // namespace

void font_menu_reset(void) {
  current = _NORMAL_FONT;
  saved_face = {current.flags, current.reserved, current.family};
}

void set_font_menu(const FONT *font) {
  if (!font) qar_interr(ERR_MENU_FONT_NULL);
  current = *font;
  // A negative size means no font to show: every tag from 5121 to 5150 is unmarked, and tags
  // without an item are harmless because mark ignores the result.
  if (current.size < 0) {
    for (MENU_TAG t = TAG_PLAIN; t <= TAG_VARIABLE; t++) mark(t, false);
    return;
  }
  const APPL_RECORD *a = qar_appl();
  if (a->font_menu_styles) {
    for (const STYLE_ITEM &s : style_items) mark(s.tag, (current.style & s.bit) != 0);
    // Plain is marked only when all three style bits are clear; other bits in style don't count.
    mark(TAG_PLAIN, (current.style & STYLE_BITS) == 0);
    mark(TAG_FIXED, (current.flags & FONT_FIXED_PITCH) != 0);
    mark(TAG_VARIABLE, (current.flags & FONT_FIXED_PITCH) == 0);
    for (MENU_TAG t : marked_sizes) mark(t, current.size == size_of(t));
  }
  if (a->font_menu_faces)
    for (const FACE_ITEM &f : face_items) mark(f.tag, current.family == f.family);
}

void qar_font_command(uint16_t tag) {
  FONT f = current;
  int16_t part = PART_STYLE;
  bool face = false;
  if (tag == MENU_TAG_FONT) {
    part = PART_FACE;  // the heading: nothing changes
  } else if (tag == TAG_PLAIN) {
    f.style &= (uint16_t)~STYLE_BITS;
  } else if (tag >= 5122 && tag <= 5124) {
    // Toggles one style and keeps the others: style 0x0001 with tag 5123 becomes 0x0003, and the
    // same tag again restores 0x0001.
    f.style ^= style_items[tag - 5122].bit;
  } else if (tag >= SIZE_FIRST && tag <= SIZE_LAST) {
    f.size = size_of(tag);
    part = PART_SIZE;
  } else if (tag == TAG_FIXED || tag == TAG_VARIABLE) {
    face = true;
    if (tag == TAG_FIXED)
      f.flags |= FONT_FIXED_PITCH;
    else
      f.flags &= (uint16_t)~FONT_FIXED_PITCH;
  } else {
    for (const FACE_ITEM &fi : face_items)
      if (fi.tag == tag) {
        face = true;
        f.family = fi.family;
      }
    // Reached for gaps in the tag range too, such as 5125 or 5127.
    if (!face) qar_interr(ERR_MENU_FONT_TAG);
  }
  if (face) {
    part = PART_FACE;
    saved_face = {current.flags, current.reserved, current.family};
  }
  // The heading also gets here, sending E_FONT with the font unchanged.
  qar_event.type = E_FONT;
  qar_event.u.font.font = f;
  qar_event.u.font.part = part;
  qar_dispatch(nullptr, &qar_event);
}
