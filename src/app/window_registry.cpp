#include "app/window_registry.h"

#include "app/unknown_window.h"

#include <algorithm>

namespace partwright::app {

QWidget& WindowRegistry::window(const QString& name) {
  if (QWidget* existing = ifCreated(name)) return *existing;
  const auto factory = factories_.find(name);
  if (factory == factories_.end()) throw UnknownWindow(name);
  std::unique_ptr<QWidget> made = factory->second();
  QWidget& result = *made;
  windows_.emplace_back(name, std::move(made));
  return result;
}

QWidget* WindowRegistry::ifCreated(const QString& name) const {
  const auto found = std::find_if(windows_.begin(), windows_.end(),
                                  [&](const auto& entry) { return entry.first == name; });
  return found == windows_.end() ? nullptr : found->second.get();
}

std::vector<std::pair<QString, QWidget*>> WindowRegistry::created() const {
  std::vector<std::pair<QString, QWidget*>> result;
  for (const auto& [name, window] : windows_) result.emplace_back(name, window.get());
  return result;
}

void WindowRegistry::closeAll() {
  // A window's close handler may show or create another window, so the list is taken first.
  for (const auto& [name, window] : created()) window->close();
}

void WindowRegistry::destroyAll() {
  while (!windows_.empty()) windows_.pop_back();
}

}  // namespace partwright::app
