#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace partwright::builtin::sheets::xlsx_xml {

// Small helpers shared by the readers of the parts of an .xlsx package.

// Throws AutomationError naming the part and the parser's complaint.
[[noreturn]] void fail(const QString& part, const QString& problem);
// Throws when the reader stopped on malformed XML; call after a read loop.
void checkWellFormed(const QString& part, const QXmlStreamReader& xml);

QString attribute(const QXmlStreamReader& xml, const char* name);
// The attribute as a whole number, or `fallback` when missing; throws when present and not one.
int intAttribute(const QString& part, const QXmlStreamReader& xml, const char* name, int fallback);
double doubleAttribute(const QString& part, const QXmlStreamReader& xml, const char* name,
                       double fallback);
// "1", "true" and "on" are true, as the package format writes booleans.
bool boolAttribute(const QXmlStreamReader& xml, const char* name, bool fallback);

// The text of the current element: its own <t> or the <t> of its rich-text runs, leaving the reader
// on its end element.
QString elementText(const QString& part, QXmlStreamReader& xml);

// The package format writes characters XML cannot hold as _xHHHH_ (a tab as _x0009_, an
// underscore that would start such a sequence as _x005F_). decode undoes it; escapeLiteral
// protects a text's own "_xHHHH_" pieces so that they read back as they were.
QString decodeEscapes(const QString& text);
QString escapeLiteral(const QString& text);

}  // namespace partwright::builtin::sheets::xlsx_xml
