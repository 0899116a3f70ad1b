/*
 * Replays the designer JSON corpus named on the command line.
 */
#include "fuzz/CorpusReplay.h"
#include "fuzz/DesignerJsonFuzzInput.h"

int main(int argc, char** argv) { return fuzzing::ReplayCorpus(argc, argv, &fuzzing::RunDesignerJsonInput); }
