// Any bytes given as a Cadence Allegro part list.
#include "netlist_fuzz_input.h"
#include "readers/cadence_allegro_part_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return partwright::fuzz::readNetlistBytes<partwright::readers::CadenceAllegroPartList>(data,
                                                                                         size);
}
