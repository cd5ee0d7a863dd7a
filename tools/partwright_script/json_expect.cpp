/*
 * Walks an expected and an actual JSON value side by side and collects one message per difference.
 * Objects and arrays recurse, extending the path on the way, so a message starts with the place it
 * speaks of, such as $.dialogs[2].text. Other pairs are compared whole, and the message shows both
 * as compact JSON. An empty list means that they match.
 */
#include "json_expect.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace partwright::script {

namespace {

QString show(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Object:
      return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
      return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Undefined:
      return QStringLiteral("(missing)");
    default: {
      // A one-element array shows a scalar with JSON's own quoting and escapes.
      const QString text =
          QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
      // Cuts off the brackets again: ["a"] gives "a" with its quotes, [3] gives 3.
      return text.mid(1, text.size() - 2);
    }
  }
}

}  // namespace

QStringList compareJson(const QJsonValue& expected, const QJsonValue& actual, const QString& path) {
  if (expected.isObject() && actual.isObject()) {
    QStringList differences;
    const QJsonObject want = expected.toObject();
    const QJsonObject have = actual.toObject();
    for (auto it = want.begin(); it != want.end(); ++it) {
      const QString child = path + QLatin1Char('.') + it.key();
      if (!have.contains(it.key())) {
        differences << QStringLiteral("%1: missing, expected %2").arg(child, show(it.value()));
      } else {
        differences << compareJson(it.value(), have.value(it.key()), child);
      }
    }
    return differences;
  }
  if (expected.isArray() && actual.isArray()) {
    const QJsonArray want = expected.toArray();
    const QJsonArray have = actual.toArray();
    // Unequal lengths give one message with both arrays in full and end here, so the loop below
    // finds index i in both.
    if (want.size() != have.size()) {
      return {QStringLiteral("%1: %2 entries, expected %3\n  expected %4\n  got      %5")
                  .arg(path)
                  .arg(have.size())
                  .arg(want.size())
                  .arg(show(expected), show(actual))};
    }
    QStringList differences;
    for (qsizetype i = 0; i < want.size(); ++i) {
      differences << compareJson(want[i], have[i], QStringLiteral("%1[%2]").arg(path).arg(i));
    }
    return differences;
  }
  // Values of different kinds, such as 3 and "3", are unequal and reach the message at the end.
  if (expected.isDouble() && actual.isDouble()) {
    if (expected.toDouble() == actual.toDouble()) return {};
  } else if (expected == actual) {
    return {};
  }
  return {QStringLiteral("%1: got %2, expected %3").arg(path, show(actual), show(expected))};
}

}  // namespace partwright::script
