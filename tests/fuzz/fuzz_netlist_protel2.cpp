// Any bytes given as an OrCAD Protel2 netlist.
#include "netlist_fuzz_input.h"
#include "readers/protel2_netlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return partwright::fuzz::readNetlistBytes<partwright::readers::Protel2Netlist>(data, size);
}
