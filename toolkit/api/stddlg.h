/* Part of toolkit/api.h: stddlg. */
#ifndef QAR_API_STDDLG_H
#define QAR_API_STDDLG_H

#endif
