#include "ProyeccionClientes.h"

#include "AbiertosProyeccion.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "LadoListado.h"
#include "PaginasListado.h"
#include "PaginasProyeccion.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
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
using TextosProyeccion::Redondeo;

using ProyeccionSaldos::Cubetas;

using Montos = PaginasProyeccion::Montos;

// The label of 41 and the six bucket amounts, each after a blank but the first; the cells 1 to
// 23, the amounts from 16.
const PaginasProyeccion::Formato kFormato{
    .rotulo = 41, .anchos = {0, 12, 12, 15, 15, 15, 15}, .primeraCelda = 16, .celdas = 31};
// The widths of the limit dates and titles in the heading.
constexpr int kAnchoRotulo[7] = {0, 14, 14, 16, 16, 16, 16};

bool porVendedor(const Pedido &p)
{
    return p.orden == QLatin1String("V") || p.orden == QLatin1String("C");
}

// One row of the customer's ledger as the run reads it.
struct Fila : AbiertosProyeccion::Fila
{
    QString nroReal, letra, nroRealCli;
};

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
        QStringLiteral("SELECT CTACLI.CABEZA,CTACLI.CODCABEZA,CTACLI.CODAPLICAD,CTACLI.CONDCOMPRA,"
                       "CTACLI.FECEMISION,CTACLI.NROREAL,CTACLI.FECVENC,CTACLI.MONEDAORIG,"
                       "CTACLI.LETRA,CTACLI.TOTALML,CTACLI.SALDOML,CTACLI.TOTALME,CTACLI.SALDOME,"
                       "CTACLI.NROREALCLI") +
            entrega +
            QStringLiteral("CTACLI.CLIENTE=? AND CTACLI.FECANULACION IS NULL ORDER BY "
                           "CTACLI.CABEZA,CTACLI.CODCABEZA,CTACLI.APLICADO,CTACLI.CODAPLICAD"),
        {cliente}, 0, 0, *ConexionGestion);
    std::vector<Fila> filas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        Fila f;
        f.cabeza = rst.Fields(0).toString();
        f.codCabeza = rst.Fields(1).toString();
        f.codAplicado = rst.Fields(2).toString().trimmed();
        f.condicion = rst.Fields(3).toString().trimmed();
        f.emision = rst.Fields(4).toDate();
        f.nroReal = rst.Fields(5).toString().trimmed();
        f.vencimiento = rst.Fields(6).toDate();
        f.moneda = rst.Fields(7).toString().trimmed();
        f.letra = rst.Fields(8).toString().trimmed();
        f.saldoML = rst.Fields(10).toDouble();
        f.saldoME = rst.Fields(12).toDouble();
        f.total = Redondeo(rst.Fields(local ? 9 : 11).toDouble(), decimales);
        f.saldo = Redondeo(local ? f.saldoML : f.saldoME, decimales);
        f.nroRealCli = rst.Fields(13).toString().trimmed();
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
    Listado(RegistroListado &r, const Pedido &p, const Cubetas &c, int decimales)
        : PaginasProyeccion(r, titulo(p), c, decimales, kFormato, p.saltoDeHoja), m_p(p)
    {
    }

    bool cabecera(const QString &numero, const QString &nombre, const QString &telefonos,
                  const QString &agrupa)
    {
        return lugar() && m_pag.linea(numero.leftJustified(8) + nombre + QStringLiteral(" Tel.: ") +
                                      telefonos + QStringLiteral(" Agrup.: ") + agrupa);
    }
    // The voucher line; its text cells 1 to 15, then the grouping's, after the amounts'.
    bool comprobante(const QString &rotulo, const Montos &montos, const QStringList &celdas)
    {
        if (!lugar())
            return false;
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
        for (int b = 1; b <= m_c.cantidad; ++b) {
            limites += FechaLarga(m_c.limites[std::size_t(b)]).rightJustified(kAnchoRotulo[b]);
            rotulos += m_c.rotulos[std::size_t(b)].rightJustified(kAnchoRotulo[b]);
        }
        m_pag.linea(limites);
        m_pag.linea(rotulos);
        raya();
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {"Cliente",           "Razon Social",
                                           "Telefono",          "CM",
                                           "Descripcion",       "CV",
                                           "Descripcion",       nullptr,
                                           "Fecha Vencimiento", "Vendedor/Cobrador",
                                           "Apellido y Nombre", "Letra",
                                           "Comprobante",       "Moneda Origen",
                                           "Cliente Real"};
            for (std::size_t i = 0; i < std::size(titulos); ++i)
                CeldasListado[1 + i] =
                    QStringLiteral("$") +
                    (titulos[i]
                         ? QLatin1String(titulos[i])
                         : QLatin1String(m_p.fechaEntrega ? "Fecha Entrega" : "Fecha Emision"));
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
    return QString(texto.trimmed() + QString(ancho, QLatin1Char('z'))).left(ancho);
}

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const Cubetas &c,
             const std::function<bool()> &cancelo)
{
    const int d = p.moneda == QLatin1String("2") ? 2 : DatosGenerales.DecimalImporte;
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraClientes);
    const int d1 = DigitosNivel[1];
    const int d2 = DigitosNivel[2];
    const int niveles = CantidadNiveles;
    const QString nombre1 = NombreNivel[1].trimmed();
    const QString nombre2 = NombreNivel[2].trimmed();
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
    for (const auto &[columna, rango] : rangos)
        where +=
            RutinasBaseDatos::ArmoRangoWhere(columna, rango.first, rango.second, where, valores);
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

    const AbiertosProyeccion::Reglas reglas{.sucursal = p.sucursal,
                                            .saldosMayores = p.saldosMayores,
                                            .cuentas = p.cuentas,
                                            .documentada = QStringLiteral("DC"),
                                            .sinCuotas = QStringLiteral("RC"),
                                            .conSigno = true,
                                            .decimales = d};
    Listado listado(r, p, c, d);
    // Voucher, customer, level-2 group, level-1 group, seller or collector, listing.
    std::array<Montos, 6> totales{};
    bool bien = true;
    QString anterior, nombreAnterior, personaAnterior;
    const auto imprimoTotal = [&](int indice, bool imprimo, const QString &rotulo,
                                  const QStringList &celdas, bool subtotal) {
        bool ok = true;
        if (imprimo)
            ok = listado.total(rotulo, celdas, totales[std::size_t(indice)], subtotal);
        totales[std::size_t(indice)] = {};
        return ok;
    };
    // The group total of the first `largo` characters of the previous customer's number.
    const auto totalGrupo = [&](int indice, bool imprimo, const QString &nombreNivel, int largo) {
        const QString prefijo = anterior.left(largo);
        const QString texto =
            QStringLiteral(" TOTAL ") + nombreNivel + QLatin1Char(' ') + prefijo +
            QLatin1Char(' ') +
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI821") + prefijo).trimmed();
        return imprimoTotal(indice, imprimo, texto, {texto.trimmed()}, true);
    };
    // The totals due when the customer changes to `siguiente` (empty after the last one).
    const auto cierroCliente = [&](const QString &siguiente, const QString &personaSiguiente) {
        if (anterior.isEmpty())
            return true;
        const bool fin = siguiente.isEmpty();
        if (p.nivel == 1 && !listado.raya())
            return false;
        if (!imprimoTotal(1, p.nivel < 3,
                          QLatin1Char(' ') + anterior + QLatin1Char(' ') + nombreAnterior,
                          {QStringLiteral("TOTAL CLIENTE ") + anterior, nombreAnterior}, false))
            return false;
        if (p.orden == QLatin1String("N")) {
            if (niveles > 2 && (fin || anterior.left(d1 + d2) != siguiente.left(d1 + d2)) &&
                !totalGrupo(2, p.nivel < 4, nombre2, d1 + d2))
                return false;
            if (niveles > 1 && (fin || anterior.left(d1) != siguiente.left(d1)) &&
                !totalGrupo(3, p.nivel < 5, nombre1, d1))
                return false;
        }
        if (porVendedor(p) && (fin || personaAnterior != personaSiguiente)) {
            const QString texto =
                (p.orden == QLatin1String("C") ? QStringLiteral(" TOTAL COBRADOR ")
                                               : QStringLiteral(" TOTAL VENDEDOR ")) +
                personaAnterior;
            if (!imprimoTotal(4, p.nivel < 5, texto, {texto.trimmed()}, true))
                return false;
        }
        return true;
    };

    for (; bien && clientes.Abierto() && !clientes.Eof(); clientes.MoveNext()) {
        const QString numero = clientes.Fields(0).toString().trimmed();
        const QString nombre = clientes.Fields(1).toString().trimmed();
        const QString telefonos = clientes.Fields(2).toString().trimmed();
        const QString agrupa = clientes.Fields(3).toString().trimmed();
        const QString persona = clientes.Fields(4).toString().trimmed().left(3);
        QString nombrePersona;
        const std::vector<Fila> filas = filasDeCliente(numero, p, d);
        bool conCabecera = false;
        for (std::size_t i = 0; bien && i < filas.size(); ++i) {
            if (cancelo && cancelo()) {
                bien = false;
                break;
            }
            const Fila &f = filas[i];
            const std::optional<AbiertosProyeccion::Comprobante> abierto =
                AbiertosProyeccion::Leo(filas, i, reglas);
            if (!abierto)
                continue;
            const ProyeccionSaldos::Abierto &a = abierto->abierto;
            if (Instalacion("LIPT")) {
                // LIPT weighs the voucher by its own amount alone.
                ProyeccionSaldos::Abierto propio = a;
                propio.total = abierto->totalPropio;
                if (!ProyeccionSaldos::AlgunaCuotaEnTermino(propio, c, p.tipo, d))
                    continue;
            }
            const QString &codigo = abierto->codigo;
            const QString &fila08 = abierto->condicion;
            const Montos montos = ProyeccionSaldos::Reparto(a, c, p.tipo, d);
            if (numero != anterior) {
                bien = cierroCliente(numero, persona);
                anterior = numero;
                nombreAnterior = nombre;
                personaAnterior = persona;
                nombrePersona = LadoListado::LeoVendedor(persona);
            }
            if (!bien)
                break;
            for (auto &nivel : totales)
                for (int b = 1; b <= 6; ++b)
                    nivel[std::size_t(b)] += montos[std::size_t(b)];
            if (p.nivel == 1) {
                if (!conCabecera && !listado.cabecera(numero, nombre, telefonos, agrupa)) {
                    bien = false;
                    break;
                }
                conCabecera = true;
                const QString comprobante = RutinasDorsel::FormateoNumeroCorto(
                    f.nroReal.isEmpty() ? f.cabeza : f.nroReal, DatosGenerales.PAIS);
                // KOSP shows the voucher code in place of the condition.
                const QString primero = Instalacion("KOSP") ? f.codAplicado : f.condicion;
                const QString rotulo = primero.leftJustified(2, QLatin1Char(' '), true) +
                                       QLatin1Char(' ') + FechaCorta(f.emision) + QLatin1Char(' ') +
                                       comprobante.leftJustified(13, QLatin1Char(' '), true) +
                                       QLatin1Char(' ') + f.moneda.left(1).leftJustified(1) +
                                       QLatin1Char(' ') + FechaCorta(f.vencimiento) +
                                       QLatin1Char(' ') +
                                       f.nroRealCli.leftJustified(7, QLatin1Char(' '), true);
                bien = listado.comprobante(rotulo, montos,
                                           {numero, nombre, telefonos, f.codAplicado,
                                            codigo.left(15).trimmed(), f.condicion,
                                            fila08.left(30).trimmed(), FechaLarga(f.emision),
                                            FechaLarga(f.vencimiento), persona, nombrePersona,
                                            f.letra, comprobante, f.moneda, f.nroRealCli, agrupa});
            }
            totales[0] = {};
        }
    }
    if (bien && !anterior.isEmpty())
        bien = cierroCliente(QString(), QString()) &&
               imprimoTotal(5, true, QStringLiteral(" TOTAL GENERAL"),
                            {QStringLiteral("TOTAL GENERAL")}, false);
    // Stopped at the last page asked for, what was printed stands.
    const bool listo = (bien && listado.impreso()) || listado.ultimaHoja();
    PaginasListado::Termino(r, listo);
    return listo;
}

} // namespace ProyeccionClientes
