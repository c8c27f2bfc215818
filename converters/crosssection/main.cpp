/*
 * Hands the command line to the cross-section converter and exits with its status.
 */
#include "converters/crosssection/Sectora.h"

int main(int argc, char** argv) { return conv::sectora::Sectora_main(argc, argv); }
