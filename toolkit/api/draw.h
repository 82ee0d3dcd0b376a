/* Part of toolkit/api.h: draw. */
#ifndef QAR_API_DRAW_H
#define QAR_API_DRAW_H

#endif
