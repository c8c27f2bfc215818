// The help list file and the texts of the context help box.
//
// Each entry of the list starts on a line of its own: the key, "|", the title, " - ", the
// description (which may run over several lines), "|", the English range, "|", the metric
// range, "|". A line whose first "|" comes first in the line, or that has none, starts no entry.
#pragma once
#include <functional>
#include <string>

namespace syl {

// The help code of the window whose labels were clicked last.
extern std::string HelpKey;
// The label index whose topic the open help box shows; kNoHelpTopic when none.
constexpr int kNoHelpTopic = -999;
extern int HelpTopic;

// The topic key: the code alone for index 0, else the code, a blank and the index.
std::string HelpTopicKey(const std::string& code, int index);

// One entry of the help list as read.
struct HelpEntry {
  std::string key;
  // Up to and including the blank before " - "; the rest of the line when it has no " - ", and
  // then the entry has nothing more.
  std::string title;
  bool described = false;  // the line has " - ": a description (and ranges) follow
  std::string description;
  std::string englishRange;
  std::string metricRange;  // empty when the entry gives none
};

// Hands every entry of the help list file to `each`, in file order; an entry cut off by the end
// of the file comes with what was read. An unreadable file gives none.
void ForEachHelpEntry(const std::string& helpListFile, const std::function<void(const HelpEntry&)>& each);

// The range text the help box shows for an entry: the metric range when asked for and present,
// else the English one.
const std::string& ShownRange(const HelpEntry& entry, bool englishUnits);

// The text the help box shows for every entry of the key, in file order: ten blanks and the
// title, the description, the range line (metric when asked for and present), two line ends.
// An unreadable file gives an empty text; an entry cut off by the end of the file shows what
// was read.
std::string HelpText(const std::string& helpListFile, const std::string& key, bool englishUnits);

}  // namespace syl
