#include "toolkit/HelpList.h"

#include "toolkit/FileOps.h"

namespace syl {

std::string HelpKey;
int HelpTopic = kNoHelpTopic;

std::string HelpTopicKey(const std::string& code, int index) {
  return index > 0 ? code + " " + std::to_string(index) : code;
}

std::string HelpText(const std::string& helpListFile, const std::string& key, bool englishUnits) {
  std::string out;
  LineReader in(helpListFile);
  if (!in.isOpen()) return out;
  std::string line;
  while (in.next(line)) {
    size_t bar = line.find('|');
    if (bar == std::string::npos || bar == 0 || line.compare(0, bar, key) != 0) continue;

    // Title: from after the first "|" up to and including the blank before " - ".
    size_t dash = line.find(" - ", bar + 1);
    if (dash == std::string::npos) {
      out += std::string(10, ' ') + line.substr(bar + 1) + "\n\n";
      continue;
    }
    out += std::string(10, ' ') + line.substr(bar + 1, dash + 1 - (bar + 1)) + "\n";

    // Description, possibly over several lines, up to the next "|".
    std::string cur = line;
    size_t pos = dash + 3;
    bool atEnd = false;
    for (;;) {
      size_t end = cur.find('|', pos);
      if (end != std::string::npos) {
        out += cur.substr(pos, end - pos);
        pos = end;
        break;
      }
      out += cur.substr(pos);
      if (!in.next(cur)) {
        atEnd = true;
        break;
      }
      pos = 0;
    }
    if (atEnd) {
      out += "\n\n";
      break;
    }

    // Range fields: after the "|" that ended the description, or at the start of the next line.
    size_t engEnd = cur.find('|', pos + 1);
    size_t engStart = pos + 1;
    if (engEnd == std::string::npos) {
      if (!in.next(cur)) {
        out += "\n\n";
        break;
      }
      engStart = 0;
      engEnd = cur.find('|');
    }
    std::string chosen;
    if (engEnd != std::string::npos) {
      chosen = cur.substr(engStart, engEnd - engStart);
      if (!englishUnits) {
        size_t metEnd = cur.find('|', engEnd + 1);
        if (metEnd != std::string::npos) {
          std::string metric = cur.substr(engEnd + 1, metEnd - engEnd - 1);
          if (!metric.empty()) chosen = metric;
        }
      }
    } else {
      chosen = cur.substr(engStart);
    }
    if (!chosen.empty()) out += "\n          Range - " + chosen;
    out += "\n\n";
  }
  return out;
}

}  // namespace syl
