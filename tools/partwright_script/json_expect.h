#pragma once

#include <QJsonValue>
#include <QStringList>

namespace partwright::script {

// The differences between an expected and an actual dump. Every field of an expected object must
// be present and match; fields only in the actual dump are allowed. Arrays must have the same
// length and match element by element. Numbers compare as numbers.
QStringList compareJson(const QJsonValue& expected, const QJsonValue& actual,
                        const QString& path = QStringLiteral("$"));

}  // namespace partwright::script
