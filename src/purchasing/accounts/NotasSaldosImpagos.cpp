#include "NotasSaldosImpagos.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsCuentaCorriente.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "PerfilUsuario.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelDiferenciaCambio.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace NotasSaldosImpagos {

namespace {

struct CabezaImpaga
{
    QString proveedor, cabeza, codigo;
    double saldoML = 0, saldoME = 0;
};

using RutinasSarvel::NotaDiferencia;

// The ten components a note takes from its voucher, scaled: the column without its currency
// suffix and the note's amount it fills.
const std::pair<const char *, double NotaDiferencia::*> kComponentesNota[] = {
    {"GRAVT1", &NotaDiferencia::gravado},
    {"NOGRAVT1", &NotaDiferencia::noGravado},
    {"IVAT1", &NotaDiferencia::iva},
    {"IVANOIT1", &NotaDiferencia::noInscripto},
    {"PERCIVA", &NotaDiferencia::percepcionIva},
    {"IMPINT", &NotaDiferencia::impuestoInterno},
    {"PERCADU", &NotaDiferencia::percepcionAduana},
    {"GRAVGAN", &NotaDiferencia::gravadoGanancias},
    {"PERCVA", &NotaDiferencia::percepcionVA},
    {"PERCOTR", &NotaDiferencia::percepcionOtras}};
// The columns copied from the voucher to its note.
const char *const kCopiadasNota[] = {"LETRA",     "RAZSOCIAL", "CUIT",        "OPERACION",
                                     "CodRetGan", "ORDENCPRA", "REMITO",      "DESPACHO",
                                     "ORIGEN",    "ADUANA",    "DESTINACION", "ANIODESP",
                                     "FECHADESP", "FISCAL",    "REFERENCIA",  "CLASIFICACION"};

void avisoNotas(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, kTitulo);
}

bool confidencialNotas()
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String("KEMA");
}

// Whether balances read again are the head's as selected, rounded as the selection rounds them.
bool mismosSaldos(const CabezaImpaga &c, double ml, double me)
{
    return RutinasGenerales::RedondeoImportes(ml) == c.saldoML &&
           RutinasGenerales::RedondeoDosDecimales(me) == c.saldoME;
}

// The heads of the range with their balances at the closing date, in key order; under KEMA
// only those of the suppliers the user may see.
std::vector<CabezaImpaga> leoCabezasImpagas(const Pedido &p)
{
    QVariantList valores{p.fechaCierre};
    QString where = QStringLiteral(" WHERE CTAPRO.FECCONTAB<=?");
    where += RangoCodigos::Condicion(QStringLiteral("P"), QStringLiteral("CTAPRO.PROVEEDOR"),
                                     p.proveedorDesde.trimmed(), p.proveedorHasta.trimmed(),
                                     valores, where);
    QString desde = QStringLiteral(" FROM CTAPRO");
    if (confidencialNotas()) {
        desde += QStringLiteral(",PROVEEDO");
        where += QStringLiteral(" AND PROVEEDO.NUMERO=CTAPRO.PROVEEDOR AND ") +
                 ClsProveedo::CondicionNivel(PerfilUsuario.mid(8, 1), valores,
                                             QStringLiteral("PROVEEDO"));
    }
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CTAPRO.PROVEEDOR,CTAPRO.CABEZA,CTAPRO.CODCABEZA,"
                       "SUM(CTAPRO.TOTALML * CTAPRO.SIGNOSALDO * CTAPRO.SIGNO) AS SALML,"
                       "SUM(CTAPRO.TOTALME * CTAPRO.SIGNOSALDO * CTAPRO.SIGNO) AS SALME") +
            desde + where +
            QStringLiteral(" GROUP BY CTAPRO.PROVEEDOR,CTAPRO.CABEZA,CTAPRO.CODCABEZA ORDER BY "
                           "CTAPRO.PROVEEDOR,CTAPRO.CABEZA,CTAPRO.CODCABEZA"),
        valores, 0, 0, *ConexionGestion);
    std::vector<CabezaImpaga> cabezas;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        cabezas.push_back({rst.Fields(0).toString().trimmed(), rst.Fields(1).toString(),
                           rst.Fields(2).toString(),
                           RutinasGenerales::RedondeoImportes(rst.Fields(3).toDouble()),
                           RutinasGenerales::RedondeoDosDecimales(rst.Fields(4).toDouble())});
    return cabezas;
}

// The voucher code's row as a note needs it.
struct CodigoNota
{
    QString codigo, descripcion, tipo, modelo, cuenta;
    int casilla = 1;
    int signo = 1;
    QString signoTexto;
    bool imputa = false;
};

std::optional<CodigoNota> leoCodigoNota(const QString &codigo)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (f.isEmpty())
        return std::nullopt;
    CodigoNota c;
    c.codigo = codigo;
    c.descripcion = f.left(15).trimmed();
    c.tipo = f.mid(15, 2);
    c.casilla = f.mid(18, 1).toInt();
    const QChar asiento = f.at(49);
    c.imputa = asiento == QLatin1Char('P') || asiento == QLatin1Char('O');
    c.modelo = f.mid(50, 2);
    c.signoTexto = f.mid(59, 1);
    c.signo = c.signoTexto == QLatin1String("-") ? -1 : 1;
    c.cuenta = f.mid(70, 12).trimmed();
    return c;
}

// A note worked out from its voucher: the difference and the note's amounts and lines, in its
// own currency.
struct NotaCalculada
{
    double diferencia = 0;
    NotaDiferencia importes;
    QString sufijo() const
    {
        return importes.extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
    }
};

// The note of a head, or nothing when it comes out 0.
std::optional<NotaCalculada> calculoNota(const Pedido &p, const CabezaImpaga &c,
                                         const ClsCtaprocomp &v)
{
    NotaCalculada n;
    const bool local = p.modo == QLatin1String("1");
    NotaDiferencia &i = n.importes;
    i.extranjera = !local;
    i.percepciones = ArregloLineas(0, RutinasDorsel::kColumnasPercepciones);
    const auto redondeo = [local](double x) {
        return local ? RutinasGenerales::RedondeoImportes(x)
                     : RutinasGenerales::RedondeoDosDecimales(x);
    };
    n.diferencia = local ? redondeo(c.saldoME * p.cotizacion - c.saldoML)
                         : redondeo(c.saldoML / p.cotizacion - c.saldoME);
    const QString sufijo = n.sufijo();
    const double totalVoucher = v.Propiedad(QStringLiteral("TOTAL") + sufijo).toDouble();
    double factor = 0;
    if (n.diferencia != 0 && totalVoucher != 0 && v.Signo() != 0)
        factor = std::abs(n.diferencia) / totalVoucher;
    double suma = 0;
    for (const auto &[columna, miembro] : kComponentesNota) {
        const double importe =
            redondeo(v.Propiedad(QLatin1String(columna) + sufijo).toDouble() * factor);
        i.*miembro = importe;
        const bool cuenta =
            DatosGenerales.PAIS.trimmed() == QLatin1String("Z")
                ? (qstrcmp(columna, "GRAVT1") == 0 || qstrcmp(columna, "NOGRAVT1") == 0 ||
                   qstrcmp(columna, "PERCIVA") == 0)
                : qstrcmp(columna, "GRAVGAN") != 0;
        if (cuenta)
            suma += importe;
    }
    double percML = 0, percME = 0;
    RutinasDorsel::CargoPercepcionesConFactor(QStringLiteral("P"), c.proveedor, c.cabeza, c.codigo,
                                              i.percepciones, local ? factor : 0,
                                              local ? 0 : factor, percML, percME);
    i.percepcionIB = redondeo(local ? percML : percME);
    if (DatosGenerales.PAIS.trimmed() != QLatin1String("Z"))
        suma += i.percepcionIB;
    i.total = redondeo(suma);
    if (i.total == 0) {
        // A voucher without a breakdown: the whole scaled total is untaxed.
        i.total = i.noGravado = redondeo(totalVoucher * factor);
    }
    if (i.total == 0)
        return std::nullopt;
    RutinasDorsel::CargoTasasConFactor(QStringLiteral("P"), c.proveedor, c.cabeza, c.codigo,
                                       i.tasasML, i.tasasME, local ? factor : 0,
                                       local ? 0 : factor);
    return n;
}

// The next number of the note's slot that the supplier's ledger and vouchers do not hold, taken
// inside the note's transaction, which keeps the numbering row locked: a note undone gives its
// number back. Numbers passed over are not told: the run revalues many heads unattended.
// Empty when none is left.
QString numeroNota(const Pedido &p, const CodigoNota &c, const ClsCtaprocomp &v)
{
    QString clave = QStringLiteral("SI091") + c.tipo + p.sucursal +
                    v.Propiedad(QStringLiteral("LETRA")).toString();
    int casilla = c.casilla;
    const QString ocho = RutinasDorsel::ProximoNumeroLibre(
        QStringLiteral("P"), clave, casilla, v.Propiedad(QStringLiteral("PROVEEDOR")).toString(),
        p.sucursal, c.codigo, v.NROINTERNO(), v.CODIGO(),
        v.Propiedad(QStringLiteral("LETRA")).toString(), c.tipo, QString());
    return ocho.isEmpty() ? QString() : p.sucursal + ocho;
}

enum class Grabacion { Hecha, Omitida, Fallida };

// The note, its number, its application under the voucher, its rates, perceptions and entry, in
// one transaction that first holds the head: a head whose balances at the closing date are no
// longer the ones the note was worked out from (paid, applied or revalued meanwhile by another
// workstation or run) is left as it is now. Fallida when a step failed (it has told why),
// everything of the note undone.
Grabacion graboNota(const Pedido &p, const CabezaImpaga &c, const ClsCtaprocomp &v,
                    const CodigoNota &codigo, const NotaCalculada &n)
{
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return Grabacion::Fallida;
    ClsCtapro libro;
    libro.setConexionActiva(*ConexionGestion);
    double ml = 0, me = 0;
    if (!libro.SaldosBloqueados(c.proveedor, c.cabeza, c.codigo, ml, me, p.fechaCierre) ||
        !mismosSaldos(c, ml, me))
        return Grabacion::Omitida;
    const QString numero = numeroNota(p, codigo, v);
    if (numero.isEmpty())
        return Grabacion::Fallida;
    ClsCtaprocomp nota;
    nota.setConexionActiva(*ConexionGestion);
    nota.setPropiedad(QStringLiteral("PROVEEDOR"), c.proveedor);
    nota.setPropiedad(QStringLiteral("NROINTERNO"), numero);
    nota.setPropiedad(QStringLiteral("NROREAL"), numero);
    nota.setPropiedad(QStringLiteral("CODIGO"), codigo.codigo);
    for (const char *f : {"FECEMISION", "FECVENC", "FECCONTAB"})
        nota.setPropiedad(QLatin1String(f), p.fechaCierre);
    for (const char *columna : kCopiadasNota)
        nota.setPropiedad(QLatin1String(columna), v.Propiedad(QLatin1String(columna)));
    nota.setPropiedad(QStringLiteral("SIGNO"), codigo.signo);
    nota.setPropiedad(QStringLiteral("SIGNOSALDO"), 1);
    const NotaDiferencia &i = n.importes;
    const QString sufijo = n.sufijo();
    nota.setPropiedad(QStringLiteral("MONEDAIMP"), i.moneda());
    nota.setPropiedad(QStringLiteral("MONEDAORIG"), i.moneda());
    for (const auto &[columna, miembro] : kComponentesNota)
        nota.setPropiedad(QLatin1String(columna) + sufijo, i.*miembro);
    nota.setPropiedad(QStringLiteral("PERCIB") + sufijo, i.percepcionIB);
    nota.setPropiedad(QStringLiteral("TOTAL") + sufijo, i.total);

    ClsCtapro aplicacion;
    aplicacion.setConexionActiva(*ConexionGestion);
    aplicacion.setPropiedad(QStringLiteral("PROVEEDOR"), c.proveedor);
    aplicacion.setPropiedad(QStringLiteral("CABEZA"), c.cabeza);
    aplicacion.setPropiedad(QStringLiteral("CODCABEZA"), c.codigo);
    aplicacion.setPropiedad(QStringLiteral("APLICADO"), numero);
    aplicacion.setPropiedad(QStringLiteral("CODAPLICAD"), codigo.codigo);
    aplicacion.setPropiedad(QStringLiteral("NROREAL"), numero);
    for (const char *columna : {"LETRA", "RAZSOCIAL", "REFERENCIA"})
        aplicacion.setPropiedad(QLatin1String(columna), v.Propiedad(QLatin1String(columna)));
    for (const char *f : {"FECEMISION", "FECVENC", "FECCONTAB"})
        aplicacion.setPropiedad(QLatin1String(f), p.fechaCierre);
    aplicacion.setPropiedad(QStringLiteral("MONEDAORIG"), i.moneda());
    aplicacion.setPropiedad(QStringLiteral("SIGNO"), codigo.signo);
    aplicacion.setPropiedad(QStringLiteral("SIGNOSALDO"), 1);
    aplicacion.setPropiedad(QStringLiteral("TOTAL") + sufijo, i.total);

    bool bien =
        nota.Grabar(QStringLiteral("I")) && aplicacion.Grabar(QStringLiteral("I")) &&
        RutinasDorsel::GraboTasasComprobante(QStringLiteral("P"), c.proveedor, numero,
                                             codigo.codigo, i.tasasML, i.tasasME, QString()) &&
        RutinasDorsel::GraboPercepcionesComprobante(QStringLiteral("P"), c.proveedor, numero,
                                                    codigo.codigo, i.percepciones);
    if (bien && codigo.imputa) {
        RutinasDorsel::CasillasModelo importes = RutinasSarvel::CasillasNota(i);
        RutinasDorsel::TablaImputaciones tabla{};
        // The account and centre a window may leave for the model to take do not apply here.
        RutinasGenerales::ParametrosTexto[1].clear();
        RutinasGenerales::ParametrosTexto[2].clear();
        RutinasDorsel::ArmoImputacionesModelo(codigo.modelo, codigo.signoTexto, codigo.cuenta,
                                              tabla, importes, false, i.moneda(),
                                              RutinasDorsel::CuentasDeProveedor(c.proveedor));
        bien = RutinasDorsel::GraboImputaciones(c.proveedor, numero, codigo.codigo, tabla);
    }
    return bien && transaccion.commit() ? Grabacion::Hecha : Grabacion::Fallida;
}

// The listing of the notes: a line per note, the supplier's totals and the general ones.
class ListadoNotas final
{
public:
    ListadoNotas(RegistroListado &r, const Pedido &p)
        : m_p(p), m_pag(r, QStringLiteral("N.C./N.D. Saldos Impagos"),
                        [this](bool primera) { encabezado(primera); })
    {
        CeldasListado.assign(16, QString());
    }

    bool linea(const QString &proveedor, const QString &nombre, const CabezaImpaga &c,
               const QString &monedaVoucher, const CodigoNota &codigo, double importe)
    {
        if (!m_proveedor.isEmpty() && proveedor != m_proveedor && !totalProveedor())
            return false;
        m_proveedor = proveedor;
        m_nombre = nombre;
        const bool extranjera = monedaVoucher == QLatin1String("E");
        const double propio = extranjera ? c.saldoME : c.saldoML;
        const double otro = extranjera ? c.saldoML : c.saldoME;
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
        if (!m_pag.impreso())
            return true;
        return totalProveedor() && total(QStringLiteral("TOTAL GENERAL"), m_totalGeneral, false);
    }
    bool impreso() const { return m_pag.impreso(); }

private:
    QString importeNota(double v, bool extranjera) const
    {
        return RutinasImpresion::FormateoImporte(
            extranjera ? 2 : qint16(DatosGenerales.DecimalImporte), v, 14);
    }
    bool totalProveedor()
    {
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
        const bool extranjera = m_p.modo == QLatin1String("1");
        if (rayaAntes && (!m_pag.lugar() || !m_pag.linea(raya)))
            return false;
        if (!m_pag.lugar())
            return false;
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
        if (primera) {
            m_pag.linea(QStringLiteral("Desde-Hasta Numero   : ") + m_p.proveedorDesde +
                        QStringLiteral(" - ") + m_p.proveedorHasta);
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

double CotizacionAl(const QDate &fecha)
{
    double c1 = 0, c2 = 0;
    QString funcion;
    RutinasSarvel::BuscoCotizacionFecha(fecha.toString(QStringLiteral("yyyyMMdd")), c1, c2,
                                        funcion);
    return c2 != 0 ? c2 : c1;
}

Campo Controlo(const Pedido &p)
{
    if (!RutinasDorsel::ControloFechaEmision(p.fechaCierre, false, true, false, false, true)) {
        Dialogos::MsgBox(QStringLiteral("La fecha de emisión no se encuentra dentro del rango de "
                                        "fechas definido en Control de Fechas."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Control de Fechas"));
        return Campo::Fecha;
    }
    if (p.cotizacion == 0) {
        avisoNotas(QStringLiteral("Cotizacion Errónea"));
        return Campo::Cotizacion;
    }
    if (p.codigoNC.trimmed().isEmpty()) {
        avisoNotas(QStringLiteral("Codigo de Nota de Credito Inexistente"));
        return Campo::CodigoNC;
    }
    if (p.codigoND.trimmed().isEmpty()) {
        avisoNotas(QStringLiteral("Codigo de Nota de Debito Inexistente"));
        return Campo::CodigoND;
    }
    if (p.sucursal.trimmed().isEmpty())
        return Campo::Sucursal;
    return Campo::Ninguno;
}

bool Proceso(const Pedido &p, RegistroListado *listado, const Avance &avance)
{
    const QString hasta = RangoCodigos::Hasta(QStringLiteral("P"), p.proveedorHasta.trimmed());
    const QString fecha = FormatoFecha::Texto(p.fechaCierre);
    const std::vector<CabezaImpaga> cabezas = leoCabezasImpagas(p);
    RutinasSarvel::GraboAuditoria(QStringLiteral("CP"), QStringLiteral("A"),
                                  p.proveedorDesde.trimmed() + QStringLiteral(" - ") + hasta +
                                      QStringLiteral(" - ") + fecha,
                                  QStringLiteral("NC/ND Saldos Impagos"), QStringLiteral("CTAPRO"));
    std::optional<ListadoNotas> notas;
    if (listado != nullptr)
        notas.emplace(*listado, p);
    const std::optional<CodigoNota> nc = leoCodigoNota(p.codigoNC.trimmed());
    const std::optional<CodigoNota> nd = leoCodigoNota(p.codigoND.trimmed());
    const QString monedaModo =
        p.modo == QLatin1String("1") ? QStringLiteral("E") : QStringLiteral("L");
    bool bien = true;
    for (const CabezaImpaga &c : cabezas) {
        if (avance.cancelacionPedida && avance.cancelacionPedida() &&
            Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                             Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            bien = false;
            break;
        }
        if (avance.comprobante)
            avance.comprobante(c.proveedor, c.cabeza);
        if (c.saldoML == 0 && c.saldoME == 0)
            continue;
        ClsCtaprocomp v;
        v.setConexionActiva(*ConexionGestion);
        if (!v.Leer(c.proveedor, c.cabeza, c.codigo) || v.FECANULACION().isValid() ||
            v.MONEDAORIG().trimmed() != monedaModo)
            continue;
        ClsProveedo proveedor;
        proveedor.setConexionActiva(*ConexionGestion);
        if (!proveedor.Leer(c.proveedor))
            continue;
        const std::optional<NotaCalculada> n = calculoNota(p, c, v);
        if (!n)
            continue;
        const std::optional<CodigoNota> &codigo = n->diferencia > 0 ? nd : nc;
        if (!codigo)
            continue;
        if (p.generoCuentaCorriente) {
            const Grabacion g = graboNota(p, c, v, *codigo, *n);
            if (g == Grabacion::Fallida) {
                bien = false;
                break;
            }
            if (g == Grabacion::Omitida)
                continue;
        }
        if (notas && !notas->linea(c.proveedor, proveedor.RAZONSOC().trimmed(), c,
                                   v.MONEDAORIG().trimmed(), *codigo,
                                   n->importes.total * codigo->signo)) {
            bien = false;
            break;
        }
    }
    if (notas) {
        if (bien)
            bien = notas->cierro();
        PaginasListado::Termino(*listado, bien && notas->impreso());
    }
    // Told once the run has ended, its last note committed, and not for a run that stopped.
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("5020301"),
                               QStringLiteral("Desde Proveedor: ") + p.proveedorDesde.trimmed() +
                                   QStringLiteral("\nHasta Proveedor: ") + hasta +
                                   QStringLiteral("\nFecha de Cierre: ") + fecha);
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    return bien;
}

} // namespace NotasSaldosImpagos
