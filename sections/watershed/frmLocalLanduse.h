// The local land-use window: the user's own land uses with their curve numbers for soil
// groups A to D, kept in the per-user file "Local_Land_Use_Data.txt".
#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "controller/LocalLandUse.h"
#include "sections/watershed/LocalEntryWindow_qt.h"

namespace syl {

class frmLocalLanduse : public LocalEntryWindow {
  Q_OBJECT
 public:
  explicit frmLocalLanduse(QWidget* parent = nullptr);

  // Reads the local land-use file into the window's own entry table and fills the name list.
  void Form_Load() override;

  void ClearLocalLandUseBoxes();
  void ShowLocalLandUse(int entry);
  void StoreLocalLandUse();
  // Checks field `index` (1 the name, 2-5 the curve numbers A-D) and paints it; a refused
  // field lowers index by one.
  void CheckLocalLandUseField(int& index);
  // Enter or Tab: checks the field and moves the focus on; the key is consumed.
  void NextLocalLandUseField(int& index, int& keyAscii);

  // cmbInp_GotFocus, cmbInp_KeyPress and cmdDelCur_Click are LocalEntryWindow's.
  void cmbInp_LostFocus(int index) override;
  void txtInp_LostFocus(int index);
  void txtInp_KeyPress(int index, int& keyAscii);

  // The window's entries, entry k at index k - 1 (a deleted one with blank fields).
  const std::vector<LocalLandUseEntry>& Entries() const { return entries_; }

  // cmbInp(1): the land-use name; txtInp(2-5): the curve numbers A-D.

 protected:
  bool writeSection(const std::string& file) override;
  std::string acceptFile() const override;
  void nameEntered(int& index, int& keyAscii) override { NextLocalLandUseField(index, keyAscii); }
  void deleteChosen() override;

 private:
  std::vector<LocalLandUseEntry> entries_;
  std::unordered_set<std::string> readAtLoad_;  // the names read at load (LandUseKey)
};

// File item "Local Land Use": shows the window at the top-left corner, loading it when it is
// not open; an open window is shown again as it stands.
frmLocalLanduse* ShowLocalLanduse();

}  // namespace syl
