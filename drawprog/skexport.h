// The command-line front of QAR-Draw: --help, --version, and exporting
// drawings to PNG, PDF and SVG (and PNG thumbnails) without a window.
//
// Without options the program starts as it always has: the arguments are
// joined into the toolkit's command line (join_args).  With an export
// option no window is shown and no message box is put up; the toolkit runs
// headless, every drawing is read, its page drawn by the renderer of the
// window (PNG) or of the printer (PDF, SVG) and written beside its final
// name, then renamed onto it.  Exit status: 0 done, 1 a drawing could not
// be read or its output not written (one line on standard error each), 2
// the command line is wrong.
#ifndef SKEXPORT_H
#define SKEXPORT_H

#include <stddef.h>
#include <stdint.h>

// What the command line asks for.
enum {
  CLI_START = 0,    // start the program with its window
  CLI_HELP = 1,     // print the usage, status 0
  CLI_VERSION = 2,  // print "qardraw" and the version, status 0
  CLI_EXPORT = 3,   // export the drawings
  CLI_BAD = 4       // a wrong command line, status 2
};

// Output formats.
enum { EXPORT_PNG = 0, EXPORT_PDF = 1, EXPORT_SVG = 2 };

// Exit statuses.
enum { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_USAGE = 2 };

// Limits of the options.
enum {
  EXPORT_DEFAULT_DPI = 96,
  EXPORT_MIN_DPI = 24,  // the range of resolutions the screen may have
  EXPORT_MAX_DPI = 1200,
  EXPORT_MAX_THUMBNAIL = 4096,
  EXPORT_MAX_SIDE = 16384  // the largest picture an image window holds
};

typedef struct EXPORT_JOB {
  int16_t action;     // CLI_
  const char *out;    // --export: the output file, else NULL
  const char *dir;    // --export-dir: the output directory, else NULL
  int16_t format;     // EXPORT_ (from out's extension, or --format)
  int16_t dpi;        // PNG: pixels per inch
  int16_t zoom;       // PNG: 1, 2, 4, 8 or 16
  int16_t thumbnail;  // PNG scaled to fit thumbnail x thumbnail; 0: none
  int files;          // the drawings named
  char **file;        // into argv
  char error[512];    // CLI_BAD: what is wrong, one line
} EXPORT_JOB;

// Reads the command line into *job.  Arguments beginning with "--" are
// options until a lone "--"; any other argument names a drawing.  Without
// an option the action is CLI_START and the program starts as before.
void cli_parse(int argc, char **argv, EXPORT_JOB *job);
// Frees what cli_parse allocated (the list of drawings).
void cli_release(EXPORT_JOB *job);

// The usage text --help prints, and the version line of --version
// ("qardraw 2.2.99").
const char *cli_usage(void);
void cli_version(char *buf, size_t size);

// The output file of a drawing for --export-dir: the drawing's name in dir
// with its extension replaced by the format's ("plans/HOUSE.ARD" into
// "out" gives "out/HOUSE.png").  0 when it does not fit size.
int16_t export_name(const char *dir, const char *drawing, int16_t format, char *buf, size_t size);

// Runs a job of CLI_EXPORT: starts the toolkit headless; the process ends
// there with the job's exit status.  Answers EXIT_FAILED only when the
// toolkit cannot start.
int export_run(const EXPORT_JOB *job);

// main: the command line decides between the window and the export.
int cli_main(int argc, char **argv);

#endif
