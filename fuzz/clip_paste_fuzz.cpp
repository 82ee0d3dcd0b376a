// Fuzz target of what Paste reads from the clipboard: the private format
// of another copy of the program (data of any length, in a block of
// exactly its size so that any read beyond it is caught) and, from the same
// bytes, another program's text.  What the private reader accepts is
// pasted as Paste does it (one group at the centre of the view, drawn and
// selected) and painted; the text becomes its lines.  The program runs
// in-process, offscreen, with one drawing.
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "drawprog/skclip.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "platform/internal/wm_auto.h"
#include "toolkit/core/internal.h"

namespace {

USHORT answer_box(const char *, const char *, USHORT) { return MBID_OK; }

bool start() {
  static bool started = false;
  if (started) return true;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QAR_CUPS", "0", 1);
  // No profile: the program starts with its defaults and leaves nothing
  // behind run after run.
  setenv("QAR_PROFILE", "/nonexistent/qardraw-fuzz.ini", 1);
  PmSetMsgBoxHook(answer_box);
  started = qar_boot(&callback_table, "", &version_record) == 1 && cur_doc != NULL;
  return started;
}

int count(const OBJ *head) {
  int n = 0;
  for (; head != NULL; head = head->next) n++;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > (1u << 20)) return 0;
  if (!start()) __builtin_trap();
  std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
  if (size) std::memcpy(copy.get(), data, size);

  OBJ *chain = NULL;
  const int16_t code = clip_read_private(size ? copy.get() : NULL, (uint32_t)size, &chain);
  if (code == 0 && chain != NULL) {
    const int n = count(chain);
    if (!paste_objects(chain)) __builtin_trap();
    const OBJ *group = cur_doc->objs;
    if (group == NULL || group->next != NULL || group->type != OBJ_GROUP || !group->sel ||
        count(group->u.group.children) != n)
      __builtin_trap();
    process_events();  // the repaint draws it with its handles
  } else {
    chain_dispose(&chain);
  }
  doc_clear(0);

  OBJ *lines = NULL;
  const int16_t tag = clip_read_text((const char *)copy.get(), (uint32_t)size, &lines);
  if (tag != 0) __builtin_trap();  // only memory running out fails
  for (const OBJ *o = lines; o != NULL; o = o->next)
    if (o->type != OBJ_TEXT || o->u.text.text == NULL || strlen(o->u.text.text) == 0 ||
        strlen(o->u.text.text) > CLIP_LINE_CHARS)
      __builtin_trap();
  chain_dispose(&lines);
  return 0;
}
