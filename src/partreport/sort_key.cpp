/*
 * Orders two sort keys by number or by text; if the kinds differ, a number comes before a text, so
 * the order stays defined.
 */
#include "partreport/sort_key.h"

namespace partwright::partreport {

int compareSortKeys(const SortKey& a, const SortKey& b) {
  if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;
  if (const double* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    return *x < y ? -1 : (*x > y ? 1 : 0);
  }
  return std::get<QString>(a).compare(std::get<QString>(b), Qt::CaseSensitive);
}

}  // namespace partwright::partreport
