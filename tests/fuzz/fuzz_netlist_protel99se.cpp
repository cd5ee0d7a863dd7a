// Any bytes given as a Protel 99 SE / Altium Designer netlist.
#include "netlist_fuzz_input.h"
#include "readers/protel99se_netlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return partwright::fuzz::readNetlistBytes<partwright::readers::Protel99seNetlist>(data, size);
}
