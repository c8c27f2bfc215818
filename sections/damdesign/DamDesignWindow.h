// The base of the two dam-design windows (principal spillway, stability/freeboard): each takes
// the other section's 2-year 24-hour rainfall whenever it comes to the front, so both run
// their Form_Activate when shown and when activated, and ask whether the section list marks
// the other section as holding data.
#pragma once
#include "toolkit/EntryWindow.h"

class QShowEvent;

namespace syl {

class DamDesignWindow : public EntryWindow {
  Q_OBJECT
 public:
  using EntryWindow::EntryWindow;

  // Units, and the rainfall of the other section.
  virtual void Form_Activate() = 0;

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
};

}  // namespace syl
