// Where the component base lives: the writer's folder and the file the readers take.
#pragma once

#include <QString>

namespace ComponentBaseLocation {

// "ComponentBase.cbvyx"
QString fileName();

// Tarrow's per-user data folder, without a trailing separator. The writer never creates it.
QString writerFolder();
// writerFolder() + "/ComponentBase.cbvyx"
QString writerFilePath();

// The base file Tarrow reads: its data folder's base when there is one, else the starter base in
// the application directory.
QString fileToRead();

} // namespace ComponentBaseLocation
