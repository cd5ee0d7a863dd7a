/*
 * Reads one JSON object field by field, checks each type and throws an error that names the file
 * and the field's full path. The typed readers go through require(), which records the key as
 * asked for; rejectUnknown() later compares that record with the keys present, so it must come
 * after the last read. Nested objects get a JsonFields of their own with a longer path and an
 * empty record, and each needs its own rejectUnknown() call.
 */
#include "builtin/pads/json_fields.h"

#include "automation/automation_error.h"

#include <cmath>
#include <limits>

namespace partwright::builtin::pads {

JsonFields::JsonFields(QString file, QJsonObject object, QString path)
    : file_(std::move(file)), object_(std::move(object)), path_(std::move(path)) {}

QString JsonFields::path(const QString& key) const {
  return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
}

// Inside the object "components[2]", key "pins" and index 0 give "components[2].pins[0]".
QString JsonFields::elementPath(const QString& key, qsizetype index) const {
  return path(key) + QStringLiteral("[%1]").arg(index);
}

void JsonFields::reject(const QString& fieldPath, const QString& problem) const {
  throw automation::AutomationError(automation::ErrorCode::Refused,
                                    QStringLiteral("%1: %2: %3").arg(file_, fieldPath, problem));
}

// The returned reference points at current_, which the next require() on this object overwrites,
// so a caller must finish with one value before it asks for another.
const QJsonValue& JsonFields::require(const QString& key) {
  asked_.insert(key);
  if (!object_.contains(key)) reject(path(key), QStringLiteral("missing"));
  current_ = object_.value(key);
  return current_;
}

bool JsonFields::isWholeNumber(const QJsonValue& value) {
  if (!value.isDouble()) return false;
  const double n = value.toDouble();
  // Accepts 3 and 3.0 but not 3.5 or 2147483648. The range test matters to integer(), whose cast
  // to int is undefined for a value that does not fit.
  return std::floor(n) == n && n >= std::numeric_limits<int>::min() &&
         n <= std::numeric_limits<int>::max();
}

QString JsonFields::text(const QString& key) {
  const QJsonValue& value = require(key);
  if (!value.isString()) reject(path(key), QStringLiteral("must be a text"));
  return value.toString();
}

// The fallback stands in only for an absent key. A field that is present with the wrong type, null
// included, is still rejected; the other readers with a fallback work the same way.
QString JsonFields::text(const QString& key, const QString& fallback) {
  asked_.insert(key);
  return has(key) ? text(key) : fallback;
}

double JsonFields::number(const QString& key) {
  const QJsonValue& value = require(key);
  if (!value.isDouble()) reject(path(key), QStringLiteral("must be a number"));
  return value.toDouble();
}

double JsonFields::number(const QString& key, double fallback) {
  asked_.insert(key);
  return has(key) ? number(key) : fallback;
}

int JsonFields::integer(const QString& key) {
  const QJsonValue& value = require(key);
  if (!isWholeNumber(value)) reject(path(key), QStringLiteral("must be a whole number"));
  return static_cast<int>(value.toDouble());
}

int JsonFields::integer(const QString& key, int fallback) {
  asked_.insert(key);
  return has(key) ? integer(key) : fallback;
}

bool JsonFields::boolean(const QString& key, bool fallback) {
  asked_.insert(key);
  if (!has(key)) return fallback;
  const QJsonValue& value = require(key);
  if (!value.isBool()) reject(path(key), QStringLiteral("must be true or false"));
  return value.toBool();
}

QJsonArray JsonFields::array(const QString& key) {
  const QJsonValue& value = require(key);
  if (!value.isArray()) reject(path(key), QStringLiteral("must be a list"));
  return value.toArray();
}

// Only absence gives the empty list; a present value that is not a list is rejected by array().
QJsonArray JsonFields::optionalArray(const QString& key) {
  asked_.insert(key);
  return has(key) ? array(key) : QJsonArray();
}

JsonFields JsonFields::object(const QString& key) {
  const QJsonValue& value = require(key);
  if (!value.isObject()) reject(path(key), QStringLiteral("must be an object"));
  return JsonFields(file_, value.toObject(), path(key));
}

// The key serves only to build the path; the value comes from the list, so both must belong
// together or the message names the wrong field. The index must lie within the list.
JsonFields JsonFields::element(const QJsonArray& list, const QString& key, qsizetype index) const {
  const QJsonValue value = list.at(index);
  if (!value.isObject()) reject(elementPath(key, index), QStringLiteral("must be an object"));
  return JsonFields(file_, value.toObject(), elementPath(key, index));
}

QString JsonFields::textElement(const QJsonArray& list, const QString& key, qsizetype index) const {
  const QJsonValue value = list.at(index);
  if (!value.isString()) reject(elementPath(key, index), QStringLiteral("must be a text"));
  return value.toString();
}

void JsonFields::rejectUnknown() const {
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    // Throws at the first such key, so a file with two misspelt fields reports one of them per
    // attempt.
    if (!asked_.contains(it.key())) reject(path(it.key()), QStringLiteral("unknown field"));
  }
}

}  // namespace partwright::builtin::pads
