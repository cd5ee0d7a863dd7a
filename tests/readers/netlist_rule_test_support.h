#pragma once

#include "common/text_codec.h"
#include "readers/line_source.h"
#include "readers/netlist_entry.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <ostream>
#include <string>
#include <vector>

namespace partwright::readers {

inline void PrintTo(const NetlistEntry& entry, std::ostream* out) {
  *out << "{" << entry.designator.toStdString() << " | " << entry.footprint.toStdString() << " | "
       << entry.value.toStdString() << "}";
}

}  // namespace partwright::readers

namespace partwright::readers::testing {

// One row of a line-rule table: the file's bytes and the entries the rule must cut from them.
struct RuleCase {
  std::string name;
  QByteArray bytes;
  std::vector<NetlistEntry> expected;
};

inline std::ostream& operator<<(std::ostream& out, const RuleCase& rule) {
  return out << rule.name;
}

inline QByteArray gb18030(const char* utf8) {
  return encodeText(QString::fromUtf8(utf8), TextEncoding::Gb18030);
}

// The file's bytes decoded as the program reads text files, then cut by RULE.
template <typename Rule>
std::vector<NetlistEntry> entriesOf(const QByteArray& bytes) {
  LineSource lines(decodeText(bytes).text);
  return Rule::read(lines);
}

inline std::string caseName(const ::testing::TestParamInfo<RuleCase>& info) {
  return info.param.name;
}

}  // namespace partwright::readers::testing
