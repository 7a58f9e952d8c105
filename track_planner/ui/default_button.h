#pragma once

class QPushButton;

// Makes `button` its dialog's default button each time the dialog shows,
// and gives it the focus unless a field holds it. A dialog that is shown
// again keeps the focus on the button that answered it last; that button
// would otherwise take Enter.
void KeepDefaultButton(QPushButton* button);
