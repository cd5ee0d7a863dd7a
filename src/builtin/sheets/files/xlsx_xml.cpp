/*
 * Turns attributes and element text of an .xlsx part's XML into typed values, and converts between
 * plain text and its _xHHHH_ escapes. A missing number or boolean gives the caller's fallback,
 * while an unreadable number or malformed XML ends in fail, which throws. decodeEscapes and
 * escapeLiteral share one test for what counts as an escape, so they agree on it.
 */
#include "builtin/sheets/files/xlsx_xml.h"

#include "automation/automation_error.h"

namespace partwright::builtin::sheets::xlsx_xml {

void fail(const QString& part, const QString& problem) {
  throw automation::AutomationError(automation::ErrorCode::Refused,
                                    QStringLiteral("%1: %2").arg(part, problem));
}

void checkWellFormed(const QString& part, const QXmlStreamReader& xml) {
  if (!xml.hasError()) return;
  fail(part, QStringLiteral("the XML is not well-formed (line %1, column %2: %3)")
                 .arg(xml.lineNumber())
                 .arg(xml.columnNumber())
                 .arg(xml.errorString()));
}

QString attribute(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1StringView(name)).toString();
}

int intAttribute(const QString& part, const QXmlStreamReader& xml, const char* name, int fallback) {
  const auto text = xml.attributes().value(QLatin1StringView(name));
  // Null means the attribute is absent; a present value such as "1.5" fails below instead of
  // turning into the fallback.
  if (text.isNull()) return fallback;
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) {
    fail(part, QStringLiteral("the attribute %1 of <%2> is not a whole number: \"%3\"")
                   .arg(QLatin1StringView(name), xml.name(), text));
  }
  return value;
}

double doubleAttribute(const QString& part, const QXmlStreamReader& xml, const char* name,
                       double fallback) {
  const auto text = xml.attributes().value(QLatin1StringView(name));
  if (text.isNull()) return fallback;
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok) {
    fail(part, QStringLiteral("the attribute %1 of <%2> is not a number: \"%3\"")
                   .arg(QLatin1StringView(name), xml.name(), text));
  }
  return value;
}

// Present text outside the three accepted words gives false, even when fallback is true.
bool boolAttribute(const QXmlStreamReader& xml, const char* name, bool fallback) {
  const auto text = xml.attributes().value(QLatin1StringView(name));
  if (text.isNull()) return fallback;
  return text == u"1" || text == u"true" || text == u"on";
}

QString elementText(const QString& part, QXmlStreamReader& xml) {
  QString text;
  // Counts open elements, starting with the current one, so the loop ends on that element's own
  // end tag.
  int depth = 1;
  // Only <t> holds text; the blanks between other elements are layout of the XML.
  bool inText = xml.name() == u"t";
  while (depth > 0 && !xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        // Phonetic runs (<rPh>) are reading aids, not part of the cell's text.
        if (xml.name() == u"rPh") {
          // This consumes the end element of rPh too, so depth must stay as it is.
          xml.skipCurrentElement();
        } else {
          ++depth;
          if (xml.name() == u"t") inText = true;
        }
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        if (xml.name() == u"t") inText = false;
        break;
      case QXmlStreamReader::Characters:
        if (inText) text += xml.text();
        break;
      default:
        break;
    }
  }
  checkWellFormed(part, xml);
  // Decoding waits for the joined text, since the reader may deliver one escape in several
  // Characters tokens.
  return decodeEscapes(text);
}

namespace {

// The code unit of an _xHHHH_ sequence starting at POS, or -1.
int escapeAt(const QString& text, qsizetype pos) {
  if (pos + 7 > text.size() || text[pos] != u'_' || text[pos + 1] != u'x' ||
      text[pos + 6] != u'_') {
    return -1;
  }
  bool ok = false;
  const int code = QStringView(text).mid(pos + 2, 4).toInt(&ok, 16);
  return ok ? code : -1;
}

}  // namespace

QString decodeEscapes(const QString& text) {
  if (!text.contains(u"_x")) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype pos = 0; pos < text.size();) {
    const int code = escapeAt(text, pos);
    if (code >= 0) {
      // Jumping past the whole escape keeps its result from being read again: _x005F_x0009_ gives
      // an underscore, then the plain rest x0009_, so the text is _x0009_.
      out += QChar(static_cast<char16_t>(code));
      pos += 7;
    } else {
      out += text[pos++];
    }
  }
  return out;
}

QString escapeLiteral(const QString& text) {
  if (!text.contains(u"_x")) return text;
  QString out;
  out.reserve(text.size() + 6);
  for (qsizetype pos = 0; pos < text.size(); ++pos) {
    // The text's own underscore closes the added prefix, so _x0009_ becomes _x005F_x0009_. Moving
    // on by one character also finds a piece that shares an underscore, as in _x0041_x0042_.
    if (escapeAt(text, pos) >= 0) out += QStringLiteral("_x005F");
    out += text[pos];
  }
  return out;
}

}  // namespace partwright::builtin::sheets::xlsx_xml
