/*
 * Answers automation calls on a design document from the model held by its context. The usual path
 * is to report the call through read or act, check that the design supports it, then use the
 * model; setters finish with changed. The collection getters build no members themselves: they
 * give a ModelCollection functions that wrap model records when run. getObjects differs, as it
 * fixes its members and their names at the time of the call.
 */
#include "builtin/pads/pads_document.h"

#include "automation/automation_error.h"
#include "builtin/pads/model_collection.h"
#include "builtin/pads/pads_component.h"
#include "builtin/pads/pads_decal.h"
#include "builtin/pads/pads_gate.h"
#include "builtin/pads/pads_jumper.h"
#include "builtin/pads/pads_layer.h"
#include "builtin/pads/pads_net.h"
#include "builtin/pads/pads_pin.h"
#include "builtin/pads/pads_router.h"
#include "builtin/pads/pads_sheet.h"
#include "builtin/pads/pads_via.h"
#include "builtin/pads/pads_view.h"
#include "common/parallel_chunks.h"
#include "common/wildcard_match.h"
#include "common/wildcard_pattern_error.h"

#include <QJsonValue>

namespace partwright::builtin::pads {

namespace ap = automation::pads;
using ap::ObjectType;
using automation::AutomationError;
using automation::ErrorCode;

namespace {

// Shortens the return types below, which must still equal the full types declared in the header.
template <class T>
using CollectionPtr = std::shared_ptr<ap::Collection<T>>;

// A snapshot of objects with the names they had when it was taken.
struct Snapshot {
  // Runs parallel to names: entry i of one belongs to entry i of the other, which is why both grow
  // only through add.
  std::vector<std::shared_ptr<ap::PadsObject>> objects;
  std::vector<QString> names;
  void add(std::shared_ptr<ap::PadsObject> object, const QString& name) {
    objects.push_back(std::move(object));
    names.push_back(name);
  }
};

// With no pattern every name fits. Otherwise both sides are upper-cased first, so case is ignored:
// name "r1" and pattern "R1" are compared as equal text. A malformed pattern leaves here as a
// Refused automation error, not as the matcher's own exception.
bool nameFits(const QString& name, const std::optional<QString>& pattern) {
  if (!pattern) return true;
  try {
    return wildcardMatch(name.toUpper(), pattern->toUpper());
  } catch (const WildcardPatternError&) {
    throw AutomationError(ErrorCode::Refused,
                          QStringLiteral("Invalid name pattern: %1").arg(*pattern));
  }
}

// What a part's own reads give, in the document's unit.
ap::BoardPart boardPart(const DesignModel& model, const ComponentData& c) {
  // The values are matched by position, so their order must follow BoardPart. The cast is needed
  // because braces do not allow narrowing from a size to an int. Only the four coordinates go
  // through toUnit; orientation is passed on as stored.
  return {c.name,
          c.decal,
          c.attributes,
          static_cast<int>(c.pins.size()),
          c.layer,
          model.toUnit(c.x),
          model.toUnit(c.y),
          model.toUnit(c.centerX),
          model.toUnit(c.centerY),
          c.orientation,
          c.smd,
          c.glued};
}

}  // namespace

PadsDocument::PadsDocument(DesignContext context) : context_(std::move(context)) {}

QString PadsDocument::name() {
  context_.read(QStringLiteral("Name"));
  return context_.model->name;
}

CollectionPtr<ap::Component> PadsDocument::components() {
  context_.read(QStringLiteral("Components"));
  // The functions below capture this copy and not the document object, so a collection may outlive
  // the document it came from. The other collection getters do the same.
  auto context = context_;
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Component>> parts;
    for (const auto& c : context.model->components) {
      parts.push_back(std::make_shared<PadsComponent>(context, c));
    }
    return parts;
  };
  auto find = [context](const QString& name) -> std::shared_ptr<ap::Component> {
    const auto c = context.model->findComponent(name);
    // An unknown name gives null, not an error.
    return c ? std::make_shared<PadsComponent>(context, c) : nullptr;
  };
  // Parts are never added or removed, so Count needs no member objects: a count of a large board
  // would otherwise make one object per part only to be thrown away.
  auto size = [context] { return context.model->components.size(); };
  // The empty At means that no lookup by number is supplied. It has to be written out because the
  // membership and size arguments come after it.
  return std::make_shared<ModelCollection<ap::Component>>(
      context_, QStringLiteral("Components"), list, find, ModelCollection<ap::Component>::At{},
      Membership::Fixed, size);
}

std::optional<std::vector<ap::BoardPart>> PadsDocument::boardParts() {
  // This path reports no read, so it is open only while the context lets reads pass unseen, and
  // only for boards. An empty optional means that no bulk answer is given; a board without parts
  // gives an empty vector instead.
  if (!context_.readPassesUnseen() || context_.model->isSchematic()) return std::nullopt;
  const DesignModel& model = *context_.model;
  // Sized before the chunks start, because they assign by index. Growing the vector from inside
  // them would move elements that other chunks are writing.
  std::vector<ap::BoardPart> parts(model.components.size());
  // The records are plain data, read only, and each chunk fills its own positions.
  forEachChunk(parts.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) parts[i] = boardPart(model, *model.components[i]);
  });
  return parts;
}

CollectionPtr<ap::Net> PadsDocument::nets() {
  context_.read(QStringLiteral("Nets"));
  auto context = context_;
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Net>> nets;
    for (const auto& n : context.model->nets) nets.push_back(std::make_shared<PadsNet>(context, n));
    return nets;
  };
  // Lookup goes straight to the model, so finding one net does not wrap the others.
  auto find = [context](const QString& name) -> std::shared_ptr<ap::Net> {
    const auto n = context.model->findNet(name);
    return n ? std::make_shared<PadsNet>(context, n) : nullptr;
  };
  return std::make_shared<ModelCollection<ap::Net>>(context_, QStringLiteral("Nets"), list, find);
}

CollectionPtr<ap::Pin> PadsDocument::pins() {
  context_.read(QStringLiteral("Pins"));
  auto context = context_;
  // Pins come out part by part, in the order of each part's own list. A wrapper knows its pin by
  // part record and zero-based index: with parts of two and three pins, the fourth entry is index
  // 1 of the second part.
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Pin>> pins;
    for (const auto& c : context.model->components) {
      for (size_t i = 0; i < c->pins.size(); ++i) {
        pins.push_back(std::make_shared<PadsPin>(context, c, static_cast<int>(i)));
      }
    }
    return pins;
  };
  auto find = [context](const QString& name) -> std::shared_ptr<ap::Pin> {
    // The result pairs the part record with the pin's index in it, the same two values that list
    // passes to PadsPin.
    const auto found = context.model->findPin(name);
    return found ? std::make_shared<PadsPin>(context, found->first, found->second) : nullptr;
  };
  return std::make_shared<ModelCollection<ap::Pin>>(context_, QStringLiteral("Pins"), list, find);
}

CollectionPtr<ap::Jumper> PadsDocument::jumpers() {
  context_.read(QStringLiteral("Jumpers"));
  auto context = context_;
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Jumper>> jumpers;
    for (const auto& j : context.model->jumpers) {
      jumpers.push_back(std::make_shared<PadsJumper>(context, j));
    }
    return jumpers;
  };
  auto find = [context](const QString& name) -> std::shared_ptr<ap::Jumper> {
    const auto j = context.model->findJumper(name);
    return j ? std::make_shared<PadsJumper>(context, j) : nullptr;
  };
  return std::make_shared<ModelCollection<ap::Jumper>>(context_, QStringLiteral("Jumpers"), list,
                                                       find);
}

CollectionPtr<ap::Decal> PadsDocument::decals() {
  context_.read(QStringLiteral("Decals"));
  auto context = context_;
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Decal>> decals;
    // Decals are known by name alone, so the wrapper gets a name where nets and jumpers get a
    // shared record.
    for (const auto& name : context.model->decalNames()) {
      decals.push_back(std::make_shared<PadsDecal>(context, name));
    }
    return decals;
  };
  auto find = [context](const QString& name) -> std::shared_ptr<ap::Decal> {
    if (!context.model->decalNames().contains(name)) return nullptr;
    return std::make_shared<PadsDecal>(context, name);
  };
  // The nullptr fills the place of the lookup by number so that the membership can be given.
  // Decals are marked Live, where components are marked Fixed.
  return std::make_shared<ModelCollection<ap::Decal>>(context_, QStringLiteral("Decals"), list,
                                                      find, nullptr, Membership::Live);
}

CollectionPtr<ap::Via> PadsDocument::vias() {
  context_.read(QStringLiteral("Vias"));
  auto context = context_;
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Via>> vias;
    // A via is known only by its position in the model's list, so reordering that list would make
    // existing wrappers point at different vias.
    for (size_t i = 0; i < context.model->vias.size(); ++i) {
      vias.push_back(std::make_shared<PadsVia>(context, static_cast<int>(i)));
    }
    return vias;
  };
  // Vias have no lookup by name; the null stands where the other collections pass find.
  return std::make_shared<ModelCollection<ap::Via>>(context_, QStringLiteral("Vias"), list,
                                                    nullptr);
}

CollectionPtr<ap::Sheet> PadsDocument::sheets() {
  context_.read(QStringLiteral("Sheets"));
  auto context = context_;
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Sheet>> sheets;
    for (const auto& name : context.model->sheets) {
      sheets.push_back(std::make_shared<PadsSheet>(context, name));
    }
    return sheets;
  };
  auto find = [context](const QString& name) -> std::shared_ptr<ap::Sheet> {
    // The name is checked first because PadsSheet is built from the bare name, with no record
    // whose absence could be noticed.
    if (!context.model->sheets.contains(name)) return nullptr;
    return std::make_shared<PadsSheet>(context, name);
  };
  return std::make_shared<ModelCollection<ap::Sheet>>(context_, QStringLiteral("Sheets"), list,
                                                      find);
}

CollectionPtr<ap::Layer> PadsDocument::layers() {
  context_.read(QStringLiteral("Layers"));
  auto context = context_;
  auto list = [context] {
    std::vector<std::shared_ptr<ap::Layer>> layers;
    for (const auto& l : context.model->layers) {
      layers.push_back(std::make_shared<PadsLayer>(context, l));
    }
    return layers;
  };
  auto find = [context](const QString& name) -> std::shared_ptr<ap::Layer> {
    const auto l = context.model->findLayer(name);
    return l ? std::make_shared<PadsLayer>(context, l) : nullptr;
  };
  // Layers are the one collection here with its own lookup by number. The argument is a layer
  // number as the model knows it, not a position in the list, and an unknown one gives null.
  auto byNumber = [context](int number) -> std::shared_ptr<ap::Layer> {
    const auto l = context.model->findLayer(number);
    return l ? std::make_shared<PadsLayer>(context, l) : nullptr;
  };
  return std::make_shared<ModelCollection<ap::Layer>>(context_, QStringLiteral("Layers"), list,
                                                      find, byNumber);
}

// Sets or clears selection flags by type and exact name. A missing name fits every object. A
// missing type covers parts, nets, pins and jumpers, but not gates. Unlike getObjects, the
// comparison is case-sensitive and knows no wildcards: "r1" does not reach a part called "R1".
void PadsDocument::selectObjects(std::optional<ObjectType> type, const std::optional<QString>& name,
                                 bool select) {
  // A missing type or name is passed as JSON null, which keeps it distinct from type 0 and from an
  // empty name.
  context_.act(QStringLiteral("SelectObjects"),
               {type ? QJsonValue(static_cast<int>(*type)) : QJsonValue(),
                name ? QJsonValue(*name) : QJsonValue(), select});
  auto& model = *context_.model;
  const auto named = [&](const QString& objectName) { return !name || *name == objectName; };
  // Needed as its own flag because an empty optional compares unequal to each ObjectType in the
  // tests below.
  const bool all = !type;
  if (all || type == ObjectType::Component) {
    for (const auto& c : model.components) {
      if (named(c->name)) model.setSelected(*c, select);
    }
  }
  // Gates take part only when asked for by type; a call without a type skips this block.
  if (type == ObjectType::Gate) {
    for (const auto& c : model.components) {
      for (size_t i = 0; i < c->gates.size(); ++i) {
        if (named(gateName(*c, static_cast<int>(i)))) c->gates[i].selected = select;
      }
    }
  }
  if (all || type == ObjectType::Net) {
    for (const auto& n : model.nets) {
      if (named(n->name)) n->selected = select;
    }
  }
  // Pins and jumpers are reached only by a call without a type. A pin is compared by its full
  // name, built from the part and the pin, so a bare pin name is not what is tested.
  if (all) {
    for (const auto& c : model.components) {
      for (auto& pin : c->pins) {
        if (named(pinFullName(*c, pin))) pin.selected = select;
      }
    }
    for (const auto& j : model.jumpers) {
      if (named(j->name)) j->selected = select;
    }
  }
  // Called once after the loops, however many flags were set, and also when nothing matched.
  context_.changed();
}

// Collects the matching objects at once and returns a collection over that fixed set. Later
// changes of selection or name do not add or drop members, though the members themselves still
// read the current model.
CollectionPtr<ap::PadsObject> PadsDocument::getObjects(ObjectType type,
                                                       const std::optional<QString>& name,
                                                       bool selectedOnly) {
  context_.read(QStringLiteral("GetObjects"),
                {static_cast<int>(type), name ? QJsonValue(*name) : QJsonValue(), selectedOnly});
  const auto& model = *context_.model;
  auto snapshot = std::make_shared<Snapshot>();
  switch (type) {
    case ObjectType::Component:
      for (const auto& c : model.components) {
        // The selection test comes first, so nameFits runs only for parts that pass it. An invalid
        // pattern is therefore reported only when some object gets that far.
        if ((!selectedOnly || model.isSelected(*c)) && nameFits(c->name, name)) {
          snapshot->add(std::make_shared<PadsComponent>(context_, c), c->name);
        }
      }
      break;
    case ObjectType::Net:
      for (const auto& n : model.nets) {
        if ((!selectedOnly || n->selected) && nameFits(n->name, name)) {
          snapshot->add(std::make_shared<PadsNet>(context_, n), n->name);
        }
      }
      break;
    case ObjectType::Gate:
      for (const auto& c : model.components) {
        for (size_t i = 0; i < c->gates.size(); ++i) {
          // Built once and used for both the match and the snapshot, so a gate is later found
          // under the same name that was tested.
          const QString gate = gateName(*c, static_cast<int>(i));
          if ((!selectedOnly || c->gates[i].selected) && nameFits(gate, name)) {
            snapshot->add(std::make_shared<PadsGate>(context_, c, static_cast<int>(i)), gate);
          }
        }
      }
      break;
    // Only parts, nets and gates can be listed; another type is refused before a collection is
    // made.
    default:
      throw AutomationError(ErrorCode::Refused,
                            QStringLiteral("Unknown object type %1").arg(static_cast<int>(type)));
  }
  // Both functions share ownership of the snapshot, which keeps it alive after this call returns.
  auto list = [snapshot] { return snapshot->objects; };
  auto find = [snapshot](const QString& objectName) -> std::shared_ptr<ap::PadsObject> {
    // Compares exactly, against the names as they were when the snapshot was taken: a part renamed
    // from R1 to R2 since then is still found as R1. If a name occurs twice, the first entry wins.
    for (size_t i = 0; i < snapshot->names.size(); ++i) {
      if (snapshot->names[i] == objectName) return snapshot->objects[i];
    }
    return nullptr;
  };
  return std::make_shared<ModelCollection<ap::PadsObject>>(context_, QStringLiteral("Objects"),
                                                           list, find);
}

std::shared_ptr<ap::View> PadsDocument::activeView() {
  context_.read(QStringLiteral("ActiveView"));
  return std::make_shared<PadsView>(context_);
}

// Hands a schematic to notSupported under the name of the call; on a board it does nothing.
// Callers run it after reporting the call and before using board data.
void PadsDocument::boardOnly(const QString& call) const {
  if (context_.model->isSchematic()) ProgramCore::notSupported(call);
}

// Never returns null: an unknown number throws Refused, so callers can use the result without a
// check of their own.
std::shared_ptr<LayerData> PadsDocument::requireLayer(int layerNumber) const {
  auto layer = context_.model->findLayer(layerNumber);
  if (!layer) {
    throw AutomationError(ErrorCode::Refused, QStringLiteral("No layer %1").arg(layerNumber));
  }
  return layer;
}

QString PadsDocument::layerName(int layerNumber) {
  // When reads pass unseen, the report and the building of its arguments are skipped. The board
  // and layer checks below run in both cases.
  if (!context_.readPassesUnseen()) context_.read(QStringLiteral("LayerName"), {layerNumber});
  boardOnly(QStringLiteral("LayerName"));
  return requireLayer(layerNumber)->name;
}

int PadsDocument::layerType(int layerNumber) {
  context_.read(QStringLiteral("LayerType"), {layerNumber});
  boardOnly(QStringLiteral("LayerType"));
  return requireLayer(layerNumber)->type;
}

int PadsDocument::electricalLayerCount() {
  context_.read(QStringLiteral("ElectricalLayerCount"));
  boardOnly(QStringLiteral("ElectricalLayerCount"));
  return context_.model->electricalLayerCount;
}

int PadsDocument::unit() {
  context_.read(QStringLiteral("unit"));
  boardOnly(QStringLiteral("unit"));
  return context_.model->unit;
}

// The call is reported before it is checked, so a refused unit has already gone through act. The
// model and the changed notice are reached only by a valid one.
void PadsDocument::setUnit(int unit) {
  context_.act(QStringLiteral("unit"), {unit});
  boardOnly(QStringLiteral("unit"));
  // Units 0 to 4 are accepted; -1 and 5 are refused and leave the current unit in place.
  if (unit < 0 || unit > 4) {
    throw AutomationError(ErrorCode::Refused, QStringLiteral("No unit %1").arg(unit));
  }
  context_.model->unit = unit;
  context_.changed();
}

double PadsDocument::gridX() {
  context_.read(QStringLiteral("GridX"));
  boardOnly(QStringLiteral("GridX"));
  // The grid is converted on each read, so the answer is in the document's unit and not in the
  // stored one.
  return context_.model->toUnit(context_.model->gridX);
}

double PadsDocument::gridY() {
  context_.read(QStringLiteral("GridY"));
  boardOnly(QStringLiteral("GridY"));
  return context_.model->toUnit(context_.model->gridY);
}

int PadsDocument::activeLayer() {
  context_.read(QStringLiteral("ActiveLayer"));
  boardOnly(QStringLiteral("ActiveLayer"));
  return context_.model->activeLayer;
}

void PadsDocument::setActiveLayer(int layerNumber) {
  context_.act(QStringLiteral("ActiveLayer"), {layerNumber});
  boardOnly(QStringLiteral("ActiveLayer"));
  // requireLayer throws before the assignment, so the active layer stays as it was when the number
  // is unknown.
  context_.model->activeLayer = requireLayer(layerNumber)->number;
  context_.changed();
}

void PadsDocument::setVisibility(int objectType, int value) {
  context_.act(QStringLiteral("SetVisibility"), {objectType, value});
  boardOnly(QStringLiteral("SetVisibility"));
  auto& visibility = context_.model->objectVisibility;
  // The limit is the size of the model's table: with five entries, types 0 to 4 pass and 5 is
  // refused. Testing for negatives here is also what makes the cast to size_t below valid.
  if (objectType < 0 || objectType >= static_cast<int>(visibility.size())) {
    throw AutomationError(ErrorCode::Refused, QStringLiteral("No object type %1").arg(objectType));
  }
  // Stored as a flag: 0 hides, while 1, 2 and -1 are all kept as true.
  visibility[static_cast<size_t>(objectType)] = value != 0;
  context_.changed();
}

std::shared_ptr<ap::Router> PadsDocument::router() {
  context_.read(QStringLiteral("Router"));
  // Depends on the kind of program behind the context, not on whether the design is a board.
  if (context_.core->kind() != automation::PadsProgram::Router) {
    ProgramCore::notSupported(QStringLiteral("Router"));
  }
  return std::make_shared<PadsRouter>(context_);
}

}  // namespace partwright::builtin::pads
