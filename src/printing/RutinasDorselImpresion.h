#pragma once

#include <QString>
#include <QStringList>

#include <array>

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

// "Impresión Correcta ?": true when the user answers Yes.
bool PreguntoImpresionCorrecta(const QString &titulo);

// Mails the voucher's printed lines to the recipients (joined by ";"); nothing when there are
// no recipients or no body.
void EnvioComprobanteMail(const QString &destinatarios, const QString &asunto,
                          const QStringList &lineas);

} // namespace RutinasDorsel
