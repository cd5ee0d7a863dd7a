#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace partwright::app {

// The program's windows besides the main window, by window name ("设置", and next "BOM_View",
// "Decal", "Logic元件重新编号", "可视工具条", "Part_Text_Visibility", "Router"). Each is created
// the first time it is asked for and lives until the program ends, so a window's data survive while
// it is hidden, and the program needs no member per window.
class WindowRegistry {
 public:
  using Factory = std::function<std::unique_ptr<QWidget>()>;

  WindowRegistry() = default;
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;
  ~WindowRegistry() { destroyAll(); }

  // How the window NAME is made; registering a name again replaces its factory.
  void add(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

  // Whether the program has a window of that name.
  bool has(const QString& name) const { return factories_.count(name) != 0; }

  // The window NAME, created now when it does not exist yet. A name without a factory is a
  // fault of the program: UnknownWindow.
  QWidget& window(const QString& name);
  template <typename W>
  W& window(const QString& name) {
    return static_cast<W&>(window(name));
  }

  // The window NAME when it was created; null otherwise.
  QWidget* ifCreated(const QString& name) const;
  template <typename W>
  W* ifCreated(const QString& name) const {
    return static_cast<W*>(ifCreated(name));
  }

  // The windows created so far, in the order they were created.
  std::vector<std::pair<QString, QWidget*>> created() const;

  // Closes every created window, in the order they were created.
  void closeAll();
  // Destroys the windows, the last created first.
  void destroyAll();

 private:
  std::map<QString, Factory> factories_;
  std::vector<std::pair<QString, std::unique_ptr<QWidget>>> windows_;
};

}  // namespace partwright::app
