#pragma once

#include <QString>

namespace partwright::automation {

// The automation class names the commands attach to.
inline QString excelClassName() { return QStringLiteral("Excel.Application"); }
inline QString wpsClassName() { return QStringLiteral("ET.Application"); }
inline QString padsLogicClassName() { return QStringLiteral("PowerLogic.Application"); }
inline QString padsLayoutClassName() { return QStringLiteral("PowerPCB.Application"); }
inline QString padsRouterClassName() { return QStringLiteral("BlazeRouter.Application"); }
// The PADS Layout class as the Create reader for PADS Layout spells it when it starts the program.
inline QString padsLayoutReaderClassName() { return QStringLiteral("Powerpcb.Application"); }

// Class names compare without case ("Et.Application" is "ET.Application").
inline bool sameClassName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace partwright::automation
