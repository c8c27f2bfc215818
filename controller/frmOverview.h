// Help window: what the controller / editor does.
#pragma once
#include "controller/HelpTextWindow.h"

namespace syl {

class frmOverview : public HelpTextWindow {
  Q_OBJECT
 public:
  explicit frmOverview(QWidget* parent = nullptr);
  static std::string FixedText();
};

}  // namespace syl
