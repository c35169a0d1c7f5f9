#pragma once

#include <QString>

#include <vector>

// The files a run wrote, for the summary window of generated files, which reads them from the
// shared parameter slots: text slot k the file's name, text slot 50 + k its description,
// whole-number slot k its records and whole-number slot 50 + k the vouchers of the period the
// run left out for their code not being in the VAT book, for k from 1 to 50, in the order the
// files were written.
class ResumenArchivos final
{
public:
    static constexpr int kMaximo = 50;

    struct Archivo
    {
        QString nombre; // the bare name, without its folder
        QString descripcion;
        qint32 registros = 0;
        qint32 omitidos = 0;
    };

    // Adds a file by its path (the folder is left out of the summary), with the vouchers of the
    // period it left out for their code not being in the VAT book. False when the summary
    // already holds the most files it can show.
    bool Agrego(const QString &ruta, const QString &descripcion, qint32 registros,
                qint32 omitidos = 0);

    const std::vector<Archivo> &Archivos() const { return m_archivos; }

    // Clears the shared slots and fills one entry per file from entry 1 upward.
    void LlenoParametros() const;

private:
    std::vector<Archivo> m_archivos;
};
