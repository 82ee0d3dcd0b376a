// Exporting from the command line: the toolkit started headless, each
// drawing read into a document of its own, its page handed to the writer
// of the format, and every failure told in one line on standard error.
#include "drawprog/skexport.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "drawprog/skdoc.h"
#include "drawprog/skexport_page.h"
#include "drawprog/skfile.h"
#include "drawprog/skfile_stream.h"
#include "drawprog/skmain.h"
#include "platform/pmwin.h"

namespace {

const EXPORT_JOB *job;
int16_t status = EXIT_DONE;
// The file the current step is about, and the first alert the toolkit or
// the reader raised meanwhile (told with the failure, never shown).
const char *about = NULL;
char alert_text[256];

// The read error codes of the drawing file format, in words.
struct ReadWords {
  int16_t code;
  const char *words;
};
const ReadWords read_words[] = {
    {RD_POINTS_COUNT, "a shape has too many points"},
    {RD_POINTS_MEMORY, "no memory for a shape's points"},
    {RD_POINTS_READ, "a shape's points could not be read"},
    {RD_TEXT_LENGTH_READ, "a text's length could not be read"},
    {RD_TEXT_LENGTH, "a text is longer than 5000 bytes"},
    {RD_TEXT_MEMORY, "no memory for a text"},
    {RD_TEXT_READ, "a text could not be read"},
    {RD_PICTURE_SIZE_READ, "a picture's size could not be read"},
    {RD_PICTURE_MAKE, "a picture could not be made from its data"},
    {RD_PICTURE_READ, "a picture's data could not be read"},
    {RD_GROUP, "a group's shapes could not be read"},
    {RD_ADD, "a shape could not be added to the drawing"},
    {RD_RECORD, "a shape's record could not be read"},
    {RD_PICTURE_MEMORY, "no memory for a picture's data"},
    {RD_PICTURE_LOCK, "a picture's memory could not be locked"},
    {RD_SHORT, "the file ends too soon"},
};

const char *words_of(int16_t code) {
  for (const ReadWords &w : read_words)
    if (w.code == code) return w.words;
  return "the drawing is damaged";
}

// The toolkit's alerts: kept to be told with the failure they belong to;
// one that ends the process (an internal error) is told at once.
void alert_sink(const char *text, int16_t ending) {
  if (ending) {
    fprintf(stderr, "qardraw: %s%s%s\n", about ? about : "", about ? ": " : "", text);
    return;
  }
  if (!alert_text[0]) snprintf(alert_text, sizeof alert_text, "%s", text);
}

void fail(const char *name, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void fail(const char *name, const char *fmt, ...) {
  char line[768];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(line, sizeof line, fmt, ap);
  va_end(ap);
  if (alert_text[0])
    fprintf(stderr, "qardraw: %s: %s (%s)\n", name, line, alert_text);
  else
    fprintf(stderr, "qardraw: %s: %s\n", name, line);
  alert_text[0] = '\0';
  status = EXIT_FAILED;
}

// The window system's reason for the last failure, or what.
void system_reason(char *buf, size_t size, const char *what) {
  snprintf(buf, size, "%s", what);
  if (ERRINFO *info = WinGetErrorInfo(_NPW_HINSTANCE)) {
    if (info->text[0]) snprintf(buf, size, "%.*s", (int)sizeof info->text, info->text);
    WinFreeErrorInfo(info);
  }
}

// The same file on the disk: writing the output would destroy the drawing.
int16_t same_file(const char *a, const char *b) {
  struct stat sa, sb;
  return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The last part of a host path, as the hidden window's title.
const char *base_name(const char *path) {
  const char *slash = strrchr(path, '/');
  return slash && slash[1] ? slash + 1 : path;
}

// Reads an open drawing file into the current document: 1, or 0 told.
int16_t read_into_document(const char *name, FILE *f) {
  stream_in = f;
  int16_t ok = read_magic();
  if (!ok) {
    fail(name, "not a QAR-Draw drawing (it does not begin with the bytes 31 D4)");
  } else if (!(ok = read_drawing())) {
    fail(name, "can't read the drawing (read error %d: %s)", read_error, words_of(read_error));
  }
  stream_in = NULL;
  return ok;
}

// Closes the document a drawing was read into: its shapes, its window and
// its slot.  Nothing was edited, so nothing is asked.  The slot is freed
// here: the window's E_KILL_WINDOW, which frees it otherwise, reaches no one
// before start-up has ended, and the export runs within start-up.
void close_document(void) {
  DOCUMENT *d = cur_doc;
  d->changed = 0;
  file_close();
  if (d->win != NULL) {
    if (d->print_rcd != NULL) free_print_rcd(d->print_rcd);
    d->print_rcd = NULL;
    d->win = NULL;
  }
  cur_doc = NULL;
}

// One drawing to one output file.
void export_one(const char *name, const char *out) {
  about = name;
  alert_text[0] = '\0';
  struct stat st;
  if (stat(name, &st) == 0 && S_ISDIR(st.st_mode)) return fail(name, "is a directory");
  if (same_file(name, out)) return fail(out, "is the drawing itself; not written");
  FILE *f = fopen(name, "rb");
  if (f == NULL) return fail(name, "can't open it: %s", strerror(errno));

  char title[sizeof cur_doc->spec.name];
  snprintf(title, sizeof title, "%s", base_name(name));
  if (!file_new(0, title)) {
    fclose(f);
    return fail(name, "can't make a document for it");
  }
  int16_t ok = read_into_document(name, f);
  if (fclose(f) != 0 && ok) {
    fail(name, "can't read the drawing: %s", strerror(errno));
    ok = 0;
  }
  if (ok) {
    about = out;
    PAGE_OUTPUT page = {job->format, job->zoom, job->thumbnail, title};
    char why[256] = "";
    if (!export_page(&page, out, why, sizeof why)) {
      if (!why[0]) system_reason(why, sizeof why, "it could not be written");
      fail(out, "%s", why);
    }
  }
  close_document();
  about = NULL;
}

// The callback the toolkit runs once it is up: every drawing, then the end.
int16_t export_init(void) {
  // The printer gives new drawings their page; a drawing read keeps its own.
  print_begin();
  if (job->out) {
    export_one(job->file[0], job->out);
  } else {
    std::error_code ec;
    std::filesystem::create_directories(job->dir, ec);
    if (ec) {
      fail(job->dir, "can't make the directory: %s", ec.message().c_str());
      terminate_status(status);
    }
    char out[4096];
    for (int i = 0; i < job->files; i++) {
      // The names fitted when the command line was checked.
      export_name(job->dir, job->file[i], job->format, out, sizeof out);
      export_one(job->file[i], out);
    }
  }
  terminate_status(status);
}

}  // namespace

int export_run(const EXPORT_JOB *j) {
  job = j;
  set_headless(j->dpi, alert_sink);
  CALLBACK_TABLE table = callback_table;
  table.appl_init = export_init;
  dllmain(&table, "", &version_record);
  // The toolkit could not start (the versions of program and toolkit do
  // not fit): its message box was not shown.
  fprintf(stderr, "qardraw: %s\n", alert_text[0] ? alert_text : "the toolkit could not start");
  return EXIT_FAILED;
}
