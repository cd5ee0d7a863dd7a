// Any bytes given as an OrCAD PCAD netlist.
#include "netlist_fuzz_input.h"
#include "readers/pcad_netlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return partwright::fuzz::readNetlistBytes<partwright::readers::PcadNetlist>(data, size);
}
