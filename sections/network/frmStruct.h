// The structure rating window: the structures of the STRUCTURE RATING section, each with its
// starting elevation and its rating rows (elevation, discharge, storage) in a grid kept sorted
// by elevation. Ctrl+C anywhere in the window copies the grid to the clipboard as tabbed text;
// Ctrl+V pastes rows from the clipboard as the chosen structure's whole rating. The window reads
// "~Struct.tmp" when it loads and rewrites it on Accept.
//
// Its procedures are the rating-window base's steps over the structure's field table:
// ShowStructure is ShowRecord, StoreStructure StoreRecord, CheckStructureEntry CheckEntry with the
// structure's rules (checkBox, valueInOrder), AdvanceStructureEntry AdvanceRatingEntry (the
// identifier painted by Enter, IdentifierColour::ByEnter); the event handlers keep their names
// there.
#pragma once
#include "toolkit/GridClipboard.h"
#include "sections/network/RatingWindow.h"

namespace syl {

class KeyPreview;

class frmStruct : public RatingWindow {
  Q_OBJECT
 public:
  explicit frmStruct(QWidget* parent = nullptr);

  // Takes record k's rating rows out of the store.
  void RemoveStructureRows(int k);

  // The clipboard: select every cell below a grid's heading, copy the selected cells as
  // tabbed text, and paste rows into the structure grid as the chosen structure's rows.
  void EditSelectAll(QtGrid& grid);
  void EditCopy(const QtGrid& grid);
  void EditPaste(QtGrid& grid);

  // Ctrl+V typed into the identifier or a box is dropped.
  void cmbInp_KeyPress(int index, int& keyAscii) override;
  void txtInp_KeyPress(int index, int& keyAscii) override;

 protected:
  // CheckStructureBox in the window's unit system.
  std::optional<FieldCheck> checkBox(int box, const std::string& text, bool chosen) override;
  // Discharge and storage rise strictly with the elevation, from the first row on.
  bool valueInOrder(int box, const std::string& text, const std::string* previous,
                    const std::string* next) const override;
  void RatingRowDeleted() override { StoreRecord(); }
  // Delete with a blank identifier hides "Display Data" too.
  void NothingToDelete() override { HidePlot(); }
  // A right-button release that offers no row puts the focus into the key box, as any other
  // release does.
  void RightReleaseOffData() override { FocusKeyBox(); }

 private:
  // Form_KeyUp's two keys.
  void copyGrid();
  void pasteIntoGrid();

  GridSelection selection_;
  KeyPreview* keys_ = nullptr;
};

}  // namespace syl
