#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace partwright {

// Dates print as "yyyy-MM-dd" and times as "HH:mm:ss" (24-hour), whatever the system's locale.
QString formatDate(const QDate& date);
QString formatTime(const QTime& time);

}  // namespace partwright
