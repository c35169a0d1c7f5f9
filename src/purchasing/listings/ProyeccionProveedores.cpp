/*
 * Lists the open balances of suppliers spread over date buckets, as a projection or an aging.
 * LeoCubetas must fill the buckets first, because Imprimo takes them ready made. Imprimo builds
 * the supplier query from the request and hands RecorridoProyeccion::Recorro a set of callbacks:
 * one turns a row into a supplier, one reads its ledger through filasDeProveedor, one spreads an
 * open voucher over the buckets, and one prints it through ListadoProyeccion. A false from the
 * printing callback reports that the page could not go on. The installation code changes some
 * columns, and those choices have to agree between the headings, the line format and the label
 * built in Imprimo.
 */
#include "ProyeccionProveedores.h"

#include "AbiertosProyeccion.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "PaginasListado.h"
#include "PaginasProyeccion.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RecorridoProyeccion.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "TextosProyeccion.h"
#include "clsConexion.h"

#include <utility>
#include <vector>

namespace ProyeccionProveedores {

namespace {

using TextosProyeccion::FechaCorta;
using TextosProyeccion::FechaLarga;
using TextosProyeccion::Instalacion;
using TextosProyeccion::Redondeo;

// The payment order that took the voucher, right-aligned in 8; blanks when none did.
QString ordenDePago(const QString &proveedor, const QString &cabeza, const QString &codigo)
{
    Recordset rst;
    // The ascending order decides which number is shown when several payment orders hold the same
    // voucher: the first one.
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT NUMERO FROM OPITEMS WHERE PROVEEDOR=? "
                                                   "AND NROCOMP=? AND CODCOMP=? ORDER BY NUMERO"),
                                    {proveedor, cabeza, codigo}, 0, 0, *ConexionGestion);
    // A query that failed to open gives the same eight blanks as a voucher without a payment
    // order, so the caller needs no test of its own. "1234" comes back as four blanks and 1234.
    return rst.Abierto() && !rst.Eof() ? rst.Fields(0).toString().trimmed().rightJustified(8)
                                       : QString(8, QLatin1Char(' '));
}

// One row of the supplier's ledger as the run reads it.
struct FilaProyeccion : AbiertosProyeccion::Fila
{
    QString aplicado;
    QDate contable;
};

// Reads the supplier's whole ledger except annulled rows. Balances are not filtered here, so
// settled rows come back too. The ORDER BY keeps the rows of one voucher together. If the query
// can't be opened the result is empty, as for a supplier without movements.
std::vector<FilaProyeccion> filasDeProveedor(const QString &proveedor, const Pedido &p)
{
    const bool local = p.moneda != QLatin1String("2");
    // The supplier is bound first because its placeholder stands first in the statement; the code
    // condition, placed after it in the text, adds its values behind.
    QVariantList valores{proveedor};
    // VORP lists only the vouchers of the codes chosen.
    const QString codigos =
        Instalacion("VORP")
            ? QStringLiteral(" AND ") + RutinasBaseDatos::CondicionEnCodigos(
                                            QStringLiteral("CODCABEZA"), p.codigos, valores)
            : QString();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,FECEMISION,NROREAL,"
                       "FECVENC,FECCONTAB,MONEDAORIG,LETRA,TOTALML,SALDOML,TOTALME,SALDOME FROM "
                       "CTAPRO WHERE PROVEEDOR=? AND FECANULACION IS NULL") +
            codigos + QStringLiteral(" ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
        valores, 0, 0, *ConexionGestion);
    std::vector<FilaProyeccion> filas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        FilaProyeccion f;
        // Fields are read by position, so a column added to the SELECT anywhere but at its end
        // shifts the indexes below.
        f.cabeza = rst.Fields(0).toString();
        f.codCabeza = rst.Fields(1).toString();
        f.aplicado = rst.Fields(2).toString();
        f.codAplicado = rst.Fields(3).toString().trimmed();
        f.condicion = rst.Fields(4).toString().trimmed();
        f.emision = rst.Fields(5).toDate();
        f.nroReal = rst.Fields(6).toString().trimmed();
        f.vencimiento = rst.Fields(7).toDate();
        f.contable = rst.Fields(8).toDate();
        f.moneda = rst.Fields(9).toString().trimmed();
        f.letra = rst.Fields(10).toString().trimmed();
        // Both balances are kept as read, whatever the currency listed; only saldo, the one of the
        // requested currency, is rounded.
        f.saldoML = rst.Fields(12).toDouble();
        f.saldoME = rst.Fields(14).toDouble();
        // Column 11 is TOTALML and column 13 is TOTALME, so the total follows the same currency as
        // saldo below.
        f.total = rst.Fields(local ? 11 : 13).toDouble();
        f.saldo = local ? RutinasGenerales::RedondeoImportes(f.saldoML)
                        : RutinasGenerales::RedondeoDosDecimales(f.saldoME);
        filas.push_back(f);
    }
    return filas;
}

// The listing: its page head, the lines of every level and their cells.
class ListadoProyeccion final : public PaginasProyeccion
{
public:
    // The title and the format are computed by static functions because the base is built before
    // this class's own members exist. The page break per supplier is honoured only in number
    // order. The request is held by reference and must outlive the listing.
    ListadoProyeccion(RegistroListado &r, const Pedido &p, const Cubetas &c, int decimales)
        : PaginasProyeccion(r, tituloProyeccion(p), c, decimales, formato(),
                            p.saltoDeHoja && p.orden == QLatin1String("N")),
          m_p(p)
    {
    }

    // Prints the line that opens a supplier. Number and name are cut as well as padded, to 8 and
    // 30 characters, so the telephone caption starts at the same column on each of these lines.
    bool cabecera(const QString &numero, const QString &nombre, const QString &telefonos)
    {
        if (!lugar())
            return false;
        return m_pag.linea(numero.leftJustified(8, QLatin1Char(' '), true) +
                           nombre.leftJustified(30, QLatin1Char(' '), true) +
                           QStringLiteral(" Tel.: ") + telefonos.left(20));
    }
    // Prints one voucher line and fills its text cells. The cells are set before lineaConMontos
    // prints the line, and after lugar(), which may have to print a heading that sets cells of its
    // own.
    bool comprobante(const QString &rotulo, const Montos &montos, const QStringList &celdasTexto)
    {
        if (!lugar())
            return false;
        // At most 13 texts go to cells 1 to 13, which leaves cell 14, the first amount cell of
        // formato(), untouched.
        for (qsizetype i = 0; i < celdasTexto.size() && i < 13; ++i)
            CeldasListado[std::size_t(1 + i)] = QStringLiteral("$") + celdasTexto[i];
        return lineaConMontos(rotulo, montos);
    }

private:
    // VORP gives the voucher code a column of its own: the label widens by one, the first
    // amount narrows by one.
    static Formato formato()
    {
        // Both layouts end the first amount at the same column, 33 + 13 = 32 + 14 = 46, so the
        // later amounts don't move. Buckets count from 1, which is why the width at index 0 is 0.
        // Six buckets from cell 14 reach cell 19 and the total takes cell 20, hence 21 cells
        // counting cell 0.
        const bool vorp = Instalacion("VORP");
        return {.rotulo = vorp ? 33 : 32,
                .anchos = {0, vorp ? 13 : 14, 16, 16, 16, 16, 16},
                .primeraCelda = 14,
                .celdas = 21};
    }
    static QString tituloProyeccion(const Pedido &p)
    {
        const QString tipo = p.tipo == QLatin1String("A") ? QStringLiteral("Antiguedad")
                                                          : QStringLiteral("Proyección");
        const QString orden = p.orden == QLatin1String("R")   ? QStringLiteral("Razón Social")
                              : p.orden == QLatin1String("A") ? QStringLiteral("Agrupamiento")
                                                              : QStringLiteral("Número");
        return tipo + QStringLiteral(" de Cuentas Corrientes ordenado por ") +
               RutinasImpresion::QuitoAcentos(orden);
    }
    // Prints the page head: the title, on the first page the filters and the currency, and then
    // two heading lines, the bucket limits above and the captions below.
    void encabezado(bool primera) override
    {
        centrado(m_c.titulo);
        if (primera) {
            const std::pair<const char *, std::pair<QString, QString>> filtros[] = {
                {"Desde-Hasta Numero       : ", {m_p.numeroDesde, m_p.numeroHasta}},
                {"Desde-Hasta Razon Social : ", {m_p.nombreDesde, m_p.nombreHasta}},
                {"Desde-Hasta Agrupamiento : ", {m_p.agrupaDesde, m_p.agrupaHasta}}};
            for (const auto &[rotulo, rango] : filtros)
                m_pag.linea(QLatin1String(rotulo) + rango.first + QStringLiteral(" - ") +
                            rango.second);
            m_pag.linea(QStringLiteral("Moneda                   : Convertido a ") +
                        (m_p.moneda == QLatin1String("2") ? QStringLiteral("Moneda Extranjera")
                                                          : QStringLiteral("Moneda Local")));
        }
        raya();
        const bool vorp = Instalacion("VORP");
        QString fechas = QStringLiteral("Provdor Razon Social").leftJustified(31);
        // Each caption line must match the label that Imprimo builds for the same installation.
        // The VORP text has 33 characters and the others 32; leftJustified without truncation
        // never shortens them.
        QString rotulos =
            (Instalacion("KOSP")   ? QStringLiteral("CM F.Emis Comprobante   M F.Vto.")
             : Instalacion("TOLV") ? QStringLiteral("CM N.OPT  Comprobante   M F.Vto.")
             : vorp                ? QStringLiteral("CC F.Emi. Comprobante   CM F.Vto.")
                                   : QStringLiteral("CC F.Emi. Comprobante   M F.Vto."))
                .leftJustified(vorp ? 32 : 31);
        // Only the buckets in use get a column here. Under VORP the first caption is one narrower
        // to make up for the longer text on its left: 33 + 14 = 32 + 15 = 47.
        for (int b = 1; b <= m_c.cantidad; ++b) {
            const int ancho = b == 1 ? 15 : 17;
            fechas += FechaLarga(m_c.limites[std::size_t(b)]).rightJustified(ancho);
            rotulos += m_c.rotulos[std::size_t(b)].rightJustified(b == 1 && vorp ? 14 : ancho);
        }
        m_pag.linea(fechas);
        // The exchange lets the cell titles through once, on the first heading, so later pages
        // don't repeat them among the data. They follow the order of the texts Imprimo passes to
        // comprobante, and the two lists must change together.
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {"Proveedor",     "Razon Social",
                                           "Telefono",      "CM",
                                           "Descripcion",   "CC",
                                           "Descripcion",   "Fecha Contabilizacion",
                                           "Fecha Emision", "Fecha Vencimiento",
                                           "Letra",         "Comprobante",
                                           "Moneda Origen"};
            for (std::size_t i = 0; i < 13; ++i)
                CeldasListado[1 + i] = QStringLiteral("$") + QLatin1String(titulos[i]);
            // All six limits are written whatever the number of buckets in use, so the total title
            // keeps its place in cell 20.
            for (int b = 1; b <= 6; ++b)
                CeldasListado[std::size_t(13 + b)] =
                    QStringLiteral("$") + FechaLarga(m_c.limites[std::size_t(b)]);
            CeldasListado[20] = QStringLiteral("$TOTAL");
        }
        m_pag.linea(rotulos);
        raya();
    }

    const Pedido &m_p;
    bool m_titulos = true;
};

// Tells whether suppliers are filtered by confidentiality level; in any other installation Imprimo
// adds no such condition.
bool confidencialProyeccion()
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String("KEMA");
}

} // namespace

bool LeoCubetas(const Pedido &p, Cubetas &c)
{
    return ProyeccionSaldos::LeoCubetas(p.tipo, p.analisis, p.referencia, c);
}

bool Imprimo(RegistroListado &r, const Pedido &p, const Cubetas &c,
             const std::function<bool()> &cancelo)
{
    // Foreign amounts use two decimals and local ones the company's setting. The same figure goes
    // to the listing, the rules and the spreading of each voucher, so that they round alike.
    const int d = p.moneda == QLatin1String("2") ? 2 : DatosGenerales.DecimalImporte;
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraProveedores);

    // The conditions below append their values here as they are added to the text, so the order of
    // these calls must stay the order of the placeholders.
    QVariantList valores;
    QString where = RangoCodigos::Condicion(QStringLiteral("P"), QStringLiteral("NUMERO"),
                                            p.numeroDesde, p.numeroHasta, valores);
    // An upper bound is filled with "z" to the whole width of its column.
    const auto hastaColumna = [](const QString &columna, const QString &hasta) {
        // In a column of 10, "LOP" becomes "LOPzzzzzzz" and takes in the names that begin with
        // LOP. An empty bound becomes all "z". A longer text is cut to the column.
        const int largo = Esquema::LargoDe(QStringLiteral("PROVEEDO"), columna);
        return hasta.trimmed().leftJustified(largo, QLatin1Char('z'), true);
    };
    where += RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("RAZONSOC"), p.nombreDesde.trimmed(),
        hastaColumna(QStringLiteral("RAZONSOC"), p.nombreHasta), where, valores);
    where += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("AGRUPA"), p.agrupaDesde.trimmed(),
                                              hastaColumna(QStringLiteral("AGRUPA"), p.agrupaHasta),
                                              where, valores);
    // The ninth character of the user's profile holds the level. An empty where means that no
    // range was asked for, so this condition has to open the clause itself.
    if (confidencialProyeccion())
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), valores);
    // NUMERO as second key gives suppliers of equal name or grouping a fixed order.
    const QString orden = p.orden == QLatin1String("R")   ? QStringLiteral("RAZONSOC,NUMERO")
                          : p.orden == QLatin1String("A") ? QStringLiteral("AGRUPA,NUMERO")
                                                          : QStringLiteral("NUMERO");
    Recordset proveedores;
    RutinasBaseDatos::AbroRecordset(proveedores,
                                    QStringLiteral("SELECT NUMERO,RAZONSOC,TELEFONOS FROM "
                                                   "PROVEEDO") +
                                        where + QStringLiteral(" ORDER BY ") + orden,
                                    valores, 0, 0, *ConexionGestion);

    // What is particular to suppliers in the shared selection of open vouchers: "DA" is passed as
    // the documented code and "OP" as the one without instalments.
    const AbiertosProyeccion::Reglas reglas{.sucursal = p.sucursal,
                                            .saldosMayores = p.saldosMayores,
                                            .cuentas = p.cuentas,
                                            .documentada = QStringLiteral("DA"),
                                            .sinCuotas = {QStringLiteral("OP")},
                                            .decimales = d};
    ListadoProyeccion listado(r, p, c, d);
    // Subtotals by code group are asked for only in number order, where the suppliers of one group
    // follow each other; by name or grouping they would be scattered.
    RecorridoProyeccion::Totales totales(listado,
                                         {.rotuloParte = QStringLiteral("TOTAL PROVEEDOR "),
                                          .numeroFijo = true,
                                          .tablaGrupos = QStringLiteral("SI831"),
                                          .porGrupos = p.orden == QLatin1String("N")},
                                         p.nivel);
    const bool bien = RecorridoProyeccion::Recorro<FilaProyeccion, Recordset>(
        proveedores,
        [](const Recordset &rst) {
            // The supplier query's columns are taken in the order of its SELECT: number, name and
            // telephones. The last two members have no supplier counterpart and stay empty.
            return RecorridoProyeccion::Parte{rst.Fields(0).toString().trimmed(),
                                              rst.Fields(1).toString().trimmed(),
                                              rst.Fields(2).toString().trimmed(),
                                              {},
                                              {}};
        },
        [&](const RecorridoProyeccion::Parte &parte) { return filasDeProveedor(parte.numero, p); },
        reglas, {}, [&](const Abierto &a) { return Reparto(a, c, p.tipo, d); },
        [&](const RecorridoProyeccion::Parte &parte, const FilaProyeccion &f,
            const AbiertosProyeccion::Comprobante &abierto,
            const RecorridoProyeccion::Montos &montos, bool primero) {
            // The supplier's head goes out with its first voucher line, not before, so a supplier
            // for which this is never called leaves no lone head.
            if (primero && !listado.cabecera(parte.numero, parte.nombre, parte.telefonos))
                return false;
            // The real number is preferred and the internal one is the fallback. It was trimmed
            // when read, so a number of blanks counts as missing.
            const QString comprobante = RutinasDorsel::FormateoNumeroCorto(
                f.nroReal.isEmpty() ? f.cabeza : f.nroReal, DatosGenerales.PAIS);
            // KOSP shows the voucher code in place of the condition, TOLV the payment order in
            // place of the issue date, VORP the voucher code in place of the currency.
            const QString primeroRotulo = Instalacion("KOSP") ? f.codAplicado : f.condicion;
            // The last six of the eight characters fit the column of the short date: "    1234"
            // gives "  1234", and a voucher without a payment order gives six blanks.
            const QString emitido =
                Instalacion("TOLV") ? ordenDePago(parte.numero, f.cabeza, f.codAplicado).right(6)
                                    : FechaCorta(f.emision);
            // The code takes two places where the currency takes one, which is the extra column
            // formato() gives the VORP label.
            const QString moneda =
                Instalacion("VORP") ? f.codAplicado.leftJustified(2) : f.moneda.left(1);
            // Fields and blanks follow the captions of encabezado, so a width changed here must
            // change there and in formato() too.
            const QString rotulo = primeroRotulo.leftJustified(2, QLatin1Char(' '), true) +
                                   QLatin1Char(' ') + emitido + QLatin1Char(' ') + comprobante +
                                   QLatin1Char(' ') + moneda + QLatin1Char(' ') +
                                   FechaCorta(f.vencimiento);
            return listado.comprobante(rotulo, montos,
                                       {parte.numero, parte.nombre, parte.telefonos, f.codAplicado,
                                        abierto.codigo.left(15).trimmed(), f.condicion,
                                        abierto.condicion.left(30).trimmed(),
                                        FechaLarga(f.contable), FechaLarga(f.emision),
                                        FechaLarga(f.vencimiento), f.letra, comprobante, f.moneda});
        },
        p.nivel, totales, cancelo);
    // Stopped at the last page asked for, what was printed stands.
    const bool listo = (bien && listado.impreso()) || listado.ultimaHoja();
    // Reached on each path, since nothing above returns early, so the opened output is ended
    // whether the run finished, was stopped or printed nothing.
    PaginasListado::Termino(r, listo);
    return listo;
}

} // namespace ProyeccionProveedores
