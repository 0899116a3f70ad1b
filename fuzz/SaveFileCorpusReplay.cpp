/*
 * Replays the save file corpus named on the command line.
 */
#include "fuzz/CorpusReplay.h"
#include "fuzz/SaveFileFuzzInput.h"

int main(int argc, char** argv) { return fuzzing::ReplayCorpus(argc, argv, &fuzzing::RunSaveFileInput); }
