#pragma once

namespace tarvok {

// The whole run of the program, from its command line to its exit status:
// main's one call, kept out of main's own source so that main reads no Qt
// header and the program builds in one batch with the rest of the start-up.
int runProgram(int argc, char* argv[]);

} // namespace tarvok
