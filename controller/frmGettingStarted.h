// Help window: the first steps of editing, converting, importing and running.
#pragma once
#include "controller/HelpTextWindow.h"

namespace syl {

class frmGettingStarted : public HelpTextWindow {
  Q_OBJECT
 public:
  explicit frmGettingStarted(QWidget* parent = nullptr);
  static std::string FixedText();
};

}  // namespace syl
