// The local soil window: the user's own soils with the hydrologic soil groups that apply to
// each, kept in the per-user file "Local_Soil_HSG.txt".
#pragma once
#include <string>
#include <vector>

#include "sections/watershed/LocalEntryWindow_qt.h"
#include "sections/watershed/LocalSoil.h"

class QCheckBox;

namespace syl {

class frmLocalSoil : public LocalEntryWindow {
  Q_OBJECT
 public:
  explicit frmLocalSoil(QWidget* parent = nullptr);

  // Reads the local soil file into the window's own entry table and fills the name list.
  void Form_Load() override;

  void ClearLocalSoilChecks();
  void ShowLocalSoil(int entry);
  void StoreLocalSoil();
  // Enter or Tab in the name box: the focus stays there; the key is consumed.
  void ConfirmLocalSoilName(int& index, int& keyAscii);

  // cmbInp_GotFocus, cmbInp_KeyPress and cmdDelCur_Click are LocalEntryWindow's.
  void cmbInp_LostFocus(int index) override;
  // The window has no help: its captions do nothing when clicked.
  void lblInput_MouseDown(int) override {}
  void lblHeader_MouseDown() override {}

  // ShownEntry, the entry whose groups the check boxes show, is kNotShown at opening and 0
  // after a delete.
  static constexpr int kNotShown = -999;
  // The window's entries, entry k at index k - 1 (a deleted one with blank fields).
  const std::vector<LocalSoilEntry>& Entries() const { return entries_; }

  // cmbInp(1): the soil name; txtInp(1) alone, the hidden copy of the name.
  ControlArray<QCheckBox> Check1;      // 2-5: groups A-D
  ControlArray<QLabel> lblComment;     // 1
  ControlArray<QLabel> lblStatic;      // 2-5: the letters beside the check boxes

 protected:
  bool writeSection(const std::string& file) override;
  std::string acceptFile() const override;
  void nameEntered(int& index, int& keyAscii) override { ConfirmLocalSoilName(index, keyAscii); }
  void deleteChosen() override;

 private:
  std::vector<LocalSoilEntry> entries_;
};

// File item "Local Soil / HSG": shows the window at the top-left corner, loading it when it is
// not open; an open window is shown again as it stands.
frmLocalSoil* ShowLocalSoil();

}  // namespace syl
