// Any bytes given as an OrCAD PADS2K netlist.
#include "netlist_fuzz_input.h"
#include "readers/pads2k_netlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return partwright::fuzz::readNetlistBytes<partwright::readers::Pads2kNetlist>(data, size);
}
