#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The records of the tax authority's answer to a monthly request file (its name begins "F136_"),
// one a line of Windows-1252 text, fields at fixed positions: "2" an accepted voucher, "4" a
// rejected one; the authority's other records are none of the system's. Nothing here reads the
// database.
namespace RespuestaRECE {

struct Aceptado
{
    QDate emision;
    QString tipo;   // the authority's voucher type
    QString numero; // 12: point of sale and number
    QString cae;    // 14
    QDate vencimiento;
    QString observacion; // its first two characters are a reason number
};

struct Rechazado
{
    QString tipo, numero;
    QDate emision;
    QString tipoDocumento, documento;
    QDate fecha;
    QString motivo;
};

// The file's lines one at a time, without their line end, each to `cadaLinea` as it is read
// (false from it stops), so that a file of any size takes the memory of one line; false after
// the message when the file cannot be opened.
bool RecorroArchivo(const QString &ruta,
                    const std::function<bool(const QString &linea)> &cadaLinea);
// What is wrong with a line, empty when nothing: a line that is no text, or an accepted or
// rejected record whose dates, voucher type, number or authorisation code do not read.
QString DefectoDeLinea(const QString &linea);
// The record of a line of its kind ("2" accepted, "4" rejected); nothing for another line. A
// line cut short reads its missing fields as blank.
std::optional<Aceptado> LeoAceptado(const QString &linea);
std::optional<Rechazado> LeoRechazado(const QString &linea);

} // namespace RespuestaRECE
