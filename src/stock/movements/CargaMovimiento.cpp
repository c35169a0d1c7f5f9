/*
 * Turns a stock movement record into editable grids, checks what is entered there and writes the
 * accepted values back to the record. Serials go from the record's slots to a grid in CargoSeries,
 * through ControloCeldaSerie one cell at a time, and back in TomoSeries; sizes go through
 * CargoTalles, ControloTalle and TomoTalle. ControloAceptacion runs the final checks in a fixed
 * order and stops at the first refusal, but it neither packs the serials into the record nor calls
 * ControloStockItem, so those are separate calls. State passes through the arguments, apart from
 * the company settings in DatosGenerales and the global CodigoConsulta, which carries the dispatch
 * lookup's request and answer.
 */
#include "CargaMovimiento.h"

#include "ApoyoRutinas.h"
#include "ArchivoIni.h"
#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ModificacionesControles.h"
#include "ParametrosConsulta.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesFechas.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QLineEdit>

#include <utility>

namespace CargaMovimiento {

namespace {

// Both the longest serial a cell keeps and the width of one piece in the lookup's answer, so
// changing it alters how RepartoConsulta cuts that answer as well as how typed text is shortened.
constexpr int kLargoSerie = 15;
using MovimientosStock::kSeries;
using MovimientosStock::kTalles;

double RedondeoML(double v)
{
    return RutinasGenerales::RedondeoDecimales(v, DatosGenerales.DecimalPrecios);
}

// Foreign prices have their own number of decimals, separate from the one RedondeoML uses, so the
// two roundings can't be swapped.
double RedondeoME(double v)
{
    return RutinasGenerales::RedondeoDecimales(v, DatosGenerales.DecimalPreciosME);
}

void ErrorSerie(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
}

// A serial's due date sits one column to its right, so columns 1 and 3 are the dates of columns 0
// and 2.
bool EsColumnaSerie(int columna)
{
    return columna == 0 || columna == 2;
}

// The cell a slot's serial goes to, from a cell: column 0 to 2 of the row, 2 to 0 of the next;
// the last cell stays.
void AvanzoCelda(int &fila, int &columna)
{
    // A column other than 0 is handled as if it were 2, so a caller must pass a serial column;
    // RepartoConsulta makes sure of this before it starts.
    if (columna == 0)
        columna = 2;
    else if (fila < kFilasSeries - 1) {
        columna = 0;
        ++fila;
    }
}

// The user's option 9, stock below zero, as the stock checks take it.
QString OpcionNueve(const QString &opciones)
{
    return MovimientosStock::Barrada(opciones, 9) ? QStringLiteral("S") : QStringLiteral("N");
}

// Zero becomes an empty text so that a size without quantity shows as a blank cell instead of "0".
QString TextoTalle(double valor)
{
    return valor == 0 ? QString() : RutinasGenerales::TextoNumero(valor);
}

} // namespace

void Valorizo(const ClsArticulo &articulo, const QString &valorizacion, double cotizacion,
              double &precioML, double &precioME)
{
    // Without an article both prices keep the values the caller passed in; past this point they
    // are reset.
    if (articulo.NUMERO().trimmed().isEmpty())
        return;
    // Both start at zero, so "A", or a code no branch below recognises, gives 0 and 0, and so does
    // the foreign price when a conversion is skipped because the rate is 0.
    precioML = 0;
    precioME = 0;
    const QString codigo = valorizacion.trimmed();
    if (codigo == QLatin1String("B") || codigo == QLatin1String("C")) {
        precioML = articulo.PPPML();
        precioME = articulo.PPPME();
    } else if (codigo == QLatin1String("D") || codigo == QLatin1String("E")) {
        precioML = articulo.PRULTCPAML();
        precioME = articulo.PRULTCPAME();
    } else if (codigo == QLatin1String("F") || codigo == QLatin1String("G")) {
        precioML = codigo == QLatin1String("F") ? articulo.PRECIOREP() : articulo.PRECIOSTD();
        // With a local price of 100 and a rate of 40 the foreign price is 2.5, before rounding to
        // the foreign decimals; with a rate of 0 it stays at the zero set above.
        ExtranjeraDesdeLocal(precioML, cotizacion, precioME);
    } else if (codigo.size() == 2) {
        double descuento = 0;
        double precio = 0;
        RutinasDorsel::BuscoPrecioLista(articulo.NUMERO().trimmed(), QStringLiteral("0"), codigo,
                                        descuento, precio);
        QString nombre, moneda, incluye, funcion;
        RutinasSarvel::LeoListaPrecios(codigo, nombre, moneda, incluye, false, funcion);
        // The list's price is kept as it is in the list's own currency and only the other one is
        // computed. For a list in "E", 2.5 at a rate of 40 gives a local price of 100, and a rate
        // of 0 gives a local price of 0.
        if (moneda == QLatin1String("E")) {
            precioME = precio;
            precioML = LocalDesdeExtranjera(precio, cotizacion);
        } else {
            precioML = precio;
            ExtranjeraDesdeLocal(precio, cotizacion, precioME);
        }
    }
}

double LocalDesdeExtranjera(double precioME, double cotizacion)
{
    return RedondeoML(precioME * cotizacion);
}

void ExtranjeraDesdeLocal(double precioML, double cotizacion, double &precioME)
{
    // Guards the division: with a rate of 0 the caller's value is left alone, so the caller must
    // have set it beforehand.
    if (cotizacion != 0)
        precioME = RedondeoME(precioML / cotizacion);
}

Presentacion PresentacionDe(const QString &codigo)
{
    QString nombre, funcion;
    double unidades = 0;
    RutinasSarvel::LeoPresentacion(codigo, nombre, unidades, false, funcion);
    // Units of 0 become 1, so that code dividing or multiplying by the units per package gets a
    // usable factor. The package-or-unit choice for serials is the 31st character of the function
    // text; a shorter text gives false.
    return {unidades == 0 ? 1 : unidades, funcion.mid(30, 1) == QLatin1String("S")};
}

// Together with ColumnaDeSlot this maps the record's flat list to the grid: slot 0 is (0, 0), slot
// 1 is (0, 2), slot 2 is (1, 0) and slot 39 is (19, 2).
int FilaDeSlot(int slot)
{
    return slot / 2;
}

int ColumnaDeSlot(int slot)
{
    return slot % 2 == 0 ? 0 : 2;
}

// Copies every slot to its fixed cell, gaps included, and checks nothing; the serials are only
// tested when ControloCeldaSerie or ControloSeries runs.
ArregloLineas CargoSeries(const RegItemMovimiento &registro)
{
    ArregloLineas series(kFilasSeries, 4);
    for (int k = 0; k < kSeries; ++k) {
        series(FilaDeSlot(k), ColumnaDeSlot(k)) = registro.series[std::size_t(k)].trimmed();
        series(FilaDeSlot(k), ColumnaDeSlot(k) + 1) =
            registro.vencimientos[std::size_t(k)].trimmed();
    }
    return series;
}

// Only columns 0 and 2 are looked at, so a due date without a serial beside it does not count.
int CuentoSeries(const ArregloLineas &series)
{
    int cuenta = 0;
    for (int f = 0; f < series.Filas(); ++f)
        for (int c : {0, 2})
            if (!series(f, c).trimmed().isEmpty())
                ++cuenta;
    return cuenta;
}

// The serials are written without any check for duplicates or against the master, which is left to
// ControloSeries. A start of "100X" and a quantity of 3 give 100, 101 and 102 in slots 0 to 2.
void GeneroSeries(ArregloLineas &series, const QString &inicio, double cantidad,
                  const QString &vencimiento)
{
    series.Redimensiono(kFilasSeries, 4);
    const QString texto = inicio.trimmed();
    qsizetype digitos = 0;
    while (digitos < texto.size() && texto[digitos].isDigit())
        ++digitos;
    // The digits are read as a number, so leading zeros are not kept: "0012" starts at 12. A run
    // of digits too long for 64 bits reads as 0.
    const qint64 desde = digitos == 0 ? 0 : texto.left(digitos).toLongLong();
    // The quantity is rounded before it is capped, so 2.5 makes three serials; zero or a negative
    // quantity makes none, as the loop below does not run.
    const int n = int(qMin<double>(kSeries, std::round(cantidad)));
    // The date is tested once for the whole batch; a text that is not a full dd/MM/yyyy date
    // leaves the due dates blank instead of stopping the generation.
    const bool conFecha =
        QDate::fromString(vencimiento.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
    for (int k = 0; k < n; ++k) {
        series(FilaDeSlot(k), ColumnaDeSlot(k)) = QString::number(desde + k);
        series(FilaDeSlot(k), ColumnaDeSlot(k) + 1) = conFecha ? vencimiento.trimmed() : QString();
    }
}

// Works in two separate parts: a due-date column is only validated as a date, while a serial is
// compared with the rest of the grid first and with the NROSERIE table after that. An accepted
// value is already in the grid on return, and a refused one leaves both the cell and `texto`
// empty.
bool ControloCeldaSerie(ArregloLineas &series, int fila, int columna, QString &texto,
                        const ItemSerie &item)
{
    if (!EsColumnaSerie(columna)) {
        texto = texto.trimmed();
        if (texto.isEmpty())
            return true;
        bool valida = false;
        qint16 codigo = 0;
        RutinasGenerales::ValidoFecha(texto, valida, codigo);
        if (!valida) {
            // Codes 0 and 3 refuse the date without showing this message; the cell is cleared in
            // either case.
            if (codigo != 0 && codigo != 3)
                Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                                 item.titulo);
            series(fila, columna).clear();
            texto.clear();
            return false;
        }
        series(fila, columna) = texto;
        return true;
    }
    // The end of a long text is what survives: "A123456789012345" has 16 characters and becomes
    // "123456789012345".
    texto = texto.right(kLargoSerie).trimmed();
    // Written before the checks so that the grid already holds the shortened text; a refusal
    // clears it again at the end.
    series(fila, columna) = texto;
    if (texto.isEmpty())
        return true;
    bool refusada = false;
    // The cell itself is skipped, since it already holds the text and would match itself. The
    // break leaves only the inner loop, and the flag in the outer condition ends the search, so
    // one duplicate gives one message.
    for (int f = 0; f < series.Filas() && !refusada; ++f)
        for (int c : {0, 2})
            if (!(f == fila && c == columna) && series(f, c).trimmed() == texto) {
                ErrorSerie(QStringLiteral("Número de Serie Duplicado"), item.titulo);
                refusada = true;
                break;
            }
    // The table is only queried for a serial that is unique in the grid, which spares a duplicate
    // a second message.
    if (!refusada) {
        Recordset rst;
        const bool existe = ApoyoRutinas::Abro(
            rst,
            QStringLiteral("SELECT FECSALIDA,COMSALIDA,DEPOSITO FROM NROSERIE WHERE ARTICULO=? "
                           "AND NUMERO=?"),
            {RutinasBaseDatos::ValorTexto(item.articulo.trimmed()),
             RutinasBaseDatos::ValorTexto(texto)});
        // Exits and transfers both need an existing serial, so every sense but "E" takes this
        // branch.
        if (item.sentido != QLatin1String("E")) {
            if (!existe) {
                ErrorSerie(QStringLiteral("Número de Serie Inexistente"), item.titulo);
                refusada = true;
            } else {
                const QVariant salida = rst.Fields(QStringLiteral("FECSALIDA"));
                // Either an exit voucher or a valid exit date is enough to count the serial as
                // gone; a null date alone does not.
                const bool salio = !rst.Texto(QStringLiteral("COMSALIDA")).trimmed().isEmpty() ||
                                   (!salida.isNull() && salida.toDate().isValid());
                if (salio) {
                    ErrorSerie(QStringLiteral("Número de Serie No Disponible"), item.titulo);
                    refusada = true;
                }
                // Tested even when the serial has already gone out, so one serial can bring up
                // both messages.
                if (rst.Texto(QStringLiteral("DEPOSITO")).trimmed() !=
                    item.depositoSalida.trimmed()) {
                    ErrorSerie(QStringLiteral("Número de Serie No Disponible en el depósito"),
                               item.titulo);
                    refusada = true;
                }
            }
        } else if (existe) {
            ErrorSerie(QStringLiteral("Número de Serie Existente"), item.titulo);
            refusada = true;
        }
    }
    if (refusada) {
        series(fila, columna).clear();
        texto.clear();
    }
    return !refusada;
}

// Due dates are checked and counted too, so a bad date also makes the result non-zero. Refused
// cells are cleared as the walk goes on: with "55" in (0, 0) and in (1, 2), the first is refused
// and cleared, the second no longer has a twin, and the duplicate counts once.
int ControloSeries(ArregloLineas &series, const ItemSerie &item)
{
    int refusadas = 0;
    for (int f = 0; f < series.Filas(); ++f)
        for (int c = 0; c < 4; ++c) {
            QString texto = series(f, c);
            if (texto.trimmed().isEmpty())
                continue;
            if (!ControloCeldaSerie(series, f, c, texto, item))
                ++refusadas;
        }
    return refusadas;
}

// `fila` and `columna` are moved along in the caller's variables, so after the call they point to
// the cell where the next serial would go.
void RepartoConsulta(ArregloLineas &series, const QString &respuesta, int &fila, int &columna,
                     const ItemSerie &item)
{
    if (respuesta.trimmed().isEmpty() || !EsColumnaSerie(columna))
        return;
    // The answer is cut by position and each piece is trimmed only afterwards; trimming the whole
    // answer first could shift the 15-character boundaries.
    for (qsizetype i = 0; i < respuesta.size(); i += kLargoSerie) {
        QString pieza = respuesta.mid(i, kLargoSerie).trimmed();
        if (pieza.isEmpty())
            continue;
        if (ControloCeldaSerie(series, fila, columna, pieza, item))
            AvanzoCelda(fila, columna);
    }
}

void TomoSeries(const ArregloLineas &series, RegItemMovimiento &registro)
{
    // Emptied first because packing may fill fewer slots than before, and old serials would
    // otherwise stay behind the new ones.
    registro.series.fill(QString());
    registro.vencimientos.fill(QString());
    int slot = 0;
    for (int f = 0; f < series.Filas() && slot < kSeries; ++f)
        for (int c : {0, 2}) {
            QString numero = series(f, c);
            numero.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
            numero = numero.trimmed();
            // The slot limit is tested here as well as in the outer loop, because the last slot
            // can be filled by the left pair of a row while the right one is still to come.
            if (numero.isEmpty() || slot >= kSeries)
                continue;
            registro.series[std::size_t(slot)] = numero;
            // The due date moves with its serial, so the pair stays together when blank cells
            // before it are skipped.
            registro.vencimientos[std::size_t(slot)] = series(f, c + 1).trimmed();
            ++slot;
        }
}

Talles CargoTalles(const ClsArticulo &articulo, const QString &deposito,
                   const std::vector<FilaTalles> &tecleadas)
{
    Talles t;
    const int primera = int(tecleadas.size());
    // Three rows follow the typed ones: with one typed row, row 0 is typed, row 1 is "Stock", row
    // 2 "Comprometido" and row 3 "Pendiente".
    t.grilla = ArregloLineas(primera + 3, kTalles + 1);
    for (int f = 0; f < primera; ++f)
        t.grilla(f, 0) = tecleadas[std::size_t(f)].first;
    static const char *const kTitulos[] = {"Stock", "Comprometido", "Pendiente"};
    for (int f = 0; f < 3; ++f)
        t.grilla(primera + f, 0) = QString::fromLatin1(kTitulos[f]);
    // The titles are already in place here, so an article without number or curve still gives a
    // grid of the right shape, with empty quantities and no labels.
    const QString numero = articulo.NUMERO().trimmed();
    if (numero.isEmpty())
        return t;
    t.rotulos = RutinasDorsel::RotulosTalles(articulo.CODTALLE());
    if (t.rotulos.isEmpty())
        return t;
    const auto stock = RutinasDorsel::SumoStockArticulo(numero, QString(), QString(), deposito);
    const auto pedidos = RutinasDorsel::SumoPendientePedidos(numero, deposito);
    const auto compras = RutinasDorsel::SumoPendienteCompras(numero, deposito);
    for (int i = 0; i < kTalles; ++i) {
        if (t.rotulos[i].isEmpty())
            continue;
        const std::size_t k = std::size_t(i);
        for (int f = 0; f < primera; ++f)
            t.grilla(f, i + 1) = TextoTalle(tecleadas[std::size_t(f)].second[k]);
        t.grilla(primera, i + 1) = TextoTalle(stock.talles[k]);
        t.grilla(primera + 1, i + 1) = TextoTalle(pedidos.talles[k]);
        t.grilla(primera + 2, i + 1) = TextoTalle(compras.talles[k]);
    }
    return t;
}

Talles CargoTalles(const ClsArticulo &articulo, const QString &deposito,
                   const RegItemMovimiento &registro)
{
    // With a single typed row the stock lands in row 1 and the quantity in row 0, the positions
    // ControloTalle and TomoTalle read directly.
    return CargoTalles(articulo, deposito, {{QStringLiteral("Cantidad"), registro.talles}});
}

bool ControloTalle(const Talles &talles, int talle, double cantidad, const QString &sentido,
                   const QString &opciones, const QString &titulo, const QString &pregunta)
{
    if (sentido == QLatin1String("E") || DatosGenerales.StockFact == QLatin1String("N"))
        return true;
    // Row 1 is the stock row only in a grid with exactly one typed row. `talle` counts from 0, and
    // the added 1 steps over the title column.
    const double stock = ApoyoRutinas::Numero(talles.grilla, 1, talle + 1);
    const double queda = ApoyoRutinas::Cantidad(stock - cantidad);
    if (queda >= 0)
        return true;
    // With 5 in stock and 8 typed, `queda` is -3 and the question shows 3. No is the default
    // answer.
    const Dialogos::Respuesta r = Dialogos::MsgBox(
        pregunta.arg(RutinasDorsel::CantidadEnTexto(-queda)), Dialogos::Icono::Pregunta, titulo,
        Dialogos::Botones::SiNo, Dialogos::Respuesta::No);
    // The question comes up even for a user with option 9, whose Yes is then refused as well.
    return r == Dialogos::Respuesta::Si && !MovimientosStock::Barrada(opciones, 9);
}

// Must follow ControloTalle when the quantity needs checking, as nothing is tested here. The units
// are summed again from the whole row, so correcting a size from 4 to 6 raises the total by 2
// instead of adding 6.
void TomoTalle(Talles &talles, int talle, double cantidad, RegItemMovimiento &registro)
{
    talles.grilla(0, talle + 1) = TextoTalle(cantidad);
    double suma = 0;
    for (int i = 0; i < kTalles; ++i) {
        const double valor = ApoyoRutinas::Numero(talles.grilla, 0, i + 1);
        suma += valor;
        // A size without a label keeps what the record already had, since the grid shows no
        // quantity for it.
        if (i < talles.rotulos.size() && !talles.rotulos[i].isEmpty())
            registro.talles[std::size_t(i)] = valor;
    }
    registro.unidades = suma;
    registro.bultos = suma;
}

bool LeoRespuestaDespachos(const QString &respuesta, QString &despacho, QString &partida)
{
    if (respuesta.trimmed().isEmpty())
        return false;
    // The first 20 characters hold the article and are passed over. An answer that ends before
    // position 32 gives an empty lot.
    despacho = respuesta.mid(20, 12).trimmed();
    partida = respuesta.mid(32, 12).trimmed();
    return true;
}

QString PedidoDespachos(const QString &articulo, const QString &depositoSalida,
                        const QString &sentido)
{
    const bool salida = sentido == QLatin1String("S") || sentido == QLatin1String("T");
    // Padding and cutting keep the positions fixed: article "A1", deposit "03" and sense "S" give
    // "A1", 18 blanks, "03" and "S", 23 characters in all.
    return articulo.leftJustified(20, QLatin1Char(' '), true) +
           (salida ? depositoSalida.leftJustified(2, QLatin1Char(' '), true)
                   : QStringLiteral("  ")) +
           sentido;
}

bool ConsultoDespachos(QWidget &ventana, QLineEdit &campo, const QString &articulo,
                       const QString &depositoSalida, const QString &sentido, QString &despacho,
                       QString &partida)
{
    if (!campo.isEnabled())
        return false;
    // The request travels in the same global the answer is read from, so it has to be set before
    // the lookup opens.
    CodigoConsulta = PedidoDespachos(articulo, depositoSalida, sentido);
    campo.setEnabled(false);
    Ventanas::AbroDialogo(&ventana, QStringLiteral("FRMConsDespachos"));
    campo.setEnabled(true);
    campo.setFocus(Qt::OtherFocusReason);
    // The exchange empties the global while reading it, so this answer can't be taken for that of
    // a later lookup.
    return LeoRespuestaDespachos(std::exchange(CodigoConsulta, QString()), despacho, partida);
}

// Writes to both arguments as it checks: `a` gets the origin, the customs and whether they may be
// typed, and the record gets the shipment data. These changes remain even when the stock check
// then refuses the item.
bool ControloDespachoPartida(Aceptacion &a, RegItemMovimiento &registro, const QString &titulo)
{
    const QString &sentido = registro.sentido;
    if (!a.usaDespacho && !a.usaPartida) {
        a.despacho.clear();
        a.partida.clear();
        return true;
    }
    if (a.unidades == 0)
        return true;
    ClsDespacho d;
    d.setConexionActiva(Gestion());
    if (d.Leer(a.articulo, a.despacho, a.partida)) {
        a.origen = d.Propiedad(QStringLiteral("ORIGEN")).toString().trimmed();
        a.aduana = d.Propiedad(QStringLiteral("ADUANA")).toString().trimmed();
        a.origenHabilitado = false;
        a.aduanaHabilitada = false;
        registro.embarque = d.Propiedad(QStringLiteral("EMBARQUE")).toString().trimmed();
        // A missing due date becomes an empty text, as an invalid QDate formats to nothing.
        registro.vencimientoDespacho =
            d.Propiedad(QStringLiteral("FECHAVTO")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        registro.proveedor = d.Propiedad(QStringLiteral("PROVEEDOR")).toString().trimmed();
        registro.razonSocialProveedor =
            d.Propiedad(QStringLiteral("RAZSOCPROV")).toString().trimmed();
        // An entry adds stock, so it passes without the availability check that the other senses
        // need.
        return sentido == QLatin1String("E") ||
               RutinasDorsel::ControloStockDespacho(a.articulo, a.depositoSalida, a.despacho,
                                                    a.partida, registro.fila, a.unidades,
                                                    OpcionNueve(a.opciones));
    }
    if (sentido != QLatin1String("E")) {
        Dialogos::MsgBox(QStringLiteral("Despacho/Partida Inexistente"),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    // A dispatch or lot arriving for the first time: its origin and customs are typed.
    a.origenHabilitado = true;
    a.aduanaHabilitada = true;
    return true;
}

// Builds the layout LeoRespuestaDespachos reads, so the widths 20, 12 and 12 must match its
// positions 20 and 32. Longer values are cut to keep the later fields in place.
QString RespuestaDespachos(const QString &articulo, const QString &despacho, const QString &partida)
{
    return articulo.trimmed().leftJustified(20, QLatin1Char(' '), true) +
           despacho.trimmed().leftJustified(12, QLatin1Char(' '), true) +
           partida.trimmed().leftJustified(12, QLatin1Char(' '), true);
}

// Cheap comparisons come first and the checks that need the database later. Serials and dispatch
// are only tested for an item with units, whereas the deposits and the limits of a receipt apply
// to an item without them too.
QString ControloAceptacion(Aceptacion &a, RegItemMovimiento &registro, const QString &titulo)
{
    const QString &sentido = registro.sentido;
    if (sentido == QLatin1String("T") &&
        a.depositoEntrada.trimmed() == a.depositoSalida.trimmed()) {
        Dialogos::MsgBox(QStringLiteral("Los depósitos no pueden ser iguales"),
                         Dialogos::Icono::Informacion, titulo);
        return QStringLiteral("COMDepEntrada");
    }
    // Returns the control without a message, as the blank origin, customs, dispatch and lot do
    // further down.
    if (a.unidades != 0 && a.bultos == 0 && a.dobleMedida)
        return QStringLiteral("TXTBultos");
    const bool recepcion =
        registro.comando == QLatin1String("C") || registro.comando == QLatin1String("I");
    // The record as the window gave it sets the ceiling: if it held 10 units, 10 or fewer can be
    // received and 11 is refused.
    if (recepcion) {
        if (a.bultos > a.original.bultos) {
            Dialogos::MsgBox(QStringLiteral("No se pueden recibir mas bultos que la transferida."),
                             Dialogos::Icono::Informacion, titulo);
            return QStringLiteral("TXTBultos");
        }
        if (a.unidades > a.original.unidades) {
            Dialogos::MsgBox(
                QStringLiteral("No se puede recibir una cantidad mayor a la transferida."),
                Dialogos::Icono::Informacion, titulo);
            return QStringLiteral("TXTCantidad");
        }
    }
    if (a.unidades != 0 && a.usaSeries) {
        // Three packages of 12 units need 3 serials when they are counted by package and 36 when
        // counted by unit.
        const double requeridas = a.seriePorBulto ? a.bultos : a.unidades;
        if (requeridas > kSeries) {
            Dialogos::MsgBox(
                QStringLiteral("La Cantidad ingresada no puede superar el valor de 40."),
                Dialogos::Icono::Critico, titulo);
            // The focus goes to a control the user can change: the quantity, else the packages,
            // else the size field when both are disabled.
            return a.unidadesHabilitadas ? QStringLiteral("TXTCantidad")
                   : a.bultosHabilitados ? QStringLiteral("TXTBultos")
                                         : QStringLiteral("TalleT");
        }
        // Pasted and generated serials reach this point unchecked: each is tested as a typed
        // one, so that a unit sold or lying in another deposit never goes out again.
        const ItemSerie item{a.articulo, sentido, a.depositoSalida, titulo};
        if (ControloSeries(a.series, item) > 0)
            return QStringLiteral("TBLNumeroSerie");
        // Counted after ControloSeries, which clears the cells it refuses, so the count covers
        // only serials that passed.
        if (CuentoSeries(a.series) != int(std::round(requeridas))) {
            Dialogos::MsgBox(
                QStringLiteral("Los números de serie Ingresados no coinciden con la cantidad."),
                Dialogos::Icono::Critico, titulo);
            return QStringLiteral("TBLNumeroSerie");
        }
        if (sentido != QLatin1String("E") && (a.usaDespacho || a.usaPartida)) {
            QList<QStringList> filas;
            // Every row is handed over in the grid's order of serial, date, serial, date, blank
            // rows included.
            for (int f = 0; f < a.series.Filas(); ++f)
                filas << QStringList{a.series(f, 0), a.series(f, 1), a.series(f, 2),
                                     a.series(f, 3)};
            if (!RutinasDorsel::ControloSerieDespacho(QStringLiteral("M"), a.articulo, a.despacho,
                                                      a.partida, filas))
                return QStringLiteral("TBLNumeroSerie");
        }
    }
    if (a.unidades != 0) {
        if (a.origenHabilitado && a.origen.trimmed().isEmpty())
            return QStringLiteral("COMOrigen");
        if (a.aduanaHabilitada && a.aduana.trimmed().isEmpty())
            return QStringLiteral("COMAduana");
        if (a.despachoHabilitado && a.despacho.trimmed().isEmpty())
            return QStringLiteral("TXTDespacho");
        if (a.partidaHabilitada && a.partida.trimmed().isEmpty())
            return QStringLiteral("TXTPartida");
        if (!ControloDespachoPartida(a, registro, titulo))
            return a.despachoHabilitado ? QStringLiteral("TXTDespacho")
                                        : QStringLiteral("TXTPartida");
    }
    if (DatosGenerales.NMOD == QLatin1String("GISP") &&
        !ControloArticuloGisp(a.inhabilitado, QStringLiteral("WSCODIGOSMOVIMIENTOS"),
                              a.codigoMovimiento, a.marca, a.sucursal, titulo))
        return QStringLiteral("TXTArticulo");
    return QString();
}

bool ControloArticuloGisp(const QDate &inhabilitado, const QString &seccion,
                          const QString &codigoMovimiento, const QString &marca,
                          const QString &sucursal, const QString &titulo)
{
    if (inhabilitado.isValid()) {
        Dialogos::MsgBox(QStringLiteral("El Artículo está Inhabilitado"), Dialogos::Icono::Critico,
                         titulo);
        return false;
    }
    const QString servicio =
        ArchivoIni::leo(DirectorioEmpresaActual + QStringLiteral("Tmo7Base.ini"), seccion,
                        codigoMovimiento, {})
            .trimmed();
    // A service found in the ini settles the matter, and the brand's function text is then not
    // even read. Otherwise an "S" as its 32nd character reserves the brand.
    if (servicio.isEmpty() &&
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI401") + marca).mid(31, 1) ==
            QLatin1String("S")) {
        Dialogos::MsgBox(QStringLiteral("El Artículo es uso exclusivo del ZUV"),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    return !Modificaciones::ControloArticuloHabilitado(codigoMovimiento, marca, sucursal);
}

// Takes deposit, dispatch, lot and units from the record and not from the dialog's fields, so the
// record must hold the accepted values before this is called.
bool ControloStockItem(const ClsArticulo &articulo, const RegItemMovimiento &registro,
                       const QString &opciones)
{
    if (registro.sentido == QLatin1String("E"))
        return true;
    return RutinasDorsel::ControloStockDisponible(
        QStringLiteral("M"), articulo, registro.depositoSalida, registro.despacho, registro.partida,
        registro.fila, registro.unidades, DatosGenerales.VariosPPP, DatosGenerales.StockFact,
        QStringLiteral("N"), OpcionNueve(opciones));
}

} // namespace CargaMovimiento
