// Help window: where help is found.
#pragma once
#include "controller/HelpTextWindow.h"

namespace syl {

class frmHelpFac : public HelpTextWindow {
  Q_OBJECT
 public:
  explicit frmHelpFac(QWidget* parent = nullptr);
  static std::string FixedText();
};

}  // namespace syl
