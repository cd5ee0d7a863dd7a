// Any bytes given as an OrCAD Mentor EE component file.
#include "netlist_fuzz_input.h"
#include "readers/mentor_component_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return partwright::fuzz::readNetlistBytes<partwright::readers::MentorComponentFile>(data, size);
}
