/*
 * Replays the save stream corpus named on the command line.
 */
#include "fuzz/CorpusReplay.h"
#include "fuzz/SaveStreamFuzzInput.h"

int main(int argc, char** argv) { return fuzzing::ReplayCorpus(argc, argv, &fuzzing::RunSaveStreamInput); }
