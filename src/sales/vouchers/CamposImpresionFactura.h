#pragma once

#include "ClsClientes.h"
#include "GrabacionComprobante.h"
#include "RutinasDorselImpresion.h"
#include "TextoComentario.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class ClsArticulo;

// What each print field of a sales voucher holds, apart from the run that prints it: the header
// of every page, the lines of every item and the foot of every copy are filled here from the
// voucher in hand, what the run read at its start and the sums the copy has gathered so far. The
// wholesale voucher, the batch invoice and the counter voucher share every field but those the
// counter does not have (an order, a reference, export data, Brazil's instalments and freight,
// the fields of an installation of its own but "SARP"'s guide number) and the number of its
// lines (two digits) and the blank before each serial number; the batch invoice adds the fields
// of the installations whose invoices come only from it.
namespace SesionFacturacion {

// Highest index of the text and number values the three sections fill.
inline constexpr int kTextosImpresion = 80;
inline constexpr int kNumerosImpresion = 80;
inline constexpr int kNumerosItemImpresion = 30;

// What the run reads once at its start and the state it keeps for the fields.
struct ContextoImpresion
{
    const DatosPosteo *datos = nullptr;
    ClsClientes cliente;           // the customer's record, for the fields read by name
    QStringList auxiliaresCliente; // the customer's four auxiliary fields
    QString nombreTransporte, direccionTransporte, cuitTransporte;
    double numeroTransporte = 0; // installation "RAGA": the carrier's number
    QString nombreVendedor;
    QString hora; // "HH:MM:SS", taken once
    QString numeroControl;
    int reimpresiones = 0;
    QString numeroRemito; // the delivery note printed with the voucher (12)
    QString letraRemito;
    int longitudCodigo = 0; // installation "DIDD": the article code's length
    QString motivoElectronico;
    std::array<std::array<QString, 9>, 2> comentarioExportacion{};
    QString flete;
    // Installation "DULI" billing material: the customer's new balance, this voucher's
    // movement, and the units and day of the last delivery.
    bool material = false;
    double saldoMaterial = 0, movimientoMaterial = 0, ultimaEntregaMaterial = 0;
    QString diaUltimaEntregaMaterial;
    // The comment lines the header and foot print: the comment dialog's, or the batch
    // invoice's own (the documents it covers, or its one document's comment).
    const std::array<QString, 51> *comentario = &TextoComentario;
    // A batch invoice of several documents, whose fields of a single document stay empty.
    bool acumulado = false;
};

// One copy being printed: its row and the sums its items have gathered so far.
struct CopiaEnCurso
{
    QString nombre;
    bool valorizada = true;
    QString leyenda;
    QString claveFormato; // "SI641" + the format letter
    int hoja = 1, hojas = 1;
    // The number printed on this sheet when it is not the voucher's: each further sheet of a
    // batch invoice on pre-printed forms carries the form's own.
    QString numeroHoja;
    // The running totals of the item numbers (1 to 30) and the foot's sums.
    std::array<double, kNumerosItemImpresion + 1> acumulados{};
    RutinasDorsel::TotalesTasa tasa1{}, tasa2{};
    double gravado = 0, noGravado = 0; // the printed items' nets, print currency
    double flete = 0, seguro = 0;      // export vouchers
    double peso = 0, volumen = 0;
    double sumaAuxiliar = 0; // installations "SKEW", "RAGA"
    double sumaExtra = 0;    // installation "RABZ"

    void EmpiezoItems();
};

// What the print reads once at its start: the customer's record and auxiliary fields, the
// carrier's name, address and tax id, the seller's name, the time, the delivery note printed
// with the voucher and its letter.
void PreparoContexto(ContextoImpresion &contexto, const DatosPosteo &datos,
                     const QString &numeroRemito);

// Fills the header fields of the page the copy is at; the copy's sheet is not moved.
void LlenoCabecera(const ContextoImpresion &contexto, const CopiaEnCurso &copia,
                   QStringList &textos, QList<double> &numeros);

// Whether an item of an export voucher is its freight or insurance, which print no line.
enum class CargoExportacion { Ninguno, Flete, Seguro };
CargoExportacion CargoDeExportacion(const DatosPosteo &datos, int fila);

// Fills the fields of the item of `fila` (the article read) and adds it to the copy's sums.
void LlenoItem(const ContextoImpresion &contexto, CopiaEnCurso &copia, int fila, int posicion,
               const ClsArticulo &articulo, QStringList &textos, QList<double> &numeros);

// How many of the item's serial numbers find no field of the ten from A19 to A28, and so do not
// print.
int SeriesSinLugar(const ContextoImpresion &contexto, int fila, const ClsArticulo &articulo);

// Adds the item just filled to the copy's running totals, or to the freight or insurance sum
// of an export voucher.
void AcumuloItem(const ContextoImpresion &contexto, CopiaEnCurso &copia, int fila,
                 const QList<double> &numeros);

// Fills the foot of the copy from its sums and the voucher's totals.
void LlenoPie(const ContextoImpresion &contexto, CopiaEnCurso &copia, QStringList &textos,
              QList<double> &numeros);

// The total in words in the foot's texts 26 to 28, each cut to its field's length in the copy's
// format (Paraguay fills each with "-").
void ImporteEnLetras(const ContextoImpresion &contexto, const CopiaEnCurso &copia, double total,
                     QStringList &textos);

// Installation "KEFE": the payment code of a batch invoice, "1096", its number, "0" for the
// local currency or "1", the total in 10 integer and 2 decimal digits and the due date as
// "YYMMDD", followed by its check digit.
QString CodigoPagoKefe(const QString &numero, const QString &moneda, double total,
                       const QDate &vencimiento);

// The voucher total T of the voucher's currency in the print currency (first) and in the other
// one (second).
std::pair<double, double> EnMonedas(const DatosPosteo &datos, double total);

} // namespace SesionFacturacion
