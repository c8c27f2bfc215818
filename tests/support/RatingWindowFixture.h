// A rating window (stream cross sections, structure ratings) driven on a fixture section file,
// with the steps the tests of both windows take alike: opening it, typing a rating row, reading
// the grid's data rows, and Accept into a section file that cannot be written.
#pragma once
#include <QString>
#include <QTableWidget>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "support/WindowFixture.h"

namespace syltest {

template <typename Form>
class RatingWindowFixture : public WindowFixture {
 protected:
  // The window's section, the fixture it opens on unless told otherwise, and its field table.
  RatingWindowFixture(int section, std::string start, syl::RecordFields table)
      : section_(section), start_(std::move(start)), table_(table) {}

  // Starts the editor with the fixture as the section's temporary file and opens the window from
  // its row of the section list.
  Form* Open() { return Open(start_); }
  Form* Open(const std::string& fixture) { return openOnFixture<Form>(section_, fixture); }
  // Accepts and compares the section file with a golden file.
  void AcceptAndCompare(Form* w, const std::string& golden) { acceptAndCompare(w, section_, golden); }

  // Types a rating row from its first box on, each value followed by Enter.
  void TypeRow(Form* w, const std::vector<QString>& values) const { TypeRatingRow(w, table_, values); }
  // The text of a grid's data row `row` (from 1), column `col`.
  static std::string Cell(const QTableWidget* t, int row, int col) {
    const QTableWidgetItem* item = t->item(row - 1, col);
    return item ? syl::FromQ(item->text()) : std::string();
  }

  // A folder put in the place of the section file, so that Accept cannot write it; the warning
  // that says so is expected.
  void BlockSectionFile() { blockSectionFile(section_); }

 private:
  int section_;
  std::string start_;
  syl::RecordFields table_;
};

}  // namespace syltest
