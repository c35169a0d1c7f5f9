/*
 * Prints the collectors' sheet from a single query over customers, collectors and open vouchers.
 * ArmoSeleccion writes the statement, with collector and collection date leading its order;
 * Imprimo walks the rows once, and leoFila turns each into a FilaHoja. Imprimo compares each row's
 * key with the one before to decide which headings to print, so it relies on that order. Lines go
 * out through PaginasListado, whose page heading is a callback, while the global CeldasListado
 * holds the cells for outputs that take them.
 */
#include "HojaCobranza.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <array>

namespace HojaCobranza {

namespace {

// Used both to pad a row's code and to build the upper limit of the range.
constexpr int kLargoCliente = 7;
// The titles set in the page heading and the values set by celdasDeFila must both fill cells 1 to
// 23: 18 texts, 4 amounts and the reference.
constexpr int kCeldasHoja = 23;

// The piece starts with a comma because it follows the two fixed columns of the ORDER BY. Numero,
// and any value without a case, ends in the customer number.
QString ordenHoja(Orden orden)
{
    switch (orden) {
    case Orden::RazonSocial:
        return QStringLiteral(",CLIENTES.RAZONSOC");
    case Orden::CodigoPostal:
        return QStringLiteral(",CLIENTES.CODPOSTAL");
    case Orden::LugarCobro:
        return QStringLiteral(",CLIENTES.LUGARCOB");
    case Orden::Numero:
        break;
    }
    return QStringLiteral(",CLIENTES.NUMERO");
}

QString fechaHoja(const QDate &fecha)
{
    return FormatoFecha::Texto(fecha);
}

// A date column as the sheet writes it. A date the database keeps as its text "yyyy-MM-dd" is
// rearranged without parsing it into a date first; any other form goes through the date.
QString fechaHoja(const QVariant &valor)
{
    // "2024-03-05" comes out as "05/03/2024". Text of another shape, or a day that does not exist
    // such as "2024-02-30", falls through to the conversion at the end.
    if (valor.typeId() == QMetaType::QString) {
        const QString t = valor.toString();
        const auto digitos = [&t](qsizetype desde, qsizetype cuantos) {
            int n = 0;
            for (qsizetype i = desde; i < desde + cuantos; ++i) {
                // isDigit also accepts the digits of other scripts; the second test limits them to
                // 0 to 9, the only ones the subtraction below converts rightly.
                if (!t[i].isDigit() || t[i].unicode() > '9')
                    return -1;
                n = n * 10 + (t[i].unicode() - '0');
            }
            return n;
        };
        if (t.size() == 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-')) {
            const int anio = digitos(0, 4);
            const int mes = digitos(5, 2);
            const int dia = digitos(8, 2);
            // The test on the year is needed besides isValid: QDate allows negative years, so the
            // -1 that `digitos` returns for a bad character would pass as a year.
            if (anio > 0 && QDate::isValid(anio, mes, dia))
                return t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4);
        }
    }
    return fechaHoja(valor.toDate());
}

// One row of the sheet as the listing reads it.
struct FilaHoja
{
    // Texts arrive trimmed, except `cliente`, which is padded to seven.
    QString cobrador, apellido, fecha, cliente, razon, direccion, postal, localidad, provincia,
        telefonos, lugar, horario, numero, letra, tipo, emision, vencimiento, condicion, referencia;
    // A voucher fills one pair, local or foreign, and leaves the other at 0.
    double totalML = 0, saldoML = 0, totalME = 0, saldoME = 0;

    // Collector (3), collection date (10) and customer (7).
    QString clave() const
    {
        // The fixed widths let Imprimo compare by prefix: the first 3 characters are the
        // collector, the first 13 the collector and date, and all 20 add the customer.
        return RutinasPemrin::CompletoEspacios(cobrador, 3) +
               RutinasPemrin::CompletoEspacios(fecha, 10) + cliente;
    }
};

// The columns the sheet's statement reads, in its order: a row's values are taken by their
// place, not looked up by name for every row.
enum Columna {
    // Each value is a place in the result, so this order must be that of kColumnas. The last two,
    // places 26 and 27, are the subqueries that ArmoSeleccion writes after those columns.
    Numero,
    RazonSocial,
    Direccion,
    Localidad,
    CodigoPostal,
    Provincia,
    Pais,
    Telefonos,
    Contacto,
    Cobranzas,
    LugarCobro,
    Llamados,
    FechaCobranza,
    FechaProximoLlamado,
    CobradorAsignado,
    Apellido,
    NumeroReal,
    Letra,
    FechaEmision,
    FechaVencimiento,
    Moneda,
    TotalML,
    SaldoML,
    TotalME,
    SaldoME,
    Referencia,
    Comprobante, // the voucher code's description
    CondicionVenta
};

constexpr const char *kColumnas[] = {
    "CLIENTES.NUMERO",      "CLIENTES.RAZONSOC",    "CLIENTES.DIRECCION",   "CLIENTES.LOCALIDAD",
    "CLIENTES.CODPOSTAL",   "CLIENTES.PROVINCIA",   "CLIENTES.PAIS",        "CLIENTES.TELEFONOS",
    "CLIENTES.CONTACTO",    "CLIENTES.COBRANZAS",   "CLIENTES.LUGARCOB",    "CLIENTES.LLAMADOS",
    "CLIENTES.FECCOBRANZA", "CLIENTES.FECPROXLLAM", "CLIENTES.COBASIGNADO", "VENDEDOR.APEYNOM",
    "CTACLI.NROREAL",       "CTACLI.LETRA",         "CTACLI.FECEMISION",    "CTACLI.FECVENC",
    "CTACLI.MONEDAORIG",    "CTACLI.TOTALML",       "CTACLI.SALDOML",       "CTACLI.TOTALME",
    "CTACLI.SALDOME",       "CTACLI.REFERENCIA"};
// Checks only the number of columns, 26. Two columns swapped in one list and not in the other
// would still compile and put values in the wrong field.
static_assert(std::size(kColumnas) == Comprobante);

// Columns of the enum not taken here, such as Pais or Contacto, are read by the statement but not
// printed; they still hold their places.
FilaHoja leoFila(const Recordset &rst)
{
    const auto texto = [&rst](Columna c) { return rst.Fields(c).toString().trimmed(); };
    const auto numero = [&rst](Columna c) { return rst.Fields(c).toDouble(); };
    const auto fecha = [&rst](Columna c) { return fechaHoja(rst.Fields(c)); };
    FilaHoja f;
    // Padded so that clave() has its full length; Imprimo trims it again for the customer's line.
    f.cliente = RutinasPemrin::CompletoEspacios(texto(Numero), kLargoCliente);
    f.razon = texto(RazonSocial);
    f.direccion = texto(Direccion);
    f.localidad = texto(Localidad);
    f.postal = texto(CodigoPostal);
    f.provincia = texto(Provincia);
    f.telefonos = texto(Telefonos);
    f.horario = texto(Cobranzas);
    f.lugar = texto(LugarCobro);
    f.cobrador = texto(CobradorAsignado);
    f.apellido = texto(Apellido);
    f.fecha = fecha(FechaCobranza);
    f.emision = fecha(FechaEmision);
    f.vencimiento = fecha(FechaVencimiento);
    f.numero = RutinasDorsel::FormateoNumeroComprobante(texto(NumeroReal), DatosGenerales.PAIS);
    f.letra = texto(Letra);
    f.tipo = texto(Comprobante);
    f.condicion = texto(CondicionVenta);
    f.referencia = texto(Referencia);
    // A voucher counts in its own currency only.
    if (texto(Moneda) == QLatin1String("L")) {
        f.totalML = numero(TotalML);
        f.saldoML = numero(SaldoML);
    } else {
        f.totalME = numero(TotalME);
        f.saldoME = numero(SaldoME);
    }
    return f;
}

// Cells 1 to 18 take the texts, 19 to 22 the amounts and 23 the reference; cell 0 is left alone.
// The order must match the titles in Imprimo, and CeldasListado must already have its size, since
// the cells are set by index without a check.
void celdasDeFila(const FilaHoja &f)
{
    const QString textos[] = {f.cobrador,  f.apellido,    f.fecha,     f.cliente,   f.razon,
                              f.direccion, f.postal,      f.localidad, f.provincia, f.telefonos,
                              f.lugar,     f.horario,     f.numero,    f.letra,     f.tipo,
                              f.emision,   f.vencimiento, f.condicion};
    for (std::size_t i = 0; i < std::size(textos); ++i)
        CeldasListado[i + 1] = QStringLiteral("$") + textos[i];
    const double importes[] = {f.totalML, f.saldoML, f.totalME, f.saldoME};
    for (std::size_t i = 0; i < std::size(importes); ++i)
        CeldasListado[19 + i] = CeldaListado::Numero(importes[i]);
    CeldasListado[23] = QStringLiteral("$") + f.referencia;
}

} // namespace

// "12" becomes "12zzzzz", so that codes beginning with 12 fall within the limit; a blank becomes
// seven z, and a text of seven or more characters is cut to seven. Applying it twice gives the
// same result, which the window depends on when it writes the padded code back to its field.
QString HastaCliente(const QString &hasta)
{
    return QString(hasta.trimmed() + QString(kLargoCliente, QLatin1Char('z'))).left(kLargoCliente);
}

// Conditions and values are added side by side, so that each "?" meets its value. The ORDER BY has
// to start with collector and date for the headings in Imprimo, and the customer number follows
// the chosen order so that two customers with the same name or postal code do not mix their
// vouchers.
Seleccion ArmoSeleccion(const Pedido &p, const QDate &hoy)
{
    Seleccion s;
    s.sentencia = QStringLiteral("SELECT ");
    // Each column leaves a comma behind it, which the first subquery below makes use of.
    for (const char *columna : kColumnas)
        s.sentencia += QLatin1String(columna) + QLatin1Char(',');
    // Descriptions of the voucher code and the sale condition, at places 26 and 27. A code without
    // an entry in TABLAS gives NULL and the voucher stays on the sheet.
    s.sentencia += QStringLiteral("(SELECT ALFA01 FROM TABLAS WHERE CLAVE=") +
                   RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                                  QStringLiteral("CTACLI.CODAPLICAD")) +
                   QStringLiteral(") AS COMPRO,(SELECT ALFA01 FROM TABLAS WHERE CLAVE=") +
                   RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI081'"),
                                                  QStringLiteral("CTACLI.CONDCOMPRA")) +
                   QStringLiteral(") AS VENTA FROM CLIENTES,VENDEDOR,CTACLI WHERE ");
    QStringList condiciones;
    const QString desde = p.clienteDesde.trimmed();
    const QString hasta = HastaCliente(p.clienteHasta);
    if (!desde.isEmpty()) {
        condiciones << QStringLiteral("CLIENTES.NUMERO>=?");
        s.valores << desde;
    }
    // Seven z mean no upper limit, so the condition is left out. The comparison ignores case, and
    // "ZZZZZZZ" typed by the user counts the same.
    if (hasta.toUpper() != QString(kLargoCliente, QLatin1Char('Z'))) {
        condiciones << QStringLiteral("CLIENTES.NUMERO<=?");
        s.valores << hasta;
    }
    condiciones << QStringLiteral("CLIENTES.COBASIGNADO>=? AND CLIENTES.COBASIGNADO<=?")
                << QStringLiteral("CLIENTES.FECCOBRANZA>=? AND CLIENTES.FECCOBRANZA<=?");
    // After the optional customer codes come the two collectors and the two dates, in the order of
    // the conditions just added; `hoy`, when used, goes last.
    s.valores << p.cobradorDesde.trimmed() << p.cobradorHasta.trimmed() << p.fechaDesde
              << p.fechaHasta;
    // Rounded before comparing, so a remainder too small to show is not owed. Only positive
    // balances pass: vouchers with a credit balance stay off the sheet.
    const QString abierto = QStringLiteral("((CTACLI.MONEDAORIG='L' AND ROUND(CTACLI.SALDOML,%1) "
                                           "> 0) OR (CTACLI.MONEDAORIG='E' AND "
                                           "ROUND(CTACLI.SALDOME,2) > 0))")
                                .arg(DatosGenerales.DecimalImporte);
    // Vouchers due today count as overdue. The condition applies even when vouchers are not
    // listed: a customer whose debts all fall due later then does not appear at all.
    if (p.soloVencidos) {
        condiciones << QLatin1Char('(') + abierto + QStringLiteral(" AND CTACLI.FECVENC<=?)");
        s.valores << hoy;
    } else {
        condiciones << abierto;
    }
    // The last two conditions join the three tables, so a customer whose collector is not in
    // VENDEDOR, or who has no open voucher, gives no row.
    condiciones << QStringLiteral("CTACLI.FECANULACION IS NULL")
                << QStringLiteral("CLIENTES.COBASIGNADO=VENDEDOR.NUMERO")
                << QStringLiteral("CLIENTES.NUMERO=CTACLI.CLIENTE");
    // The account's key ends the order, so that two vouchers of a customer never tie.
    s.sentencia += condiciones.join(QStringLiteral(" AND ")) +
                   QStringLiteral(" ORDER BY CLIENTES.COBASIGNADO,CLIENTES.FECCOBRANZA") +
                   ordenHoja(p.orden) +
                   QStringLiteral(",CLIENTES.NUMERO,CTACLI.NROREAL,CTACLI.LETRA,CTACLI.CODAPLICAD,"
                                  "CTACLI.CABEZA,CTACLI.CODCABEZA,CTACLI.APLICADO");
    return s;
}

// Returns what PaginasListado::Termino answers. `cancelo` is asked once before each row, and a
// true stops the listing there.
bool Imprimo(RegistroListado &r, const Pedido &p, const QDate &hoy,
             const std::function<bool()> &cancelo)
{
    // Sized before anything is printed, because the page heading and celdasDeFila write cells up
    // to 23 by index.
    CeldasListado.assign(26, QString());
    // The upper code is shown as the query uses it: a range from 10 to 12 reads "10 - 12zzzzz".
    const std::array<QString, 3> seleccion{
        QStringLiteral("Desde-Hasta Cliente : ") + p.clienteDesde.trimmed() +
            QStringLiteral(" - ") + HastaCliente(p.clienteHasta),
        QStringLiteral("Desde-Hasta Cobrador: ") + p.cobradorDesde.trimmed() +
            QStringLiteral(" - ") + p.cobradorHasta.trimmed(),
        QStringLiteral("Periodo             : ") + fechaHoja(p.fechaDesde) + QStringLiteral(" - ") +
            fechaHoja(p.fechaHasta)};
    // Each selection line is printed once: on the first page, and again on a collector's first
    // page when each collector starts one.
    std::array<QString, 3> pendientes = seleccion;
    bool titulosExportados = false;
    const QString raya(131, QLatin1Char('-'));

    const Seleccion s = ArmoSeleccion(p, hoy);
    clsConexion &cn = *ConexionGestion;
    // Walked once, forward, each row let go as the next comes: a sheet of every open voucher
    // held whole cost a sixth of its run in taking the rows apart at its end.
    Recordset rst;
    rst.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(rst, s.sentencia, s.valores, 0, cn.UbicacionCursor, cn);
    // Runs for each page heading and works on the variables above by reference. Taking a selection
    // line empties it, so later pages skip it until `pendientes` is filled again.
    PaginasListado hoja(r, QStringLiteral("Hoja de Cobranza"), [&](bool) {
        for (QString &l : pendientes)
            if (!l.isEmpty())
                hoja.linea(std::exchange(l, QString()));
        hoja.linea(raya);
        // The column titles go into the cells with the first heading only; later pages repeat just
        // the printed ones.
        if (!std::exchange(titulosExportados, true)) {
            const char *const titulos[kCeldasHoja] = {"Cobrador",
                                                      "Apellido y Nombre",
                                                      "Fecha de Cobranza",
                                                      "Cliente",
                                                      "Razon Social",
                                                      "Domicilio",
                                                      "Codigo Postal",
                                                      "Localidad",
                                                      "Provincia",
                                                      "Telefonos",
                                                      "Lugar de Cobro",
                                                      "Horario de Cobro",
                                                      "Comprobante",
                                                      "Letra",
                                                      "Descripcion",
                                                      "Fecha de Emision",
                                                      "Fecha de Vencimiento",
                                                      "Condicion de Venta",
                                                      "Importe M.L.",
                                                      "SALDO M.L.",
                                                      "Importe M.E.",
                                                      "SALDO M.E.",
                                                      "Referencia"};
            for (int i = 0; i < kCeldasHoja; ++i)
                CeldasListado[std::size_t(i + 1)] = QString::fromLatin1(titulos[i]);
        }
        hoja.linea(QStringLiteral("Comprobante     Descripcion     Condicion de Venta    Emision "
                                  "  Vencimiento  Importe M.L.    SALDO M.L.  Importe M.E.    "
                                  "SALDO M.E."));
        hoja.linea(raya);
    });

    const qint16 decimales = DatosGenerales.DecimalImporte;
    const auto importe = [](qint16 d, double valor) {
        return RutinasImpresion::FormateoImporte(d, valor, 14);
    };
    // Asked once, as the output does not change during the run.
    const bool celdas = RutinasImpresion::TomaCeldas(r);
    QString anterior;
    // Remains false when the selection is empty, which makes the run end as not done.
    bool filas = false;
    // Turns false as soon as a line or page is refused or the user cancels; every later step tests
    // it before printing.
    bool sigue = true;
    for (; sigue && !rst.Eof(); rst.MoveNext()) {
        if (cancelo()) {
            sigue = false;
            break;
        }
        filas = true;
        const FilaHoja f = leoFila(rst);
        const QString clave = f.clave();
        // A change at one level forces those below it. When the collector stays and the date goes
        // from 10/03 to 11/03, the customer counts as new even if it is the same one, so its lines
        // appear again under the new date. On the first row `anterior` is empty and all three are
        // true.
        const bool nuevoCobrador = anterior.left(3) != clave.left(3);
        const bool nuevaFecha = nuevoCobrador || anterior.left(13) != clave.left(13);
        const bool nuevoCliente = nuevaFecha || anterior != clave;
        anterior = clave;
        if (nuevoCobrador) {
            // Filled before lugar() starts the new page, so that its heading already prints the
            // selection lines.
            if (p.saltoPorCobrador)
                pendientes = seleccion;
            // The && chain stops at the first line refused and keeps that result.
            sigue = hoja.lugar(p.saltoPorCobrador) && hoja.linea(QString()) &&
                    hoja.linea(f.cobrador + QStringLiteral(" - ") + f.apellido) &&
                    hoja.linea(QString());
        } else if (nuevaFecha || nuevoCliente) {
            // A full page is closed before the next customer too: a collector's customers run
            // over as many pages as they take, whether their vouchers are listed or not.
            sigue = hoja.lugar() && hoja.linea(QString());
        }
        if (sigue && nuevaFecha)
            sigue = hoja.linea(QStringLiteral("Fecha de cobranza: ") + f.fecha) &&
                    hoja.linea(QString());
        // Printed once per customer and date, from the first of its vouchers; the rows that follow
        // repeat the same data.
        if (sigue && nuevoCliente) {
            sigue =
                hoja.linea(QStringLiteral("Cliente: ") + f.cliente.trimmed() + QLatin1Char(' ') +
                           f.razon + QLatin1Char(' ') + f.direccion + QLatin1Char(' ') + f.postal +
                           QStringLiteral(" - ") + f.localidad + QLatin1Char(' ') + f.telefonos);
            // This line appears only if there is a place or a time to show, and it holds just the
            // parts that are filled in.
            if (sigue && (!f.lugar.isEmpty() || !f.horario.isEmpty())) {
                QString linea;
                if (!f.lugar.isEmpty())
                    linea = QStringLiteral("Lugar de cobro: ") + f.lugar + QLatin1Char(' ');
                if (!f.horario.isEmpty())
                    linea += QStringLiteral("Horario: ") + f.horario;
                sigue = hoja.linea(linea);
            }
            if (sigue && p.listarComprobantes)
                sigue = hoja.linea(QString());
        }
        // Without vouchers listed, a customer with three of them still takes three turns of the
        // loop, but the second and third print nothing.
        if (!sigue || !p.listarComprobantes)
            continue;
        // Room is made before the cells are filled: a page heading writes its titles into the same
        // CeldasListado and could overwrite the voucher's values.
        if (!hoja.lugar()) {
            sigue = false;
            break;
        }
        // An output of lines only does not take the cells: they are not made for it.
        if (celdas)
            celdasDeFila(f);
        // Longer texts are cut as well as shorter ones filled, to 15 and 20 characters, so that
        // the columns after them stay in place: "Nota de Credito Electronica" prints as "Nota de
        // Credito". Local amounts use the company's decimals and foreign ones 2.
        sigue = hoja.linea(
            f.letra + f.numero + QLatin1Char(' ') +
            f.tipo.leftJustified(15, QLatin1Char(' '), true) + QLatin1Char(' ') +
            f.condicion.leftJustified(20, QLatin1Char(' '), true) + QLatin1Char(' ') + f.emision +
            QLatin1Char(' ') + f.vencimiento + QLatin1Char(' ') + importe(decimales, f.totalML) +
            importe(decimales, f.saldoML) + importe(2, f.totalME) + importe(2, f.saldoME));
    }
    // A run is good when it had rows, something was printed and it was not cancelled. One that
    // stopped early counts only if ultimaHoja() confirms it, which is asked solely in that case.
    const bool bien = filas && hoja.impreso() && !r.Cancelado && (sigue || hoja.ultimaHoja());
    return PaginasListado::Termino(r, bien);
}

} // namespace HojaCobranza
