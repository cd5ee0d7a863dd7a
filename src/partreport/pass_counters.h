#pragma once

#include "partreport/report_class.h"

#include <array>

namespace partwright::partreport {

// The counts of one run that the header rows show.
struct PassCounters {
  std::array<int, kReportClassCount> classParts{};  // parts placed per class in this pass
  int passParts = 0;                                // parts taken in this pass
  int earlierPassParts = 0;                         // parts taken in the pass before
  int headerRows = 0;                               // header rows inserted in the run so far

  void countPart(ReportClass reportClass) { ++classParts[sectionIndex(reportClass)]; }
};

}  // namespace partwright::partreport
