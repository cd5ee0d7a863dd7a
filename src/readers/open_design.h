#pragma once

#include <memory>

namespace partwright::automation::pads {
class Application;
class Document;
}  // namespace partwright::automation::pads

namespace partwright::readers {

// The design a PADS reader works on, as its guarded first steps find it.
struct OpenDesign {
  std::shared_ptr<automation::pads::Document> document;  // null when none could be reached
  int componentCount = 0;                                // 0 when it cannot be read
};

// The active document of APP (which may be null) and its number of components; a failing call
// counts as no design and no components, so the reader reports "No Components Export!!!".
OpenDesign openDesignOf(const std::shared_ptr<automation::pads::Application>& app);

}  // namespace partwright::readers
