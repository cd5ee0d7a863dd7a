#include "automation/class_names.h"

#include <gtest/gtest.h>

namespace partwright::automation {
namespace {

TEST(ClassNames, CompareWithoutCase) {
  EXPECT_TRUE(sameClassName(QStringLiteral("Et.Application"), wpsClassName()));
  EXPECT_TRUE(sameClassName(QStringLiteral("Powerpcb.Application"), padsLayoutClassName()));
  EXPECT_FALSE(sameClassName(QStringLiteral("Excel.Application "), excelClassName()));
  EXPECT_FALSE(sameClassName(QStringLiteral("Excel"), excelClassName()));
}

}  // namespace
}  // namespace partwright::automation
