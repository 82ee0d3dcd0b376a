// main: the command line decides between the drawing window and an export.
#include "drawprog/skexport.h"

int main(int argc, char **argv) { return cli_main(argc, argv); }
