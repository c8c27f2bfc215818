#include "toolkit/SectionList.h"

#include <utility>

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
  if (!s.rowText || section < 1) return false;
  const std::string text = s.rowText(section - 1);
  return !text.empty() && text[0] == 'X';
}

void SetSectionRow(int row, const std::string& text) {
  const SectionListService& s = Service();
  if (s.setRow) s.setRow(row, text);
}

}  // namespace syl
