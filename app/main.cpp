/*
 * Hands the command line to runProgram and returns its result as the exit status.
 */
#include "app/Run.h"

int main(int argc, char* argv[]) {
    return tarvok::runProgram(argc, argv);
}
