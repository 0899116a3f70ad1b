/*
 * Replays the preferences corpus named on the command line.
 */
#include "fuzz/CorpusReplay.h"
#include "fuzz/PreferencesFuzzInput.h"

int main(int argc, char** argv) { return fuzzing::ReplayCorpus(argc, argv, &fuzzing::RunPreferencesInput); }
