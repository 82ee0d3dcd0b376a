/* Kernel services of the window-system layer: process exit, segments, the
 * DOS-style view of the host file system (drives, current directory, name
 * resolution, file search, deleting and renaming).  The system profile is in
 * pmshl.h.
 *
 * Names cross this interface in code page 850 with backslashes or slashes and
 * a drive letter, as the toolkit and the program spell them; docs/files.md
 * describes how they map onto host names.  Every call that can fail returns a
 * DOSERR_ code (0 = success) and never writes past the buffer sizes it is
 * given. */
#ifndef PMDOS_H
#define PMDOS_H

#include <stdio.h>

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Error codes (this layer's own numbers) ----------------------------- */
#define DOSERR_NONE 0
#define DOSERR_INVALID_PARAMETER 1 /* a null pointer, unknown flag or bad argument */
#define DOSERR_NOT_ENOUGH_MEMORY 2
#define DOSERR_INVALID_SEGMENT 3 /* not a live segment of DosAllocSeg */
#define DOSERR_FILE_NOT_FOUND 4
#define DOSERR_PATH_NOT_FOUND 5 /* a directory on the way does not exist */
#define DOSERR_ACCESS_DENIED 6
#define DOSERR_INVALID_DRIVE 7    /* no such drive, or its directory is gone */
#define DOSERR_INVALID_NAME 8     /* empty, NUL or separator hidden in an escape */
#define DOSERR_NAME_TOO_LONG 9    /* name or component longer than the limits below */
#define DOSERR_BUFFER_OVERFLOW 10 /* the answer does not fit the caller's buffer */
#define DOSERR_NO_MORE_FILES 11   /* a search found nothing (more) */
#define DOSERR_INVALID_HANDLE 12  /* not an open search handle */
#define DOSERR_NO_MORE_HANDLES 13 /* too many searches open at once */
#define DOSERR_NOT_SAME_DEVICE 14 /* DosMove across file systems */
#define DOSERR_ALREADY_EXISTS 15
#define DOSERR_IO 16              /* any other failure of the host */
#define DOSERR_SEM_TIMEOUT 17     /* a semaphore was not cleared in time */
#define DOSERR_NO_MORE_THREADS 18 /* the host refused another thread */

/* ---- Process exit --------------------------------------------------------- */
/* Ends the process with the status.  Everything that ends the program goes
 * through here, so that the automation sees the status.  Standard output and
 * every stdio stream are flushed, the exit hook and then the cleanups run,
 * and the process ends without running static destructors (so no Qt object
 * is torn down in an undefined order).  EXIT_THREAD on any thread but the
 * first ends only that thread. */
#define EXIT_THREAD 0
#define EXIT_PROCESS 1
void DosExit(USHORT action, USHORT status) __attribute__((noreturn));
/* Called by DosExit before the process ends (automation); NULL removes it. */
void PmSetExitHook(void (*hook)(USHORT status));
/* Registers a cleanup that DosExit calls after the exit hook, the last
 * registered first (for the platform's own teardown, e.g. handing the
 * clipboard over).  At most 8; FALSE when full. */
BOOL PmAddExitCleanup(void (*cleanup)(void));

/* ---- Segments ------------------------------------------------------------- */
/* Blocks of at most 65536 bytes, zero-filled, whose size the layer remembers.
 * Only pointers DosAllocSeg returned are accepted by DosSizeSeg/DosFreeSeg;
 * anything else is DOSERR_INVALID_SEGMENT, never a crash. */
#define SEG_NONSHARED 0
#define SEG_GIVEABLE 0x0001 /* may be handed to the clipboard */
#define SEG_GETTABLE 0x0002
USHORT DosAllocSeg(USHORT size, void **pp, USHORT flags); /* size 0 = 65536 */
USHORT DosSizeSeg(void *p, ULONG *psize);
USHORT DosFreeSeg(void *p);

/* ---- Limits ----------------------------------------------------------------- */
#define CCHMAXPATH 4096     /* a whole name, DOS or host, with its NUL */
#define CCHMAXCOMP 256      /* one host name component, with its NUL */
#define CCHMAXFINDNAME 2048 /* one listed name in the DOS view, with its NUL */

/* ---- Drives and the current directory ------------------------------------ */
/* Drives are numbered 1 = A: .. 26 = Z:.  C: is the host's root directory;
 * further drives come from the environment setting QAR_DRIVES
 * ("D=/mnt/data;E=/media/usb").  Each drive remembers its own current
 * directory; the current drive's is the process's real current directory. */
#define PM_DRIVE_A 1
#define PM_DRIVE_C 3
#define PM_DRIVE_Z 26
/* The current drive and the map of drives present (bit 0 = A:, bit 2 = C:). */
USHORT DosQCurDisk(USHORT *pdrive, ULONG *pmap);
/* Makes the drive current and changes to its current directory. */
USHORT DosSelectDisk(USHORT drive);
/* The current directory of a drive (0 = the current drive) without the drive
 * and the leading backslash: "HOME\ANN", "" for the root.  *plen holds the
 * buffer's size on entry and the length with the NUL on return (also on
 * DOSERR_BUFFER_OVERFLOW, so the caller learns the size needed). */
USHORT DosQCurDir(USHORT drive, char *buf, USHORT *plen);
/* The current drive and directory as one absolute name: "C:\HOME\ANN", "C:\"
 * for the root (a root ends with its backslash, a sub-directory does not). */
USHORT DosQCurPath(char *buf, size_t size);
/* Changes the current directory of the drive the name gives (or of the
 * current drive); the current drive stays.  The name must be an existing
 * directory. */
USHORT DosChDir(const char *name);

/* ---- Names ------------------------------------------------------------------ */
/* Turns a name as the toolkit or the program gives it (DOS or host spelling,
 * absolute or relative, either separator) into the host path to open.  An
 * existing file or directory is found whatever the case of the name; a
 * component that does not exist is kept as written (a new file gets the name
 * as given).  "." and ".." work and never climb above a drive's root. */
USHORT PmResolvePath(const char *name, char *hostPath, size_t size);
/* The DOS view of a host path (absolute, or relative to the current
 * directory): "C:\home\ann\house.ard".  Spelling is the host's. */
USHORT PmHostToDosPath(const char *hostPath, char *buf, size_t size);
/* Opens a file named as for PmResolvePath with the mode of fopen; NULL with
 * errno set when it cannot. */
FILE *PmOpenFile(const char *name, const char *mode);
/* The program's data folder number index (0 first) in the DOS view: the
 * environment setting QAR_DATA_DIR alone when it is set (tests point it
 * elsewhere), else the folder of the executable, then the installed data
 * folder.  DOSERR_NO_MORE_FILES past the last one; DOSERR_PATH_NOT_FOUND
 * for a setting that is no absolute path.  The folder need not exist. */
USHORT PmQueryDataDir(USHORT index, char *buf, size_t size);

/* ---- Attributes, search ----------------------------------------------------- */
#define FILE_NORMAL 0x0000
#define FILE_DIRECTORY 0x0001
#define FILE_HIDDEN 0x0002   /* host names that begin with a dot */
#define FILE_READONLY 0x0004 /* the process may not write it */
#define FILE_SYSTEM 0x0008   /* devices, pipes, sockets, broken links */
/* The attributes of an existing file or directory. */
USHORT DosQFileMode(const char *name, USHORT *pattr);

typedef uint32_t HDIR; /* search handle; 0 = none */
#define HDIR_NONE ((HDIR)0)

typedef struct FILEFINDBUF {
  USHORT fdateLastWrite;        /* (year - 1980) << 9 | month << 5 | day */
  USHORT ftimeLastWrite;        /* hours << 11 | minutes << 5 | seconds / 2 */
  ULONG cbFile;                 /* size in bytes, 0xFFFFFFFF when larger */
  USHORT attrFile;              /* FILE_ bits */
  USHORT cchName;               /* length of achName without the NUL */
  char achName[CCHMAXFINDNAME]; /* the name in the DOS view, code page 850 */
} FILEFINDBUF;

/* Searches the directory the name gives for entries whose last component
 * matches the pattern ("C:\HOME\*.ARD", "*.*"; "*" any run, "?" one
 * character, case-insensitive; a trailing ".*" also matches names without a
 * dot).  Plain files are always found; FILE_DIRECTORY, FILE_HIDDEN and
 * FILE_SYSTEM in attr add those entries.  "." and ".." come first (not in a
 * drive's root).  On success *phdir is a new handle for DosFindNext and the
 * first entry is in *pbuf; when nothing matches the result is
 * DOSERR_NO_MORE_FILES and no handle is left open. */
USHORT DosFindFirst(const char *spec, HDIR *phdir, USHORT attr, FILEFINDBUF *pbuf);
/* The next entry, or DOSERR_NO_MORE_FILES. */
USHORT DosFindNext(HDIR hdir, FILEFINDBUF *pbuf);
USHORT DosFindClose(HDIR hdir);

/* ---- Deleting and renaming -------------------------------------------------- */
/* Deletes a file (not a directory). */
USHORT DosDelete(const char *name);
/* Renames a file or directory; an existing file of the new name is replaced
 * in one step, so a save can write a new file beside the old one and then
 * move it over the old one. */
USHORT DosMove(const char *oldName, const char *newName);

/* ---- Replacing a file whole ------------------------------------------------
 * A save that fails part-way must leave the previous file as it was.
 * PmReplaceBegin opens for writing a new, empty file beside the one the name
 * gives (beside the final target when the name is a symbolic link), with the
 * existing file's permissions (a new file gets 0666 less the umask) and, where
 * the process may set them, its owner and group.  PmReplaceCommit flushes the
 * new file to the disk, closes it and only then renames it over the old one
 * (or to the name, when there was none); PmReplaceAbandon closes and removes
 * it.  Either ends the FILE.  An existing file that is not a plain file, that
 * the process may not write, or whose mode gives nobody write permission (so
 * that a read-only file stays read-only also for the superuser), is
 * DOSERR_ACCESS_DENIED.  A failed commit leaves the old file untouched.  On
 * failure errno tells the host's reason. */
USHORT PmReplaceBegin(const char *name, FILE **pf);
USHORT PmReplaceCommit(FILE *f);
void PmReplaceAbandon(FILE *f);

/* ---- Threads --------------------------------------------------------------- */
/* Thread 1 is the process's first thread; DosCreateThread numbers the
 * threads it makes from 2.  A thread ends when its function returns or
 * calls DosExit(EXIT_THREAD, ...).  The stack a caller hands over is not
 * what the thread runs on: the host gives every thread a stack of its own,
 * large enough for the window system's drawing and printing (a 16-bit
 * program's few kilobytes would not hold them); the argument is accepted
 * for the callers that allocate one. */
typedef USHORT TID;
typedef void (*PFNTHREAD)(void);
USHORT DosCreateThread(PFNTHREAD fn, TID *ptid, void *stackTop);
/* The calling thread's number (1 for a thread the layer did not make but
 * the first, which counts as 0xFFFF: a host thread of its own). */
USHORT DosQueryThreadId(TID *ptid);
/* Waits until thread tid (one of DosCreateThread's) has ended and forgets
 * it.  DOSERR_INVALID_PARAMETER for an unknown thread or the caller itself. */
USHORT DosWaitThread(TID tid);
/* Changes the priority of a thread (scope PRTYS_THREAD, id its number, 0:
 * the caller) or of the process by delta within its class (PRTYC_NOCHANGE
 * only; the host has one class).  The host's niceness moves the other way
 * by delta, within its limits.  Raising a priority needs the host's
 * permission: without it the answer is DOSERR_ACCESS_DENIED and nothing
 * changes. */
#define PRTYS_PROCESS 0
#define PRTYS_THREAD 2
#define PRTYC_NOCHANGE 0
USHORT DosSetPrty(USHORT scope, USHORT prtyClass, SHORT delta, USHORT id);
/* Grows the calling thread's stack for system calls; the host's threads
 * need nothing of the kind, so it only checks its argument. */
USHORT DosR2StackRealloc(USHORT bytes);

/* ---- System semaphores ------------------------------------------------------- */
/* A semaphore is set or clear.  Any thread may set or clear it; waiting
 * blocks until it is clear.  Handles are small numbers with a generation,
 * so a closed one is found missing (DOSERR_INVALID_HANDLE). */
typedef uint32_t HSYSSEM;
#define SEM_INDEFINITE_WAIT (-1L)
#define SEM_IMMEDIATE_RETURN 0L
/* Makes a clear semaphore.  A name (\SEM\..., at most 255 bytes) must be
 * unused (DOSERR_ALREADY_EXISTS); NULL makes one without a name. */
USHORT DosCreateSem(HSYSSEM *phsem, const char *name);
/* Opens the semaphore of that name (DOSERR_FILE_NOT_FOUND without one). */
USHORT DosOpenSem(HSYSSEM *phsem, const char *name);
/* Closes one opening; the semaphore goes with its last. */
USHORT DosCloseSem(HSYSSEM hsem);
USHORT DosSemSet(HSYSSEM hsem);
USHORT DosSemClear(HSYSSEM hsem);
/* Waits until the semaphore is clear: timeout in milliseconds, or
 * SEM_INDEFINITE_WAIT; DOSERR_SEM_TIMEOUT when it stayed set. */
USHORT DosSemWait(HSYSSEM hsem, LONG timeout);
/* Waits until it is clear and sets it in the same step. */
USHORT DosSemRequest(HSYSSEM hsem, LONG timeout);

#ifdef __cplusplus
}
#endif

#endif
