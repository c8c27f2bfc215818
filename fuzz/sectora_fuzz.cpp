// The river-table converter on any table: it ends with status 0, its error file stays
// bounded and no control byte reaches a file it writes.
#include "FuzzSupport.h"
#include "converters/crosssection/Sectora.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  const std::string table = w / "table.txt";
  Put(table, Bytes(data, size));
  const char* argv[] = {"Sectora", table.c_str()};
  FUZZ_CHECK(conv::sectora::Sectora_main(2, argv) == 0);
  CheckConverterOutput(w / "table.inp");
  CheckConverterOutput(w / "table.err");
  FUZZ_CHECK(std::filesystem::file_size(w / "table.err") < 64 * 1024);
  return 0;
}
