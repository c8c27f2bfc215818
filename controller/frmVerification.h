// The VERIFICATION entry window: one check box for each verification report of the model.
#pragma once
#include "controller/Verification.h"
#include "toolkit/EntryWindow.h"

class QCheckBox;

namespace syl {

class frmVerification : public EntryWindow {
  Q_OBJECT
 public:
  explicit frmVerification(QWidget* parent = nullptr);

  // Reads "~Verif.tmp" into the check boxes.
  void Form_Load() override;

  // 1-41, flag i; those without a caption are hidden. The captions (lblInput) are numbered by
  // the flag of their box.
  ControlArray<QCheckBox> Check1;

 protected:
  bool writeSection(const std::string& file) override;
  std::string acceptQuestion() override;

 private:
  void buildControls();
  // What the boxes and options hold.
  VerificationFlags Entered();

  // The section's lines as read, when they held text outside its fields (KeptLines.h).
  std::shared_ptr<const KeptRecord> kept_;
  SectionLead lead_;  // the header line's text after the title
};

}  // namespace syl
