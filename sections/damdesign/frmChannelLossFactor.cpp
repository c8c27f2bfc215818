/*
 * Shows a climatic index and a drainage area for editing and, on OK, computes the loss factor from
 * the two texts as they then stand. Form_Load has to run before the dialog is shown: it sets the
 * area caption and fixes the size.
 */
#include "sections/damdesign/frmChannelLossFactor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "toolkit/Session.h"
#include "platform/Text.h"
#include "sections/damdesign/Psh.h"
#include "sections/damdesign/frmPSH.h"

namespace syl {

frmChannelLossFactor::frmChannelLossFactor(frmPSH* psh)
    : PshDialog(psh, "frmChannelLossFactor", "Compute Channel Loss Factor") {
  QGridLayout* g = grid();
  const int boxWidth = fontMetrics().horizontalAdvance("0") * 12 + 18;
  g->addWidget(new QLabel("Climatic Index:", this), 0, 0);
  txtCI = new QLineEdit(this);
  txtCI->setObjectName("txtCI");
  txtCI->setFixedWidth(boxWidth);
  g->addWidget(txtCI, 0, 1);
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->setMinimumWidth(fontMetrics().horizontalAdvance("DA (sq km):") + 4);
  g->addWidget(Label4, 1, 0);
  txtDA = new QLineEdit(this);
  txtDA->setObjectName("txtDA");
  txtDA->setFixedWidth(boxWidth);
  g->addWidget(txtDA, 1, 1);
  addOkButton();
}

void frmChannelLossFactor::Form_Load(const std::string& climaticIndex, const std::string& drainageArea) {
  Label4->setText(ToQ("DA (" + session().UnitLabels.AreaUnit + "):"));
  txtCI->setText(ToQ(climaticIndex));
  txtDA->setText(ToQ(drainageArea));
  setFixedSize(sizeHint());
}

void frmChannelLossFactor::cmdOK_Click() {
  // Read and computed before handBack closes the dialog. The lambda can hold the local by
  // reference because handBack calls it before returning; without a result the other window only
  // comes forward, unchanged.
  std::optional<ChannelLoss> result =
      ComputeChannelLoss(FromQ(txtCI->text()), FromQ(txtDA->text()), session().UnitLabels.AreaUnit);
  handBack([&result](frmPSH& psh) {
    if (result) psh.Calculated(*result);
  });
}

}  // namespace syl
