/* Part of toolkit/api.h: print. */
#ifndef QAR_API_PRINT_H
#define QAR_API_PRINT_H

#endif
