/*
 * Issues credit and debit notes over suppliers' unpaid balances. Proceso hands the shared
 * SaldosImpagos run a description of the supplier ledger, built by ladoProveedores as column names
 * and callbacks, and that run reads suppliers and posts accounting entries through it. When a
 * listing is asked for, a second callback feeds each emitted note to ListadoNotas, which breaks on
 * the supplier and adds up totals. The run comes first, then the closing totals, the end of the
 * listing, the notice and Fin, each depending on the result so far. The listing works through the
 * shared CeldasListado, and the entries through the shared ParametrosTexto.
 */
#include "NotasSaldosImpagos.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsCuentaCorriente.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"
#include "RegistroListado.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelDiferenciaCambio.h"

#include <optional>
#include <utility>

namespace NotasSaldosImpagos {

namespace {

using RutinasSarvel::NotaDiferencia;
using SaldosImpagos::Cabeza;
using SaldosImpagos::CodigoNota;

bool confidencialNotas()
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String("KEMA");
}

// The supplier's ledger: ten amounts scaled (the income-tax base outside the total), the columns
// copied, the accounting date, the suppliers the user may see under KEMA and the note's entry
// by its code's model.
SaldosImpagos::Lado ladoProveedores()
{
    using N = NotaDiferencia;
    SaldosImpagos::Lado l;
    l.tipo = QStringLiteral("P");
    l.libro = QStringLiteral("CTAPRO");
    l.columnaParte = QStringLiteral("PROVEEDOR");
    l.columnaFecha = QStringLiteral("FECCONTAB");
    // Each column is paired with a pointer to the NotaDiferencia member holding its amount, so
    // code that knows nothing of suppliers can walk the list. A wrong pairing would compile and
    // put an amount under another column.
    l.componentes = {{"GRAVT1", &N::gravado},
                     {"NOGRAVT1", &N::noGravado},
                     {"IVAT1", &N::iva},
                     {"IVANOIT1", &N::noInscripto},
                     {"PERCIVA", &N::percepcionIva},
                     {"IMPINT", &N::impuestoInterno},
                     {"PERCADU", &N::percepcionAduana},
                     {"GRAVGAN", &N::gravadoGanancias, false},
                     {"PERCVA", &N::percepcionVA},
                     {"PERCOTR", &N::percepcionOtras}};
    l.copiadasNota = {QStringLiteral("LETRA"),       QStringLiteral("RAZSOCIAL"),
                      QStringLiteral("CUIT"),        QStringLiteral("OPERACION"),
                      QStringLiteral("CodRetGan"),   QStringLiteral("ORDENCPRA"),
                      QStringLiteral("REMITO"),      QStringLiteral("DESPACHO"),
                      QStringLiteral("ORIGEN"),      QStringLiteral("ADUANA"),
                      QStringLiteral("DESTINACION"), QStringLiteral("ANIODESP"),
                      QStringLiteral("FECHADESP"),   QStringLiteral("FISCAL"),
                      QStringLiteral("REFERENCIA"),  QStringLiteral("CLASIFICACION")};
    l.copiadasAplicacion = {QStringLiteral("LETRA"), QStringLiteral("RAZSOCIAL"),
                            QStringLiteral("REFERENCIA")};
    l.fechasNota = l.fechasAplicacion = {QStringLiteral("FECEMISION"), QStringLiteral("FECVENC"),
                                         QStringLiteral("FECCONTAB")};
    // Outside KEMA the callback stays unset and no supplier condition is added.
    if (confidencialNotas())
        l.seleccion = [](QString &desde, QString &where, QVariantList &valores) {
            // The equality between PROVEEDO and CTAPRO must go in with the extra table: without it
            // each ledger row would combine with every supplier the level condition admits. The
            // level is the ninth character of PerfilUsuario, and CondicionNivel receives the list
            // of values along with the text it returns.
            desde += QStringLiteral(",PROVEEDO");
            where += QStringLiteral(" AND PROVEEDO.NUMERO=CTAPRO.PROVEEDOR AND ") +
                     ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), valores,
                                                 QStringLiteral("PROVEEDO"));
        };
    SaldosImpagos::Registros<ClsCtaprocomp, ClsCtapro>(l);
    // An unread supplier gives nullopt, which differs from a supplier read with a blank name,
    // whose result is an empty string.
    l.parte = [](const QString &parte) -> std::optional<QString> {
        ClsProveedo proveedor;
        proveedor.setConexionActiva(*ConexionGestion);
        if (!proveedor.Leer(parte))
            return std::nullopt;
        return proveedor.RAZONSOC().trimmed();
    };
    l.despues = [](const Cabeza &c, const QString &numero, const CodigoNota &codigo,
                   const SaldosImpagos::Nota &n) {
        // A code that makes no entry counts as success, so the run goes on.
        if (!codigo.imputa)
            return true;
        const NotaDiferencia &i = n.importes;
        RutinasDorsel::CasillasModelo importes = RutinasSarvel::CasillasNota(i);
        // The table starts zeroed, is filled from the code's model and the note's amounts, and
        // only then is saved under the note's number; the save decides the callback's result.
        RutinasDorsel::TablaImputaciones tabla{};
        // The account and centre a window may leave for the model to take do not apply here.
        RutinasGenerales::ParametrosTexto[1].clear();
        RutinasGenerales::ParametrosTexto[2].clear();
        RutinasDorsel::ArmoImputacionesModelo(codigo.modelo, codigo.signoTexto, codigo.cuenta,
                                              tabla, importes, false, i.moneda(),
                                              RutinasDorsel::CuentasDeProveedor(c.parte));
        return RutinasDorsel::GraboImputaciones(c.parte, numero, codigo.codigo, tabla);
    };
    return l;
}

// The listing of the notes: a line per note, the supplier's totals and the general ones.
class ListadoNotas final
{
public:
    // The request is kept by reference and must outlive the listing. The heading callback captures
    // this, so the object must stay where it was built; a copy or a move would leave the callback
    // pointing at the old one.
    ListadoNotas(RegistroListado &r, const Pedido &p)
        : m_p(p), m_pag(r, QStringLiteral("N.C./N.D. Saldos Impagos"),
                        [this](bool primera) { encabezado(primera); })
    {
        CeldasListado.assign(16, QString());
    }

    bool linea(const QString &proveedor, const QString &nombre, const Cabeza &c,
               const QString &monedaVoucher, const CodigoNota &codigo, double importe)
    {
        // The break compares with the previous note only, so a supplier's notes must arrive
        // together or it would get several partial totals. The total goes out before the name is
        // replaced because its label uses the old one; the empty m_proveedor of the first note
        // skips it.
        if (!m_proveedor.isEmpty() && proveedor != m_proveedor && !totalProveedor())
            return false;
        m_proveedor = proveedor;
        m_nombre = nombre;
        // The voucher's own currency goes in the first column. With "E", saldoME 100 and saldoML
        // 95000, the line shows 100 and then 95000; with another currency code the two swap.
        const bool extranjera = monedaVoucher == QLatin1String("E");
        const double propio = extranjera ? c.saldoME : c.saldoML;
        const double otro = extranjera ? c.saldoML : c.saldoME;
        // Texts are padded and also cut to fixed widths: 40+1+12+3+1+3+2+1+15+8 puts the first
        // amount after 86 characters, the width total() gives its label. Change both together, and
        // the heading with them.
        const QString texto =
            QString(proveedor + QLatin1Char(' ') + nombre)
                .leftJustified(40, QLatin1Char(' '), true) +
            QLatin1Char(' ') + c.cabeza.leftJustified(12, QLatin1Char(' '), true) +
            QString(3, QLatin1Char(' ')) + monedaVoucher.leftJustified(1, QLatin1Char(' '), true) +
            QString(3, QLatin1Char(' ')) + codigo.codigo.leftJustified(2, QLatin1Char(' '), true) +
            QLatin1Char(' ') + codigo.descripcion.leftJustified(15, QLatin1Char(' '), true) +
            QString(8, QLatin1Char(' ')) + importeNota(propio, extranjera) + QLatin1Char(' ') +
            importeNota(otro, !extranjera) + QLatin1Char(' ') +
            importeNota(importe, m_p.modo != QLatin1String("1"));
        if (!m_pag.lugar())
            return false;
        // The cells are filled after lugar(), as encabezado writes its titles into the same cells
        // 1 to 9 and would overwrite the note's values.
        const QString textos[] = {proveedor,     nombre,        c.cabeza,
                                  monedaVoucher, codigo.codigo, codigo.descripcion};
        for (std::size_t i = 0; i < 6; ++i)
            CeldasListado[1 + i] = QStringLiteral("$") + textos[i];
        CeldasListado[7] = CeldaListado::Numero(propio);
        CeldasListado[8] = CeldaListado::Numero(otro);
        CeldasListado[9] = CeldaListado::Numero(importe);
        for (auto *t : {&m_totalProveedor, &m_totalGeneral}) {
            (*t)[0] += propio;
            (*t)[1] += otro;
            (*t)[2] += importe;
        }
        return m_pag.linea(texto);
    }
    // The last supplier's total and the general total.
    bool cierro()
    {
        // A run that listed nothing is no failure: it closes without totals, and Proceso reads
        // impreso() to tell the two apart.
        if (!m_pag.impreso())
            return true;
        return totalProveedor() && total(QStringLiteral("TOTAL GENERAL"), m_totalGeneral, false);
    }
    bool impreso() const { return m_pag.impreso(); }

private:
    // Foreign amounts take 2 decimals, local ones the installation's DecimalImporte.
    QString importeNota(double v, bool extranjera) const
    {
        return RutinasImpresion::FormateoImporte(
            extranjera ? 2 : qint16(DatosGenerales.DecimalImporte), v, 14);
    }
    bool totalProveedor()
    {
        // The result is held so the supplier's sums can be cleared after printing, ready for the
        // next supplier; the general ones are kept.
        const bool bien =
            total(QStringLiteral("TOTAL PROVEEDOR ") + m_proveedor + QLatin1Char(' ') + m_nombre,
                  m_totalProveedor);
        m_totalProveedor = {};
        return bien;
    }
    // The total line between rules; the general total follows the last supplier's rule.
    bool total(const QString &rotulo, const std::array<double, 3> &t, bool rayaAntes = true)
    {
        const QString raya(131, QLatin1Char('-'));
        // A total has no voucher to take its currency from, so the mode decides the decimals:
        // under "1" the first column is formatted as foreign and the other two as local, otherwise
        // the reverse.
        const bool extranjera = m_p.modo == QLatin1String("1");
        if (rayaAntes && (!m_pag.lugar() || !m_pag.linea(raya)))
            return false;
        if (!m_pag.lugar())
            return false;
        // The label uses the name column's cell, and the amounts the same cells 7 to 9 as in
        // linea(), so they fall under the same titles.
        CeldasListado[2] = QStringLiteral("$") + rotulo;
        CeldasListado[7] = CeldaListado::Numero(t[0]);
        CeldasListado[8] = CeldaListado::Numero(t[1]);
        CeldasListado[9] = CeldaListado::Numero(t[2]);
        return m_pag.linea(rotulo.leftJustified(86, QLatin1Char(' '), true) +
                           importeNota(t[0], extranjera) + QLatin1Char(' ') +
                           importeNota(t[1], !extranjera) + QLatin1Char(' ') +
                           importeNota(t[2], !extranjera)) &&
               m_pag.lugar() && m_pag.linea(raya);
    }
    void encabezado(bool primera)
    {
        // The request's limits are printed on the first heading only; the rules and column names
        // repeat on each.
        if (primera) {
            m_pag.linea(QStringLiteral("Desde-Hasta Numero   : ") + m_p.desde +
                        QStringLiteral(" - ") + m_p.hasta);
            m_pag.linea(QStringLiteral("Diferencia de Cambio : ") +
                        (m_p.modo == QLatin1String("1") ? QStringLiteral("En Moneda Local")
                                                        : QStringLiteral("En Moneda Extranjera")));
            m_pag.linea(QStringLiteral("Hasta Fecha          : ") +
                        FormatoFecha::Texto(m_p.fechaCierre));
            m_pag.linea(QStringLiteral("Cotizacion           : ") +
                        RutinasImpresion::FormateoImporte(4, m_p.cotizacion, 0).trimmed());
        }
        const QString raya(131, QLatin1Char('-'));
        m_pag.linea(raya);
        // The exchange clears the flag as it reads it, so the title cells are loaded for one
        // heading only.
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {
                "Proveedor",  "Razon Social",      "Nro.Interno",  "M.O.",   "CM",
                "Referencia", "Saldo Impago M.O.", "Saldo Impago", "Importe"};
            for (std::size_t i = 0; i < 9; ++i)
                CeldasListado[1 + i] = QStringLiteral("$") + QLatin1String(titulos[i]);
        }
        m_pag.linea(QStringLiteral("Proveedor                                Nro.Interno   M.O. CM "
                                   "Referencia             Saldo Impago M.O. Saldo Impago       "
                                   "Importe"));
        m_pag.linea(raya);
    }

    const Pedido &m_p;
    PaginasListado m_pag;
    bool m_titulos = true;
    QString m_proveedor, m_nombre;
    std::array<double, 3> m_totalProveedor{}, m_totalGeneral{};
};

} // namespace

Campo Controlo(const Pedido &p)
{
    return SaldosImpagos::Controlo(p, false);
}

bool Proceso(const Pedido &p, RegistroListado *listado, const Avance &avance)
{
    const QString hasta = RangoCodigos::Hasta(QStringLiteral("P"), p.hasta.trimmed());
    const QString fecha = FormatoFecha::Texto(p.fechaCierre);
    // The audit record is written before the run, so it remains even when the run fails.
    RutinasSarvel::GraboAuditoria(QStringLiteral("CP"), QStringLiteral("A"),
                                  p.desde.trimmed() + QStringLiteral(" - ") + hasta +
                                      QStringLiteral(" - ") + fecha,
                                  QStringLiteral("NC/ND Saldos Impagos"), QStringLiteral("CTAPRO"));
    std::optional<ListadoNotas> notas;
    // Built in place because the listing cannot be moved once its heading callback exists.
    if (listado != nullptr)
        notas.emplace(*listado, p);
    SaldosImpagos::Corrida corrida;
    corrida.graba = p.generoCuentaCorriente;
    // The callback refers to notas, which must live until the run returns. Its false result tells
    // the run that the listing could not go on.
    if (notas)
        corrida.emitida = [&notas](const Cabeza &c, const QString &nombre,
                                   const ComprobanteDeCuenta &v, const CodigoNota &codigo,
                                   const SaldosImpagos::Nota &n) {
            // The note's total takes the sign of its code: 150 with a signo of -1 is listed as
            // -150 and lowers both totals.
            return notas->linea(c.parte, nombre, c, v.MONEDAORIG().trimmed(), codigo,
                                n.importes.total * codigo.signo);
        };
    SaldosImpagos::Resultado r = SaldosImpagos::Proceso(ladoProveedores(), p, corrida, avance);
    // The totals are printed only after a good run, and a failure there turns the whole result
    // false, which also holds back the notice. Termino is called in either case, with true only if
    // the run ended well and something was printed.
    if (notas) {
        if (r.bien)
            r.bien = notas->cierro();
        PaginasListado::Termino(*listado, r.bien && notas->impreso());
    }
    // Told once the run has ended, its last note committed, and not for a run that stopped.
    if (r.bien)
        AvisosDeEventos::Aviso(QStringLiteral("5020301"),
                               QStringLiteral("Desde Proveedor: ") + p.desde.trimmed() +
                                   QStringLiteral("\nHasta Proveedor: ") + hasta +
                                   QStringLiteral("\nFecha de Cierre: ") + fecha);
    // Fin comes last so that it receives the final result, including a failure in closing the
    // listing, and it is reached after failed runs too.
    SaldosImpagos::Fin(r);
    return r.bien;
}

} // namespace NotasSaldosImpagos
