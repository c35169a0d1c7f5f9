/*
 * Builds the aged table of what a customer owes by passing one request through a calculator that
 * adds to a single table. Calculo runs the steps in order: the account, the cheques, then the
 * deliveries and orders. Each step marks the cells its rows fill, reads its rows from the database
 * only when one of its boxes is ticked, converts every amount to the mode's currency and closes
 * with a subtotal row. The cheques' subtotal includes the account's, so the account has to come
 * first, and the footer is taken once all the subtotals exist. The credit panel's figures are
 * worked out apart, from balances the caller passes in.
 */
#include "RiesgoCrediticio.h"

#include "ClsPditems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselPrecios.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <map>
#include <optional>
#include <vector>

namespace RiesgoCrediticio {

namespace {

using RutinasGenerales::RedondeoDecimales;

// Days ahead of today, in ascending order and paired by position with kColumnasPlazo: ColumnaDe
// takes the first limit that reaches the date, so both arrays must keep the same length and order.
const int kLimites[] = {0, 15, 30, 60, 90, 120, 1010};
const Columna kColumnasPlazo[] = {Vencido, A15, A30, A60, A90, A120, Mas120};

// The amount of a voucher or a value in the mode, from its two amounts and its currency.
double EnModo(const Pedido &p, const QString &moneda, double local, double extranjero)
{
    // At a rate of 40, mode 3 turns a foreign 100 into 4000 and mode 4 turns a local 4000 into
    // 100. A currency that is neither "L" nor "E" takes the local amount in mode 3 and the foreign
    // one in mode 4.
    switch (p.modo) {
    case 2:
        return extranjero;
    case 3:
        return moneda == QLatin1String("E") ? extranjero * p.cotizacion : local;
    case 4:
        if (moneda != QLatin1String("L"))
            return extranjero;
        // With no rate typed the amount becomes 0 instead of being divided by zero.
        return p.cotizacion == 0 ? 0 : local / p.cotizacion;
    default:
        return local;
    }
}

void AbroLectura(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
}

double NumeroDe(const Recordset &rst, const char *campo)
{
    return rst.Fields(QString::fromLatin1(campo)).toDouble();
}

QString TextoDe(const Recordset &rst, const char *campo)
{
    return rst.Texto(QString::fromLatin1(campo)).trimmed();
}

// True for a null as well as for a blank text, since either one means that the date or code was
// not filled in.
bool VacioEn(const Recordset &rst, const char *campo)
{
    const QVariant v = rst.Fields(QString::fromLatin1(campo));
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// One row of CTACLI held in memory, so that cuentaCorriente can look ahead over the rows of a
// voucher while it still holds the voucher's own row.
struct FilaCuenta
{
    QString cabeza, codCabeza, aplicado, codAplicado, condicion, moneda;
    QDate emision, vencimiento;
    double totalML = 0, saldoML = 0, totalME = 0, saldoME = 0;
    bool anulada = false;
};

// Accumulates the table for one request. It keeps a reference to the request, which must outlive
// it, and a cache of the voucher codes already looked up.
class Calculadora
{
public:
    explicit Calculadora(const Pedido &p) : m_p(p), m_decimales(Decimales(p.modo)) {}

    double redondeo(double v) const { return RedondeoDecimales(v, qint16(m_decimales)); }

    // Ages an amount into a row: its column, "TOTAL", and "A Vencer" when not yet due.
    void envejezco(Fila fila, const QDate &vencimiento, double importe)
    {
        // An amount due today or earlier goes to "Vencido" and "TOTAL"; a later one goes to its
        // term column, "A Vencer" and "TOTAL". In a row filled this way "Vencido" plus "A Vencer"
        // therefore gives the total, and the term columns only break down "A Vencer".
        const Columna c = ColumnaDe(vencimiento, m_p.hoy);
        sumo(fila, c, importe);
        sumo(fila, Total, importe);
        if (c != Vencido)
            sumo(fila, AVencer, importe);
    }
    void sumo(Fila fila, Columna c, double importe)
    {
        // Both the amount and the new sum are rounded, so the cell stays at the mode's decimals
        // and no binary residue builds up over many additions.
        auto &celda = m_t.importe[std::size_t(fila)][std::size_t(c)];
        celda = redondeo(celda + redondeo(importe));
    }
    void lleno(Fila fila, std::initializer_list<Columna> columnas)
    {
        // Marks cells as written apart from their amounts, so a row whose box is not ticked still
        // counts as filled, with zeros.
        for (Columna c : columnas)
            m_t.lleno[std::size_t(fila)][std::size_t(c)] = true;
    }
    void llenoTodas(Fila fila)
    {
        for (int c = Vencido; c < kColumnas; ++c)
            m_t.lleno[std::size_t(fila)][std::size_t(c)] = true;
    }
    // A subtotal row: the sum of the rows given, over the columns they fill.
    void subtotal(Fila destino, std::initializer_list<Fila> filas)
    {
        // Starts at Vencido because column 0 holds the row names and has no amount.
        for (int c = Vencido; c < kColumnas; ++c) {
            bool alguna = false;
            double suma = 0;
            for (Fila f : filas) {
                suma = redondeo(suma + m_t.importe[std::size_t(f)][std::size_t(c)]);
                alguna = alguna || m_t.lleno[std::size_t(f)][std::size_t(c)];
            }
            // The subtotal is assigned, not added, so the rows it sums must be complete before the
            // call. Its cell counts as filled when at least one of those rows fills that column.
            m_t.importe[std::size_t(destino)][std::size_t(c)] = suma;
            m_t.lleno[std::size_t(destino)][std::size_t(c)] = alguna;
        }
    }

    void cuentaCorriente();
    void cuotas(Fila fila, const FilaCuenta &v, double f, double g);
    void cheques();
    void pedidosRemitos();
    Tabla tabla()
    {
        // The cheques' subtotal already contains the account's, so adding the orders' subtotal
        // covers every detail row once.
        for (int c = Vencido; c < kColumnas; ++c)
            m_t.pie[std::size_t(c)] = redondeo(m_t.importe[SubtotalCheques][std::size_t(c)] +
                                               m_t.importe[SubtotalPedidos][std::size_t(c)]);
        return m_t;
    }

private:
    // What the account needs from a voucher code's table entry. conSigno is false when the sign
    // position is blank or the entry is too short to have one.
    struct Codigo
    {
        QString tipo;
        bool conSigno;
        double signo;
    };
    // The kind and balance sign of a voucher code ("-" gives -1, anything else +1); nothing
    // when the code is missing.
    const std::optional<Codigo> &codigo(const QString &clave)
    {
        // A code that was not found is cached too, as an empty value, so each code is looked up
        // once per calculation. References into a std::map stay valid when others are inserted,
        // which lets the method return one.
        auto it = m_codigos.find(clave);
        if (it != m_codigos.end())
            return it->second;
        const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + clave);
        std::optional<Codigo> c;
        // The sign is the 60th character of the entry; the length test keeps a shorter text from
        // being read past its end and treats it as having no sign.
        const QChar signo = funcion.size() >= 60 ? funcion.at(59) : QLatin1Char(' ');
        if (!funcion.isEmpty())
            c = Codigo{funcion.mid(15, 2), signo != QLatin1Char(' '),
                       signo == QLatin1Char('-') ? -1.0 : 1.0};
        return m_codigos.emplace(clave, c).first->second;
    }

    const Pedido &m_p;
    int m_decimales;
    Tabla m_t;
    std::map<QString, std::optional<Codigo>> m_codigos;
};

void Calculadora::cuentaCorriente()
{
    // Both rows are marked before the boxes are looked at, so they are filled whether or not
    // anything is read.
    lleno(CuentaCorriente, {Vencido, AVencer, Total, A15, A30, A60, A90, A120, Mas120});
    lleno(Documentos, {Vencido, AVencer, Total, A15, A30, A60, A90, A120, Mas120});
    if (m_p.casillas[0] || m_p.casillas[1]) {
        Recordset rst;
        // The ORDER BY is needed by the grouping below: it puts the rows with the same CABEZA and
        // CODCABEZA next to each other, and the inner loop stops at the first different pair.
        AbroLectura(rst,
                    QStringLiteral("SELECT CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,"
                                   "FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                                   "SALDOME,FECANULACION FROM CTACLI WHERE CLIENTE=?"
                                   " ORDER BY CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
                    {RutinasBaseDatos::ValorTexto(m_p.cliente)});
        std::vector<FilaCuenta> filas;
        for (; !rst.Eof(); rst.MoveNext())
            filas.push_back(
                {TextoDe(rst, "CABEZA"), TextoDe(rst, "CODCABEZA"), TextoDe(rst, "APLICADO"),
                 TextoDe(rst, "CODAPLICAD"), TextoDe(rst, "CONDCOMPRA"), TextoDe(rst, "MONEDAORIG"),
                 rst.Fields(QStringLiteral("FECEMISION")).toDate(),
                 rst.Fields(QStringLiteral("FECVENC")).toDate(), NumeroDe(rst, "TOTALML"),
                 NumeroDe(rst, "SALDOML"), NumeroDe(rst, "TOTALME"), NumeroDe(rst, "SALDOME"),
                 !VacioEn(rst, "FECANULACION")});
        std::size_t i = 0;
        while (i < filas.size()) {
            const FilaCuenta &v = filas[i];
            const bool extranjero = v.moneda == QLatin1String("E");
            // The balance in the voucher's own currency, whatever the mode, decides whether it is
            // still open; an annulled voucher counts as 0.
            const double propio =
                v.anulada ? 0
                          : (extranjero ? RedondeoDecimales(v.saldoME, 2)
                                        : RutinasGenerales::RedondeoImportes(v.saldoML));
            // A voucher counts only when its code is known and has a balance sign.
            const std::optional<Codigo> c = propio != 0 ? codigo(v.codAplicado) : std::nullopt;
            // Type "DC" sends the voucher to the documents' row and its box, and any other type to
            // the current account's.
            const bool documento = c && c->tipo == QLatin1String("DC");
            if (!c || !c->conSigno || !m_p.casillas[documento ? 1 : 0]) {
                // Only this row is passed over; the next one is tested as a voucher in its turn,
                // even under the same CABEZA.
                ++i;
                continue;
            }
            // f begins as the voucher's total and takes in the signed totals of the rows applied
            // to it: 1000 with an application of 300 whose code has "-" gives 700.
            double f = redondeo(EnModo(m_p, v.moneda, v.totalML, v.totalME));
            std::size_t j = i + 1;
            for (; j < filas.size() && filas[j].cabeza == v.cabeza &&
                   filas[j].codCabeza == v.codCabeza;
                 ++j) {
                const FilaCuenta &a = filas[j];
                const std::optional<Codigo> ca = codigo(a.codAplicado);
                // Rows of type "RC" do not change f. What they took off the balance shows up later
                // as the difference between f and g, which cuotas removes from the first
                // instalments.
                if (!ca || ca->tipo == QLatin1String("RC"))
                    continue;
                // Applied rows are converted by the voucher's currency, not their own, so that f
                // stays in a single currency. An annulled one adds nothing.
                const double total = a.anulada ? 0 : EnModo(m_p, v.moneda, a.totalML, a.totalME);
                f = redondeo(f + redondeo(ca->signo * total));
            }
            const double g = redondeo(EnModo(m_p, v.moneda, v.saldoML, v.saldoME));
            cuotas(documento ? Documentos : CuentaCorriente, v, f, g);
            // Continues after the last row of this voucher, so its applications are not taken as
            // vouchers themselves.
            i = j;
        }
    }
    subtotal(SubtotalCuenta, {CuentaCorriente, Documentos});
}

// The voucher's instalments by its sale condition, the part already paid taken off the first
// ones, each aged by its own due date.
void Calculadora::cuotas(Fila fila, const FilaCuenta &v, double f, double g)
{
    // Index 0 is not used: instalments run from 1 to 50, with the days and the fraction of the
    // amount for each one.
    std::array<float, 51> dias{};
    std::array<double, 51> partes{};
    RutinasSarvel::LeoCuotasCondicion(v.condicion, dias, partes);
    // f is spread while the balance g lies between 0 and f; a balance above f or below zero is
    // spread itself, since there is no paid part to take off.
    const double base = g > f || g < 0 ? g : f;
    std::array<double, 51> importes{};
    for (std::size_t k = 1; k < importes.size(); ++k)
        importes[k] = redondeo(base * partes[k]);
    // With f 1000, g 400 and fractions 0.5, 0.25 and 0.25, the instalments are 500, 250 and 250
    // and the paid part is 600. The first becomes 0 and leaves 100, the second drops to 150 and
    // the third stays at 250, which adds up to the 400 still owed.
    if (g > 0 && g < f) {
        double resto = redondeo(f - g);
        for (std::size_t k = 1; k < importes.size(); ++k) {
            if (importes[k] <= resto) {
                resto = redondeo(resto - importes[k]);
                importes[k] = 0;
            } else {
                importes[k] = redondeo(importes[k] - resto);
                break;
            }
        }
    }
    // Instalment days apply only to the current account and only when the first fraction is not
    // the whole amount. Documents and single payments are aged by the voucher's due date.
    const bool enCuotas = fila == CuentaCorriente && partes[1] != 1;
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + v.condicion);
    // The 37th character of the sale condition's entry picks the starting day: "S" counts the
    // instalment days from the voucher's due date, anything else, or a shorter entry, from its
    // issue date.
    const QDate desde =
        condicion.size() >= 37 && condicion.at(36) == QLatin1Char('S') ? v.vencimiento : v.emision;
    for (std::size_t k = 1; k < importes.size(); ++k)
        if (importes[k] != 0)
            envejezco(fila, enCuotas ? desde.addDays(qint64(dias[k])) : v.vencimiento, importes[k]);
}

void Calculadora::cheques()
{
    lleno(ChequesRechazados, {Vencido, Total});
    // Cheques can fall into any term, so all the amount columns are marked; rejected ones have
    // only "Vencido" and "TOTAL".
    llenoTodas(Cheques);
    if (m_p.casillas[2] || m_p.casillas[3]) {
        Recordset rst;
        AbroLectura(rst,
                    QStringLiteral("SELECT IMPLOCAL,IMPEXTR,MONEDA,CODRECH,FECDEN,FVTO FROM VALOR"
                                   " WHERE COPORIGEN = 'C' AND CTAORIGEN = ?"),
                    {RutinasBaseDatos::ValorTexto(m_p.cliente)});
        for (; !rst.Eof(); rst.MoveNext()) {
            const double importe = redondeo(EnModo(
                m_p, TextoDe(rst, "MONEDA"), NumeroDe(rst, "IMPLOCAL"), NumeroDe(rst, "IMPEXTR")));
            if (m_p.casillas[2] && TextoDe(rst, "CODRECH") == QLatin1String("R")) {
                // A rejected cheque is overdue in full whatever its date, so it skips the aging.
                sumo(ChequesRechazados, Vencido, importe);
                sumo(ChequesRechazados, Total, importe);
            } else if (m_p.casillas[3] && VacioEn(rst, "FECDEN") && !VacioEn(rst, "FVTO")) {
                // Reached only with FECDEN blank and FVTO present, because the aging needs a due
                // date.
                envejezco(Cheques, rst.Fields(QStringLiteral("FVTO")).toDate(), importe);
            }
        }
    }
    // Adds the account's subtotal to the two cheque rows, so this line is a running total and
    // cuentaCorriente must have run before.
    subtotal(SubtotalCheques, {SubtotalCuenta, ChequesRechazados, Cheques});
}

void Calculadora::pedidosRemitos()
{
    // These amounts have no due date to age by, so they fill only "A Vencer" and "TOTAL".
    lleno(Remitos, {AVencer, Total});
    lleno(Pedidos, {AVencer, Total});
    const bool remitos = m_p.casillas[4];
    const bool pedidos = m_p.casillas[5];
    if (remitos || pedidos) {
        double dia = 0;
        double dia2 = 0;
        QString funcion;
        RutinasSarvel::BuscoCotizacionFecha(m_p.hoy.toString(QStringLiteral("yyyyMMdd")), dia, dia2,
                                            funcion);
        // A missing rate becomes 1, because the rate multiplies foreign prices and divides in
        // modes 2 and 3.
        if (dia == 0)
            dia = 1;
        const QString tipos = remitos && pedidos ? QStringLiteral(" AND PDCABEZA.TIPO IN ('R','P')")
                              : remitos          ? QStringLiteral(" AND PDCABEZA.TIPO='R'")
                                                 : QStringLiteral(" AND PDCABEZA.TIPO='P'");
        Recordset rst;
        AbroLectura(
            rst,
            QStringLiteral(
                "SELECT PDCABEZA.ACTUALIZA,PDCABEZA.BONIFICA1,PDCABEZA.CONGELACOT,"
                "PDCABEZA.COTIZACION,PDCABEZA.BONIFICA2,PDCABEZA.CONGELA,PDCABEZA.MONEDAINGR,"
                "PDCABEZA.ESTADO,PDITEMS.*,ARTICULO.IMPUESTOS FROM PDCABEZA,PDITEMS,ARTICULO"
                " WHERE PDITEMS.TIPO=PDCABEZA.TIPO AND PDITEMS.CLIENTE=PDCABEZA.CLIENTE"
                " AND PDITEMS.NROPED=PDCABEZA.NROPED AND PDCABEZA.CLIENTE=?"
                " AND PDITEMS.CANTPED>PDITEMS.CANTFAC AND PDITEMS.CUMPLIDO<>'S'"
                " AND PDITEMS.ARTICULO=ARTICULO.NUMERO"
                " AND (PDITEMS.USRANULACION IS NULL OR PDITEMS.USRANULACION='')") +
                tipos +
                QStringLiteral(
                    " ORDER BY PDCABEZA.TIPO,PDCABEZA.CLIENTE,PDCABEZA.NROPED,PDITEMS.ITEM"),
            {RutinasBaseDatos::ValorTexto(m_p.cliente)});
        for (; !rst.Eof(); rst.MoveNext()) {
            const bool remito = TextoDe(rst, "TIPO") == QLatin1String("R");
            // An order line counts its CANTFRE when VariosFact is "S"; otherwise, and for every
            // delivery note, the quantity ordered less the quantity invoiced counts.
            const double q = !remito && DatosGenerales.VariosFact.trimmed() == QLatin1String("S")
                                 ? NumeroDe(rst, "CANTFRE")
                                 : NumeroDe(rst, "CANTPED") - NumeroDe(rst, "CANTFAC");
            // The query already asks for CANTPED above CANTFAC, but CANTFRE can still be zero.
            if (q <= 0)
                continue;
            // An order with its rate frozen keeps its own rate, and the others use the day's. A
            // frozen rate of 0 becomes 1 below, again because it may divide.
            double r = TextoDe(rst, "CONGELACOT") == QLatin1String("S")
                           ? NumeroDe(rst, "COTIZACION")
                           : dia;
            if (r == 0)
                r = 1;
            // The price is carried in local currency from here on, so a line entered in foreign
            // currency is multiplied by its rate at once.
            double precio = NumeroDe(rst, "PRECIO");
            if (TextoDe(rst, "MONEDAINGR") == QLatin1String("E"))
                precio *= r;
            QString nombre, moneda, incluye;
            RutinasSarvel::LeoListaPrecios(TextoDe(rst, "LISTA"), nombre, moneda, incluye, false,
                                           funcion);
            // Unless the order's prices are frozen, the line is valued at the price looked up now
            // for this customer and list, converted by the list's currency and not by the order's.
            if (TextoDe(rst, "CONGELA") != QLatin1String("S")) {
                double descuento = 0;
                RutinasDorsel::BuscoPrecioLista(TextoDe(rst, "ARTICULO"), m_p.cliente,
                                                TextoDe(rst, "LISTA"), descuento, precio);
                if (moneda.trimmed() == QLatin1String("E"))
                    precio *= r;
            }
            if (incluye.trimmed() == QLatin1String("S") &&
                DatosGenerales.PAIS.trimmed() != QLatin1String("B")) {
                RutinasSarvel::TasaImpuesto tasa;
                RutinasSarvel::LeoTasaImpuesto(TextoDe(rst, "IMPUESTOS"), QStringLiteral("A"), tasa,
                                               funcion);
                // Takes the taxes out of a price that includes them: with rates adding up to 21,
                // 121 becomes 100.
                precio /= 1 + (tasa.tasas[0] + tasa.tasas[2]) / 100;
            }
            // The two header discounts are chained, not added, and rounded to two decimals: 10 and
            // 5 give 100 - 90 * 95 / 100 = 14.5.
            const double b = std::trunc((100 - (100 - NumeroDe(rst, "BONIFICA1")) *
                                                   (100 - NumeroDe(rst, "BONIFICA2")) / 100) *
                                            100 +
                                        0.5) /
                             100;
            // The surcharge, the line's discount and the combined header discount multiply one
            // another: a price of 100 with ACTUALIZA 10, no DESCUENTO and b 14.5 gives 94.05.
            double neto = (1 + NumeroDe(rst, "ACTUALIZA") / 100) *
                          (1 - NumeroDe(rst, "DESCUENTO") / 100) * (1 - b / 100) * precio;
            // Mode 1 leaves the local amount as it is. Mode 3 undoes the line's rate and applies
            // the typed one: 4000 at a rate of 40 is 100, and at a typed 50 it becomes 5000.
            if (m_p.modo == 2)
                neto /= r;
            else if (m_p.modo == 3)
                neto = neto / r * m_p.cotizacion;
            else if (m_p.modo == 4)
                neto = m_p.cotizacion == 0 ? 0 : neto / m_p.cotizacion;
            const double valor = redondeo(neto * q);
            sumo(remito ? Remitos : Pedidos, AVencer, valor);
            sumo(remito ? Remitos : Pedidos, Total, valor);
        }
    }
    subtotal(SubtotalPedidos, {Remitos, Pedidos});
}

void describoTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    Esquema::Registro(
        {ClsPditems::Descripcion(),
         // The sale condition of each voucher's instalments, and the commission
         // of what each application collected.
         {QStringLiteral("CTACLI"),
          {Texto("CONDCOMPRA", 3), De("COMISIONML", Tipo::Doble), De("COMISIONME", Tipo::Doble)},
          {},
          {}}});
}

} // namespace

void RegistroTablas()
{
    Esquema::RegistroDiferido(&describoTablas);
}

const QStringList &Titulos()
{
    // Must follow the order of the Columna values, as the position of a caption is its column.
    static const QStringList t{QStringLiteral("Concepto"),   QStringLiteral("Vencido"),
                               QStringLiteral("A Vencer"),   QStringLiteral("TOTAL"),
                               QStringLiteral("A 15 Días"),  QStringLiteral("A 30 Días"),
                               QStringLiteral("A 60 Días"),  QStringLiteral("A 90 Días"),
                               QStringLiteral("A 120 Días"), QStringLiteral("Más de 120 Días")};
    return t;
}

const QStringList &Conceptos()
{
    // Must follow the order of the Fila values; the three subtotals share one text, so a row is
    // told by its position and not by its name.
    static const QStringList c{
        QStringLiteral("Cuenta Corriente"), QStringLiteral("Documentos"),
        QStringLiteral(" SUB-TOTAL"),       QStringLiteral("Cheques Rechazados"),
        QStringLiteral("Cheques"),          QStringLiteral(" SUB-TOTAL"),
        QStringLiteral("Remitos"),          QStringLiteral("Pedidos"),
        QStringLiteral(" SUB-TOTAL")};
    return c;
}

int Decimales(int modo)
{
    return modo == 2 || modo == 4 ? 2 : DatosGenerales.DecimalImporte;
}

Columna ColumnaDe(const QDate &vencimiento, const QDate &hoy)
{
    // A date 16 days ahead passes the limits 0 and 15 and stops at 30, so it goes to A30; one
    // exactly 15 days ahead still goes to A15.
    for (std::size_t k = 0; k < std::size(kLimites); ++k)
        if (vencimiento <= hoy.addDays(kLimites[k]))
            return kColumnasPlazo[k];
    // Beyond the last limit the amount is still owed: it belongs with the farthest column.
    return Mas120;
}

Tabla Calculo(const Pedido &p)
{
    Calculadora c(p);
    // The order matters: the cheques' subtotal reads the account's, and tabla() reads the last two
    // subtotals to build the footer.
    c.cuentaCorriente();
    c.cheques();
    c.pedidosRemitos();
    return c.tabla();
}

double LimiteLocal(double impCredito)
{
    // The factor, not the credit-control option: the company loads it as the day's rate when
    // it keeps limits in foreign currency.
    const double factor = DatosGenerales.MontoCred == 0 ? 1 : DatosGenerales.MontoCred;
    return RutinasGenerales::RedondeoImportes(impCredito * factor);
}

Disponible CalculoDisponible(int modo, double limiteLocal, double saldoML, double saldoME,
                             double valoresML, double valoresME, double cotizacionDia)
{
    Disponible d;
    // Modes 1 and 3 give local figures; the rest give foreign ones by dividing by the day's rate.
    if (modo == 1 || modo == 3) {
        using RutinasGenerales::RedondeoImportes;
        d.conImportes = true;
        d.limite = limiteLocal;
        // With limit 10000, balances of 2000 local and 50 foreign, values of 1000 local and a rate
        // of 40, 5000 is left. The result is negative once the customer is over the limit.
        d.disponible = RedondeoImportes(limiteLocal - saldoML - valoresML -
                                        (saldoME + valoresME) * cotizacionDia);
        d.cuenta = RedondeoImportes(saldoML + saldoME * cotizacionDia);
        d.valores = RedondeoImportes(valoresML + valoresME * cotizacionDia);
        return d;
    }
    // Leaves before the divisions below, with conImportes still false and the figures at 0.
    if (cotizacionDia == 0)
        return d;
    using RutinasGenerales::RedondeoDosDecimales;
    d.conImportes = true;
    d.limite = RedondeoDosDecimales(limiteLocal / cotizacionDia);
    // The same example in foreign currency: the limit is 250, and taking off 75 and 50 leaves 125.
    d.disponible = RedondeoDosDecimales(d.limite - (saldoML + valoresML) / cotizacionDia - saldoME -
                                        valoresME);
    d.cuenta = RedondeoDosDecimales(saldoML / cotizacionDia + saldoME);
    d.valores = RedondeoDosDecimales(valoresML / cotizacionDia + valoresME);
    return d;
}

} // namespace RiesgoCrediticio
