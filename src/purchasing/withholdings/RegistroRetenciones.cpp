/*
 * Converts the computed withholdings of a payment order into register rows. GraboRetencionesOrden
 * builds one Registro over the accepted order and its state and runs the kinds in a fixed order,
 * stopping at the first failure. Each kind method decides whether it applies, fills a FilaRegistro
 * from the computed totals, the voucher grid or a fresh query, and hands it to escribo, which
 * numbers and inserts it. A kind that doesn't apply returns true, so false means a failed read,
 * number or insert. SociosDe supplies the partner list by which construction rows are split.
 */
#include "RegistroRetenciones.h"

#include "ClsRetencio.h"
#include "Conexiones.h"
#include "EstadoOrdenPago.h"
#include "NumerosYParametros.h"
#include "PosteoOrdenPago.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"

#include <cmath>
#include <vector>

using RutinasGenerales::RedondeoImportes;
namespace cr = CalculoRetenciones;

namespace RegistroRetenciones {

namespace {

// One row of the register as a kind fills it; the common columns are the writer's.
struct FilaRegistro
{
    // Fields a kind leaves untouched stay empty and are written so; order-wide rows, for instance,
    // carry no cabeza or codCabeza.
    QString tipo, concepto, codRet, cabeza, codCabeza, carta, jurisdiccion, integrante;
    double abonado = 0, sujeto = 0, retenido = 0;
    double participacion = 0;
    // Tells escribo to store the partner and its share; without it those two columns stay as
    // Limpiar left them.
    bool conIntegrante = false;
};

class Registro
{
public:
    // Only references are kept, so the order and the state must outlive this object.
    Registro(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e) : m_o(o), m_e(e) {}

    // The row with its number, the next of its kind's counter for the branch.
    bool escribo(const FilaRegistro &f)
    {
        // Each call takes a number before inserting, so the kinds must discard rows with nothing
        // to record before they call. The counter depends on kind, branch and the order's
        // secondary slot.
        QString clave = QStringLiteral("SI091R") + f.tipo + m_o.sucursal;
        int casilla = m_e.NumeracionSecundaria;
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
        if (numero.isEmpty())
            return false;
        ClsRetencio r;
        r.setConexionActiva(Gestion());
        r.Limpiar();
        r.setTIPO(f.tipo);
        r.setProveedor(m_o.proveedor);
        r.setFECRETEN(m_o.emision);
        r.setNroReten(m_o.sucursal + numero);
        r.setCodMov(m_o.codMov);
        r.setNROOP(m_o.Interno());
        r.setConcepto(f.concepto);
        // Amounts are rounded here, at the last step, so the kinds may pass unrounded shares and
        // products.
        r.setIMPABONADO(RedondeoImportes(f.abonado));
        r.setIMPSUJRET(RedondeoImportes(f.sujeto));
        r.setIMPRETEN(RedondeoImportes(f.retenido));
        r.setCodRet(f.codRet);
        r.setCabeza(f.cabeza);
        r.setCODCABEZA(f.codCabeza);
        r.setCARTA(f.carta);
        r.setJurisdiccion(f.jurisdiccion);
        if (f.conIntegrante) {
            r.setINTEGRANTE(f.integrante);
            r.setPARTICIPACION(float(f.participacion));
        }
        return r.Grabar(QStringLiteral("I"));
    }

    // Counts up to the first empty grid row; anything after a gap is not visited by the loops of
    // the kinds.
    int filas() const
    {
        int n = 0;
        while (n < m_e.Comprobantes.Filas() && !m_e.Comprobantes.Vacia(n))
            ++n;
        return n;
    }
    QString codigo(int i) const { return m_e.Comprobantes(i, 0).trimmed(); }
    QString cabeza(int i) const { return m_e.Comprobantes(i, 2).trimmed(); }
    // An on-account row pays no particular voucher: the kinds that work by voucher skip it, except
    // the gross income one, which records it under the order itself.
    bool enCuenta(int i) const { return cabeza(i) == cr::kEnCuenta; }
    QString clase(int i) const { return m_e.DatosComprobantes(i, 5).trimmed(); }
    double dato(int i, int columna) const
    {
        // The voucher-data columns hold plain conversions of the values, with a point.
        return RutinasGenerales::ConviertoNumeroPunto(m_e.DatosComprobantes(i, columna));
    }
    // Grid text uses a different conversion from the voucher data read by dato, so the two readers
    // are not interchangeable.
    double columna(int i, int c) const
    {
        return RutinasGenerales::ConviertoNumero(m_e.Comprobantes(i, c));
    }
    // An amount of the row in local currency.
    double local(int i, double importe) const
    {
        // Column 3 marks a row already in local currency, which passes unrounded. Otherwise 100 at
        // a rate of 950.5 becomes 95050.
        return m_e.Comprobantes(i, 3).trimmed() == u"L"
                   ? importe
                   : RedondeoImportes(importe * m_o.cotizacion);
    }

    bool ganancias();
    bool iva(const QString &tipo, const QString &carta);
    bool construccion();
    bool eventual();
    bool limpieza();
    bool iibb(int j);
    bool seguridad();
    bool contribuciones();

private:
    const PosteoOrdenPago::OrdenAceptada &m_o;
    const EstadoOrdenPago &m_e;
};

// One row for the whole order. It needs a regime code and a minimum below kSinRetencion, the value
// that marks a regime as not withholding.
bool Registro::ganancias()
{
    const cr::Resultado &r = m_e.Retenciones;
    if (m_o.codRetGan.trimmed().isEmpty() || m_e.MinimoNoImponible >= cr::kSinRetencion)
        return true;
    FilaRegistro f;
    f.tipo = cr::Tipo::Ganancias;
    f.concepto = m_e.NombreRegimen;
    f.abonado = r.BaseGanancias;
    // The month's earlier subject amount is taken off, so the row holds this order's part: 150000
    // less 100000 records 50000, while 80000 less 100000 records 0 and not a negative.
    f.sujeto = std::max(0.0, r.SujetoGanancias - m_e.Retencion.acumulados.SujetoMesGanancias);
    f.retenido = r.RetencionGanancias;
    f.codRet = m_o.codRetGan;
    f.carta = m_o.cartas.ganancias;
    // Tests the amounts, not the withholding: a payment that withheld nothing still gets its row
    // when it has a base.
    if (RedondeoImportes(f.abonado) == 0 && RedondeoImportes(f.sujeto) == 0)
        return true;
    return escribo(f);
}

// VAT ("I", column 11 and its bases 13 and 14) and the cereals of KALV and RENK ("Z"), which
// share the VAT's certificate. A withholding is recorded whenever it rounds to an amount: one
// of a few cents is withheld from the supplier all the same.
bool Registro::iva(const QString &tipo, const QString &carta)
{
    for (int i = 0, n = filas(); i < n; ++i) {
        if (enCuenta(i))
            continue;
        // These exclusions hold for VAT alone; a cereal row is judged only by its on-account mark
        // and its withheld amount.
        if (tipo == cr::Tipo::IVA &&
            (clase(i) == u"DA" || clase(i) == u"FD" || clase(i) == u"CP" || columna(i, 4) == 0))
            continue;
        // Checked after rounding, so a row that would be stored as 0.00 takes no number.
        if (RedondeoImportes(dato(i, 11)) == 0)
            continue;
        FilaRegistro f;
        f.tipo = tipo;
        f.concepto = m_o.concepto;
        f.abonado = dato(i, 14);
        f.sujeto = dato(i, 13);
        f.retenido = dato(i, 11);
        f.cabeza = cabeza(i);
        f.codCabeza = codigo(i);
        f.carta = carta;
        if (!escribo(f))
            return false;
    }
    return true;
}

bool Registro::construccion()
{
    const cr::Foto &foto = m_e.Retencion;
    const cr::Resultado &r = m_e.Retenciones;
    if (foto.proveedor.RETCONSTRU != u"S")
        return true;
    const QString suss = QStringLiteral("S.U.S.S.");
    if (!foto.ajustes.aplicar2682) {
        if (r.RetencionConstruccion[0] == 0)
            return true;
        FilaRegistro f;
        f.tipo = cr::Tipo::Construccion;
        f.codRet = QStringLiteral("I");
        f.concepto = suss;
        f.abonado = r.SujetoConstruccion[0];
        f.sujeto = foto.totalDeducciones;
        f.retenido = r.RetencionConstruccion[0];
        f.carta = m_o.cartas.construccion[0][0];
        return escribo(f);
    }
    // The partners the certificate numbers were taken for; read here only for an order posted
    // without them.
    std::vector<Socio> socios;
    if (m_o.cartas.socios)
        socios = *m_o.cartas.socios;
    else if (!SociosDe(m_o.proveedor, socios))
        return false;
    // The base for sharing the amount paid between the two elements. With 1000 paid and subject
    // amounts of 600 and 200, the rows get 750 and 250.
    const double sumaSujetos = r.SujetoConstruccion[0] + r.SujetoConstruccion[1];
    for (int el = 0; el < 2; ++el) {
        // An element is dropped only when both amounts are zero, so a subject amount without
        // withholding is still recorded.
        if (r.SujetoConstruccion[std::size_t(el)] == 0 &&
            r.RetencionConstruccion[std::size_t(el)] == 0)
            continue;
        // The amount paid is shared by the subject amounts; with none (the year's amounts
        // alone reach a withholding) it goes whole to the first element that withholds.
        double pagado = 0;
        // The test also guards the division below.
        if (sumaSujetos != 0)
            pagado = RedondeoImportes(r.PagadoConstruccion * r.SujetoConstruccion[std::size_t(el)] /
                                      sumaSujetos);
        else if (el == 0 || r.RetencionConstruccion[0] == 0)
            pagado = r.PagadoConstruccion;
        FilaRegistro f;
        f.tipo = cr::Tipo::Construccion;
        f.codRet = el == 0 ? QStringLiteral("I") : QStringLiteral("A");
        f.concepto = suss;
        // A supplier without partners gets one row per element, under the certificates of position
        // 0.
        if (socios.empty()) {
            f.abonado = pagado;
            f.sujeto = r.SujetoConstruccion[std::size_t(el)];
            f.retenido = r.RetencionConstruccion[std::size_t(el)];
            f.carta = m_o.cartas.construccion[0][std::size_t(el)];
            if (!escribo(f))
                return false;
            continue;
        }
        // Position p selects both the partner and its certificate, so this list must keep the
        // order in which the certificates were numbered. A partner with 25 percent of a 400
        // withholding is recorded with 100.
        for (std::size_t p = 0; p < socios.size(); ++p) {
            const double parte = socios[p].participacion / 100;
            f.abonado = pagado * parte;
            f.sujeto = r.SujetoConstruccion[std::size_t(el)] * parte;
            f.retenido = r.RetencionConstruccion[std::size_t(el)] * parte;
            f.carta = m_o.cartas.construccion[p][std::size_t(el)];
            f.integrante = socios[p].integrante;
            f.participacion = socios[p].participacion;
            f.conIntegrante = true;
            if (!escribo(f))
                return false;
        }
    }
    return true;
}

// One row per voucher. Grid column 10 only decides whether the voucher is looked at; the recorded
// amounts come from the query.
bool Registro::eventual()
{
    if (m_e.Retencion.proveedor.RETSUS != u"S")
        return true;
    for (int i = 0, n = filas(); i < n; ++i) {
        if (enCuenta(i) || dato(i, 10) == 0)
            continue;
        // Summed again over the vouchers applied to this one that carry the withholding.
        Recordset rst;
        const int hay = RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT K.RETSERV, K.RETSERVPOR, K.TOTALML, K.SIGNO FROM CTAPRO C "
                           "INNER JOIN CTAPROCOMP K ON K.PROVEEDOR = C.PROVEEDOR AND "
                           "K.NROINTERNO = C.NROINTERNO AND K.CODIGO = C.CODAPLICAD WHERE "
                           "C.PROVEEDOR = ? AND C.CABEZA = ? AND C.CODCABEZA = ? ORDER BY "
                           "C.APLICADO, C.CODAPLICAD"),
            {RutinasBaseDatos::ValorTexto(m_o.proveedor), RutinasBaseDatos::ValorTexto(cabeza(i)),
             RutinasBaseDatos::ValorTexto(codigo(i))},
            Gestion(), QStringLiteral("Retención Personal Eventual"));
        // A failed read is asked of the connection, because a count of zero alone would pass for a
        // voucher with no detail.
        if (Gestion().Fallo())
            return false;
        FilaRegistro f;
        for (; hay != 0 && !rst.Eof(); rst.MoveNext()) {
            const double serv = rst.Fields(QStringLiteral("RETSERV")).toDouble();
            const double por = rst.Fields(QStringLiteral("RETSERVPOR")).toDouble();
            const double signo = rst.Fields(QStringLiteral("SIGNO")).toDouble();
            // A line without a base or without a rate adds nothing, not even its total to the
            // amount paid.
            if (serv * por == 0)
                continue;
            // SIGNO makes credits subtract: 1000 at 6 percent with sign 1 and 200 at 6 percent
            // with sign -1 give 60 - 12 = 48 withheld on a subject of 800. Each step is rounded,
            // so the sum follows the rounded lines.
            f.retenido = RedondeoImportes(f.retenido + serv * por / 100 * signo);
            f.sujeto = RedondeoImportes(f.sujeto + serv * signo);
            f.abonado = RedondeoImportes(f.abonado +
                                         rst.Fields(QStringLiteral("TOTALML")).toDouble() * signo);
        }
        f.tipo = cr::Tipo::Eventual;
        f.concepto = QStringLiteral("S.U.S.S.");
        f.cabeza = cabeza(i);
        f.codCabeza = codigo(i);
        f.carta = m_o.cartas.eventual;
        if (!escribo(f))
            return false;
    }
    return true;
}

// One row per voucher. The withheld amount comes from grid data column 15, and only the rate is
// read from the stored voucher.
bool Registro::limpieza()
{
    if (m_e.Retencion.proveedor.RETLIM != u"S")
        return true;
    for (int i = 0, n = filas(); i < n; ++i) {
        const double retenido = dato(i, 15);
        if (enCuenta(i) || retenido == 0)
            continue;
        Recordset rst;
        const int hay = RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT RETLIMP, RETLIMPPOR FROM CTAPROCOMP WHERE PROVEEDOR = ? AND "
                           "NROINTERNO = ? AND CODIGO = ?"),
            {RutinasBaseDatos::ValorTexto(m_o.proveedor), RutinasBaseDatos::ValorTexto(cabeza(i)),
             RutinasBaseDatos::ValorTexto(codigo(i))},
            Gestion(), QStringLiteral("Retención Servicio de Limpieza"));
        if (Gestion().Fallo())
            return false;
        const double por = hay != 0 ? rst.Fields(QStringLiteral("RETLIMPPOR")).toDouble() : 0;
        // Besides skipping vouchers without this withholding, this keeps a zero rate away from the
        // division below.
        if (hay == 0 || rst.Fields(QStringLiteral("RETLIMP")).toDouble() * por == 0)
            continue;
        FilaRegistro f;
        f.tipo = cr::Tipo::Limpieza;
        f.concepto = QStringLiteral("S.U.S.S.");
        f.retenido = std::abs(retenido);
        // The subject is worked back from the amount withheld: 30 at 6 percent gives 500. Absolute
        // values are stored, so a negative voucher is recorded with positive amounts.
        f.sujeto = std::abs(RedondeoImportes(retenido * 100 / por));
        f.abonado = std::abs(local(i, columna(i, 4)));
        f.cabeza = cabeza(i);
        f.codCabeza = codigo(i);
        f.carta = m_o.cartas.limpieza;
        if (!escribo(f))
            return false;
    }
    return true;
}

// Handles one of the order's jurisdiction slots; j indexes the codes, regimes, results and
// certificates alike. A slot lacking its jurisdiction or its regime is skipped as success.
bool Registro::iibb(int j)
{
    const auto s = std::size_t(j);
    const QString jurisdiccion = m_e.Jurisdicciones[s].trimmed();
    const QString regimen = m_e.CodigosIB[s].trimmed();
    if (jurisdiccion.isEmpty() || regimen.isEmpty())
        return true;
    const cr::Resultado &r = m_e.Retenciones;
    const cr::RegimenIIBB &g = m_e.Retencion.iibb[s];
    FilaRegistro f;
    f.tipo = cr::Tipo::IngresosBrutos;
    f.concepto = m_o.concepto;
    f.codRet = regimen;
    f.jurisdiccion = jurisdiccion;
    f.carta = m_o.cartas.iibb[s];
    // These two jurisdictions are recorded voucher by voucher; the others get one row for the
    // order.
    if (jurisdiccion == u"BA" || jurisdiccion == u"NE") {
        if (r.RetencionIIBB[s] == 0)
            return true;
        for (int i = 0, n = filas(); i < n; ++i) {
            if (clase(i) == u"DA" || clase(i) == u"FD" || columna(i, 4) == 0)
                continue;
            const double pagado = local(i, columna(i, 4));
            // The rows follow the base the computation used: the subject part, or the amount
            // paid when the regime computes on it.
            const double sujeto = g.baseCalculo == u"S" ? local(i, columna(i, 5)) : pagado;
            // Recomputed for each voucher from the regime's rate: 10000 at 2.5 gives 250. A
            // voucher whose result rounds to zero takes no number.
            const double retenido = RedondeoImportes(sujeto * g.tasas[1] / 100);
            if (retenido == 0)
                continue;
            f.abonado = pagado;
            f.sujeto = sujeto;
            f.retenido = retenido;
            // An on-account row has no voucher of its own, so the order's internal number stands
            // in its place.
            f.cabeza = enCuenta(i) ? m_o.Interno() : cabeza(i);
            f.codCabeza = codigo(i);
            if (!escribo(f))
                return false;
        }
        return true;
    }
    // With nothing withheld, a row is still written for form A when its minimum is below
    // kSinRetencion; other forms record nothing.
    if (r.RetencionIIBB[s] == 0 &&
        (g.formaCalculo != u"A" || g.minimoRetencion >= cr::kSinRetencion))
        return true;
    const cr::Acumulados &a = m_e.Retencion.acumulados;
    // The computed figures include the month's earlier payments, which are taken off so that the
    // row holds this order's part.
    f.abonado = r.PagadoIIBB[s] - a.PagadoMesIIBB[s];
    f.sujeto = r.SujetoIIBB[s] - a.SujetoMesIIBB[s];
    // A row without withholding shows no subject amount, even when the difference is positive.
    if (f.sujeto < 0 || r.RetencionIIBB[s] == 0)
        f.sujeto = 0;
    f.retenido = r.RetencionIIBB[s];
    return escribo(f);
}

// One row for the order. The same base is reduced by two separate monthly totals: with a base of
// 500000, 300000 paid earlier and 500000 already subject, it records 200000 paid and 0 subject.
bool Registro::seguridad()
{
    if (m_e.Retencion.proveedor.RETSEGUR != u"S")
        return true;
    const cr::Resultado &r = m_e.Retenciones;
    const cr::Acumulados &a = m_e.Retencion.acumulados;
    FilaRegistro f;
    f.tipo = cr::Tipo::Seguridad;
    f.concepto = QStringLiteral("S.U.S.S.");
    f.abonado = r.BaseSeguridad - a.PagadoMesSeguridad;
    f.sujeto = std::max(0.0, r.BaseSeguridad - a.SujetoMesSeguridad);
    f.retenido = r.RetencionSeguridad;
    f.carta = m_o.cartas.seguridad;
    // The row is left out only when both amounts round to zero; the withholding itself is not
    // tested.
    if (RedondeoImportes(f.abonado) == 0 && RedondeoImportes(f.sujeto) == 0)
        return true;
    return escribo(f);
}

// One row per voucher with a subject amount in data column 16, provided the order as a whole
// withheld something of this kind.
bool Registro::contribuciones()
{
    if (m_e.Retenciones.RetencionSUSS == 0 || m_e.Retencion.proveedor.RETSUSS != u"S")
        return true;
    for (int i = 0, n = filas(); i < n; ++i) {
        if (enCuenta(i) || dato(i, 16) == 0)
            continue;
        FilaRegistro f;
        f.tipo = cr::Tipo::Contribuciones;
        f.concepto = QStringLiteral("S.U.S.S.");
        f.abonado = local(i, columna(i, 4));
        f.sujeto = dato(i, 16);
        // Derived from the voucher's own subject amount, so 20000 at 2 percent records 400;
        // escribo does the rounding.
        f.retenido = f.sujeto * m_e.Retencion.ajustes.porcentajeSUSS / 100;
        f.cabeza = cabeza(i);
        f.codCabeza = codigo(i);
        f.carta = m_o.cartas.contribuciones;
        if (!escribo(f))
            return false;
    }
    return true;
}

} // namespace

// The list is emptied first, so partners of an earlier supplier never remain. The left join keeps
// a member that has no supplier row: its NUMERO comes back null, which sets existe to false.
bool SociosDe(const QString &proveedor, std::vector<Socio> &socios)
{
    socios.clear();
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT S.INTEGRANTE, S.PARTICIPACION, P.NUMERO, P.RAZONSOC, "
                           "P.DIRECCION, P.LOCALIDAD, P.CODPOSTAL, P.PROVINCIA, P.CUIT "
                           "FROM PROVPARSOC S LEFT JOIN PROVEEDO P ON P.NUMERO = S.INTEGRANTE "
                           "WHERE S.PROVEEDOR = ? AND S.PARTICIPACION <> 0 ORDER BY S.INTEGRANTE"),
            {RutinasBaseDatos::ValorTexto(proveedor)}, Gestion(),
            QStringLiteral("Socios del Proveedor")) != 0) {
        // Reading stops at the limit, and as rows come ordered by member code, it is the last
        // codes that are left out.
        for (; !rst.Eof() && socios.size() < kSociosConstruccion; rst.MoveNext())
            socios.push_back({rst.Texto(QStringLiteral("INTEGRANTE")),
                              rst.Fields(QStringLiteral("PARTICIPACION")).toDouble(),
                              !rst.Fields(QStringLiteral("NUMERO")).isNull(),
                              rst.Texto(QStringLiteral("RAZONSOC")),
                              rst.Texto(QStringLiteral("DIRECCION")),
                              rst.Texto(QStringLiteral("LOCALIDAD")),
                              rst.Texto(QStringLiteral("CODPOSTAL")),
                              rst.Texto(QStringLiteral("PROVINCIA")),
                              rst.Texto(QStringLiteral("CUIT"))});
    }
    // An empty list is a success when the read itself worked, so callers must test the result and
    // not the size.
    return !Gestion().Fallo();
}

bool GraboRetencionesOrden(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e)
{
    // An occasional supplier's order writes nothing and counts as done.
    if (e.Ocasional())
        return true;
    Registro r(o, e);
    // VAT and cereals read the same grid column, so this flag picks one of them: a cereal order
    // skips the VAT pass and writes its rows as cereals at the end. Running both would record the
    // same amounts twice.
    const bool cereales = e.Retencion.ajustes.Cereales() && e.Retenciones.HayRetencionCereales;
    bool bien = r.ganancias();
    bien = bien && (e.RetieneIVA == u"N" || cereales || r.iva(cr::Tipo::IVA, o.cartas.iva));
    bien = bien && r.construccion() && r.eventual() && r.limpieza();
    // The loop tests bien first, so no further jurisdiction takes a number after a failure.
    for (int j = 0; bien && j < EstadoOrdenPago::kJurisdicciones; ++j)
        bien = r.iibb(j);
    bien = bien && r.seguridad() && r.contribuciones();
    bien = bien && (!cereales || e.RetieneIVA == u"N" || r.iva(cr::Tipo::Cereales, o.cartas.iva));
    return bien;
}

} // namespace RegistroRetenciones
