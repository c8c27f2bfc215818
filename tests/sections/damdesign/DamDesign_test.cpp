// The two dam-design sections through the input file: every pattern of blank and filled lines
// 2-4 that Accept writes comes back from the saved file whole, with every value, and a file
// saved, opened and saved again keeps every byte; the one pattern whose line 4 the open would
// lose is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "controller/InputFile.h"
#include "controller/StandardLandUse.h"
#include "sections/damdesign/Psh.h"
#include "sections/damdesign/Sdh.h"
#include "support/TempFolder.h"
#include "toolkit/FileOps.h"
#include "toolkit/Session.h"

using namespace syl;

namespace {

// Which of lines 2, 3 and 4 hold text, as bits: 1 line 2, 2 line 3, 4 line 4.
constexpr int kLine2 = 1, kLine3 = 2, kLine4 = 4;

// What Accept does with a pattern: writes it, refuses it, or writes nothing (nothing entered).
enum class Outcome { Written, Refused, Nothing };

Outcome Expected(int pattern) {
  if (pattern == 0) return Outcome::Nothing;
  if (pattern == kLine4) return Outcome::Refused;  // lines 2 and 3 blank: line 4 is lost
  return Outcome::Written;
}

const char* const kDescription = "Upper Creek dam";

// The principal spillway window as typed: line 2 the description; line 3 a climatic index and
// the default areal correction factors, or the factors emptied; line 4 precipitation and the
// 2-year rainfall.
PshForm Psh(int pattern) {
  namespace F = PshField;
  PshForm f;
  f.Load({});
  if (pattern & kLine2) f.SetText(F::Description, kDescription);
  if (pattern & kLine3) {
    f.SetText(F::ClimaticIndex, "0.5");
  } else {
    f.SetText(F::ArealCorrection1Day, "");
    f.SetText(F::ArealCorrection10Day, "");
  }
  if (pattern & kLine4)
    for (auto [field, text] : {std::pair{F::Precipitation1Day, "6.2"}, {F::Precipitation10Day, "12.5"}, {F::Rain2yr24hr, "3.5"}})
      f.SetText(field, text);
  return f;
}

// The stability/freeboard window as typed: line 2 the description; line 3 design class "Other"
// with its two rain tables, design rainfalls and a factor, or no class and the factors emptied;
// line 4 the 2-year rainfall.
SdhForm Sdh(int pattern) {
  namespace F = SdhField;
  SdhForm f;
  f.Load({});
  if (pattern & kLine2) f.SetText(F::Description, kDescription);
  if (pattern & kLine3) {
    f.SetComboText(SdhCombo::DesignClass, "Other");
    f.SetComboText(SdhCombo::StabilityTable, "Type II");
    f.SetComboText(SdhCombo::FreeboardTable, "Type II");
    f.SetDesignClassFrames();
    for (auto [field, text] : {std::pair{F::StabilityArealCorrection, "0.9"}, {F::StabilityRainfall, "12.5"},
                               {F::FreeboardRainfall, "18.5"}})
      f.SetText(field, text);
  } else {
    f.SetText(F::StabilityArealCorrection, "");
    f.SetText(F::FreeboardArealCorrection, "");
  }
  if (pattern & kLine4) f.SetText(F::Rain2yr24hr, "3.1");
  return f;
}

// The lines Accept writes for a window's pattern, or none, after checking whether it is
// entered and its refusal.
template <typename Form>
std::optional<std::vector<std::string>> Accepted(const Form& f, int pattern, const std::string& refusal) {
  SCOPED_TRACE(pattern);
  const Outcome expected = Expected(pattern);
  EXPECT_EQ(expected != Outcome::Nothing, f.AnythingEntered());
  EXPECT_EQ(expected == Outcome::Refused ? refusal : "", f.AcceptRefusal());
  if (expected != Outcome::Written) return std::nullopt;
  const std::vector<std::string> lines = f.SectionLines();
  EXPECT_EQ(4u, lines.size());
  for (int line = 2; line <= 4; ++line)
    EXPECT_EQ((pattern & (1 << (line - 2))) == 0, Trim(lines[static_cast<size_t>(line - 1)]).empty()) << line;
  return lines;
}

// What the window shows; typed values here hold a point, so the file gives them back as typed.
std::vector<std::string> PshShown(const PshForm& f) {
  std::vector<std::string> v;
  for (int i = 0; i < kPshFields; ++i) v.push_back(f.text(i));
  // Blank areal correction factors open as the window's default.
  for (int i : {PshField::ArealCorrection1Day, PshField::ArealCorrection10Day})
    if (v[static_cast<size_t>(i)].empty()) v[static_cast<size_t>(i)] = "1.0";
  v.push_back(f.indexComputed() ? "Opt 1" : "Opt 2");
  v.push_back(f.runoffBasis() ? "Opt 5" : "Opt 4");
  return v;
}

std::vector<std::string> SdhShown(const SdhForm& f) {
  std::vector<std::string> v;
  for (int i = 0; i < kSdhFields; ++i) v.push_back(f.text(i));
  for (int c = SdhCombo::DesignClass; c <= SdhCombo::FreeboardTable; ++c) v.push_back(f.comboText(c));
  return v;
}

}  // namespace

TEST(DamDesignSections, EveryPatternOfBlankLinesIsRefusedOrComesBackWhole) {
  syltest::TempFolder dir;
  Session s;
  s.setFolders(dir / "profile", dir / "bin");
  ASSERT_TRUE(s.createUserFolders());
  LoadStandardLandUse();
  auto open = [&](const std::string& path) {
    s.InputFileName = path;
    std::vector<std::string> warnings;
    EXPECT_TRUE(OpenInputFile(s, [&](const std::string& text, const std::string&) { warnings.push_back(text); }).named);
    EXPECT_EQ(std::vector<std::string>{}, warnings);
  };
  const std::string pshRefusal =
      "Fill in the Description or the Areal Correction Factors: with both blank, the 2-Yr 24-Hr Rainfall, "
      "Precipitation and Runoff values would be lost when the file is opened again.";
  const std::string sdhRefusal =
      "Fill in the Description or the Design Class: with both blank, the 2-Yr 24-Hr Rainfall would be lost when the "
      "file is opened again.";

  // Every pattern of the one section beside every pattern of the other, so that each is met as
  // the last section of the file and before another.
  for (int p = 0; p < 8; ++p) {
    for (int q = 0; q < 8; ++q) {
      SCOPED_TRACE(testing::Message() << "principal spillway " << p << ", stability/freeboard " << q);
      const PshForm psh = Psh(p);
      const SdhForm sdh = Sdh(q);
      const auto pshLines = Accepted(psh, p, pshRefusal);
      const auto sdhLines = Accepted(sdh, q, sdhRefusal);
      s.deleteTempFiles();
      std::string pshBytes, sdhBytes;
      if (pshLines) {
        ASSERT_TRUE(WriteLines(s.TempFile[kPSH], *pshLines));
        pshBytes = ReadFileBytes(s.TempFile[kPSH]);
      }
      if (sdhLines) {
        ASSERT_TRUE(WriteLines(s.TempFile[kSDH], *sdhLines));
        sdhBytes = ReadFileBytes(s.TempFile[kSDH]);
      }
      const std::string saved = dir / "dam.inp";
      s.InputFileName = saved;
      ASSERT_TRUE(SaveInputFile(s));
      const std::string first = ReadFileBytes(saved);
      // Each section stands in the file as the window wrote it: the other programs that read the
      // file find its values where they always were.
      EXPECT_NE(std::string::npos, first.find(pshBytes));
      EXPECT_NE(std::string::npos, first.find(sdhBytes));

      open(saved);
      EXPECT_EQ(pshBytes, ReadFileBytes(s.TempFile[kPSH]));
      EXPECT_EQ(sdhBytes, ReadFileBytes(s.TempFile[kSDH]));
      EXPECT_EQ(pshLines.has_value(), FileExists(s.TempFile[kPSH]));
      EXPECT_EQ(sdhLines.has_value(), FileExists(s.TempFile[kSDH]));
      if (pshLines) {
        PshForm reopened;
        reopened.Load(ReadSectionLines(s.TempFile[kPSH]));
        EXPECT_EQ(PshShown(psh), PshShown(reopened));
      }
      if (sdhLines) {
        SdhForm reopened;
        reopened.Load(ReadSectionLines(s.TempFile[kSDH]));
        EXPECT_EQ(SdhShown(sdh), SdhShown(reopened));
      }
      ASSERT_TRUE(SaveInputFile(s));
      EXPECT_EQ(first, ReadFileBytes(saved));
    }
  }
}

namespace {

// A section as its window holds it: the form loaded from the first four lines, the header's text
// after the title, and the lines kept as read.
template <class Form>
struct Held {
  explicit Held(const std::vector<std::string>& lines) {
    form.Load({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(lines.size(), 4))});
    lead.ReadHeader(lines.front());
    kept = KeepDamDesignLines(lines, Built());
  }
  std::vector<std::string> Built() const { return lead.WithHeaderLine(form.SectionLines()); }
  std::vector<std::string> Written() const {
    const std::vector<std::string> built = Built();
    return LinesToWrite(kept.get(), built);
  }
  std::string Question(const char* title) const { return DamDesignTextLeftOut(kept.get(), Built(), title, &lead); }

  Form form;
  SectionLead lead;
  std::shared_ptr<const KeptRecord> kept;
};

struct NothingEnteredCase {
  const char* name;
  bool psh;  // else the stability/freeboard section
  std::vector<std::string> lines;
  std::string named;  // Accept's question once a description is typed
};

template <class Form>
void CheckNothingEntered(const NothingEnteredCase& c, const char* title) {
  Held<Form> held(c.lines);
  EXPECT_EQ(std::vector<std::string>{}, held.form.SectionLines()) << "nothing entered";
  EXPECT_EQ(c.lines, held.Written()) << "an untouched Accept writes the lines as read";
  EXPECT_EQ("", held.Question(title));
  held.form.SetText(0, "Lower dam");
  EXPECT_EQ(held.Built(), held.Written());
  EXPECT_EQ(c.named, held.Question(title));
}

}  // namespace

// A section whose fields build no lines, as a file edited by hand may hold one: a value the
// window sets aside (a depth of a frame no design class uses, a drainage area without its channel
// loss factor), or text outside the fields. An Accept that changes nothing writes it as read and
// asks nothing; once a description is typed, Accept names what the write leaves out.
TEST(DamDesignSections, ASectionOfNothingEnteredKeepsItsValuesAsReadOrNamesThem) {
  const std::string psh = std::string(kPshHeader) + std::string(40 - std::string(kPshHeader).size(), ' ');
  const std::string sdh = std::string(kSdhHeader) + std::string(40 - std::string(kSdhHeader).size(), ' ');
  const std::string factors = std::string(40, ' ') + "1.0       1.0";  // the defaults, in their columns
  auto values = [](const char* section, const char* values) {
    return std::string("The values of the ") + section + " section that the window does not show (" + values +
           ") will not be written.\rAccept without them?";
  };
  const NothingEnteredCase cases[] = {
      {"a P-100 depth and no design class", false,
       {sdh, std::string(70, ' '), factors, std::string(34, ' ') + "3.1"},
       values("Stability Freeboard Data", "3.1")},
      {"a P-100 depth after two blank lines", false,
       {sdh, "", "", std::string(10, ' ') + "5."},
       values("Stability Freeboard Data", "5.")},
      {"a drainage area without its channel loss factor", true,
       {psh, "", "", std::string(70, ' ') + "2.1"},
       values("Principal Spillway Data", "2.1")},
      {"the default factors alone", false, {sdh, std::string(70, ' '), factors}, ""},
      {"a note after the title and text past the description", true,
       {psh + "  my basin", std::string(70, ' ') + "rev 2"},
       "The text outside the fields of the Principal Spillway Data section (rev 2) will not be written.\r"
       "Accept without it?"},
  };
  for (const NothingEnteredCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.psh)
      CheckNothingEntered<PshForm>(c, kPshRainfallPlace.title);
    else
      CheckNothingEntered<SdhForm>(c, kSdhRainfallPlace.title);
  }
}
