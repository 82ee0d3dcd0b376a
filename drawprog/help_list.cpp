// The help file's index and topics into the help dialogs' list box 4.
#include <string.h>

#include "drawprog/help.h"
#include "drawprog/help_errors.h"
#include "drawprog/skmain.h"

// Fills list box 4 of the current dialog with the index or with one topic's lines, as
// help_load_list is asked. The index has to be read first: it leaves in help_state the open file,
// the topic count and the table of positions by which a topic's text is then found. Rows are
// appended, so the caller empties the list beforehand, as help_fill_list does.
enum { HELP_LIST = 4 };

// The help file, reopened in the help directory when it is not open.
static int16_t rewind_help_file(void) {
  HelpState &h = help_state;
  if (h.file) {
    // Reading a topic leaves the file position inside the text, but the header is read from the
    // start.
    rewind(h.file);
    return 1;
  }
  save_dir();
  if (!chg_dir(&h.dir)) qar_interr(ERR_HELP_CHANGE_DIR);
  h.file = qar_fopen(h.spec.name, "rb");
  // Comes before the result is tested, so a failed open restores the directory too.
  restore_dir();
  if (h.file == NULL) {
    error("Can't access help file %s.", h.spec.name);
    return 0;
  }
  return 1;
}

int16_t help_read_index(void) {
  HelpState &h = help_state;
  if (!rewind_help_file()) return 0;
  HelpIndex index;
  if (!help_read_header(h.file, &index)) {
    error("Error reading help file.");
    return 0;
  }
  // The table is kept from the first reading of the file; 4 bytes a topic
  // must fit one block.
  if (h.positions == NULL || h.count != index.count) {
    qar_free(h.positions);
    h.positions = NULL;
    h.count = 0;
    // 16383 topics take 65532 bytes; one more would make 65536, which wraps to 0 in the uint16_t
    // size below.
    if (index.count > HELP_MAX_TOPICS) {
      error("Out of memory.");
      return 0;
    }
    h.positions = (int32_t *)qar_malloc((uint16_t)(4 * (index.count ? index.count : 1)));
    if (h.positions == NULL) {
      error("Out of memory.");
      return 0;
    }
  }
  h.count = index.count;
  for (uint16_t t = 0; t < index.count; t++) {
    char title[HELP_TITLE_SIZE];
    if (!help_read_entry(h.file, &index, title, &h.positions[t])) {
      error("Error reading help file.");
      return 0;
    }
    if (!lbox_add(HELP_LIST, -1, title)) qar_interr(ERR_HELP_ADD_TITLE);
  }
  return 1;
}

static void add_line(const char *text, void *ctx) {
  (void)ctx;
  if (!lbox_add(HELP_LIST, -1, text)) qar_interr(ERR_HELP_ADD_LINE);
}

int16_t help_read_topic(WINDOW dlg, int16_t t) {
  HelpState &h = help_state;
  if (h.file == NULL) qar_interr(ERR_HELP_NOT_OPEN);
  if (t < 0 || t >= h.count) qar_interr(ERR_HELP_BAD_TOPIC);
  // Set before the text is read, so the index list selects this topic later even when the read
  // fails.
  h.current = t;
  char *line = (char *)qar_malloc(HELP_LINE_SIZE);
  if (line == NULL) {
    error("Out of memory.");
    return 0;
  }
  char title[HELP_LINE_SIZE];
  int16_t ok = help_read_topic_text(h.file, h.positions[t], line, title, sizeof title,
                                    HELP_MAX_LINES, add_line, NULL);
  if (ok) set_title(dlg, title);
  qar_free(line);
  return ok;
}

int16_t help_load_list(WINDOW dlg, int16_t t) {
  lbox_suspend(HELP_LIST);
  int16_t ok = t == -1 ? help_read_index() : help_read_topic(dlg, t);
  if (!ok) error("Can't access data in help file.");
  lbox_resume(HELP_LIST);
  return ok;
}
