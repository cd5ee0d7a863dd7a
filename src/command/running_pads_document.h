#pragma once

#include <QString>

#include <memory>

namespace partwright::automation {
class Desktop;
}
namespace partwright::automation::pads {
class Document;
}

namespace partwright::command {

// The open design of the running PADS program CLASS_NAME, for the commands that work only with a
// running instance and never start one. Null when none runs, it has no design open, or reaching
// it fails in any other way: each caller then ends in its own way.
std::shared_ptr<automation::pads::Document> runningPadsDocument(automation::Desktop& desktop,
                                                                const QString& className);

}  // namespace partwright::command
