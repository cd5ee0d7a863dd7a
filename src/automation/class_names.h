#pragma once

#include <QString>

namespace partwright::automation {

// The automation class names the commands attach to.
inline QString excelClassName() { return QStringLiteral("Excel.Application"); }
inline QString wpsClassName() { return QStringLiteral("ET.Application"); }
inline QString padsLogicClassName() { return QStringLiteral("PowerLogic.Application"); }
inline QString padsLayoutClassName() { return QStringLiteral("PowerPCB.Application"); }
inline QString padsRouterClassName() { return QStringLiteral("BlazeRouter.Application"); }
// PADS Layout as the Layout readers, Compare and the write-back spell its class; names compare
// without case, so it names the same program.
inline QString powerpcbClassName() { return QStringLiteral("Powerpcb.Application"); }

// Class names compare without case ("Et.Application" is "ET.Application").
inline bool sameClassName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace partwright::automation
