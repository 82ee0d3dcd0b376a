// The page of the current document drawn into a file: PNG through the
// window's renderer, PDF and SVG through the printer's (vectors and text),
// each at the screen's resolution, so one page is the same page in all
// three.
#ifndef SKEXPORT_PAGE_H
#define SKEXPORT_PAGE_H

#include <stddef.h>
#include <stdint.h>

typedef struct PAGE_OUTPUT {
  int16_t format;     // EXPORT_ of skexport.h
  int16_t zoom;       // PNG: 1, 2, 4, 8 or 16
  int16_t thumbnail;  // PNG: scaled to fit thumbnail x thumbnail; 0 not
  const char *title;  // PDF, SVG: the document's title (the drawing's name)
} PAGE_OUTPUT;

// Writes the current document's page to the host file out: 1 written, or 0
// with the reason in why (left empty when the window system's error
// information tells it).  Nothing is left at out after a failure.
int16_t export_page(const PAGE_OUTPUT *page, const char *out, char *why, size_t size);

// Maps the current document as its window shows it at zoom on this screen
// (whose resolution is the export's), without rulers and from the page's
// top-left corner; *w and *h become the page's size in pixels, the
// tablet's of a window large enough to show it all.
void export_mapping(int16_t zoom, int16_t *w, int16_t *h);

// The writers of each format (skexport_png.cpp, skexport_vector.cpp), as
// export_page: 1, or 0 with the reason in why or the error information.
int16_t write_png(const PAGE_OUTPUT *page, const char *out, char *why, size_t size);
int16_t write_vector(const PAGE_OUTPUT *page, const char *out, char *why, size_t size);

#endif
