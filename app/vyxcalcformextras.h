// What the main window's form file cannot say: the action icons, which are files of the application
// directory, and the relayout of a results page once it is shown.
#pragma once

namespace Ui {
class VyxCalcClass;
}

void setupFormExtras(Ui::VyxCalcClass &form);
