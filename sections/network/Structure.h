// The STRUCTURE RATING section: one StructureRecord line a structure (identifier, starting
// elevation), followed by its StructureRatingLines (elevation, discharge, storage), and the
// checks of the structure rating window.
#pragma once
#include <optional>
#include <string>

#include "toolkit/FieldCheck.h"
#include "toolkit/RatingSection.h"
#include "toolkit/RecordStore.h"

namespace syl {

// The fields a structure holds in the record store, by number.
namespace StructureField {
enum : int {
  Identifier = 1,  // columns 11-20, written as it stands (untrimmed)
  StartElevation = 2,  // columns 21-30
};
}
constexpr int kStructureFields = 2;

// The columns of a rating row in TableRows.
namespace StructureColumn {
enum : int { Elevation = 1, Discharge = 2, Storage = 3 };
}
constexpr int kStructureColumns = 3;

constexpr const char* kStructureHeader = "STRUCTURE RATING:";

// The record line is identifier and starting elevation; a line with an elevation in 21-30 is a
// rating row.
const RatingLayout& StructureLayout();

// Reads "~Struct.tmp" into the store (2 fields, 3 columns).
void ReadStructureSection(const std::string& path, RecordStore& store);
// Rewrites it; false when the file could not be written.
bool WriteStructureSection(const std::string& path, const RecordStore& store);

std::string StructureRecordLine(const RecordStore& store, int k);  // 30 characters
std::string StructureRatingLine(const RecordStore& store, int i);  // 50 characters

// The check of entry box 2-5 on its own: nothing (box left as it is, never checked) for a blank
// box; without a structure chosen every box is refused. The elevations are numbers, discharge
// and storage numbers not below 0. The units do not change the limits.
std::optional<FieldCheck> CheckStructureBox(int box, const std::string& text, bool chosen);
// The limits of entry box 2-5 (none for any other box).
const FieldLimits& StructureLimits(int box);

// The order of a discharge or storage: above the previous row's value when there is a previous
// row, below the next row's when there is a next data row. Values are read as leading numbers, a
// blank as 0.
bool StructureValueInOrder(const std::string& value, const std::string* previous, const std::string* next);

}  // namespace syl
