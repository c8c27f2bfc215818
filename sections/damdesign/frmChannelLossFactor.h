// The channel loss factor dialog: computes the factor from a climatic index and a drainage area
// and hands it, with the area, to the principal spillway window.
#pragma once
#include <string>

#include "sections/damdesign/PshDialog.h"

class QLabel;
class QLineEdit;

namespace syl {

class frmChannelLossFactor : public PshDialog {
  Q_OBJECT
 public:
  explicit frmChannelLossFactor(frmPSH* psh);

  // The caption of the area box, and the boxes filled from the principal spillway window.
  void Form_Load(const std::string& climaticIndex, const std::string& drainageArea);
  // Computes and hands the result over; closes whether or not a factor could be computed.
  void cmdOK_Click() override;

  QLineEdit* txtCI = nullptr;
  QLineEdit* txtDA = nullptr;
  QLabel* Label4 = nullptr;
};

}  // namespace syl
