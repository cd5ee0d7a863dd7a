#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

namespace partwright::ui {

// The caption as a control draws it: without the line breaks a caption may end in.
QString drawnCaption(const QString& caption);

// The twips layouts were drawn for narrower fonts than most systems have: a caption that does not
// fit its control is drawn a little smaller (down to 6 points), so that it shows whole and overlaps
// no neighbour. A caption that fits keeps its font.
void fitCaption(QLabel& label);
// For check boxes the room is what the tick mark leaves; for push buttons, the button's face.
void fitCaption(QAbstractButton& button);

}  // namespace partwright::ui
