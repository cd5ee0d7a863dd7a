#pragma once

namespace partwright::automation::pads {

// The router of a PADS Router document. Optimize and Route act on the selected objects.
class Router {
 public:
  virtual ~Router() = default;

  virtual void setRun(bool run) = 0;
  virtual void setPause(bool pause) = 0;
  virtual void optimize() = 0;
  virtual void route() = 0;
};

}  // namespace partwright::automation::pads
