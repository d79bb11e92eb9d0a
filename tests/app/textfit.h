// Finds the texts a window cannot show whole: labels, buttons, check boxes, every item of a combo box,
// header sections, table cells, group box, dock and tab titles, measured with the widget's own font
// against the room its style gives the text.
#pragma once

#include <QStringList>

class QWidget;

// One line per cut text: the widget's class and object name, the text, the width it needs and the
// width it has. Every page of every tab widget is looked at; the current pages are put back.
QStringList cutTexts(QWidget *window);
