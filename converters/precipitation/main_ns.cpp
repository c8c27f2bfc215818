/*
 * Runs the conversion without smoothing and exits with the status it returns.
 */
#include "converters/precipitation/Pluvora.h"

int main(int argc, char** argv) { return conv::pluvora::Pluvora_main_ns(argc, argv); }
