// Message boxes. Every message goes through the current prompter, which tests replace.
#pragma once
#include <string>

namespace syl {

enum class MsgButtons { OK, YesNo, YesNoCancel, OKCancel };
enum class MsgIcon { None, Warning, Critical, Question, Information };
enum class MsgResult { OK, Yes, No, Cancel };

struct MsgRequest {
  std::string text;
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  std::string title;  // the title shown (the application's title when none was given)
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual MsgResult ask(const MsgRequest& request) = 0;
};

// The application's own title, used when a message sets none.
extern const char* const kAppTitle;

MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const std::string& title = std::string());

// Installs a prompter; nullptr restores the one that shows real message boxes.
void SetPrompter(Prompter* prompter);

}  // namespace syl
