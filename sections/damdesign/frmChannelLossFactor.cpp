#include "sections/damdesign/frmChannelLossFactor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/Session.h"
#include "platform/Text.h"
#include "sections/damdesign/Psh.h"
#include "sections/damdesign/frmPSH.h"

namespace syl {

frmChannelLossFactor::frmChannelLossFactor(frmPSH* psh) : QDialog(psh), psh_(psh) {
  setObjectName("frmChannelLossFactor");
  setWindowTitle("Compute Channel Loss Factor");
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* outer = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(10);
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
  outer->addLayout(g);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setAutoDefault(false);
  cmdOK->setMinimumWidth(100);
  outer->addWidget(cmdOK, 0, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &frmChannelLossFactor::cmdOK_Click);
}

void frmChannelLossFactor::Form_Load(const std::string& climaticIndex, const std::string& drainageArea) {
  Label4->setText(ToQ("DA (" + session().UnitLabels.AreaUnit + "):"));
  txtCI->setText(ToQ(climaticIndex));
  txtDA->setText(ToQ(drainageArea));
  setFixedSize(sizeHint());
}

void frmChannelLossFactor::cmdOK_Click() {
  std::optional<ChannelLoss> result =
      ComputeChannelLoss(FromQ(txtCI->text()), FromQ(txtDA->text()), session().UnitLabels.AreaUnit);
  QPointer<frmPSH> psh = psh_;
  close();
  if (!psh) return;
  if (result) psh->Calculated(*result);
  psh->show();
  psh->raise();
  psh->activateWindow();
}

}  // namespace syl
