#pragma once

#include "ArchivosDeSalida.h"
#include "Recordset.h"
#include "RegistroFijo.h"
#include "RegistroListado.h"
#include "ResumenArchivos.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;

// What the writers of the tax books and files share: the coded fields read by position, the
// fillers, the tax number as the files write it, and the stop of a run on a voucher's data.
namespace ApoyoLibros {

// The characters of the text from its position (counted from 1).
QString Mid(const QString &texto, int desde, int largo);
QString Ceros(int largo);
// The fields a voucher's record opens with in the authority's book layouts: the record kind "1",
// the date, the voucher type, the controller's mark and the point of sale, up to position 16.
std::vector<RegistroFijo::Campo> AperturaComprobante();
// A sales voucher's book record goes on with the number and the last number of 20 digits, the
// document code, the tax number, the name, the total, the untaxed and the taxed amounts and the
// rate, up to position 148.
std::vector<RegistroFijo::Campo> AperturaVenta();
// The last digits of a tax number: the digits only, at most 11.
qint64 DigitosCuit(const QString &cuit);
// A local-currency amount of the row, rounded to the company's decimals.
double Importe(const Recordset &rst, const char *columna);
// The voucher's 12-digit number (point of sale and number) of the row's NROREAL.
QString NumeroDoce(const Recordset &rst);
// The buyer of a sales voucher's row: the document code ("80" when it has none), the tax
// category (the customer's when the voucher has none), and the tax number and name typed on the
// voucher for an occasional customer, the customer's otherwise (and when nothing was typed).
struct Comprador
{
    QString documento, impuesto, cuit, nombre;
};
Comprador CompradorDe(const Recordset &rst, bool ocasional);
// The sales vouchers of the period that go to the books (their code's "SI121" row says so),
// each row joined to its customer and to that row: the columns every book reads (the voucher's
// key, number, letter, fiscal mark, buyer and amounts, the customer's tax data, the code's
// types) and the further columns given, the further condition (its values bound after the
// period's) and the order. Read through `tipoCursor` (a static cursor unless said otherwise).
void AbroVentasDelPeriodo(Recordset &rst, const QString &otrasColumnas, const QDate &desde,
                          const QDate &hasta, const QString &condicion, const QVariantList &valores,
                          const QString &orden, qint16 tipoCursor = 3);
// The columns every book reads of those rows.
QString ColumnasVentasDelPeriodo();
// The vouchers of the rows left in `rst`, each made by `leo` (none for a row it passes over), in
// the order of their `clave`, equal keys as they were read; none, and `cancelado`, when `cancelo`
// says so before a row.
template <class Comprobante>
std::vector<Comprobante>
LeoEnOrden(Recordset &rst, const std::function<bool()> &cancelo, bool &cancelado,
           const std::function<std::optional<Comprobante>(const Recordset &rst)> &leo)
{
    std::vector<Comprobante> leidos;
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo()) {
            cancelado = true;
            return {};
        }
        if (std::optional<Comprobante> c = leo(rst))
            leidos.push_back(std::move(*c));
    }
    std::stable_sort(leidos.begin(), leidos.end(),
                     [](const Comprobante &a, const Comprobante &b) { return a.clave < b.clave; });
    return leidos;
}
// A voucher's line of the control listing of the book files: date, the authority's type, the
// code's description, number, letter and the party of the side (`venta`: a customer).
QString LineaControl(const QDate &fecha, const QString &tipo, const QString &descripcion,
                     const QString &numero, const QString &letra, bool venta, const QString &parte,
                     const QString &nombre);
// The text centred on the control listings' 132 columns.
QString Centrado(const QString &texto);
// The control listings' period line, "Periodo : MM / YYYY" centred.
QString LineaPeriodo(int mes, int anio);
// What a run that writes files hands back: whether the user stopped it, and the files it wrote,
// filled when the run ended and they were named, for the summary window.
struct ResultadoArchivos
{
    bool cancelado = false;
    ResumenArchivos resumen;
};
// What a run does with each voucher's line of its control listing: false when the listing was
// stopped, which cancels the run.
using LineaListado = std::function<bool(const QString &linea)>;
// What a run tells of its progress: the vouchers written of those selected.
using Avance = std::function<void(int hechos, int total)>;
// The refusal of a file whose records are more than its layout's count admits.
QString SuperaRegistros(const QString &nombre);
// The message, followed by "Se cancelará el proceso.", under the title.
void Paro(const QString &texto, const QString &titulo);
// Writes the record; a record that could not be built stops the run with its reason.
bool Escribo(QIODevice &archivo, const std::optional<QByteArray> &registro, const QString &motivo,
             const QString &titulo);

// The end of a book run that may print its listing: the listing's closing lines when all went
// well, the run cancelled when the listing's output failed, the listing ended, and then the
// files kept and named in the result.
template <class Control, class Resultado, class Cierre>
bool TerminoCorrida(bool bien, Resultado &resultado, std::optional<Control> &control,
                    const RegistroListado *listado, ArchivosDeSalida &archivos,
                    ResumenArchivos &resumen, Cierre cierre)
{
    if (control) {
        if (bien && !resultado.cancelado)
            cierre(*control);
        resultado.cancelado = resultado.cancelado || listado->Cancelado;
        control->Termino(bien && !resultado.cancelado);
    }
    if (!bien || resultado.cancelado)
        return bien;
    if (!archivos.Confirmo())
        return false;
    resultado.resumen = std::move(resumen);
    return true;
}

} // namespace ApoyoLibros
