#pragma once

#include <QString>

#include <functional>

class QComboBox;

namespace partwright::ui {

// Makes an editable combo box keep exactly what the user types: no completion fills in or
// re-cases an entry, the typed text is never added to the list, and Enter neither picks the entry
// that matches the text nor raises the box's click (activated), which stays reserved for a pick
// from the list. ON_ENTER (may be empty) runs when Enter is pressed in the box.
void makePlainEditable(QComboBox& combo, std::function<void()> onEnter = {});

// Sets the text of an editable box from the program, shown from its start.
void setTextFromStart(QComboBox& combo, const QString& text);

// Widens the drop-down list, never the box itself, so that every entry shows in full.
void fitListToEntries(QComboBox& combo);

}  // namespace partwright::ui
