#pragma once

#include "automation/pads_program.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace partwright::padstools {

// The PADS program the tool choice names: exactly "Logic" or "Layout"; none for any other text.
std::optional<automation::PadsProgram> browserProgram(const QString& toolChoice);

// "Filter": the part name, upper-cased, contains the keyword, upper-cased, by the wildcard match
// ("*" + keyword + "*"). A keyword that is no valid pattern (an unclosed "[") matches nothing.
bool filterMatches(const QString& partName, const QString& keyword);

// The name pattern PADS Layout is asked for in "Filter": the keyword upper-cased and "*".
QString layoutFilterPattern(const QString& keyword);

// The separator of a sync entry: part name, "/ /", value.
inline const QString kSyncSeparator = QStringLiteral("/ /");
QString syncEntryText(const QString& name, const QString& value);
// The part name of a working-list entry: the text before the first "/ /", else the whole text.
QString workingEntryName(const QString& entry);

// The reference value of the property label: its third field, the fields split at each run of
// two blanks from the left; none when the label has fewer than three fields.
std::optional<QString> referenceValue(const QString& propertyLine);

// The five lines of the decal-change macro for DECAL, which stands as a string literal with its
// double quotes doubled. None for a name that holds a line break, which no macro line can carry.
std::optional<QStringList> decalChangeMacro(const QString& decal);

}  // namespace partwright::padstools
