// The watershed schematic's data side: the network read from a saved input file and the tree
// layout that places one icon and one label per element. The schematic window draws from the
// positions and visibility held here; it shows the messages that the load and the build hand back.
//
// Tables are 1-based (row 0 is an unused placeholder), so row numbers read as the engineer counts
// them: row 1 is always the outlet. Rows, levels, columns and tree positions are 32-bit whole
// numbers, so networks of any practical size lay out.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace syl {

// Element types, as the one-character type text of an element.
constexpr char kChannelReach = '1';
constexpr char kStructureReach = '2';
constexpr char kOutletElement = '3';
constexpr char kSubAreaElement = '4';

struct SchematicElement {
  std::string ElementName;    // identifier, cut of blanks
  char ElementType = kChannelReach;
  int DownstreamIndex = 0;    // row that receives this element's flow; 0 for none
  std::string ReceivingName;  // receiving-reach field, cut of blanks; empty for the outlet
  bool Placed = false;        // has a place in the tree
  int FirstUpstream = 0;      // first row draining into this one
  int NextSibling = 0;        // next row draining into the same downstream row
  int SubtreeWidth = 1;       // leaves of the upstream tree, at least 1
  int Level = 0;              // steps upstream from the outlet
  int Column = 0;             // horizontal place; the icon's x is 10 times it
  bool Visited = false;       // walk mark
};

struct SplitFlowLink {
  int SourceIndex = 0;      // reach whose flow is split (the outlet before the first reach)
  std::string SourceName;   // that reach's name; empty for the outlet
  int TargetIndex = 0;      // element receiving the diverted flow; 0 when none bears the name
  std::string TargetName;   // split reach named on the SPLIT FLOW line, cut of blanks
};

// Position (top-left corner, picture units) and state of one element's icon or label.
struct SchematicIcon {
  double x = 0;
  double y = 0;
  bool visible = false;
  int picture = 0;      // image list picture: the element type's number
  std::string toolTip;  // the element's name followed by one blank
};
struct SchematicLabel {
  double x = 0;
  double y = 0;
  bool visible = false;
  std::string caption;
};

// The icons' size in the picture's current units, supplied by the window.
struct IconSize {
  double width = 0;
  double height = 0;
};

enum class SchematicMessageIcon { None, Critical, Exclamation };

struct SchematicMessage {
  std::string text;
  std::string title;  // empty: the program's own title
  SchematicMessageIcon icon = SchematicMessageIcon::None;
};

bool operator==(const SchematicMessage& a, const SchematicMessage& b);

enum class LoadOutcome {
  Loaded,         // the network has at least the outlet and one record
  NoElements,     // neither section holds a record: nothing to draw, no message
  FileError,      // the file could not be opened or read: "Load File Error"
  DuplicateName,  // two elements answer to a receiving name: the window closes
};

struct LoadResult {
  LoadOutcome outcome = LoadOutcome::NoElements;
  std::optional<SchematicMessage> message;  // to show once, then act on the outcome
};

enum class BuildOutcome {
  Laid,            // laid out: the window draws links, diversions and legend and fits the view
  NothingToDraw,   // no element takes part
  NotConnected,    // some element does not drain to the outlet; it is parked beside the tree
};

struct BuildResult {
  BuildOutcome outcome = BuildOutcome::NothingToDraw;
  std::optional<SchematicMessage> message;  // only on the build that first sets BuildFailed
  bool ok() const { return outcome == BuildOutcome::Laid; }
};

struct SchematicModel {
  std::vector<SchematicElement> Elements{1};  // rows 1..; row 0 unused
  std::vector<SplitFlowLink> SplitFlows{1};   // rows 1..; row 0 unused
  int ElementCount = 0;
  int ReachElementCount = 0;
  int SubAreaElementCount = 0;
  int SplitFlowCount = 0;

  // One icon and one label per element row ever loaded, indices 0..IconCount (0 never an element).
  int IconCount = 1;
  std::vector<SchematicIcon> Icons{2};
  std::vector<SchematicLabel> Labels{2};

  // The View switches; every load turns all three on.
  bool ShowSubAreas = true;
  bool ShowLegend = true;
  bool ShowLabels = true;

  int RootElement = 1;
  // Set by the build that first finds elements not draining to the outlet; the window clears it
  // when it is loaded and at each activation, so that message shows once per activation.
  bool BuildFailed = false;

  SchematicElement& Element(int row) { return Elements[static_cast<size_t>(row)]; }
  const SchematicElement& Element(int row) const { return Elements[static_cast<size_t>(row)]; }
};

// Texts of the schematic's messages.
constexpr const char* kLoadFileError = "Load File Error";
constexpr const char* kDuplicateTitle = "Plot Error";
std::string DuplicateNameText(const std::string& receivingName);
constexpr const char* kInvalidSchematic = "Unable to generate valid schematic.";
constexpr const char* kInvalidSchematicTitle = "Sylvanor: Error Message";

// Rebuilds the tables, the counts and the downstream links from the saved input file at `path`
// (the last STREAM REACH and the last SUB-AREA section), turns the three switches on and stacks
// the icons in a starting column. A refused load (file error, duplicate receiving name) leaves
// every count at 0.
LoadResult LoadNetwork(SchematicModel& model, const std::string& path, IconSize icon);

// Lays the network out as a tree growing upward from the outlet: shows the icons (and, with the
// Labels switch, the labels) of the rows taking part, places every element that drains to the
// outlet and parks the others to the right of the tree.
BuildResult BuildSchematic(SchematicModel& model, IconSize icon);

}  // namespace syl
