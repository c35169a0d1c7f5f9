#pragma once

#include "RegistroAsiento.h"

#include <QDate>
#include <QString>

class QIODevice;

// The entry file of an accounting export in the record format of the accounting program's
// version (3, 5 or 6): record k at (k - 1) times the record length. Format 3 writes an entry's
// header as a record of its own; formats 5 and 6 repeat the header's values in every line.
namespace ArchivoAsientos {

// The values of an entry's header.
struct Encabezado
{
    QDate fecha;    // the entry date
    QString numero; // 6 characters
    QString texto;  // 50
    // The entry's voucher reference.
    QString codigo;
    QString casa;
    QString comprobante;
    QString origen;       // "CL" customers, "ST" stock, "PR" suppliers
    QDate fechaDocumento; // the document's date in a detailed run, else the entry date
    QString letra;        // the document's letter in a detailed run
    QString tercero;      // the party code of a detailed customer or supplier entry
};

// One line of an entry.
struct Linea
{
    QString cuenta;
    QString centro;
    QString area;
    QString lado; // "D" or "H"
    double local = 0;
    double extranjera = 0;
    QString concepto; // 30
    QString codigo;
    QString casa;
    QString comprobante;
    QString letra;
};

// The cost centre's first level fits the version-3 record (at most 6 digits); else the message
// "El nivel de centro de costos no permite armar el registro." under the title, and False.
bool NivelCentroCostosValido(const QString &titulo);

class Escritor final
{
public:
    Escritor(QIODevice &archivo, int formato);

    // Starts an entry: in format 3 its header record is written; its lines number from 1.
    bool Empiezo(const Encabezado &encabezado);
    // The next line of the entry, at the next record number.
    bool Escribo(const Linea &linea);
    // The records written so far.
    qint32 Registros() const { return m_registros; }

private:
    bool grabo(const RutinasPemrin::LineaAsiento &linea);

    QIODevice &m_archivo;
    int m_formato;
    Encabezado m_encabezado;
    int m_renglon = 0;
    qint32 m_registros = 0;
};

} // namespace ArchivoAsientos
