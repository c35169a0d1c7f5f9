#pragma once

#include "ArchivoDeFilas.h"
#include "RegistroAltaRequerimiento.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct RegistroListado;

// Requisitions raised without typing them: by stock control, every stock-kept article of a code
// range whose projected stock falls below its limit asked up to its maximum; or from a file of
// nine-field records (comma-separated text, or the first sheet of a workbook). Either way the
// figures may be listed and the requisitions written: at most 99 items each, one department
// each, every requisition in a transaction of its own with its number taken inside it, so that
// a requisition is written whole or not at all and a failed one takes no number.
namespace AltaRequerimientos {

inline const QString kTitulo = QStringLiteral("Alta Automática de Requerimientos");
inline constexpr int kItemsPorRequerimiento = 99;

struct Pedido
{
    bool porArchivo = false; // false: by stock control
    bool bajoCero = false;   // condition "<= Cero"; false: "Mínimo"
    QString desde, hasta;    // article range
    QString archivo;
    bool generar = false;
    QString vencimiento; // dd/mm/yyyy, the items' due date unless the file gives one
    QString departamento, sector;
    QDate comprometido, pendiente; // invalid: no limit
};

// What the run computes of an article, in units rounded to the quantity decimals.
struct Cifras
{
    double stock = 0, pendiente = 0, requerido = 0, comprometido = 0, reservado = 0;
    double minimo = 0, maximo = 0, lote = 0;
    double porBulto = 1; // units per package
    double proyectado = 0;
    double cantidad = 0, bultos = 0;         // to request
    double cantidadLote = 0, bultosLote = 0; // after the purchase lot
};

// The projected stock and what to request of it under the condition; false when the article
// is not to be requested (projected above 0 under "<= Cero", at or above the minimum under
// "Mínimo").
bool Calculo(Cifras &c, bool bajoCero, int decimales);
// The packages of a quantity at the units per package given.
double Bultos(double cantidad, double porBulto, int decimales);

// The records of the chosen file one at a time: a workbook's first sheet from its second row
// (the first holds the titles), rows with nothing in them left out; any other file as
// comma-separated text read as it goes.
class ArchivoAlta final
{
public:
    // False, with the reason, when the file cannot be opened or is no workbook.
    bool Abro(const QString &ruta, QString &error);
    // The next record's fields; false at the end, or on a failure (with the reason in `error`).
    bool Siguiente(QList<QVariant> &campos, QString &error);
    bool EsLibro() const { return m_filas.EsLibro(); }
    // Why the text's line last given does not read (it then has no fields); empty when it does.
    QString Rechazo() const { return m_filas.Rechazo(); }
    // The line of the text, or the row of the sheet, last given, from 1.
    qint64 Linea() const { return m_filas.Linea(); }

private:
    ArchivoDeFilas m_filas;
};

struct Resultado
{
    bool terminado = false;
    int requerimientos = 0; // written
    int rechazados = 0;     // items not written: a missing article, a requisition that failed
    QStringList numeros;    // department + "-" + number of each one written
};

struct Avance
{
    std::function<void(const QString &articulo)> articulo;
    std::function<bool()> cancelacionPedida;
};

// The run; `listado`, when the figures are listed, is the output already opened, and the run
// ends it. With generation the user is told how it ended. A file is read through once before
// anything is listed or written: a line that does not read refuses the whole file, with each
// such line named, so that a run never writes part of a file that the run of the mended file
// would write again.
Resultado Proceso(const Pedido &pedido, RegistroListado *listado, const Avance &avance = {});

} // namespace AltaRequerimientos
