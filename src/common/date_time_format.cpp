/*
 * Builds the texts from zero-padded integer fields, so no locale setting takes part.
 */
#include "common/date_time_format.h"

namespace partwright {

QString formatDate(const QDate& date) {
  // An invalid date has 0 for each part and gives "0000-00-00".
  return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

QString formatTime(const QTime& time) {
  return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

}  // namespace partwright
