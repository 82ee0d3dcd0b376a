// The command line: options read through one table, the checks that tie
// them together, the usage and version texts, and the output names of
// --export-dir.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawprog/skexport.h"
#include "drawprog/skmain.h"

namespace {

// The options seen so far, before they are checked against each other.
struct Given {
  const char *value[8];  // by OPT_, NULL when not given
};

// These values index Given's value array, whose eight slots just hold them; a ninth option needs a
// larger array as well as its row in the table.
enum { OPT_HELP, OPT_VERSION, OPT_EXPORT, OPT_DIR, OPT_FORMAT, OPT_DPI, OPT_ZOOM, OPT_THUMB };

struct OptionRow {
  const char *name;  // without the leading "--"
  int16_t id;
  int16_t takes_value;
};

const OptionRow options[] = {
    {"help", OPT_HELP, 0},      {"version", OPT_VERSION, 0}, {"export", OPT_EXPORT, 1},
    {"export-dir", OPT_DIR, 1}, {"format", OPT_FORMAT, 1},   {"dpi", OPT_DPI, 1},
    {"zoom", OPT_ZOOM, 1},      {"thumbnail", OPT_THUMB, 1},
};

// One table serves both directions: format_named looks up the name, format_extension the number,
// so a format added here is accepted and given its extension together.
struct FormatRow {
  const char *name;  // as --format takes it, and the file extension
  int16_t format;
};
const FormatRow formats[] = {{"png", EXPORT_PNG}, {"pdf", EXPORT_PDF}, {"svg", EXPORT_SVG}};

// The limits and defaults stand here as plain text; a change to the EXPORT_ constants has to be
// repeated in it by hand.
const char usage_text[] =
    "Usage: qardraw [DRAWING.ARD]\n"
    "       qardraw --export OUT [--dpi N] [--zoom Z | --thumbnail SIZE] DRAWING.ARD\n"
    "       qardraw --export-dir DIR [--format png|pdf|svg] [--dpi N] [--zoom Z] DRAWING.ARD...\n"
    "       qardraw --help | --version\n"
    "\n"
    "Without options QAR-Draw opens the drawing named, or a new one, in its window.\n"
    "\n"
    "Exporting shows no window:\n"
    "  --export OUT       write the drawing's page to OUT in the format of its\n"
    "                     extension: .png, .pdf or .svg\n"
    "  --export-dir DIR   write each drawing's page into DIR under the drawing's\n"
    "                     name (HOUSE.ARD gives DIR/HOUSE.png); DIR is made if need be\n"
    "  --format FMT       png (the default of --export-dir), pdf or svg\n"
    "  --dpi N            dots per inch, 24 to 1200 (default 96); in PDF and SVG\n"
    "                     a thin line is one dot wide\n"
    "  --zoom Z           PNG: magnified as the View menu does, 1, 2, 4, 8 or 16\n"
    "  --thumbnail SIZE   PNG: the page scaled to fit SIZE x SIZE pixels (1 to 4096)\n"
    "  --                 what follows names drawings, even if it begins with --\n"
    "\n"
    "PNG and the window draw alike; PDF is the drawing's page drawn as the\n"
    "printer draws it, in vectors with its text as text, and SVG the same page\n"
    "as scalable vector graphics.\n"
    "\n"
    "Exit status: 0 done; 1 a drawing could not be read or its output not\n"
    "written; 2 the command line is wrong.\n";

// Marks the job wrong and keeps the message, cut to fit job->error. It does not stop the parsing,
// so the caller must return right after it.
void bad(EXPORT_JOB *job, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void bad(EXPORT_JOB *job, const char *fmt, ...) {
  job->action = CLI_BAD;
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(job->error, sizeof job->error, fmt, ap);
  va_end(ap);
}

// name need not end at len: for "--dpi=300" it points at "dpi=300" with len 3. Comparing the
// lengths first keeps "export" from matching "export-dir".
const OptionRow *find_option(const char *name, size_t len) {
  for (const OptionRow &o : options)
    if (strlen(o.name) == len && strncmp(o.name, name, len) == 0) return &o;
  return NULL;
}

// A decimal number of at most five digits in [min, max]; -1 otherwise.
int32_t number(const char *s, int32_t min, int32_t max) {
  size_t n = strlen(s);
  // Signs, blanks and the empty string are refused here, and with five digits at most the value
  // cannot overflow; leading zeros pass, so "00096" is 96.
  if (n == 0 || n > 5 || strspn(s, "0123456789") != n) return -1;
  int32_t v = (int32_t)strtol(s, NULL, 10);
  return v < min || v > max ? -1 : v;
}

const char *option_name(int id) {
  for (const OptionRow &o : options)
    if (o.id == id) return o.name;
  return "";
}

// Letter case is ignored, so "PDF" and an output named PAGE.PDF are both understood.
int16_t format_named(const char *name) {
  for (const FormatRow &f : formats)
    if (strcasecmp(f.name, name) == 0) return f.format;
  return -1;
}

const char *format_extension(int16_t format) {
  for (const FormatRow &f : formats)
    if (f.format == format) return f.name;
  return "png";
}

// The format of a file's extension, or -1.
int16_t format_of_name(const char *path) {
  // The dot is looked for after the last slash, so "out.pdf/page" has no extension; "page." has an
  // empty one and gives -1 too.
  const char *slash = strrchr(path, '/');
  const char *dot = strrchr(slash ? slash + 1 : path, '.');
  return dot && dot[1] ? format_named(dot + 1) : -1;
}

// Reads the options and the drawings; 0 after a wrong option (job set).
int16_t read_args(int argc, char **argv, EXPORT_JOB *job, Given *g) {
  bool options_done = false;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    // A single dash does not make an option: "-x" is taken as a drawing, as is everything after a
    // lone "--".
    if (options_done || strncmp(a, "--", 2) != 0) {
      job->file[job->files++] = argv[i];
      continue;
    }
    if (a[2] == '\0') {
      options_done = true;
      continue;
    }
    const char *name = a + 2;
    const char *eq = strchr(name, '=');
    const OptionRow *o = find_option(name, eq ? (size_t)(eq - name) : strlen(name));
    if (o == NULL) {
      bad(job, "unknown option '%s'", a);
      return 0;
    }
    const char *value = "";
    if (o->takes_value) {
      if (eq) {
        value = eq + 1;
      } else if (i + 1 < argc) {
        // The next argument is taken whatever it looks like, and stepping past it keeps it from
        // being read again. "--dpi --zoom" thus gives --dpi the value "--zoom", which the number
        // check refuses later.
        value = argv[++i];
      } else {
        bad(job, "--%s needs a value", o->name);
        return 0;
      }
    } else if (eq) {
      bad(job, "--%s takes no value", o->name);
      return 0;
    }
    // Help and version end the reading at once, so later arguments are not looked at; a wrong
    // option before them has already won. The 0 makes cli_parse leave with this action set.
    if (o->id == OPT_HELP || o->id == OPT_VERSION) {
      job->action = o->id == OPT_HELP ? CLI_HELP : CLI_VERSION;
      return 0;
    }
    if (g->value[o->id] != NULL) {
      bad(job, "--%s is given twice", o->name);
      return 0;
    }
    // The value points into argv and is not copied.
    g->value[o->id] = value;
  }
  return 1;
}

// Two drawings of --export-dir that would be written to the same file.
int16_t outputs_collide(EXPORT_JOB *job) {
  std::vector<std::string> names;
  // The same size as the buffer export_init builds its names in, so a name that fits here fits
  // there.
  char buf[4096];
  for (int i = 0; i < job->files; i++) {
    if (!export_name(job->dir, job->file[i], job->format, buf, sizeof buf)) {
      bad(job, "can't make an output name for '%s'", job->file[i]);
      return 1;
    }
    names.push_back(buf);
  }
  // Sorting brings equal names side by side, where adjacent_find sees them: a/HOUSE.ARD and
  // b/HOUSE.ARD both give out/HOUSE.png.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  auto dup = std::adjacent_find(sorted.begin(), sorted.end());
  if (dup != sorted.end()) {
    bad(job, "two drawings would both be written to '%s'", dup->c_str());
    return 1;
  }
  return 0;
}

// The options checked against each other into the job.
void check_export(EXPORT_JOB *job, const Given *g) {
  job->out = g->value[OPT_EXPORT];
  job->dir = g->value[OPT_DIR];
  if (job->out && job->dir) return bad(job, "--export and --export-dir don't go together");
  // An empty name can arrive as "--export=", which counts as given because its value is not NULL.
  if ((job->out && !*job->out) || (job->dir && !*job->dir))
    return bad(job, "--%s needs a name", job->out ? "export" : "export-dir");
  if (job->files == 0) return bad(job, "no drawing to export");
  if (job->out && job->files > 1)
    return bad(job, "--export writes one drawing; give --export-dir for several");

  // An explicit --format comes before the extension of the output name. With --export-dir and
  // neither --format nor --thumbnail, the PNG set by cli_parse stays.
  const char *fmt = g->value[OPT_FORMAT];
  if (fmt) {
    job->format = format_named(fmt);
    if (job->format < 0) return bad(job, "unknown format '%s': png, pdf or svg", fmt);
  } else if (g->value[OPT_THUMB]) {
    job->format = EXPORT_PNG;  // thumbnails are PNG whatever the name says
  } else if (job->out) {
    job->format = format_of_name(job->out);
    if (job->format < 0)
      return bad(job, "can't tell the format of '%s': its name must end in .png, .pdf or .svg",
                 job->out);
  }
  if (const char *v = g->value[OPT_DPI]) {
    job->dpi = (int16_t)number(v, EXPORT_MIN_DPI, EXPORT_MAX_DPI);
    if (job->dpi < 0)
      return bad(job, "--dpi must be %d to %d, not '%s'", EXPORT_MIN_DPI, EXPORT_MAX_DPI, v);
  }
  if (const char *v = g->value[OPT_ZOOM]) {
    job->zoom = (int16_t)number(v, 1, 16);
    // A power of two shares no bit with the number below it: 8 & 7 is 0 and passes, 12 & 11 is 8
    // and is refused. The minimum of 1 keeps out 0, which would pass this test.
    if (job->zoom < 0 || (job->zoom & (job->zoom - 1)) != 0)
      return bad(job, "--zoom must be 1, 2, 4, 8 or 16, not '%s'", v);
  }
  if (const char *v = g->value[OPT_THUMB]) {
    job->thumbnail = (int16_t)number(v, 1, EXPORT_MAX_THUMBNAIL);
    if (job->thumbnail < 0)
      return bad(job, "--thumbnail must be 1 to %d, not '%s'", EXPORT_MAX_THUMBNAIL, v);
    if (g->value[OPT_ZOOM]) return bad(job, "--thumbnail and --zoom don't go together");
  }
  // The format must be settled by now. Being given is what counts, not the value, so even "--zoom
  // 1" is refused with SVG.
  if (job->format != EXPORT_PNG) {
    for (int id : {OPT_ZOOM, OPT_THUMB})
      if (g->value[id]) return bad(job, "--%s applies to PNG only", option_name(id));
  }
  // This waits until the format is known, since the extension is part of the names compared. The
  // message is already in the job when it answers 1.
  if (job->dir && outputs_collide(job)) return;
  job->action = CLI_EXPORT;
}

}  // namespace

void cli_parse(int argc, char **argv, EXPORT_JOB *job) {
  memset(job, 0, sizeof *job);
  job->action = CLI_START;
  job->dpi = EXPORT_DEFAULT_DPI;
  job->zoom = 1;
  job->format = EXPORT_PNG;
  // At most every argument names a drawing; the array lives for the process.
  job->file = (char **)calloc((size_t)(argc > 0 ? argc : 1), sizeof(char *));
  if (job->file == NULL) return bad(job, "out of memory");
  Given g = {};
  if (!read_args(argc, argv, job, &g)) return;
  if (g.value[OPT_EXPORT] || g.value[OPT_DIR]) return check_export(job, &g);
  // Refusing these leaves CLI_START for command lines with no option but a lone "--".
  for (int id : {OPT_FORMAT, OPT_DPI, OPT_ZOOM, OPT_THUMB})
    if (g.value[id])
      return bad(job, "--%s is for exporting: give --export or --export-dir", option_name(id));
}

// The strings belong to argv, so just the array is freed; a second call frees NULL, which does
// nothing.
void cli_release(EXPORT_JOB *job) {
  free(job->file);
  job->file = NULL;
  job->files = 0;
}

const char *cli_usage(void) { return usage_text; }

void cli_version(char *buf, size_t size) {
  snprintf(buf, size, "qardraw %d.%d.%d", version_record.own_major, version_record.own_minor,
           version_record.own_release);
}

int16_t export_name(const char *dir, const char *drawing, int16_t format, char *buf, size_t size) {
  const char *slash = strrchr(drawing, '/');
  const char *base = slash ? slash + 1 : drawing;
  const char *dot = strrchr(base, '.');
  // A leading dot does not start an extension: ".ARD" keeps its whole name and gives ".ARD.png",
  // while "a.b.ARD" gives "a.b.png".
  size_t stem = dot && dot != base ? (size_t)(dot - base) : strlen(base);
  size_t d = strlen(dir);
  while (d > 0 && dir[d - 1] == '/') d--;  // "out/" and "out" name one folder; "/" the root
  int n =
      snprintf(buf, size, "%.*s/%.*s.%s", (int)d, dir, (int)stem, base, format_extension(format));
  // snprintf answers the length the whole name needs without its final zero, so n equal to size is
  // already cut short. An empty stem comes from a path ending in a slash, such as "plans/".
  return n > 0 && (size_t)n < size && stem > 0;
}

int cli_main(int argc, char **argv) {
  // export_run keeps a pointer to the job for the callbacks of the toolkit, so the job is not
  // placed on the stack.
  static EXPORT_JOB job;
  cli_parse(argc, argv, &job);
  char line[64];
  switch (job.action) {
  case CLI_HELP:
  case CLI_VERSION:
    if (job.action == CLI_HELP) {
      fputs(cli_usage(), stdout);
    } else {
      cli_version(line, sizeof line);
      puts(line);
    }
    // Output is buffered, so a full disk may show up only at the flush; ferror catches a write
    // that failed earlier. Without this, lost text would still end with status 0.
    if (fflush(stdout) != 0 || ferror(stdout)) {
      fprintf(stderr, "qardraw: can't write to standard output\n");
      return EXIT_FAILED;
    }
    return EXIT_DONE;
  case CLI_BAD: fprintf(stderr, "qardraw: %s (see qardraw --help)\n", job.error); return EXIT_USAGE;
  case CLI_EXPORT: return export_run(&job);
  default: {
    // The drawings as the program has always been given them, without "--".
    std::vector<char *> args;
    // The program's name goes first, as in main's own argv, with a fixed word when argc is 0.
    args.push_back(argc > 0 ? argv[0] : (char *)"qardraw");
    for (int i = 0; i < job.files; i++) args.push_back(job.file[i]);
    dllmain(&callback_table, join_args((int)args.size(), args.data()), &version_record);
    return EXIT_DONE;
  }
  }
}
