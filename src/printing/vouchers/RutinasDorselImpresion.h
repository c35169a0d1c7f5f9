#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

struct RegistroListado;

// The small services of voucher printing around the line builder: slots of the print arrays
// that several forms fill alike, the count of forms, and the prompts and mail of a print.
namespace RutinasDorsel {

using TotalesTasa = std::array<double, 3>;

// Adds an item's three amounts to the totals of its rate (kind 2 the second triple, any other
// the first), converted to the currency the voucher is printed in ("L" local, "E" foreign) by
// the exchange rate, and rounds both triples to the printed currency's decimals.
void AcumuloItemImpresion(int tipoTasa, const QString &monedaComprobante,
                          const QString &monedaImpresion, double cotizacion, double importe1,
                          double importe2, double importe3, TotalesTasa &primera,
                          TotalesTasa &segunda);

// An amount held in the voucher's currency ("E" foreign, any other local) in the currency it
// prints in (first) and in the other one: divided by the exchange rate where a local amount
// shows in foreign currency, multiplied where a foreign one shows in local; a rate of 0 gives 0
// where it divides.
std::pair<double, double> ImporteEnMonedas(double importe, const QString &monedaComprobante,
                                           const QString &monedaImpresion, double cotizacion);

// The cash and credit boxes of an invoice header: "X" in element 52 when the issue date
// (element 17) equals the due date (element 18), else "X" in element 53.
void MarcoContadoCtaCte(QStringList &etiquetas);

// How many forms the items need, as the forms print them. When they do not fit one form, two
// item lines of every form are kept for the carried-over totals; a form of two lines or fewer
// keeps none.
void CalculoHojasImpresion(int items, int &lineasPorHoja, int &reservadas, int &hojas);

// The size curve of an item line: its name in element 16, its 15 labels in element 17 and the
// line's quantities by size appended to element 18.
void CargoTallesImpresion(const QString &curva, QStringList &etiquetas,
                          const std::array<double, 15> &cantidades);

// Asks the user to put the form in the printer, when the copy asks for it (flag "N") and it
// goes to a logical printer.
void AvisoColocarFormulario(const QString &pregunta, const QString &copia, const QString &extra,
                            const QString &titulo, const RegistroListado &salida);

// The first `cuantas` (at most four) lines of an amount in words in the language given ("I"
// English), as wide as the fields `campos` of the format section `clave` (the format's code
// and the section's letter), into the texts from `primero` on. Paraguay's forms leave no room
// to add words by hand: there each line is filled to its width with "-".
void ImporteEnLetrasFormato(double importe, const QString &moneda, const QString &idioma,
                            const QString &clave, const char *campos, QStringList &textos,
                            int primero, int cuantas = 4);

// A date as the order documents print it short ("DD/MM/YY"); blank for none.
QString FechaCorta(const QDate &fecha);
// The name of a currency ("E" the foreign one, any other the local one) as the order documents
// print it: the general data's, 10 characters trimmed; and the letter of the other currency.
QString NombreMonedaImpresa(const QString &letra);
QString OtraMoneda(const QString &letra);

// The copies' letter of a document whose movement code gives `regla`: "O" stands for the
// document's own currency, "I" for its print currency, anything else for itself.
QString LetraDeCopias(const QString &regla, const QString &monedaOrigen,
                      const QString &monedaImpresion);

// The three alternative terms of a condition's row (`funcion`: from position 46, 8 characters
// each, its days and then its percentage) on the foot of a valued copy: each term with days or a
// percentage puts the issue date plus its days ("DD/MM/YY") in text 13 + k, its percentage in
// number 25 + k, that share of the total (number 10) in 28 + k and what is left in 31 + k.
void PlazosAlternativos(const QString &funcion, const QDate &emision, QStringList &textos,
                        QList<double> &numeros);

// The cash of a receipt or a payment order, in the amounts its printout shows.
struct EfectivoImpreso
{
    struct Bono
    {
        double cantidad = 0;
        QString nombre; // its currency's name, a bracketed note after it left out
        double cotizacion = 0;
    };
    double local = 0;      // local currency
    double extranjera = 0; // foreign currency, and its value in local currency
    double extranjeraLocal = 0;
    double cotizacion = 0; // of the foreign currency
    std::array<Bono, 2> bonos;
    double deposito = 0; // the transfer or deposit, in local currency
    QString comprobanteDeposito;
    QString banco; // the bank as its list shows it, its four-character code first
    QDate fechaDeposito;
};

// One means of the cash not yet printed, as the item lines' means side shows it: texts 6 to 8
// and the amount in local currency.
struct MedioImpreso
{
    QString a06, a07, a08;
    double importe = 0;
};

// The cash means that are not zero, in their printed order: local currency, foreign currency,
// the two bonds, and the transfer ("D/T " and the bank's name).
std::vector<MedioImpreso> MediosEfectivo(const EfectivoImpreso &e);

// The means put into the means side of a body line (texts 6 to 8, amount 2); its amount.
double PongoMedio(const MedioImpreso &medio, QStringList &textos, QList<double> &numeros);

// The carried line of a body of two sides, the vouchers paid or collected and the means that pay
// them: "Transporte" in texts 1 and 6 and each side's sum in amounts 1 and 2, on lists of
// `textos` and `numeros` slots.
void TransporteDosLados(double comprobantes, double medios, int textos, int numeros, QStringList &a,
                        QList<double> &n);

// The carried line of an order document: "Transporte" in texts 2 and 39 and the net amount so
// far in each currency in amounts 10 and 15, on lists of 71 texts and 31 amounts.
void TransporteNeto(double neto, double netoOtra, QStringList &textos, QList<double> &numeros);

// The name of a goods voucher's printed copy (its PDF): "ST", the accounting date as yyyyMMdd,
// "-", the movement code, "-", the number, "-", the letter.
QString NombreDocumentoStock(const QDate &fecha, const QString &codigo, const QString &numero,
                             const QString &letra);

// "Impresión Correcta ?": true when the user answers Yes.
bool PreguntoImpresionCorrecta(const QString &titulo);

// The serials of a goods item as a voucher prints them: each padded to 15 and a blank, at most
// 40, four to a field: ten fields, each cut or filled to `ancho` (a movement's fields hold 63,
// a slip's and a reception's 64).
inline constexpr int kSeriesImpresas = 40;
QStringList CamposDeSeries(const QStringList &series, int ancho);

// Mails the voucher's printed lines to the recipients (joined by ";"); nothing when there are
// no recipients or no body.
void EnvioComprobanteMail(const QString &destinatarios, const QString &asunto,
                          const QStringList &lineas);

} // namespace RutinasDorsel
