/*
 * Leaves the file as it is; the path is ignored here.
 */
#include "hiddenfile.h"

void markHidden(const QString &)
{
}
