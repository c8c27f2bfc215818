/*
 * Reads the help list file from its start on each call and cuts the lines at "|" and " - " into
 * entries, handed one by one to a callback. HelpText passes such a callback: it keeps the entries
 * whose key equals the given one, as HelpTopicKey builds it, and ShownRange picks the range to
 * print. No entry is kept between calls; the shared state is HelpKey and HelpTopic.
 */
#include "toolkit/HelpList.h"

#include "toolkit/FileOps.h"

namespace syl {

std::string HelpKey;
int HelpTopic = kNoHelpTopic;

std::string HelpTopicKey(const std::string& code, int index) {
  return index > 0 ? code + " " + std::to_string(index) : code;
}

void ForEachHelpEntry(const std::string& helpListFile, const std::function<void(const HelpEntry&)>& each) {
  LineReader in(helpListFile);
  if (!in.isOpen()) return;
  std::string line;
  HelpEntry e;
  while (in.next(line)) {
    size_t bar = line.find('|');
    if (bar == std::string::npos || bar == 0) continue;
    // One object serves all entries: resetting it keeps an earlier description or range out of
    // this one, and a callback must copy what it wants to keep.
    e = HelpEntry{};
    e.key = line.substr(0, bar);

    // Title: from after the first "|" up to and including the blank before " - ".
    size_t dash = line.find(" - ", bar + 1);
    if (dash == std::string::npos) {
      e.title = line.substr(bar + 1);
      each(e);
      continue;
    }
    // In "A|Name - Text|1-2|3-4|" bar is 1 and dash is 6: five characters from 2 give "Name ", and
    // the description starts at 9.
    e.title = line.substr(bar + 1, dash + 1 - (bar + 1));
    e.described = true;

    // Description, possibly over several lines, up to the next "|".
    std::string cur = line;
    size_t pos = dash + 3;
    bool atEnd = false;
    for (;;) {
      size_t end = cur.find('|', pos);
      if (end != std::string::npos) {
        e.description += cur.substr(pos, end - pos);
        pos = end;
        break;
      }
      e.description += cur.substr(pos);
      if (!in.next(cur)) {
        atEnd = true;
        break;
      }
      pos = 0;
    }
    if (atEnd) {
      each(e);
      break;
    }

    // Range fields: after the "|" that ended the description, or at the start of the next line.
    size_t engEnd = cur.find('|', pos + 1);
    size_t engStart = pos + 1;
    // Without a second "|" on this line both ranges are read from the next line, and whatever
    // followed the description's "|" here is dropped.
    if (engEnd == std::string::npos) {
      if (!in.next(cur)) {
        each(e);
        break;
      }
      engStart = 0;
      engEnd = cur.find('|');
    }
    if (engEnd != std::string::npos) {
      e.englishRange = cur.substr(engStart, engEnd - engStart);
      size_t metEnd = cur.find('|', engEnd + 1);
      if (metEnd != std::string::npos) e.metricRange = cur.substr(engEnd + 1, metEnd - engEnd - 1);
    } else {
      e.englishRange = cur.substr(engStart);
    }
    each(e);
  }
}

const std::string& ShownRange(const HelpEntry& entry, bool englishUnits) {
  return !englishUnits && !entry.metricRange.empty() ? entry.metricRange : entry.englishRange;
}

std::string HelpText(const std::string& helpListFile, const std::string& key, bool englishUnits) {
  std::string out;
  ForEachHelpEntry(helpListFile, [&](const HelpEntry& e) {
    if (e.key != key) return;
    out += std::string(10, ' ') + e.title;
    if (e.described) {
      out += "\n" + e.description;
      const std::string& range = ShownRange(e, englishUnits);
      if (!range.empty()) out += "\n          Range - " + range;
    }
    out += "\n\n";
  });
  return out;
}

}  // namespace syl
