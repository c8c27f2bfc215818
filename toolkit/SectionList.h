// The main window's section list as the windows see it: whether a row is marked as holding
// data, and a row's text rewritten until the list is next rebuilt. The main window provides
// it while it lives; without it no row is marked and rewriting a row does nothing.
#pragma once
#include <functional>
#include <string>

namespace syl {

struct SectionListService {
  std::function<std::string(int row)> rowText;                   // "" for a row the list lacks
  std::function<void(int row, const std::string& text)> setRow;  // rows are 0-based
};

// Installs the service (an empty one withdraws it).
void ProvideSectionList(SectionListService service);

// Whether the row of section `section` (its ListRowOf) is marked "X"; false for a section the
// list does not show.
bool SectionMarked(int section);
// Rewrites row `row` (0-based) of the list; nothing for a row the list does not have.
void SetSectionRow(int row, const std::string& text);

}  // namespace syl
