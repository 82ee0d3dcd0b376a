// QAR-Note's main: the toolkit runs the program from here on; the first
// argument names a text file to open.
#include "qarnote.h"

int main(int argc, char **argv) {
  dllmain(&qarnote_callbacks, argc > 1 ? argv[1] : "", &qarnote_version);
  return 0;
}
