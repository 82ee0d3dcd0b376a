// main: joins the arguments into one command line and starts the toolkit.
#include "drawprog/skmain.h"
#include "toolkit/api.h"

int main(int argc, char **argv) {
  dllmain(&callback_table, join_args(argc, argv), &version_record);
  return 0;
}
