// The help list file: any file and any key give a help text without a crash. The first
// line of the input is the key, the rest the file.
#include "FuzzSupport.h"
#include "toolkit/HelpList.h"

using namespace sylfuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Bytes(data, size);
  const std::size_t nl = bytes.find('\n');
  const std::string key = nl == std::string::npos ? std::string() : bytes.substr(0, nl);
  const std::string file = Workspace::get() / "SylvanorHelp.lst";
  Put(file, nl == std::string::npos ? bytes : bytes.substr(nl + 1));
  for (bool english : {true, false}) {
    syl::HelpText(file, key, english);
    syl::HelpText(file, syl::HelpTopicKey(key, 1), english);
  }
  return 0;
}
