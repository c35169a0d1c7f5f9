#pragma once

#include <QString>

#include <vector>

// The files a run wrote, for the summary window of generated files, which reads them from the
// shared parameter slots: text slot k the file's name, text slot 50 + k its description and
// whole-number slot k its records, for k from 1 to 50, in the order the files were written.
class ResumenArchivos final
{
public:
    static constexpr int kMaximo = 50;

    struct Archivo
    {
        QString nombre; // the bare name, without its folder
        QString descripcion;
        qint32 registros = 0;
    };

    // Adds a file by its path (the folder is left out of the summary). False when the summary
    // already holds the most files it can show.
    bool Agrego(const QString &ruta, const QString &descripcion, qint32 registros);

    const std::vector<Archivo> &Archivos() const { return m_archivos; }

    // Clears the shared slots and fills one entry per file from entry 1 upward.
    void LlenoParametros() const;

private:
    std::vector<Archivo> m_archivos;
};
