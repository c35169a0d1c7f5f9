#include "ListadosValores.h"

#include "Conexiones.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "DiasHabiles.h"
#include "HojasValores.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "ProyeccionSaldos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ListadosValores {

namespace {

using HojasValores::Blancos;
using HojasValores::Corta;
using HojasValores::Larga;
using RutinasPemrin::CompletoEspacios;

constexpr int kAncho = 131;
// The columns the value lines' amount and the total lines' label end at.
constexpr int kRotulo = 56;

// A bound completed to the column's width with "z", so that it takes every code it begins.
QString HastaZ(const QString &hasta, int largo)
{
    return hasta.trimmed().leftJustified(largo, QLatin1Char('z'));
}
// A number bound right-aligned with zeros; an empty upper bound is the highest.
QString Numero(const QString &valor, int largo, bool hasta)
{
    const QString v = valor.trimmed();
    if (v.isEmpty())
        return hasta ? QString(largo, QLatin1Char('z')) : QString();
    return v.rightJustified(largo, QLatin1Char('0'));
}
using HojasValores::Valor;

// What a group adds up: in "Moneda Origen" the foreign values apart from the local ones, never
// one sum of both.
struct Suma
{
    double local = 0, extranjera = 0;
    bool conExtranjera = false;
};

class Corrida final : HojasValores::CorridaValores
{
public:
    Corrida(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo)
        : CorridaValores(r, Titulo(p), p.moneda, p.desde, p.hasta), m_p(p),
          m_dias(DiasHabiles::DeLaEmpresa()),
          m_pag(
              r, Titulo(p), [this](bool) { Cabeza(); }, Forma()),
          m_lineas(m_pag, interrumpo)
    {
        CeldasListado.assign(19, CeldaListado());
    }

    bool Corro()
    {
        if (m_p.listado == 4)
            LeoColumnas();
        m_terminado = m_p.listado == 1 ? Seleccion() : m_p.listado == 4 ? Proyeccion() : Grupos();
        return m_pag.Cierro(m_terminado);
    }

private:
    const Pedido &m_p;
    DiasHabiles m_dias;
    ProyeccionSaldos::Cubetas m_cubetas;
    PaginasListado m_pag;
    HojasValores::Renglones m_lineas;
    bool m_terminado = false;
    bool m_titulos = true;

    FormaPagina Forma() const
    {
        QString bajo;
        if (m_p.listado == 4)
            bajo = QStringLiteral("Fecha de Referencia: ") + Larga(m_p.referencia);
        // The listing by code lists every date: its heading says none.
        else if (m_p.listado != 2)
            bajo = QStringLiteral("Desde Fecha: ") + Larga(m_desde) +
                   QStringLiteral("  Hasta Fecha: ") + Larga(m_hasta);
        return HojasValores::Forma(
            Origen() ? QStringLiteral("En Moneda Origen") : m_valores.leyenda, bajo);
    }

    bool Linea(const QString &texto) { return m_lineas.Linea(texto); }
    bool Raya() { return m_lineas.Raya(); }
    bool Sigo() { return m_lineas.Sigo(); }
    double Redondeo(double v, int dec) const
    {
        return RutinasGenerales::RedondeoDecimales(v, qint16(dec));
    }
    bool Origen() const { return m_p.moneda == QLatin1String("O"); }
    // Whether the value is listed in the foreign currency while the listing is in its own.
    bool EnExtranjera(const Valor &v) const { return Origen() && v.moneda == QLatin1String("E"); }
    double Importe(const Valor &v) const
    {
        if (m_p.moneda == QLatin1String("E") || EnExtranjera(v))
            return v.extranjero;
        return v.local;
    }
    int Decimales(const Valor &v) const { return EnExtranjera(v) ? 2 : m_dec; }
    void Sumo(Suma &s, const Valor &v) const
    {
        if (EnExtranjera(v)) {
            s.extranjera = Redondeo(s.extranjera + Importe(v), 2);
            s.conExtranjera = true;
        } else {
            s.local = Redondeo(s.local + Importe(v), m_dec);
        }
    }

    // Under each page's heading: the column heading between rules, the column titles of the
    // spreadsheets with the first page's.
    void Cabeza()
    {
        static const QStringList valores = {"$COD.",    "$N.VALOR", "$FECHA",   "$TALON", "$CC",
                                            "$N.COMP.", "$F.VTO",   "$CL.",     "$BCO",   "$MON.",
                                            "$IMPORTE", "$ORIGEN",  "$DESTINO", "$F.D/E", "$N.CLTE",
                                            "$N.PROV.", "$SUC."};
        QString primera, segunda;
        QStringList titulos;
        if (m_p.listado == 4) {
            primera = HojasValores::Limites(QStringLiteral("CODIGO"), m_cubetas);
            segunda =
                HojasValores::Titulos(QStringLiteral("FECHA  CL F.VTO. BCO N.VALOR"), m_cubetas);
            titulos = {"$COD.", "$FECHA", "$CL.", "$F.VTO", "$BCO", "$N.VALOR"};
            for (std::size_t k = 1; k <= 6; ++k)
                titulos << QStringLiteral("$") + m_cubetas.rotulos[k];
        } else {
            primera = Blancos(104) + QStringLiteral("F.DEP.");
            segunda = QStringLiteral(
                "CD NUMERO   FECHA  TALON    CC N.COMPR. F.VTO. CL BCO          IMPORTE M ORIGEN  "
                "        DESTINO        F.ENT. N.CLTE. N.PROV. SUC.");
            titulos = valores;
            if (m_p.listado == 5)
                titulos << QStringLiteral("$CUIT FIRM.");
        }
        bool bien = m_pag.linea(m_pag.raya()) && m_pag.linea(primera);
        if (std::exchange(m_titulos, false))
            for (qsizetype c = 0; c < titulos.size(); ++c)
                LineasListado::Celda(int(c + 1), titulos[c]);
        bien = bien && m_pag.linea(segunda) && m_pag.linea(m_pag.raya());
        if (bien && m_p.listado != 4)
            m_pag.linea(QString());
    }

    // The values of the listings but the selection, each handed to `cada` in the listing's
    // order as it is read, till `cada` says to stop; those of the listing by due date in the
    // order of their due dates once moved by the clearing. False when `cada` stopped the walk
    // or no value came.
    bool Leo(const std::function<bool(const Valor &)> &cada)
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        QVariantList valores;
        QString s = QStringLiteral("SELECT * FROM VALOR WHERE CDE IN (?,?,?) AND CDT IN (?,?,?)");
        const auto lista = [&valores](const QString &elegido, const char *todos) {
            if (elegido.trimmed().isEmpty() || elegido.trimmed() == QLatin1String("0")) {
                for (const char *c = todos; *c != 0; ++c)
                    valores << QString(QLatin1Char(*c));
            } else {
                valores << elegido.trimmed().left(1) << QStringLiteral("z") << QStringLiteral("z");
            }
        };
        lista(m_p.estado, "CDE");
        lista(m_p.clase, "CDT");
        s += ArmoRangoWhere(QStringLiteral("CODVALOR"), m_p.codDesde, HastaZ(m_p.codHasta, 2), s,
                            valores);
        if (m_p.listado == 2) {
            s += ArmoRangoWhere(QStringLiteral("NROVALOR"), Numero(m_p.nroDesde, 8, false),
                                Numero(m_p.nroHasta, 8, true), s, valores);
            s += ArmoRangoWhere(QStringLiteral("SUCVALOR"), Numero(m_p.sucDesde, 4, false),
                                Numero(m_p.sucHasta, 4, true), s, valores);
        } else {
            s += ArmoRangoWhere(QStringLiteral("SUCVALOR"), Numero(m_p.casaDesde, 4, false),
                                Numero(m_p.casaHasta, 4, true), s, valores);
        }
        const QString parte = m_p.destino ? QStringLiteral("DESTINO") : QStringLiteral("ORIGEN");
        s += ArmoRangoWhere(parte, m_p.origenDesde, HastaZ(m_p.origenHasta, 20), s, valores);
        const auto fechas = [&](const char *columna) {
            s += QStringLiteral(" AND ") + QLatin1String(columna) + QStringLiteral(" >= ? AND ") +
                 QLatin1String(columna) + QStringLiteral(" <= ?");
            valores << m_desde << m_hasta;
        };
        switch (m_p.listado) {
        case 2:
            s += QStringLiteral(" ORDER BY CODVALOR, NROVALOR, SUCVALOR");
            break;
        case 3:
            fechas("FECHA");
            s += QStringLiteral(" ORDER BY FECHA, CODVALOR, NROVALOR, SUCVALOR");
            break;
        case 4:
            s += QStringLiteral(" ORDER BY CODVALOR, FVTO, NROVALOR, SUCVALOR");
            break;
        case 5:
            // A date moved by the clearing is never before its due date.
            if (m_p.clearing) {
                s += QStringLiteral(" AND FVTO <= ?");
                valores << m_hasta;
            } else {
                fechas("FVTO");
            }
            s += QStringLiteral(" ORDER BY FVTO, CLEARING, BANCO, NROVALOR, CODVALOR, SUCVALOR");
            break;
        case 6:
            s += ArmoRangoWhere(QStringLiteral("CLEARING"), m_p.clearingDesde,
                                HastaZ(m_p.clearingHasta, 2), s, valores);
            fechas("FVTO");
            s += QStringLiteral(" ORDER BY CLEARING, FVTO, BANCO, NROVALOR, CODVALOR, SUCVALOR");
            break;
        default:
            fechas("FECHA");
            s += QStringLiteral(" ORDER BY ") + parte +
                 QStringLiteral(", FECHA, CODVALOR, NROVALOR, SUCVALOR");
            break;
        }
        // Read forward, each row let go once its value is handed on: the listing keeps neither
        // the rows nor the values behind it.
        Recordset rst;
        rst.UnSoloRecorrido();
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(rst, s, valores, 0, cn.UbicacionCursor, cn);
        const bool muevo = m_p.clearing && (m_p.listado == 4 || m_p.listado == 5);
        // The listing by due date with the clearing goes in the order of the moved dates, the
        // values of one moved date in the order read. The rows come by their due dates and a
        // moved date is never before its due date, so the values waiting here are only those
        // whose moved date a later row's due date has not passed yet: a few days' values, never
        // the whole range.
        const bool ordeno = muevo && m_p.listado == 5;
        std::multimap<QDate, Valor> esperan;
        bool hubo = false;
        // Those moved before `antesDe` (every one when it is no date) handed on.
        const auto paso = [&](const QDate &antesDe) {
            for (auto e = esperan.begin();
                 e != esperan.end() && (!antesDe.isValid() || e->first < antesDe);
                 e = esperan.erase(e)) {
                hubo = true;
                if (!cada(e->second))
                    return false;
            }
            return true;
        };
        const Valor::Columnas columnas = Valor::Columnas::De(rst);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            Valor v = Valor::De(rst, columnas);
            if (ordeno && v.vence.isValid() && !paso(v.vence))
                return false;
            if (muevo && v.vence.isValid())
                v.vence = m_dias.Siguiente(m_dias.DesdeEl(v.vence), v.clearing.trimmed().toInt());
            if (m_p.listado == 5 && (!v.vence.isValid() || v.vence < m_desde || v.vence > m_hasta))
                continue;
            // Still in the portfolio at the upper date: not deposited or delivered by then.
            if (m_p.listado == 3 && m_p.carteraHasta && v.deposito.isValid() &&
                v.deposito <= m_hasta)
                continue;
            if (ordeno) {
                const QDate movida = v.vence;
                esperan.emplace(movida, std::move(v));
                continue;
            }
            hubo = true;
            if (!cada(v))
                return false;
        }
        return paso(QDate()) && hubo;
    }

    // The value's cells.
    void CeldasValor(const Valor &v)
    {
        const std::pair<int, CeldaListado> celdas[] = {
            {1, LineasListado::Textual(v.codigo)},
            {2, LineasListado::Textual(v.numero)},
            {3, LineasListado::Fechada(v.fecha)},
            {4, LineasListado::Textual(v.talon)},
            {5, LineasListado::Textual(v.codMov)},
            {6, LineasListado::Textual(v.nroMov)},
            {7, LineasListado::Fechada(v.vence)},
            {8, LineasListado::Textual(v.clearing)},
            {9, LineasListado::Textual(v.banco)},
            {10, LineasListado::Textual(v.moneda)},
            {11, LineasListado::Numerica(Importe(v), Decimales(v))},
            {12, LineasListado::Textual(v.origen)},
            {13, LineasListado::Textual(v.destino)},
            {14, LineasListado::Fechada(v.deposito)},
            {15, LineasListado::Textual(v.ctaOrigen)},
            {16, LineasListado::Textual(v.ctaDestino)},
            {17, LineasListado::Textual(v.sucursal)},
        };
        for (const auto &[n, c] : celdas)
            LineasListado::Celda(n, c);
        if (m_p.listado == 5)
            LineasListado::Celda(18, LineasListado::Textual(v.cuit));
    }

    // The value's line, and its cells.
    void LineaValor(const Valor &v)
    {
        // The cells are made only for an output that takes them: a text file's line is all
        // there is of the value.
        if (RutinasImpresion::TomaCeldas(m_r))
            CeldasValor(v);
        const QStringList campos = {
            v.codigo,
            v.numero,
            Corta(v.fecha),
            v.talon.rightJustified(8, QLatin1Char(' '), true),
            v.codMov,
            v.nroMov,
            Corta(v.vence),
            v.clearing,
            v.banco,
            RutinasImpresion::FormateoImporte(qint16(Decimales(v)), Importe(v), 16),
            v.moneda,
            CompletoEspacios(v.origen, 15),
            CompletoEspacios(v.destino, 14),
            Corta(v.deposito),
            v.ctaOrigen,
            v.ctaDestino,
            v.sucursal,
        };
        Linea(campos.join(QLatin1Char(' ')));
    }

    // A total line, indented, followed by a rule; in "Moneda Origen" the foreign values' total
    // on a line of its own.
    void Total(int sangria, const QString &rotulo, const Suma &s)
    {
        const auto una = [&](const QString &texto, double importe, int dec) {
            if (m_r.ExportarTotales != 0) {
                LineasListado::Celda(1, LineasListado::Textual(texto));
                LineasListado::Celda(11, LineasListado::Numerica(importe, dec));
            }
            Linea(CompletoEspacios(Blancos(sangria) + texto, kRotulo) +
                  RutinasImpresion::FormateoImporte(qint16(dec), importe, 14, 0, true));
        };
        una(rotulo, s.local, m_dec);
        if (s.conExtranjera)
            una(QStringLiteral("En ") + DatosGenerales.MonedaExt.trimmed(), s.extranjera, 2);
        Raya();
    }

    // "DIAS Y FECHA PROMEDIO": the amounts' mean days from the base date, blank without
    // amounts.
    void Promedio(const QDate &base, double productos, double importes)
    {
        QString dias = Blancos(4 + 2 + 10);
        std::optional<qint64> promedio;
        if (importes != 0) {
            promedio = qint64(std::floor(productos / importes));
            dias = QString::number(*promedio).rightJustified(4) + QStringLiteral("  ") +
                   Larga(base.addDays(*promedio));
        }
        const QString rotulo = QStringLiteral("DIAS Y FECHA PROMEDIO");
        const QString fechaBase = QStringLiteral("(Fecha Base: ") + Larga(base) + u')';
        if (m_r.ExportarTotales != 0) {
            LineasListado::Celda(1, LineasListado::Textual(rotulo));
            if (promedio) {
                LineasListado::Celda(2, LineasListado::Plana(double(*promedio)));
                LineasListado::Celda(3, LineasListado::Fechada(base.addDays(*promedio)));
            }
            LineasListado::Celda(4, LineasListado::Textual(fechaBase));
        }
        Linea(CompletoEspacios(Blancos(16) + rotulo, kRotulo) + dias + QStringLiteral("   ") +
              fechaBase);
        Raya();
    }

    // Listing 1: the portfolio cheques from the largest down, each taken while it fits in what
    // is still missing of the amount asked.
    bool Seleccion()
    {
        const bool extranjera = m_p.moneda == QLatin1String("E");
        const QString columna = extranjera ? QStringLiteral("IMPEXTR") : QStringLiteral("IMPLOCAL");
        QVariantList valores{m_desde, m_hasta};
        QString s = QStringLiteral(
            "SELECT * FROM VALOR WHERE CDT='C' AND CDE='C' AND FVTO >= ? AND FVTO <= ?");
        s += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("SUCVALOR"),
                                              Numero(m_p.casaDesde, 4, false),
                                              Numero(m_p.casaHasta, 4, true), s, valores);
        // The amount asked as it is: a cheque of 99.50 fits in 99.99.
        s += QStringLiteral(" AND ") + columna + QStringLiteral(" <= ? ORDER BY ") + columna +
             QStringLiteral(" DESC, CODVALOR, SUCVALOR, NROVALOR");
        valores << m_p.importe;
        Recordset rst;
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(rst, s, valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        double falta = Redondeo(m_p.importe, m_dec);
        Suma tomado;
        double productos = 0, importes = 0;
        bool alguno = false;
        const Valor::Columnas columnas = Valor::Columnas::De(rst);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (!Sigo())
                return false;
            const Valor v = Valor::De(rst, columnas);
            const double a = Importe(v);
            if (a > falta + 1e-9)
                continue;
            LineaValor(v);
            if (!m_lineas.sigo())
                return false;
            alguno = true;
            falta = Redondeo(falta - a, m_dec);
            Sumo(tomado, v);
            productos += a * double(m_p.base.daysTo(v.vence));
            importes += a;
        }
        if (!alguno)
            return false;
        Total(16, QStringLiteral("TOTAL GENERAL"), tomado);
        Total(16, QStringLiteral("TOTAL SOLICITADO"), Suma{.local = m_p.importe});
        Total(16, QStringLiteral("DIFERENCIA"), Suma{.local = falta});
        Promedio(m_p.base, productos, importes);
        return m_lineas.sigo();
    }

    // A group of the listings 2, 3 and 5 to 7: its key, the label of its total and its sums.
    struct Grupo
    {
        QString clave, rotulo;
        Suma suma;
    };
    Grupo Interior(const Valor &v) const
    {
        switch (m_p.listado) {
        case 5:
            return {v.clearing, QStringLiteral("TOTAL CODIGO ") + v.clearing, {}};
        case 6:
            return {Corta(v.vence),
                    QStringLiteral("TOTAL FECHA ") + LineasListado::FechaLinea(v.vence),
                    {}};
        case 7:
            return {Corta(v.fecha),
                    QStringLiteral("TOTAL FECHA ") + LineasListado::FechaLinea(v.fecha),
                    {}};
        default:
            return {v.codigo, QStringLiteral("TOTAL CODIGO ") + v.codigo, {}};
        }
    }
    std::optional<Grupo> Exterior(const Valor &v) const
    {
        switch (m_p.listado) {
        case 3:
            return Grupo{Corta(v.fecha),
                         QStringLiteral("TOTAL FECHA ") + LineasListado::FechaLinea(v.fecha),
                         {}};
        case 5:
            return Grupo{Corta(v.vence),
                         QStringLiteral("TOTAL FECHA ") + LineasListado::FechaLinea(v.vence),
                         {}};
        case 6:
            return Grupo{v.clearing, QStringLiteral("TOTAL CODIGO ") + v.clearing, {}};
        case 7: {
            const QString parte = m_p.destino ? v.destino : v.origen;
            return Grupo{
                parte.trimmed().toUpper(),
                (m_p.destino ? QStringLiteral("TOTAL Destino ") : QStringLiteral("TOTAL Origen ")) +
                    CompletoEspacios(parte, 20),
                {}};
        }
        default:
            return std::nullopt;
        }
    }

    // Listings 2, 3 and 5 to 7: the values with the totals of their groups.
    bool Grupos()
    {
        // This installation prints no inner totals of the listings by date.
        const bool sinInteriores = ConexionGestion->NMOD == QLatin1String("SKEW") &&
                                   (m_p.listado == 3 || m_p.listado == 5);
        std::optional<Grupo> interior, exterior;
        Suma general;
        double productos = 0, importes = 0;
        const auto cierroInterior = [&] {
            if (interior && m_p.nivel <= 2 && !sinInteriores) {
                Raya();
                Total(4, interior->rotulo, interior->suma);
            }
            interior.reset();
        };
        const auto cierroExterior = [&] {
            if (exterior && m_p.nivel <= 3)
                Total(10, exterior->rotulo, exterior->suma);
            exterior.reset();
        };
        const bool leido = Leo([&](const Valor &v) {
            if (!Sigo())
                return false;
            const std::optional<Grupo> fuera = Exterior(v);
            if (fuera && exterior && fuera->clave != exterior->clave) {
                cierroInterior();
                cierroExterior();
            }
            const Grupo dentro = Interior(v);
            if (interior && dentro.clave != interior->clave)
                cierroInterior();
            if (!interior)
                interior = dentro;
            if (fuera && !exterior)
                exterior = fuera;
            if (m_p.nivel == 1)
                LineaValor(v);
            if (!m_lineas.sigo())
                return false;
            Sumo(interior->suma, v);
            if (exterior)
                Sumo(exterior->suma, v);
            Sumo(general, v);
            if (!EnExtranjera(v)) {
                productos += Importe(v) * double(m_p.hoy.daysTo(v.vence));
                importes += Importe(v);
            }
            return true;
        });
        if (!leido)
            return false;
        cierroInterior();
        cierroExterior();
        Total(16, QStringLiteral("TOTAL GENERAL"), general);
        if (m_p.listado == 5)
            Promedio(m_p.hoy, productos, importes);
        return m_lineas.sigo();
    }

    void LeoColumnas()
    {
        ProyeccionSaldos::OpcionesCubetas opciones;
        if (m_p.habiles)
            opciones.habiles = [this](const QDate &referencia, int dias) {
                return m_dias.Siguiente(m_dias.DesdeEl(referencia), dias);
            };
        m_cubetas = HojasValores::LeoColumnas(m_p.analisis, m_p.referencia, opciones);
    }

    using Columnas = HojasValores::Columnas;
    // A line of the projection; its amounts reach the cells when `celdas` (a total line's only
    // with the totals).
    void LineaColumnas(const QString &izquierda, const Columnas &c, bool celdas)
    {
        if (celdas)
            for (std::size_t k = 1; k <= 6; ++k)
                if (c[k] != 0)
                    LineasListado::Celda(int(6 + k), LineasListado::Numerica(c[k], m_dec));
        Linea(HojasValores::Cifras(izquierda, c, m_dec));
    }
    void TotalColumnas(const QString &rotulo, const QString &izquierda, const Columnas &c)
    {
        const bool celdas = m_r.ExportarTotales != 0;
        if (celdas)
            LineasListado::Celda(1, LineasListado::Textual(rotulo));
        LineaColumnas(izquierda, c, celdas);
    }

    // Listing 4: each value in the first column whose limit is on or after its due date, the
    // totals of each value code and of the listing per column.
    bool Proyeccion()
    {
        std::optional<QString> codigo;
        Columnas delCodigo{}, general{};
        const auto cierroCodigo = [&] {
            if (codigo && m_p.nivel <= 2) {
                Raya();
                const QString rotulo = QStringLiteral("TOTAL CODIGO ") + *codigo;
                TotalColumnas(rotulo, rotulo, delCodigo);
            }
            delCodigo = {};
            codigo.reset();
        };
        const bool leido = Leo([&](const Valor &v) {
            if (!Sigo())
                return false;
            if (codigo && *codigo != v.codigo)
                cierroCodigo();
            if (!codigo) {
                codigo = v.codigo;
                if (m_p.nivel == 1)
                    Linea(QStringLiteral("CODIGO: ") + v.codigo);
            }
            const Columnas c = HojasValores::EnColumna(Importe(v), v.vence, m_cubetas, m_dec);
            if (m_p.nivel == 1) {
                const std::pair<int, CeldaListado> celdas[] = {
                    {1, LineasListado::Textual(v.codigo)},   {2, LineasListado::Fechada(v.fecha)},
                    {3, LineasListado::Textual(v.clearing)}, {4, LineasListado::Fechada(v.vence)},
                    {5, LineasListado::Textual(v.banco)},    {6, LineasListado::Textual(v.numero)},
                };
                for (const auto &[n, celda] : celdas)
                    LineasListado::Celda(n, celda);
                LineaColumnas(
                    QStringList{Corta(v.fecha), v.clearing, Corta(v.vence), v.banco, v.numero}.join(
                        QLatin1Char(' ')),
                    c, true);
            }
            if (!m_lineas.sigo())
                return false;
            for (std::size_t k = 1; k <= 6; ++k) {
                delCodigo[k] = Redondeo(delCodigo[k] + c[k], m_dec);
                general[k] = Redondeo(general[k] + c[k], m_dec);
            }
            return true;
        });
        if (!leido)
            return false;
        cierroCodigo();
        Raya();
        double todo = 0;
        for (std::size_t k = 1; k <= 6; ++k)
            todo = Redondeo(todo + general[k], m_dec);
        TotalColumnas(QStringLiteral("T.GRAL"),
                      QStringLiteral("T.GRAL ") + Blancos(6) +
                          RutinasImpresion::FormateoImporte(qint16(m_dec), todo, 16),
                      general);
        return m_lineas.sigo();
    }
};

} // namespace

QString Titulo(const Pedido &p)
{
    if (p.listado == 1)
        return QStringLiteral("Seleccion de Cheques");
    if (p.listado == 7)
        return QStringLiteral("Listado por ") +
               (p.destino ? QStringLiteral("Destino") : QStringLiteral("Origen"));
    return RutinasImpresion::QuitoAcentos(p.item).trimmed();
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo)
{
    Corrida corrida(r, p, interrumpo);
    return corrida.Corro();
}

} // namespace ListadosValores
