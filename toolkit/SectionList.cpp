/*
 * Keeps one service for the whole program and passes list calls to its callbacks, checking that
 * each is set before calling it.
 */
#include "toolkit/SectionList.h"

#include <utility>

#include "toolkit/Sections.h"

namespace syl {

namespace {

SectionListService& Service() {
  static SectionListService service;
  return service;
}

}  // namespace

void ProvideSectionList(SectionListService service) { Service() = std::move(service); }

bool SectionMarked(int section) {
  const SectionListService& s = Service();
  // Section numbers are not rows: kReach is section 6 but row 5.
  const int row = ListRowOf(section);
  if (!s.rowText || row == kNoListRow) return false;
  const std::string text = s.rowText(row);
  return !text.empty() && text[0] == 'X';
}

void SetSectionRow(int row, const std::string& text) {
  const SectionListService& s = Service();
  if (s.setRow) s.setRow(row, text);
}

}  // namespace syl
