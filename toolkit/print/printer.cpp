// The default printer as the system profile describes it, and the start
// and end of printing for a session.
#include <string.h>

#include "platform/pmshl.h"
#include "toolkit/api.h"

// Copies text[0..len) into dst of size bytes, cut to fit.
static void copy_part(char *dst, size_t size, const char *text, size_t len) {
  if (len >= size) len = size - 1;
  memcpy(dst, text, len);
  dst[len] = '\0';
}

// The next ";"-separated field of *p; *p moves past its separator.
static void next_field(const char **p, char *dst, size_t size) {
  size_t len = strcspn(*p, ";");
  copy_part(dst, size, *p, len);
  *p += len;
  if (**p == ';') (*p)++;
}

int16_t get_default_printer(PRINTER_INFO *info) {
  if (info == NULL) return 0;
  memset(info, 0, sizeof *info);

  // The stored name ends with a separator, which is not part of it.
  char name[32];
  if (PrfQueryProfileString(PRF_APP_SPOOLER, PRF_KEY_PRINTER, NULL, name, sizeof name) == 0)
    return 0;
  size_t name_len = strlen(name);
  if (name_len <= 1) return 0;
  name[name_len - 1] = '\0';
  copy_part(info->name, sizeof info->name, name, name_len - 1);

  // "port;driver[.device][,driver2...];queue[;...]"
  char entry[256];
  if (PrfQueryProfileString(PRF_APP_PRINTERS, name, NULL, entry, sizeof entry) == 0) return 0;
  const char *p = entry;
  char driver_field[256];
  next_field(&p, info->port, sizeof info->port);
  next_field(&p, driver_field, sizeof driver_field);
  next_field(&p, info->queue, sizeof info->queue);

  // Only the first of several drivers is used.
  driver_field[strcspn(driver_field, ",")] = '\0';
  size_t driver_len = strcspn(driver_field, ".");
  copy_part(info->driver, sizeof info->driver, driver_field, driver_len);
  if (driver_field[driver_len] == '.')
    copy_part(info->device, sizeof info->device, driver_field + driver_len + 1,
              strlen(driver_field + driver_len + 1));

  char proc[256];
  if (PrfQueryProfileString(PRF_APP_QUEUES, info->queue, NULL, proc, sizeof proc) == 0) return 0;
  proc[strcspn(proc, ";")] = '\0';
  copy_part(info->queue_proc, sizeof info->queue_proc, proc, strlen(proc));
  return 1;
}

int16_t print_begin(void) {
  PRINTER_INFO info;
  return get_default_printer(&info);
}

void print_end(void) {}
