#include "app/window_registry.h"

#include "app/unknown_window.h"

#include <gtest/gtest.h>

namespace partwright::app {
namespace {

TEST(WindowRegistry, CreatesEachWindowOnFirstUseOnlyAndKeepsTheOrder) {
  WindowRegistry registry;
  int made = 0;
  for (const char* name : {"Decal", "BOM_View", "可视工具条"}) {
    registry.add(QString::fromUtf8(name), [&made] {
      ++made;
      return std::make_unique<QWidget>();
    });
  }
  EXPECT_EQ(registry.ifCreated(QStringLiteral("Decal")), nullptr);
  EXPECT_TRUE(registry.created().empty());
  EXPECT_EQ(made, 0);

  QWidget& view = registry.window(QStringLiteral("BOM_View"));
  QWidget& decal = registry.window(QStringLiteral("Decal"));
  EXPECT_EQ(&registry.window(QStringLiteral("BOM_View")), &view);
  EXPECT_EQ(registry.ifCreated(QStringLiteral("Decal")), &decal);
  EXPECT_EQ(made, 2);

  const auto created = registry.created();
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[0].first, QStringLiteral("BOM_View"));
  EXPECT_EQ(created[1].first, QStringLiteral("Decal"));
  EXPECT_EQ(created[1].second, &decal);
}

TEST(WindowRegistry, AnUnregisteredNameIsAFault) {
  WindowRegistry registry;
  EXPECT_THROW(registry.window(QStringLiteral("Router")), UnknownWindow);
  EXPECT_TRUE(registry.created().empty());
}

TEST(WindowRegistry, ClosingAWindowMayCreateAnother) {
  // A closing window showing the window that opened it must not upset closeAll.
  class ShowsAnother final : public QWidget {
   public:
    explicit ShowsAnother(WindowRegistry& registry) : registry_(registry) {}

   protected:
    void closeEvent(QCloseEvent* event) override {
      registry_.window(QStringLiteral("Decal")).show();
      QWidget::closeEvent(event);
    }

   private:
    WindowRegistry& registry_;
  };
  WindowRegistry registry;
  registry.add(QStringLiteral("Router"), [&] { return std::make_unique<ShowsAnother>(registry); });
  registry.add(QStringLiteral("Decal"), [] { return std::make_unique<QWidget>(); });
  registry.window(QStringLiteral("Router")).show();
  registry.closeAll();
  EXPECT_NE(registry.ifCreated(QStringLiteral("Decal")), nullptr);
  registry.destroyAll();
  EXPECT_TRUE(registry.created().empty());
}

}  // namespace
}  // namespace partwright::app
