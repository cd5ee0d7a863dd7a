#pragma once

#include <QString>

#include <functional>

namespace partwright::partreport {

// Shows the program's status text ("Generating report..." while the report is built, "" after).
using ProgramStatusText = std::function<void(const QString& text)>;

}  // namespace partwright::partreport
