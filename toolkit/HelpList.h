// The help list file and the texts of the context help box.
#pragma once
#include <string>

namespace syl {

// The help code of the window whose labels were clicked last.
extern std::string HelpKey;
// The label index whose topic the open help box shows; kNoHelpTopic when none.
constexpr int kNoHelpTopic = -999;
extern int HelpTopic;

// The topic key: the code alone for index 0, else the code, a blank and the index.
std::string HelpTopicKey(const std::string& code, int index);

// The text the help box shows for every entry of the key, in file order: ten blanks and the
// title, the description, the range line (metric when asked for and present), two line ends.
// An unreadable file gives an empty text; an entry cut off by the end of the file shows what
// was read.
std::string HelpText(const std::string& helpListFile, const std::string& key, bool englishUnits);

}  // namespace syl
