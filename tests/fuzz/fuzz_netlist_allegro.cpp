// Any bytes given as an OrCAD Allegro netlist.
#include "netlist_fuzz_input.h"
#include "readers/allegro_netlist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return partwright::fuzz::readNetlistBytes<partwright::readers::AllegroNetlist>(data, size);
}
