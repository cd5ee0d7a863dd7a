#pragma once

#include <random>
#include <vector>

namespace partwright::bench {

struct PartKind {
  const char* prefix;
  int weight;
  std::vector<const char*> values;
  std::vector<const char*> footprints;
  bool smd;
};

// A board's mix: mostly passives in a few dozen values, some chips, a few of everything else.
// The Create benchmarks draw their parts from it, so that a netlist and a board hold the same.
inline const std::vector<PartKind>& partKinds() {
  static const std::vector<PartKind> kinds = {
      {"R",
       38,
       {"10K", "4K7", "1K", "100R", "22", "0R", "47K", "100K", "2K2", "R10", "1M", "330"},
       {"0402", "0603", "0805", "1206"},
       true},
      {"C",
       30,
       {"104", "100NF/50V", "10UF", "1UF 10%", "22PF", "4.7UF/16V", "103", "470", "1NF"},
       {"0402", "0603", "0805", "C1206", "CAP-D5"},
       true},
      {"U",
       8,
       {"STM32F103", "LM358", "74HC595", "555", "AMS1117-3.3", "24C02"},
       {"LQFP48", "SOIC8", "SOT-223", "TSSOP16"},
       true},
      {"L", 5, {"10UH", "4.7UH", "100NH", "1MH"}, {"0805", "CD54", "0603"}, true},
      {"D", 5, {"1N4148", "SS34", "BAT54"}, {"SOD-123", "SMA", "sot-23"}, true},
      {"Q", 4, {"S8050", "AO3400", "2N7002"}, {"SOT-23", "TO-92"}, true},
      {"LED", 2, {"RED", "GREEN", "BLUE"}, {"0603", "0805"}, true},
      {"CN", 2, {"4P", "2P", "6P"}, {"XH2.54-4P", "PH2.0-2P"}, false},
      {"J", 1, {"HDR2X5", "USB-C"}, {"HDR", "USB"}, false},
      {"Y", 1, {"12MHZ", "32.768K", "8MHZ"}, {"HC49", "3225"}, false},
      {"TP", 2, {"TP"}, {"TP1.0"}, true},
      {"FB", 2, {"600R/100MHZ"}, {"0603"}, true},
  };
  return kinds;
}

// Draws kinds of the mix by their weights.
class PartKindDraw {
 public:
  PartKindDraw() : pick_(weights().begin(), weights().end()) {}
  const PartKind& operator()(std::mt19937& random) {
    return partKinds()[static_cast<std::size_t>(pick_(random))];
  }

 private:
  static const std::vector<int>& weights() {
    static const std::vector<int> all = [] {
      std::vector<int> result;
      for (const PartKind& kind : partKinds()) result.push_back(kind.weight);
      return result;
    }();
    return all;
  }
  std::discrete_distribution<int> pick_;
};

}  // namespace partwright::bench
