#pragma once

#include "LineasDanadas.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// The two gross-income taxpayer registries the rate updates read: the province's file of fixed
// lines of 60 characters sorted by CUIT, searched in place by halving, and the City's ";" file,
// read once into memory by CUIT.
namespace PadronIIBB {

// What a taxpayer found says to the updates, each field at its width.
struct Contribuyente
{
    QString tipoContribuyente;  // "D" local, any other letter multilateral
    QString marcaIncorporacion; // "S" newly incorporated, "B" excluded
    QString alicuotaPercepcion; // percent with a decimal comma, "1,50"
    QString alicuotaRetencion;
};

// The province's file: 60 characters and CR LF a line.
class Provincia final
{
public:
    static constexpr qint64 kLargoRegistro = 62;
    // The device, open for reading, stays the caller's.
    explicit Provincia(QIODevice &archivo);
    // The file length over 62, rounded to the nearest whole number.
    qint64 Registros() const { return m_registros; }
    // The taxpayer of the key (11 digits), reading only the records the halving visits.
    std::optional<Contribuyente> Busco(const QString &clave);

private:
    QByteArray registro(qint64 numero); // from 1
    QIODevice &m_archivo;
    qint64 m_registros = 0;
    // A file is halved in its map where it maps (no seek and buffer refill for each record
    // visited), the device read otherwise.
    const uchar *m_mapa = nullptr;
    qint64 m_largo = 0;
};

// The middle of a halving between two record numbers, a half rounded to the even number.
qint64 Medio(qint64 bajo, qint64 alto);

// The province's file read through once, a line at a time: the lines that are not of 60
// characters of text with a CUIT of 11 digits and rates that read, or whose CUIT comes before
// the line's above it (the halving would miss taxpayers the file holds).
LineasDanadas RevisoProvincia(QIODevice &archivo);

// The City's file as read: its taxpayers by CUIT (the first line of a CUIT counts), and the
// lines that do not read: no text, longer than a line can be, without a CUIT of 11 digits or
// with a rate that is no number.
struct Ciudad
{
    QHash<QString, Contribuyente> contribuyentes;
    LineasDanadas danadas;

    std::optional<Contribuyente> Busco(const QString &clave) const;
};

// Reads a cleaned copy of the City's file, a line at a time, keeping only the taxpayers whose
// key `interesa` asks for (every one without it): a registry of millions of lines takes the
// memory of the parties the run looks up. Every line is checked, kept or not.
Ciudad LeoCiudad(QIODevice &archivo,
                 const std::function<bool(const QString &clave)> &interesa = {});

// The City's file as the update opens it: the cleaned copy beside it ("PR" + its name) and its
// section of "Schema.ini" written, then the copy read. The copy is deleted when this ends.
class ArchivoCiudad final
{
public:
    ArchivoCiudad() = default;
    ~ArchivoCiudad();
    ArchivoCiudad(const ArchivoCiudad &) = delete;
    ArchivoCiudad &operator=(const ArchivoCiudad &) = delete;

    // False after the message of the step that failed; a file with lines that do not read is
    // refused with each of them named. Only the taxpayers `interesa` asks for are kept.
    bool Abro(const QString &ruta, const std::function<bool(const QString &clave)> &interesa = {});
    const Ciudad &Padron() const { return m_padron; }
    const QString &Copia() const { return m_copia; }

private:
    QString m_copia;
    Ciudad m_padron;
};

} // namespace PadronIIBB
