// Makes a dialog wide enough for the columns of its table, so that no value is cut at its edge,
// and for its title.
#pragma once

class QTableView;

// Widens the table's window until every shown column is in sight (a stretched last column with
// the width its values need) and the window manager shows its whole title, as far as the screen
// allows; never narrows it.
void widenToShowColumns(QTableView *view);
