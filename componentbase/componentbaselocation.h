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

// The starter base in the application directory.
QString starterFilePath();

// firstFolder's base when there is one, else the starter base. Tarrow's readers, which also pass
// over a base that will not do, take theirs through BaseReading.
QString fileToRead(const QString &firstFolder);

} // namespace ComponentBaseLocation
