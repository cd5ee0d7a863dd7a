#include <gtest/gtest.h>

#include <QApplication>

// One QApplication for every test binary: window tests need it, and the offscreen platform
// lets them run without a display. PARTWRIGHT_TEST_PLATFORM names another platform for the
// tests that run on a real display (xcb under Xvfb).
int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("PARTWRIGHT_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
