// Help window: the smoothing of NOAA Atlas 14 precipitation data.
#pragma once
#include "controller/HelpTextWindow.h"

namespace syl {

class frmSmoothing : public HelpTextWindow {
  Q_OBJECT
 public:
  explicit frmSmoothing(QWidget* parent = nullptr);
  static std::string FixedText();
};

}  // namespace syl
