/*
 * Runs seven netlist readers over the sample files in the examples folder and compares each result
 * with one shared list of five parts. The list is compared in order, so a sample must yield C1,
 * C2, R1, R2, U1 in that sequence.
 */
#include "common/read_text_file.h"
#include "readers/allegro_netlist.h"
#include "readers/cadence_allegro_part_list.h"
#include "readers/mentor_component_file.h"
#include "readers/pads2k_netlist.h"
#include "readers/pcad_netlist.h"
#include "readers/protel2_netlist.h"
#include "readers/protel99se_netlist.h"

#include <gtest/gtest.h>

#include <QString>

namespace partwright::readers {
namespace {

// The sample files a new user tries Create with must give the same five parts in every format.
TEST(ExamplesTest, EverySampleGivesItsFiveParts) {
  struct Sample {
    const char* file;
    std::vector<NetlistEntry> (*read)(LineSource&);
    // Put on both sides of the expected footprint. The Cadence reader leaves the apostrophes on,
    // so its C1 must read 'C0805' where the others read C0805; values carry none in either case.
    const char* footprintQuote;
  };
  const Sample samples[] = {
      {"protel99se.net", &Protel99seNetlist::read, ""},
      {"orcad_protel2.net", &Protel2Netlist::read, ""},
      {"orcad_allegro.net", &AllegroNetlist::read, ""},
      {"cadence_allegro.txt", &CadenceAllegroPartList::read, "'"},
      {"orcad_mentor.CMP", &MentorComponentFile::read, ""},
      {"orcad_pcad.net", &PcadNetlist::read, ""},
      {"orcad_pads2k.asc", &Pads2kNetlist::read, ""},
  };
  for (const Sample& sample : samples) {
    // A LineSource is used up by reading, so each sample gets its own.
    LineSource lines(readTextFile(QStringLiteral(PARTWRIGHT_SOURCE_DIR "/examples/") +
                                  QLatin1String(sample.file))
                         .text);
    const QString q = QLatin1String(sample.footprintQuote);
    const std::vector<NetlistEntry> expected{
        {"C1", q + "C0805" + q, "100nF"}, {"C2", q + "C0805" + q, "100nF"},
        {"R1", q + "R0603" + q, "10K"},   {"R2", q + "R0603" + q, "4.7K"},
        {"U1", q + "SOIC8" + q, "LM358"},
    };
    EXPECT_EQ(sample.read(lines), expected) << sample.file;
  }
}

}  // namespace
}  // namespace partwright::readers
