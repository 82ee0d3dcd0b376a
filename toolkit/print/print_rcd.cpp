// The print record: with this toolkit one zero byte that every document
// shares, so there is nothing to allocate, adjust, release or set up.
#include "toolkit/api.h"

static PRINT_RCD shared_rcd;  // zero

PRINT_RCD *get_print_rcd(int16_t *size) {
  if (size) *size = (int16_t)sizeof shared_rcd;
  return &shared_rcd;
}

int16_t validate_print_rcd(PRINT_RCD *rcd) { return 0; }

void free_print_rcd(PRINT_RCD *rcd) {}

int16_t page_setup_dlg(PRINT_RCD *rcd) {
  (void)rcd;
  note("Page setup dialog not implemented.");
  return 0;
}
