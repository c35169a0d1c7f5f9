/*
 * Reads the card coupons from VALOR and prints them either as a presentation listing, with their
 * local and foreign amounts, or as a projection that spreads each coupon's net amount over six
 * date columns. Imprimo builds one Corrida per run, and its Corro chooses between the two. Both
 * walk the rows read by Leo through PorTarjeta, which calls back for each coupon and at each
 * change of card. Lines go through m_lineas to m_pag, which calls Cabeza for the page headings. A
 * row's spreadsheet cells are set just before the line they belong to, and that order must be
 * kept.
 */
#include "ListadosTarjetas.h"

#include "Conexiones.h"
#include "CorridaListado.h"
#include "HojasValores.h"
#include "LineasListado.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ListadosTarjetas {

namespace {

using HojasValores::Blancos;
using HojasValores::Columnas;
using HojasValores::Corta;
using HojasValores::Larga;
using HojasValores::Media;
using RutinasPemrin::CompletoEspacios;

double Redondeo(double v, int dec)
{
    return RutinasGenerales::RedondeoDecimales(v, qint16(dec));
}
// Amounts live in columns 1 to 6, so element 0 is skipped. The exact comparison with zero relies
// on the sums being rounded after each addition.
bool Ceros(const Columnas &c)
{
    return std::all_of(c.begin() + 1, c.end(), [](double v) { return v == 0; });
}
QString Importe(double v, int dec, int ancho, bool forzar = false)
{
    return RutinasImpresion::FormateoImporte(qint16(dec), v, qint16(ancho), 0, forzar);
}

using Cupon = HojasValores::Valor;

// Serves a single run: Corro closes the pages, and the heading flags are used up along the way. It
// keeps a reference to the Pedido, which must outlive it.
class Corrida final : HojasValores::CorridaValores
{
public:
    // The presentation shows both currencies, so it hands "L" to the base class and p.moneda plays
    // no part. The order of the fields matters here: BajoTitulo reads m_p while m_pag is being
    // built, and m_lineas needs m_pag.
    Corrida(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo)
        : CorridaValores(r, Titulo(p), p.presentacion ? QStringLiteral("L") : p.moneda, p.desde,
                         p.hasta),
          m_p(p), m_pag(
                      r, RutinasImpresion::QuitoAcentos(Titulo(p)), [this](bool) { Cabeza(); },
                      HojasValores::Forma(m_valores.leyenda, BajoTitulo())),
          m_lineas(m_pag, interrumpo)
    {
        // Cell numbers start at 1 and the highest one written here is 17, so a listing with more
        // columns needs this size looked at again.
        CeldasListado.assign(18, CeldaListado());
    }

    bool Corro()
    {
        // The columns must be loaded before the first line is printed, because the projection's
        // page heading reads their limits and labels.
        if (!m_p.presentacion)
            m_columnas = HojasValores::LeoColumnas(m_p.analisis, m_p.referencia);
        const bool terminado = m_p.presentacion ? Presentacion() : Proyeccion();
        return m_pag.Cierro(terminado);
    }

private:
    const Pedido &m_p;
    // Filled only for the projection; the presentation leaves it as constructed and does not read
    // it.
    ProyeccionSaldos::Cubetas m_columnas;
    PaginasListado m_pag;
    HojasValores::Renglones m_lineas;
    // True while the spreadsheet titles are still to be written. Cabeza clears it on the first
    // page and Resumen raises it again for its own titles.
    bool m_titulos = true;
    bool m_enResumen = false;

    QString BajoTitulo() const
    {
        if (!m_p.presentacion)
            return QStringLiteral("Fecha de Referencia: ") + Larga(m_p.referencia);
        // These are the same dates Leo binds in its query, so the heading states the range really
        // read.
        return QStringLiteral("Desde Fecha: ") + Larga(m_desde) +
               QStringLiteral("  Hasta Fecha: ") + Larga(m_hasta);
    }
    bool Linea(const QString &texto, bool nuevaHoja = false)
    {
        return m_lineas.Linea(texto, nuevaHoja);
    }
    bool Raya() { return m_lineas.Raya(); }
    bool Sigo() { return m_lineas.Sigo(); }
    void Celdas(std::initializer_list<std::pair<int, CeldaListado>> celdas)
    {
        for (const auto &[n, c] : celdas)
            LineasListado::Celda(n, c);
    }
    void Titulos(const QStringList &titulos)
    {
        for (qsizetype c = 0; c < titulos.size(); ++c)
            LineasListado::Celda(int(c + 1), titulos[c]);
    }

    // Under each page's heading the column heading between rules; the column titles of the
    // spreadsheets with the first page's, and the summary's with its own.
    void Cabeza()
    {
        const QString raya = m_pag.raya();
        if (!m_p.presentacion) {
            bool bien = m_pag.linea(raya) && m_pag.linea(HojasValores::Limites({}, m_columnas));
            // The titles are written once, however many pages follow, and right before the line
            // that carries the column names.
            if (std::exchange(m_titulos, false)) {
                QStringList t{"$TARJ.", "$CD.", "$N.CUPON", "$CUOT.", "$FECHA", "$F.PRES."};
                // The six column labels become titles 7 to 12, matching the cells numbered 6 + k
                // in the coupon and total rows.
                for (std::size_t k = 1; k <= 6; ++k)
                    t << QStringLiteral("$") + m_columnas.rotulos[k];
                Titulos(t);
            }
            bien = bien && m_pag.linea(HojasValores::Titulos(
                               QStringLiteral("CD N.CUPON  CT FECHA  F.PRES"), m_columnas));
            if (bien)
                m_pag.linea(raya);
            return;
        }
        bool bien = m_pag.linea(raya) && m_pag.linea(QString());
        if (m_enResumen) {
            if (std::exchange(m_titulos, false))
                Titulos({"$Tarj.", "$Ctas.", "$IMPORTE", "$IMP.M.EXT."});
            bien = bien && m_pag.linea(QStringLiteral(
                               " Tarj. Ctas           I M P O R T E    I M P O R T E  M. E."));
        } else {
            // These 17 titles must stay in step with the cells of LineaCupon. The last one, the
            // branch, goes only to the cells and has no place on the printed line.
            if (std::exchange(m_titulos, false))
                Titulos({"$TAR.", "$FECHA", "$C.C.", "$SUC.", "$N.COMP.", "$ORIGEN", "$COD.",
                         "$N.VALOR", "$N.CUPON", "$F.VTO", "$F.PRES.", "$R", "$CUOT.", "$AUTORIZ.",
                         "$IMPORTE", "$IMP.M.EXT.", "$SUC."});
            bien = bien && m_pag.linea(QStringLiteral(
                               "TAR FECHA    COMPROBANTE      ORIGEN               CD N.VALOR "
                               "NRO.CUPON FEC.VTO. FEC.PRES R CT AUTOR.         IMPORTE  "
                               "IMPORTE M.E."));
        }
        if (bien && m_pag.linea(raya))
            m_pag.linea(QString());
    }

    std::vector<Cupon> Leo() const
    {
        QVariantList valores;
        QString s = QStringLiteral("SELECT * FROM VALOR WHERE CDT='T' AND CDE='D'");
        // The upper bound is filled with z up to three characters: "12" becomes "12z" and an empty
        // one "zzz", so codes that begin with a short bound still fall inside. Values must be
        // added in the order of their placeholders.
        s += RutinasBaseDatos::ArmoRangoWhere(
            QStringLiteral("BANCO"), m_p.tarjetaDesde,
            m_p.tarjetaHasta.trimmed().leftJustified(3, QLatin1Char('z')), s, valores);
        // The projection is not limited by the period, since it places coupons by their payment
        // dates instead.
        if (m_p.presentacion) {
            s += QStringLiteral(" AND FECDEN >= ? AND FECDEN <= ?");
            valores << m_desde << m_hasta;
        }
        // BANCO has to come first: PorTarjeta closes a card as soon as the code changes, so
        // unsorted rows would give several totals for one card.
        s += QStringLiteral(" ORDER BY BANCO, FECDEN, CODVALOR, SUCVALOR, NROVALOR");
        Recordset rst;
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(rst, s, valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        std::vector<Cupon> cupones;
        // A recordset that is not open yields an empty list, the same result as finding no
        // coupons.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            cupones.push_back(Cupon::De(rst));
        return cupones;
    }

    // The coupon's net amount spread over the columns of its installments' payment dates.
    Columnas Reparto(const Cupon &c)
    {
        // Each value code's plan is looked up once per run and then reused from m_planes.
        auto plan = m_planes.find(c.codigo);
        if (plan == m_planes.end())
            plan = m_planes.emplace(c.codigo, LeoPlan(c.codigo));
        // A blank or unreadable number of installments counts as one, which also keeps the
        // division below from having a zero divisor.
        const int cuotas = std::max(1, c.cuotas.trimmed().toInt());
        const double importe = m_p.moneda == QLatin1String("E") ? c.extranjero : c.local;
        // The commission is a percentage: 1000 with a commission of 10 leaves 900, which in 3
        // installments gives 300 for each payment date.
        const double neto = Redondeo(importe * (1 - plan.value().comision / 100), m_dec);
        const double cuota = Redondeo(neto / cuotas, m_dec);
        Columnas total{};
        if (cuota == 0)
            return total;
        for (const QDate &fecha : FechasCuotas(c.deposito, cuotas, plan.value())) {
            const Columnas en = HojasValores::EnColumna(cuota, fecha, m_columnas, m_dec);
            for (std::size_t k = 1; k <= 6; ++k)
                total[k] = Redondeo(total[k] + en[k], m_dec);
        }
        return total;
    }
    static void Sumo(Columnas &a, const Columnas &b, int dec)
    {
        for (std::size_t k = 1; k <= 6; ++k)
            a[k] = Redondeo(a[k] + b[k], dec);
    }
    void TotalColumnas(const QString &rotulo, const CeldaListado &segunda, const Columnas &c)
    {
        // The cells depend on ExportarTotales, but the printed line below comes out either way.
        if (m_r.ExportarTotales != 0) {
            Celdas({{1, QStringLiteral("$TOTAL")}, {2, segunda}});
            for (std::size_t k = 1; k <= 6; ++k)
                LineasListado::Celda(int(6 + k), LineasListado::Numerica(c[k], m_dec));
        }
        Linea(HojasValores::Cifras(rotulo, c, m_dec));
    }

    // The coupons walked card by card, `cupon` told each and `cierro` each card once its last
    // coupon is done; false when the user interrupted the run or the output failed.
    bool PorTarjeta(const std::vector<Cupon> &cupones,
                    const std::function<void(const QString &)> &cierro,
                    const std::function<void(const Cupon &)> &cupon)
    {
        // Empty until the first coupon, so that a blank card code is not mistaken for no card at
        // all.
        std::optional<QString> tarjeta;
        for (const Cupon &c : cupones) {
            // Leaving here skips cierro, so an interrupted card gets no total.
            if (!Sigo())
                return false;
            if (tarjeta && *tarjeta != c.banco)
                cierro(*tarjeta);
            tarjeta = c.banco;
            cupon(c);
            if (!m_lineas.sigo())
                return false;
        }
        // The last card has no change of code after it and is closed here. With no coupons nothing
        // is closed and the walk still counts as complete.
        if (tarjeta)
            cierro(*tarjeta);
        return true;
    }

    bool Proyeccion()
    {
        bool cabeza = false;
        Columnas deTarjeta{}, general{};
        const auto cierro = [&](const QString &tarjeta) {
            // Level 1 prints coupons, card totals and the general total; level 2 drops the
            // coupons, and higher levels leave only the general total. A card whose columns are
            // all zero gets no total line.
            if (m_p.nivel <= 2 && !Ceros(deTarjeta)) {
                if (m_p.nivel == 1)
                    Raya();
                TotalColumnas(QStringLiteral(" TOTAL ") + tarjeta,
                              LineasListado::Textual(tarjeta.trimmed()), deTarjeta);
                Raya();
            }
            // Reset even when no total was printed, or the next card would inherit these amounts.
            deTarjeta = {};
            cabeza = false;
        };
        const bool sigo = PorTarjeta(Leo(), cierro, [&](const Cupon &c) {
            const Columnas columnas = Reparto(c);
            // The sums come before the level test so that totals include coupons that are not
            // listed.
            Sumo(deTarjeta, columnas, m_dec);
            Sumo(general, columnas, m_dec);
            if (m_p.nivel != 1 || Ceros(columnas))
                return;
            // The card's name waits for its first coupon with an amount, so a card without any
            // prints no heading. It goes out before the cells below are set, which keeps them with
            // the coupon's own line.
            if (!std::exchange(cabeza, true)) {
                Linea(c.banco + QStringLiteral(" - ") + NombreTarjeta(c.banco));
                Linea(QString());
            }
            Celdas({{1, LineasListado::Textual(c.banco.trimmed())},
                    {2, LineasListado::Textual(c.codigo)},
                    {3, LineasListado::Textual(c.talon)},
                    {4, LineasListado::Textual(c.cuotas.trimmed())},
                    {5, LineasListado::Fechada(c.fecha)},
                    {6, LineasListado::Fechada(c.deposito)}});
            // Zero columns get no cell in a coupon row, unlike the total rows, which write all
            // six.
            for (std::size_t k = 1; k <= 6; ++k)
                if (columnas[k] != 0)
                    LineasListado::Celda(int(6 + k), LineasListado::Numerica(columnas[k], m_dec));
            Linea(HojasValores::Cifras(QStringList{c.codigo, CompletoEspacios(c.talon, 8), c.cuotas,
                                                   Corta(c.fecha), Corta(c.deposito)}
                                           .join(QLatin1Char(' ')),
                                       columnas, m_dec));
        });
        if (!sigo)
            return false;
        if (!Ceros(general)) {
            TotalColumnas(QStringLiteral("TOTAL GENERAL"), QStringLiteral("$GENERAL"), general);
            Raya();
        }
        return m_lineas.sigo();
    }

    QString NombreTarjeta(const QString &tarjeta)
    {
        return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI351") + tarjeta.trimmed())
            .left(30)
            .trimmed();
    }

    struct Totales
    {
        double local = 0, extranjero = 0;
        void Sumo(const Cupon &c, int dec)
        {
            local = Redondeo(local + c.local, dec);
            // Foreign amounts keep two decimals whatever the decimals of the local currency.
            extranjero = Redondeo(extranjero + c.extranjero, 2);
        }
    };
    // A total line followed by a rule; a card's also preceded by one.
    void TotalPresentacion(const QString &rotulo, const Totales &t, bool rayaAntes)
    {
        if (rayaAntes)
            Raya();
        if (m_r.ExportarTotales != 0)
            Celdas({{2, LineasListado::Textual(rotulo.trimmed())},
                    {15, LineasListado::Numerica(t.local, m_dec)},
                    {16, LineasListado::Numerica(t.extranjero, 2)}});
        // The label is padded to 102 characters, the width of the coupon line up to its amounts,
        // so the 15 and 13 wide totals fall under the coupons' own.
        Linea(CompletoEspacios(rotulo, 102) + Importe(t.local, m_dec, 15, true) + QLatin1Char(' ') +
              Importe(t.extranjero, 2, 13, true));
        Raya();
    }

    bool Presentacion()
    {
        const std::vector<Cupon> cupones = Leo();
        // Leaves before anything is printed, and Corro then closes the pages as an unfinished run.
        if (cupones.empty())
            return false;
        Totales deTarjeta, general;
        // The summary's entries in the order each card and number of installments first came.
        std::vector<std::pair<QString, Totales>> resumen;
        // Holds positions in `resumen` rather than pointers, because the vector may move its
        // entries as it grows.
        std::map<QString, std::size_t> entradas;
        const auto cierro = [&](const QString &tarjeta) {
            if (m_p.nivel <= 2)
                TotalPresentacion(QStringLiteral("    TOTAL ") + tarjeta, deTarjeta, true);
            deTarjeta = {};
        };
        const bool sigo = PorTarjeta(cupones, cierro, [&](const Cupon &c) {
            deTarjeta.Sumo(c, m_dec);
            general.Sumo(c, m_dec);
            if (m_p.resumen) {
                // Resumen splits this key again after three characters, so the card code must be
                // exactly that wide: "001" and "03" make "00103".
                const QString clave = c.banco + c.cuotas;
                // The current size is the position the new entry takes when it is appended just
                // below.
                const auto [lugar, nueva] = entradas.try_emplace(clave, resumen.size());
                if (nueva)
                    resumen.emplace_back(clave, Totales{});
                resumen[lugar->second].second.Sumo(c, m_dec);
            }
            if (m_p.nivel == 1)
                LineaCupon(c);
        });
        if (!sigo)
            return false;
        // No rule is asked for before it, since a card total printed above has already ended with
        // one.
        TotalPresentacion(QStringLiteral("    TOTAL GENERAL"), general, false);
        if (m_p.resumen && m_lineas.sigo())
            Resumen(resumen);
        return m_lineas.sigo();
    }

    void LineaCupon(const Cupon &c)
    {
        // Cells take some texts trimmed, while the printed line keeps their padding so that its
        // columns stay aligned.
        Celdas({{1, LineasListado::Textual(c.banco.trimmed())},
                {2, LineasListado::Fechada(c.fecha)},
                {3, LineasListado::Textual(c.codMov)},
                {4, LineasListado::Textual(c.casa)},
                {5, LineasListado::Textual(c.nroMov)},
                {6, LineasListado::Textual(c.origen)},
                {7, LineasListado::Textual(c.codigo)},
                {8, LineasListado::Textual(c.numero)},
                {9, LineasListado::Textual(c.talon)},
                {10, LineasListado::Fechada(c.vence)},
                {11, LineasListado::Fechada(c.deposito)},
                {12, LineasListado::Textual(c.rechazo.trimmed())},
                {13, LineasListado::Textual(c.cuotas.trimmed())},
                {14, LineasListado::Textual(c.autorizacion.trimmed())},
                {15, LineasListado::Numerica(c.local, m_dec)},
                {16, LineasListado::Numerica(c.extranjero, 2)},
                {17, LineasListado::Textual(c.sucursal)}});
        Linea(QStringList{c.banco, Media(c.fecha), c.codMov, c.casa + QLatin1Char('-') + c.nroMov,
                          CompletoEspacios(c.origen, 20), c.codigo, c.numero,
                          CompletoEspacios(c.talon, 8), Media(c.vence), Media(c.deposito),
                          c.rechazo, c.cuotas, c.autorizacion, Importe(c.local, m_dec, 15),
                          Importe(c.extranjero, 2, 13)}
                  .join(QLatin1Char(' ')));
    }

    // The totals per card and number of installments on pages of 80 columns of their own.
    void Resumen(const std::vector<std::pair<QString, Totales>> &resumen)
    {
        FormaPagina forma = HojasValores::Forma({}, BajoTitulo(), 79);
        forma.fondos->anchoEmpresa = 64;
        m_pag.retitulo(QStringLiteral(" Totales por Tarjetas "), std::move(forma));
        // Both flags must be set before the first Linea, which asks for a new sheet; its heading
        // is then the summary's, with the summary's titles.
        m_enResumen = true;
        m_titulos = true;
        bool nueva = true;
        for (const auto &[clave, t] : resumen) {
            Celdas({{1, LineasListado::Textual(clave.left(3).trimmed())},
                    {2, LineasListado::Textual(clave.mid(3).trimmed())},
                    {3, LineasListado::Numerica(t.local, m_dec)},
                    {4, LineasListado::Numerica(t.extranjero, 2)}});
            Linea(QStringLiteral("  ") + clave.left(3) + QStringLiteral("   ") + clave.mid(3) +
                      QStringLiteral("    ") + Importe(t.local, m_dec, 21, true) +
                      QLatin1Char(' ') + Importe(t.extranjero, 2, 23, true),
                  std::exchange(nueva, false));
        }
    }

    // Keyed by the value code as read. Codes without a table row are kept too, with a default
    // plan, so they are not looked up again.
    QHash<QString, PlanPago> m_planes;
};

// The first payment day of the four, in their order, not before the date's day, in its month
// (a day past the month's end is its last); none: the first of them in the next month.
QDate AlDiaDePago(const QDate &fecha, const std::array<int, 4> &dias)
{
    // Without any payment day the date stands as it is, and an invalid date is passed on
    // unchanged.
    if (!fecha.isValid() || std::all_of(dias.begin(), dias.end(), [](int d) { return d == 0; }))
        return fecha;
    const auto enElMes = [](const QDate &mes, int dia) {
        // Day 31 in April gives the 30th.
        return QDate(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
    };
    // With days 10, 25, 0, 0, the 12th moves to the 25th and the 27th to the 10th of the next
    // month. Array order decides, not size: with 25 before 10, the 5th goes to the 25th.
    for (int dia : dias)
        if (dia != 0 && dia >= fecha.day())
            return enElMes(fecha, dia);
    // When the first day is zero and no other fits, the date is left alone.
    return dias[0] != 0 ? enElMes(fecha.addMonths(1), dias[0]) : fecha;
}

} // namespace

QString Titulo(const Pedido &p)
{
    return p.presentacion ? QString::fromUtf8("Listado de Presentación")
                          : QString::fromUtf8("Proyección Financiera");
}

PlanPago LeoPlan(const QString &codigoValor)
{
    // The row has fixed positions: the commission takes 7 characters from 18, the two day counts 3
    // each from 26 and 29, and the four payment days 3 each from 32, 35, 38 and 41. Blank or
    // missing day fields read as 0.
    const QString f =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigoValor.trimmed());
    PlanPago plan;
    if (f.isEmpty())
        return plan;
    plan.comision = RutinasGenerales::ConviertoNumeroPunto(f.mid(18, 7).trimmed());
    plan.primerPago = f.mid(26, 3).trimmed().toInt();
    plan.entreCuotas = f.mid(29, 3).trimmed().toInt();
    for (std::size_t k = 0; k < plan.diasDePago.size(); ++k)
        plan.diasDePago[k] = f.mid(32 + 3 * int(k), 3).trimmed().toInt();
    return plan;
}

QList<QDate> FechasCuotas(const QDate &presentacion, int cuotas, const PlanPago &plan)
{
    QList<QDate> fechas;
    QDate fecha = presentacion;
    for (int i = 1; i <= std::max(1, cuotas); ++i) {
        // Each installment counts from the previous adjusted date, not from the presentation. With
        // 10 days to the first, 30 between them and payment day 15, a presentation on 3 March
        // gives 15 March, 15 April and 15 May.
        fecha = AlDiaDePago(fecha.addDays(i == 1 ? plan.primerPago : plan.entreCuotas),
                            plan.diasDePago);
        fechas << fecha;
    }
    return fechas;
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo)
{
    // The references in `corrida` are used only within this call, and the result is whatever
    // closing the pages returns.
    Corrida corrida(r, p, interrumpo);
    return corrida.Corro();
}

} // namespace ListadosTarjetas
