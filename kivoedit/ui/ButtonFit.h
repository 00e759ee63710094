#pragma once

class QAbstractButton;

// The pages' small buttons keep their design width, widened where a caption runs longer (a
// translation), so that no caption is cut.
void FitButtonWidth(QAbstractButton* button, int designWidth, int height);
