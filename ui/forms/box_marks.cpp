// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/box_marks.h"

#include "calc/read_number.h"
#include "presentation/calculation/input_notes.h"
#include "ui/common/form_controls.h"

#include <QLineEdit>
#include <QPalette>

namespace settlement::ui {

namespace {

// A dynamic property on each QLineEdit that remembers whether the box shows the mark. It lets the
// palette and tooltip be left alone while nothing changes.
const char* const kMarkedProperty = "readsOtherwise";

} // namespace

void showHowBoxReads(QLineEdit* box, int number) {
    showHowTextReads(box, toQString(boxHint(number)));
}

void showHowTextReads(QLineEdit* box, const QString& hint) {
    const QByteArray text = box->text().toUtf8();
    const NumberReading reading = readNumberInFull(std::string_view(text.constData(), text.size()));
    // Only a partial fit marks the box, as "64o" reads 64. Every other fit leaves it unmarked.
    const bool marked = reading.fit == NumberFit::Partly;
    // Returns early only when the box was and stays unmarked. A marked box is redone on every
    // change, so its tooltip always shows the current reading.
    if (marked == box->property(kMarkedProperty).toBool() && !marked)
        return; // nothing to change while the text reads as itself
    box->setProperty(kMarkedProperty, marked);
    if (!marked) {
        // A default-constructed QPalette is the application's palette, which takes the yellow off.
        box->setPalette(QPalette()); // the window's colours again
        box->setToolTip(hint);
        return;
    }
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, kMarkedBoxColour);
    box->setPalette(colours);
    box->setToolTip(toQString(readAsText(store(reading.value))) + QLatin1Char('\n') + hint);
}

bool isMarked(const QLineEdit* box) {
    return box->property(kMarkedProperty).toBool();
}

} // namespace settlement::ui
