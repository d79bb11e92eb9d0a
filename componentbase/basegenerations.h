// Tarrow's one reader of the base-changed flag. Pellmark raises one byte for all of Tarrow; if the
// first dialog to look cleared it, the other dialogs (and those of other tabs) would keep an old
// base. So the byte is read and cleared here only, each set byte starts a new generation of the
// base, and every dialog that keeps a copy of the base reloads when its copy is older.
#pragma once

#include <QString>

class BaseGenerations
{
public:
    // Tarrow's counter, on the flag's default key.
    static BaseGenerations &shared();

    explicit BaseGenerations(const QString &key);

    // Reads and clears the flag; a set flag starts a new generation. False when the flag could not
    // be read (the generation stays): without a segment to attach to, the fixed "Error attach
    // shared" box is shown when report is set.
    bool check(bool report = true);
    // The generation as last checked; 0 until the flag is first seen set.
    int current() const { return m_generation; }

    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }

private:
    QString m_key;
    int m_generation = 0;
};

// What an object that keeps its own copy of the base remembers: whose generations it follows
// (Tarrow's shared counter unless a test gives another) and which generation its copy is.
class BaseCopy
{
public:
    void setGenerations(BaseGenerations *generations)
    {
        m_generations = generations;
        markLoaded();
    }
    BaseGenerations *generations() const { return m_generations ? m_generations : &BaseGenerations::shared(); }
    // The copy now holds the file as it is: as new as the generations counted so far.
    void markLoaded() { m_loaded = generations()->current(); }
    // Checks the flag (false when it could not be read); stale tells whether the copy must be
    // read again.
    bool check(bool &stale, bool report = true)
    {
        const bool read = generations()->check(report);
        stale = generations()->current() > m_loaded;
        return read;
    }

private:
    BaseGenerations *m_generations = nullptr;
    int m_loaded = 0;
};
