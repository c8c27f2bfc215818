// The session's unit labels ("sq mi" / "sq km"): for each unit its English and metric text and
// the unit system it follows. A unit is added in this file alone: its member of UnitLabelSet and
// its row in kUnitLabelRows (a member without a row keeps an empty label); a field row then
// names it with &UnitLabelSet::Member.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace syl {

// The label of each unit in the session's unit systems (filled by UnitLabelsFor).
struct UnitLabelSet {
  std::string AreaUnit, FlowUnit, LengthUnit, DepthUnit, SmallAreaUnit, UnitPeakUnit, RateUnit,
      VolumeUnit, VelocityUnit, StorageUnit, OutAreaUnit, OutFlowUnit, OutUnitPeakUnit;
};

// The unit system a label follows: the input file's or the run's output.
enum class UnitSystemOf { Input, Output };

struct UnitLabelRow {
  std::string UnitLabelSet::*member;
  std::string_view english;
  std::string_view metric;
  UnitSystemOf follows;
};

inline constexpr std::array kUnitLabelRows = {
    UnitLabelRow{&UnitLabelSet::AreaUnit, "sq mi", "sq km", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::FlowUnit, "cfs", "cu m/sec", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::LengthUnit, "ft", "m", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::DepthUnit, "in", "mm", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::SmallAreaUnit, "sq ft", "sq m", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::UnitPeakUnit, "csm", "cu m/sec/sq km", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::RateUnit, "in/sec", "mm/sec", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::VolumeUnit, "ac ft", "ha m", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::VelocityUnit, "ft/sec", "m/sec", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::StorageUnit, "cu ft/ft len", "cu m/m len", UnitSystemOf::Input},
    UnitLabelRow{&UnitLabelSet::OutAreaUnit, "sq mi", "sq km", UnitSystemOf::Output},
    UnitLabelRow{&UnitLabelSet::OutFlowUnit, "cfs", "cms", UnitSystemOf::Output},
    UnitLabelRow{&UnitLabelSet::OutUnitPeakUnit, "csm", "m^3/sec/sq km", UnitSystemOf::Output},
};

constexpr bool EveryUnitLabelRowNamesAnotherMember() {
  for (std::size_t i = 0; i < kUnitLabelRows.size(); ++i) {
    if (!kUnitLabelRows[i].member) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kUnitLabelRows[j].member == kUnitLabelRows[i].member) return false;
  }
  return true;
}
static_assert(EveryUnitLabelRowNamesAnotherMember(),
              "a row of kUnitLabelRows names no member of UnitLabelSet, or the same member as another row");

constexpr bool EveryUnitLabelRowHasBothTexts() {
  for (const UnitLabelRow& r : kUnitLabelRows)
    if (r.english.empty() || r.metric.empty()) return false;
  return true;
}
static_assert(EveryUnitLabelRowHasBothTexts(), "a row of kUnitLabelRows lacks its English or its metric text");

}  // namespace syl
