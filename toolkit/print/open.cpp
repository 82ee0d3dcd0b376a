// Choosing the default printer from the system profile and opening its
// device context: port (or a file asked for), driver and device, queue
// and queue processor, data type.
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/print/internal.h"

// The name a printer without a port offers for its file.
#define PRINT_TO_FILE_DEFAULT "OUTPUT.PRN"

static int16_t is_printing(LONG type) { return type == OD_QUEUED || type == OD_DIRECT; }

// The 41-byte driver data naming the driver's device.
static DRIVDATA *make_driver_data(const char *device) {
  DRIVDATA *d = (DRIVDATA *)qmem_alloc(sizeof *d);
  if (d == NULL) return NULL;
  memset(d, 0, sizeof *d);
  d->cb = (LONG)sizeof *d;
  d->lVersion = 0;
  memcpy(d->szDeviceName, device, strnlen(device, sizeof d->szDeviceName - 1));
  return d;
}

int16_t qar_choose_printer(LONG type, PRINTER_OPEN *po) {
  memset(po, 0, sizeof *po);
  if (!get_default_printer(&po->info)) return 0;

  const char *address = po->info.port;
  if (address[0] == '\0' && is_printing(type)) {
    strcpy(po->file, PRINT_TO_FILE_DEFAULT);
    if (!qar_print_ask_file(po->file, (int16_t)sizeof po->file)) return -1;
    address = po->file;
  }
  if (po->info.device[0] != '\0') {
    po->driv = make_driver_data(po->info.device);
    if (po->driv == NULL) {
      _QARERRNO = QERR_MEMORY;
      return 0;
    }
  }

  po->dop.pszLogAddress = address;
  po->dop.pszDriverName = po->info.driver;
  po->dop.pdriv = po->driv;
  po->dop.pszQueueProcName = po->info.queue_proc;
  // Printing goes straight to the device with the raw data type.
  po->dop.pszDataType = is_printing(type) ? "PM_Q_RAW" : "PM_Q_STD";
  po->type = is_printing(type) ? OD_DIRECT : type;
  return 1;
}

int16_t qar_printer_open(LONG type, HDC *hdc) {
  *hdc = 0;
  PRINTER_OPEN po;
  int16_t chosen = qar_choose_printer(type, &po);
  if (chosen != 1) return chosen;
  // The first six fields: log address to queue processor.
  *hdc = DevOpenDC(qar_ev.hab, po.type, "*", 6, &po.dop, 0);
  qmem_free(po.driv);
  return *hdc != 0;
}
