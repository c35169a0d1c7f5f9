#pragma once

#include <QHash>
#include <QString>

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
};

// The middle of a halving between two record numbers, a half rounded to the even number.
qint64 Medio(qint64 bajo, qint64 alto);

// The City's file as read: its taxpayers by CUIT (the first line of a CUIT counts) and the
// lines passed over, without a CUIT of 11 digits or longer than a line can be.
struct Ciudad
{
    QHash<QString, Contribuyente> contribuyentes;
    qint64 descartadas = 0;
    qint64 primeraDescartada = 0; // the line number of the first passed over, from 1

    std::optional<Contribuyente> Busco(const QString &clave) const;
};

// Reads a cleaned copy of the City's file, a line at a time.
Ciudad LeoCiudad(QIODevice &archivo);

// The City's file as the update opens it: the cleaned copy beside it ("PR" + its name) and its
// section of "Schema.ini" written, then the copy read. The copy is deleted when this ends.
class ArchivoCiudad final
{
public:
    ArchivoCiudad() = default;
    ~ArchivoCiudad();
    ArchivoCiudad(const ArchivoCiudad &) = delete;
    ArchivoCiudad &operator=(const ArchivoCiudad &) = delete;

    // False after the message of the step that failed.
    bool Abro(const QString &ruta);
    const Ciudad &Padron() const { return m_padron; }
    const QString &Copia() const { return m_copia; }

private:
    QString m_copia;
    Ciudad m_padron;
};

} // namespace PadronIIBB
