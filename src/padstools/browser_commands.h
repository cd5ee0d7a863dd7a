#pragma once

// The commands of the part/decal browser, each run with the window whose controls it works on.
namespace partwright::padstools {

class Decal;

// The window itself.
void resetSearchBox(Decal& w);
void toolChoice(Decal& w);   // Combo2 Click
void layerChoice(Decal& w);  // Combo1 Click
void openLabelWindow(Decal& w);
void openDisplayWindow(Decal& w);

// The lists.
void loading(Decal& w);         // the window's public "loading": failures go to the caller
void loadingCommand(Decal& w);  // "Loading"
void decalClick(Decal& w);
void filterCommand(Decal& w);
void addToWorkingList(Decal& w);
void removeFromWorkingList(Decal& w);

// Locating.
void partNameClick(Decal& w);     // List1
void workingListClick(Decal& w);  // List3
void valueClick(Decal& w);        // List2

// The search box.
void liveLookup(Decal& w);               // Text3 Change
void nameSearch(Decal& w, int keyCode);  // Text3 KeyDown

// Values and decals.
void editValues(Decal& w);   // "修改"
void syncValues(Decal& w);   // "同步"
void changeDecal(Decal& w);  // "Decal"

}  // namespace partwright::padstools
