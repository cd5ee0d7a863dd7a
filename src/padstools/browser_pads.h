#pragma once

#include "automation/automation_error.h"
#include "automation/pads/pads.h"
#include "automation/pads_program.h"
#include "command/command_context.h"
#include "command/skip_failed_step.h"

#include <memory>
#include <utility>

namespace partwright::padstools {

namespace ap = automation::pads;

// The running instance of the program, attached afresh for one command; null when it does not
// run. The browser never starts a program.
std::shared_ptr<ap::Application> attachRunning(command::CommandContext& ctx,
                                               automation::PadsProgram program);

// One step of a command that goes on past a failing call: false when the step failed.
template <typename Step>
bool step(Step&& body) {
  return command::skipFailedStep(std::forward<Step>(body));
}

// The object itself, held; error 91 when it is Nothing. The built-in programs and automation
// alike hand out a fresh object per call, so a reference must not outlive its pointer.
template <class T>
std::shared_ptr<T> need(std::shared_ptr<T> object) {
  ap::requireObject(object);
  return object;
}

// The active document, or error 91 when the program has none.
inline std::shared_ptr<ap::Document> documentOf(const std::shared_ptr<ap::Application>& app) {
  return need(ap::requireObject(app).activeDocument());
}

inline void clearSelection(ap::Document& doc) {
  doc.selectObjects(std::nullopt, std::nullopt, false);
}

}  // namespace partwright::padstools

namespace partwright::padstools {

// A member of a GetObjects result of type 1 as the part it is; error 91 when it is none.
inline std::shared_ptr<ap::Component> asComponent(const std::shared_ptr<ap::PadsObject>& object) {
  return need(std::dynamic_pointer_cast<ap::Component>(object));
}

// The parts of a GetObjects result of type 1, in its order.
inline std::shared_ptr<ap::Collection<ap::PadsObject>> selectedComponents(ap::Document& doc) {
  return doc.getObjects(ap::ObjectType::Component, std::nullopt, true);
}

}  // namespace partwright::padstools
