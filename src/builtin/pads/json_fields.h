#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

namespace partwright::builtin::pads {

// Reads the fields of one object of a design file with their types checked. Every rejection
// names the file and the field ("board.pcb: components[2].layer: must be a whole number");
// rejectUnknown() refuses every field that was not asked for.
class JsonFields {
 public:
  JsonFields(QString file, QJsonObject object, QString path);

  bool has(const QString& key) const { return object_.contains(key); }

  QString text(const QString& key);
  QString text(const QString& key, const QString& fallback);
  double number(const QString& key);
  double number(const QString& key, double fallback);
  int integer(const QString& key);
  int integer(const QString& key, int fallback);
  bool boolean(const QString& key, bool fallback);
  QJsonArray array(const QString& key);
  // An absent list reads as empty.
  QJsonArray optionalArray(const QString& key);
  JsonFields object(const QString& key);

  // The object at index i of the list read from `key`.
  JsonFields element(const QJsonArray& list, const QString& key, qsizetype index) const;
  // The text at index i of such a list.
  QString textElement(const QJsonArray& list, const QString& key, qsizetype index) const;

  QString path(const QString& key) const;
  QString elementPath(const QString& key, qsizetype index) const;
  [[noreturn]] void reject(const QString& fieldPath, const QString& problem) const;
  void rejectUnknown() const;

 private:
  const QJsonValue& require(const QString& key);
  static bool isWholeNumber(const QJsonValue& value);

  QString file_;
  QJsonObject object_;
  QString path_;
  QSet<QString> asked_;
  QJsonValue current_;
};

}  // namespace partwright::builtin::pads
