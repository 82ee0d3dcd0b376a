// Object records: carved from blocks of 25 and recycled through the free
// list, so making and deleting shapes does not go to the heap per record.
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"

void *(*obj_heap_alloc)(uint16_t size) = qar_fmalloc;

// The free list (last released first), the current block and how many of
// its records are in use: full at start, so the first request takes a
// block.  Blocks are never given back.
static OBJ *free_list = NULL;
static OBJ *block = NULL;
static int16_t block_used = OBJ_BLOCK_RECORDS;

static_assert(OBJ_BLOCK_RECORDS * sizeof(OBJ) <= 0xFFFF, "a block fits one heap request");

OBJ *obj_alloc(void) {
  if (free_list != NULL) {
    OBJ *obj = free_list;
    free_list = obj->next;
    obj->next = NULL;
    return obj;
  }
  if (block_used < OBJ_BLOCK_RECORDS) return &block[block_used++];
  OBJ *fresh = (OBJ *)obj_heap_alloc((uint16_t)(OBJ_BLOCK_RECORDS * sizeof(OBJ)));
  if (fresh == NULL) return NULL;  // the used count stays: the next call tries again
  block = fresh;
  block_used = 1;
  return &block[0];
}

void obj_release(OBJ *obj) {
  if (obj == NULL) return;
  obj->next = free_list;
  free_list = obj;
}

void chain_release(OBJ **head) {
  if (*head == NULL) return;
  OBJ *last = *head;
  while (last->next != NULL) last = last->next;
  last->next = free_list;
  free_list = *head;
  *head = NULL;
}
