// The fuzz command's inputs: small valid fixtures of every reader, written into a folder, and the
// mutators that damage one of them.
#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace FuzzInputs {

// The readers, in the order the table lists them.
QStringList readers();

struct Fixture
{
    // The file whose bytes are mutated, relative to the input folder.
    QString target;
    // Files that a file of the fixture names (projects of a solution, icons, the report database),
    // relative to the input folder: where links and FIFOs are put.
    QStringList namedPaths;
    // The target is XML, so the mutators of elements and attributes apply.
    bool xml = true;
};

// Writes the reader's fixture into inDir (which exists and is empty).
Fixture writeFixture(const QString &reader, const QString &inDir);

// Damages the fixture in inDir; outsideDir is a folder of the sandbox beside it where links may
// point. Returns the name of the mutation, for the report.
QString mutate(const Fixture &fixture, const QString &inDir, const QString &outsideDir, QRandomGenerator &random);

} // namespace FuzzInputs
