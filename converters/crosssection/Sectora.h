// Sectora: converts a HEC-RAS cross-section output table into an input file holding an
// identifier section and a STREAM CROSS SECTION section.
#pragma once
#include <string>

namespace conv::sectora {

// The whole program: reads the table named by argv[1] ("HECRAS.out" without one) and
// writes the .inp and .err files beside it. Returns the exit status: 0 on every path it
// handles, 1 (with a line on standard error) when an output file cannot be created or written.
int Sectora_main(int argc, const char* const* argv);

// Creates the error file, opens the table and creates the input file. False when the
// table cannot be opened (reported in the error file; no input file is created).
bool Open_HECRAS_File();

// Writes the identifier section (version line and the table's two title records) and the
// section header, reading records 1 and 2 into `record`.
void Write_Sylvanor_Header(std::string& record);

// Reads the table from record 1 to its end and writes the input file.
void Read_HECRAS_output();

}  // namespace conv::sectora
