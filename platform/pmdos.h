/* Kernel services of the window-system layer: process exit, segments, the
 * DOS-style view of the host file system (drives, current directory, name
 * resolution, file search), and the system profile.
 * To be completed by the file-system work; the declarations below are the
 * ones the rest of the platform already relies on. */
#ifndef PMDOS_H
#define PMDOS_H

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Ends the process with the status.  Everything that ends the program goes
 * through here, so that the automation sees the status. */
#define EXIT_THREAD 0
#define EXIT_PROCESS 1
void DosExit(USHORT action, USHORT status) __attribute__((noreturn));
/* Called by DosExit before the process ends (automation); NULL removes it. */
void PmSetExitHook(void (*hook)(USHORT status));

/* Segments: blocks of at most 65536 bytes. */
#define SEG_NONSHARED 0
USHORT DosAllocSeg(USHORT size, void **pp, USHORT flags); /* size 0 = 65536 */
USHORT DosSizeSeg(void *p, ULONG *psize);
USHORT DosFreeSeg(void *p);

#ifdef __cplusplus
}
#endif

#endif
