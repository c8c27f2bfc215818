// The precipitation converter Pluvora_sm on any table: it ends with status 0, its error
// file stays bounded and no control byte reaches a file it writes.
#include "FuzzSupport.h"
#include "converters/precipitation/Pluvora.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Workspace& w = Workspace::get();
  const std::string table = w / "table.csv";
  Put(table, Bytes(data, size));
  const char* argv[] = {"Pluvora", table.c_str()};
  FUZZ_CHECK(conv::pluvora::Pluvora_main(conv::pluvora::Variant::Smoothed, 2, argv) == 0);
  for (const char* out : {"table.inp", "table.err", "table.dff"}) CheckConverterOutput(w / out);
  FUZZ_CHECK(std::filesystem::file_size(w / "table.err") < 64 * 1024);
  return 0;
}
