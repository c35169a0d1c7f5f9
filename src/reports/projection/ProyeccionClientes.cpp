/*
 * Lists customers' open vouchers with their balances spread over the buckets of an analysis.
 * Imprimo reads the customers in the order asked for and passes Recorro the callbacks that read a
 * customer's ledger rows, spread a voucher and print its line, while Totales keeps the sums.
 * Listado lays out headings and lines on the pages of PaginasProyeccion and fills the shared
 * CeldasListado for export. The sort orders of both queries matter: later rows join their voucher,
 * and totals close, by comparing neighbours. The code structure must be loaded before the number
 * range and the totals are built.
 */
#include "ProyeccionClientes.h"

#include "AbiertosProyeccion.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "LadoListado.h"
#include "PaginasListado.h"
#include "PaginasProyeccion.h"
#include "Recordset.h"
#include "RecorridoProyeccion.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "TextosProyeccion.h"
#include "clsConexion.h"

#include <utility>
#include <vector>

namespace ProyeccionClientes {

namespace {

using TextosProyeccion::FechaCorta;
using TextosProyeccion::FechaLarga;
using TextosProyeccion::Instalacion;

using ProyeccionSaldos::Cubetas;

using Montos = PaginasProyeccion::Montos;

// The label of 41 and the six bucket amounts, each after a blank but the first; the cells 1 to
// 23, the amounts from 16.
const PaginasProyeccion::Formato kFormato{
    .rotulo = 41, .anchos = {0, 12, 12, 15, 15, 15, 15}, .primeraCelda = 16, .celdas = 31};
// The widths of the limit dates and titles in the heading.
constexpr int kAnchoRotulo[7] = {0, 14, 14, 16, 16, 16, 16};

// Both orders group by a person: Imprimo reads COBRADOR for C and VENDEDOR for the rest, and only
// these two orders get a person total.
bool porVendedor(const Pedido &p)
{
    return p.orden == QLatin1String("V") || p.orden == QLatin1String("C");
}

// One row of the customer's ledger as the run reads it.
struct Fila : AbiertosProyeccion::Fila
{
    QString nroRealCli;
};

// Reads one customer's ledger rows that are not annulled. They come sorted by CABEZA and CODCABEZA
// because AbiertosProyeccion::Leo joins a voucher's later rows only while the next row has the
// same pair; in another order their amounts would be missed.
std::vector<Fila> filasDeCliente(const QString &cliente, const Pedido &p, int decimales)
{
    const bool local = p.moneda != QLatin1String("2");
    // With the delivery date a voucher without its voucher row is left out.
    const QString entrega =
        p.fechaEntrega ? QStringLiteral(",CTACLICOMP.FECENTREGA FROM CTACLI,CTACLICOMP WHERE "
                                        "CTACLI.CLIENTE=CTACLICOMP.CLIENTE AND "
                                        "CTACLI.NROINTERNO=CTACLICOMP.NROINTERNO AND "
                                        "CTACLI.CODAPLICAD=CTACLICOMP.CODIGO AND ")
                       : QStringLiteral(" FROM CTACLI WHERE ");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + AbiertosProyeccion::Columnas(QStringLiteral("CTACLI.")) +
            QStringLiteral(",CTACLI.NROREALCLI") + entrega +
            QStringLiteral("CTACLI.CLIENTE=? AND CTACLI.FECANULACION IS NULL ORDER BY "
                           "CTACLI.CABEZA,CTACLI.CODCABEZA,CTACLI.APLICADO,CTACLI.CODAPLICAD"),
        {cliente}, 0, 0, *ConexionGestion);
    std::vector<Fila> filas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        Fila f;
        static_cast<AbiertosProyeccion::Fila &>(f) =
            AbiertosProyeccion::LeoFila(rst, local, decimales);
        // The shared columns take positions 0 to 12, so this one is 13 and the delivery date 14; a
        // column added to Columnas moves both.
        f.nroRealCli = rst.Fields(13).toString().trimmed();
        // An empty or invalid delivery date leaves the issue date in place. A valid one replaces
        // it in the printed label and the export cell too.
        if (p.fechaEntrega && !rst.Fields(14).isNull() && rst.Fields(14).toDate().isValid())
            f.emision = rst.Fields(14).toDate();
        filas.push_back(f);
    }
    return filas;
}

// The listing: its page heading, the customer and voucher lines and their cells.
class Listado final : public PaginasProyeccion
{
public:
    // The title function is static because it runs before this class's members are built. The
    // request and the buckets are kept by reference and must outlive the listing.
    Listado(RegistroListado &r, const Pedido &p, const Cubetas &c, int decimales)
        : PaginasProyeccion(r, titulo(p), c, decimales, kFormato, p.saltoDeHoja), m_p(p)
    {
    }

    bool cabecera(const QString &numero, const QString &nombre, const QString &telefonos,
                  const QString &agrupa)
    {
        // Takes the place first, so that a break left pending by the last subtotal falls before
        // the customer's heading.
        return lugar() && m_pag.linea(numero.leftJustified(8) + nombre + QStringLiteral(" Tel.: ") +
                                      telefonos + QStringLiteral(" Agrup.: ") + agrupa);
    }
    // The voucher line; its text cells 1 to 15, then the grouping's, after the amounts'.
    bool comprobante(const QString &rotulo, const Montos &montos, const QStringList &celdas)
    {
        // Comes before the cells: a new page may write the column titles into the same cells and
        // would overwrite the voucher's.
        if (!lugar())
            return false;
        // The sixteenth text, the grouping, goes to cell 23, because 16 to 21 hold the bucket
        // amounts and 22 their sum.
        for (qsizetype i = 0; i < celdas.size(); ++i)
            CeldasListado[std::size_t(i < 15 ? 1 + i : 23)] = QStringLiteral("$") + celdas[i];
        return lineaConMontos(rotulo, montos);
    }

private:
    static QString titulo(const Pedido &p)
    {
        const QString tipo = p.tipo == QLatin1String("A") ? QStringLiteral("Antiguedad")
                                                          : QStringLiteral("Proyección");
        const std::pair<const char *, const char *> ordenes[] = {
            {"R", "Razon Social"}, {"A", "Agrupamiento"}, {"V", "Vendedor"}, {"C", "Cobrador"}};
        QString orden = QStringLiteral("Numero");
        for (const auto &[letra, rotulo] : ordenes)
            if (p.orden == QLatin1String(letra))
                orden = QLatin1String(rotulo);
        return tipo + QStringLiteral(" de Cuentas Corrientes ordenado por ") + orden;
    }
    void encabezado(bool primera) override
    {
        centrado(m_c.titulo);
        // The ranges asked for appear on the first page only, and those with both ends empty are
        // left out.
        if (primera) {
            const QString vendedor = m_p.orden == QLatin1String("C")
                                         ? QStringLiteral("Desde-Hasta Cobrador     : ")
                                         : QStringLiteral("Desde-Hasta Vendedor     : ");
            const std::pair<QString, std::pair<QString, QString>> rangos[] = {
                {QStringLiteral("Desde-Hasta Numero       : "), {m_p.numeroDesde, m_p.numeroHasta}},
                {QStringLiteral("Desde-Hasta Razon Social : "), {m_p.nombreDesde, m_p.nombreHasta}},
                {QStringLiteral("Desde-Hasta Agrupamiento : "), {m_p.agrupaDesde, m_p.agrupaHasta}},
                {QStringLiteral("Moneda                   : Convertido a "),
                 {m_p.moneda == QLatin1String("2") ? QStringLiteral("Moneda Extranjera")
                                                   : QStringLiteral("Moneda Local"),
                  {}}},
                {vendedor, {m_p.vendedorDesde, m_p.vendedorHasta}}};
            // A range with one end keeps its dash: from 100 without an upper end prints 100 and a
            // dash. The currency line has no second end and drops it.
            for (const auto &[rotulo, rango] : rangos)
                if (!rango.first.isEmpty() || !rango.second.isEmpty())
                    m_pag.linea(
                        rotulo + rango.first +
                        (rango.second.isEmpty() && rango.first.startsWith(QLatin1String("Moneda "))
                             ? QString()
                             : QStringLiteral(" - ") + rango.second));
        }
        raya();
        const QString fecha =
            m_p.fechaEntrega ? QStringLiteral("F.Ent.") : QStringLiteral("F.Emi.");
        QString limites = QStringLiteral("Cliente Razon Social").leftJustified(39);
        QString rotulos =
            (Instalacion("KOSP")
                 ? QStringLiteral("CM F.Emis Comprobante   M F.Vto. C.Real")
                 : QStringLiteral("CV ") + fecha + QStringLiteral(" Comprobante   M F.Vto. C.Real"))
                .leftJustified(39);
        // With six buckets, and titles that fit their widths, the heading takes 39 + 2 x 14 + 4 x
        // 16 = 131 characters, the width of the rule. Fewer buckets leave the right side blank.
        for (int b = 1; b <= m_c.cantidad; ++b) {
            limites += FechaLarga(m_c.limites[std::size_t(b)]).rightJustified(kAnchoRotulo[b]);
            rotulos += m_c.rotulos[std::size_t(b)].rightJustified(kAnchoRotulo[b]);
        }
        m_pag.linea(limites);
        m_pag.linea(rotulos);
        raya();
        // The titles go to the cells once, with the first heading; later pages find the flag
        // cleared.
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {"Cliente",           "Razon Social",
                                           "Telefono",          "CM",
                                           "Descripcion",       "CV",
                                           "Descripcion",       nullptr,
                                           "Fecha Vencimiento", "Vendedor/Cobrador",
                                           "Apellido y Nombre", "Letra",
                                           "Comprobante",       "Moneda Origen",
                                           "Cliente Real"};
            // The null entry is cell 8, titled by the date that the rows carry in emision.
            for (std::size_t i = 0; i < std::size(titulos); ++i)
                CeldasListado[1 + i] =
                    QStringLiteral("$") +
                    (titulos[i]
                         ? QLatin1String(titulos[i])
                         : QLatin1String(m_p.fechaEntrega ? "Fecha Entrega" : "Fecha Emision"));
            // Six limits are exported even when the analysis has fewer buckets, as celdasMontos
            // writes six amounts.
            for (int b = 1; b <= 6; ++b)
                CeldasListado[std::size_t(15 + b)] =
                    QStringLiteral("$") + FechaLarga(m_c.limites[std::size_t(b)]);
            CeldasListado[22] = QStringLiteral("$TOTAL");
            CeldasListado[23] = QStringLiteral("$Agrupamiento");
        }
    }

    const Pedido &m_p;
    bool m_titulos = true;
};

// An upper bound filled with "z" and cut to the width given.
QString hasta(const QString &texto, int ancho)
{
    // With width 7, 12 becomes 12zzzzz, which takes in the numbers that begin with 12, and an
    // empty bound becomes zzzzzzz. A text already as long as the width gets no z.
    return QString(texto.trimmed() + QString(ancho, QLatin1Char('z'))).left(ancho);
}

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const Cubetas &c,
             const std::function<bool()> &cancelo)
{
    // One count of decimals rules the rounding of the rows, the spread and the print; the foreign
    // currency has two whatever the general setting says.
    const int d = p.moneda == QLatin1String("2") ? 2 : DatosGenerales.DecimalImporte;
    // Needed before LongitudNiveles is used for the upper bound and before Totales copies the
    // level digits and names.
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraClientes);
    const QString personaColumna =
        p.orden == QLatin1String("C") ? QStringLiteral("COBRADOR") : QStringLiteral("VENDEDOR");

    QString numeroDesde = p.numeroDesde.trimmed();
    // Without a code structure a customer number is its whole 7 characters.
    QString numeroHasta = hasta(p.numeroHasta, LongitudNiveles > 0 ? int(LongitudNiveles) : 7);
    RutinasBaseDatos::AjustoRangoExistente(QStringLiteral("CLIENTE"), QStringLiteral("CTACLI"),
                                           numeroDesde, numeroHasta, *ConexionGestion);
    QVariantList valores;
    QString where;
    const std::pair<QString, std::pair<QString, QString>> rangos[] = {
        {QStringLiteral("NUMERO"), {numeroDesde, numeroHasta}},
        {QStringLiteral("RAZONSOC"), {p.nombreDesde.trimmed(), hasta(p.nombreHasta, 20)}},
        {QStringLiteral("AGRUPA"), {p.agrupaDesde.trimmed(), hasta(p.agrupaHasta, 7)}},
        {personaColumna, {p.vendedorDesde.trimmed(), hasta(p.vendedorHasta, 3)}}};
    // Each call receives the text built so far and adds its values to valores, so these follow the
    // order of the ranges. The query below holds no WHERE of its own; the pieces bring it.
    for (const auto &[columna, rango] : rangos)
        where +=
            RutinasBaseDatos::ArmoRangoWhere(columna, rango.first, rango.second, where, valores);
    // Totals close when a neighbouring customer differs, so the customers of one seller or
    // collector must come together; the number settles the order among equals.
    const QString orden = p.orden == QLatin1String("R")   ? QStringLiteral("RAZONSOC,NUMERO")
                          : p.orden == QLatin1String("A") ? QStringLiteral("AGRUPA,NUMERO")
                          : porVendedor(p) ? personaColumna + QStringLiteral(",NUMERO")
                                           : QStringLiteral("NUMERO");
    Recordset clientes;
    RutinasBaseDatos::AbroRecordset(clientes,
                                    QStringLiteral("SELECT NUMERO,RAZONSOC,TELEFONOS,AGRUPA,") +
                                        personaColumna + QStringLiteral(" FROM CLIENTES") + where +
                                        QStringLiteral(" ORDER BY ") + orden,
                                    valores, 0, 0, *ConexionGestion);

    // The fields not named keep their defaults: advances qualify, and a later row whose code the
    // table lacks does not add its amount.
    const AbiertosProyeccion::Reglas reglas{.sucursal = p.sucursal,
                                            .saldosMayores = p.saldosMayores,
                                            .cuentas = p.cuentas,
                                            .documentada = QStringLiteral("DC"),
                                            .sinCuotas = {QStringLiteral("RC")},
                                            .conSigno = true,
                                            .decimales = d};
    Listado listado(r, p, c, d);
    // Group totals go with order N, where customers are sorted by number alone and equal prefixes
    // stand together. An empty person label turns the person total off.
    RecorridoProyeccion::Totales totales(listado,
                                         {.rotuloParte = QStringLiteral("TOTAL CLIENTE "),
                                          .tablaGrupos = QStringLiteral("SI821"),
                                          .porGrupos = p.orden == QLatin1String("N"),
                                          .rotuloPersona = !porVendedor(p) ? QString()
                                                           : p.orden == QLatin1String("C")
                                                               ? QStringLiteral(" TOTAL COBRADOR ")
                                                               : QStringLiteral(" TOTAL VENDEDOR "),
                                          .generalSiempre = true},
                                         p.nivel);
    QString persona, nombrePersona;
    const bool bien = RecorridoProyeccion::Recorro<Fila, Recordset>(
        clientes,
        [](const Recordset &rst) {
            return RecorridoProyeccion::Parte{
                rst.Fields(0).toString().trimmed(), rst.Fields(1).toString().trimmed(),
                rst.Fields(2).toString().trimmed(), rst.Fields(3).toString().trimmed(),
                rst.Fields(4).toString().trimmed().left(3)};
        },
        [&](const RecorridoProyeccion::Parte &parte) { return filasDeCliente(parte.numero, p, d); },
        reglas,
        [&](const AbiertosProyeccion::Comprobante &abierto) {
            if (!Instalacion("LIPT"))
                return true;
            // LIPT weighs the voucher by its own amount alone.
            ProyeccionSaldos::Abierto propio = abierto.abierto;
            // Set on a copy: the voucher itself keeps the later rows' amounts in its total.
            propio.total = abierto.totalPropio;
            return ProyeccionSaldos::AlgunaCuotaEnTermino(propio, c, p.tipo, d);
        },
        [&](const ProyeccionSaldos::Abierto &a) {
            return ProyeccionSaldos::Reparto(a, c, p.tipo, d);
        },
        [&](const RecorridoProyeccion::Parte &parte, const Fila &f,
            const AbiertosProyeccion::Comprobante &abierto, const Montos &montos, bool primero) {
            if (primero &&
                !listado.cabecera(parte.numero, parte.nombre, parte.telefonos, parte.agrupa))
                return false;
            // The name is kept from one voucher to the next and read again when the code changes.
            // While it is empty it is read each time, which also covers a first customer with no
            // code.
            if (parte.persona != persona || nombrePersona.isEmpty()) {
                persona = parte.persona;
                nombrePersona = LadoListado::LeoVendedor(persona);
            }
            const QString comprobante = RutinasDorsel::FormateoNumeroCorto(
                f.nroReal.isEmpty() ? f.cabeza : f.nroReal, DatosGenerales.PAIS);
            // KOSP shows the voucher code in place of the condition.
            const QString primeroRotulo = Instalacion("KOSP") ? f.codAplicado : f.condicion;
            // The texts are padded and cut to fixed widths, so a long number does not push what
            // follows out of its column: a voucher number of 15 characters loses its last 2.
            const QString rotulo = primeroRotulo.leftJustified(2, QLatin1Char(' '), true) +
                                   QLatin1Char(' ') + FechaCorta(f.emision) + QLatin1Char(' ') +
                                   comprobante.leftJustified(13, QLatin1Char(' '), true) +
                                   QLatin1Char(' ') + f.moneda.left(1).leftJustified(1) +
                                   QLatin1Char(' ') + FechaCorta(f.vencimiento) + QLatin1Char(' ') +
                                   f.nroRealCli.leftJustified(7, QLatin1Char(' '), true);
            // The order of the texts is that of the titles in encabezado(): the eighth, the date
            // in emision, falls under the title chosen by fechaEntrega.
            return listado.comprobante(rotulo, montos,
                                       {parte.numero, parte.nombre, parte.telefonos, f.codAplicado,
                                        abierto.codigo.left(15).trimmed(), f.condicion,
                                        abierto.condicion.left(30).trimmed(), FechaLarga(f.emision),
                                        FechaLarga(f.vencimiento), parte.persona, nombrePersona,
                                        f.letra, comprobante, f.moneda, f.nroRealCli,
                                        parte.agrupa});
        },
        p.nivel, totales, cancelo);
    // Stopped at the last page asked for, what was printed stands.
    const bool listo = (bien && listado.impreso()) || listado.ultimaHoja();
    // The output is ended after a failure too. A run that went well but printed nothing also gives
    // false, since listado.impreso() is false then.
    PaginasListado::Termino(r, listo);
    return listo;
}

} // namespace ProyeccionClientes
