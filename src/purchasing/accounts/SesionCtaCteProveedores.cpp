/*
 * Serves the supplier movement lists: it builds their SQL filters and orders, loads the records
 * behind a chosen row, decides whether that row may be modified, locates its detail and approves
 * vouchers in bulk. A list row comes either from the ledger (CTAPRO) or from the vouchers
 * (CTAPROCOMP), and several functions branch on that. Filters travel as a CondicionLista, whose
 * text and bound values must grow in the same order. LeoMovimiento loads the voucher and its
 * ledger row, the pair whose totals SoloConsulta compares.
 */
#include "SesionCtaCteProveedores.h"

#include "Auditoria.h"
#include "ClsMovfdosc.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "PosteoProveedor.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace CtaCteProveedores {

namespace {

// Opens the WHERE when the text is still blank and joins with AND otherwise. It adds text only:
// the caller must append the matching values straight away, because placeholders are bound by
// position.
void agregoASesion(CondicionLista &w, const QString &condicion)
{
    w.texto += (w.texto.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
               condicion;
}

} // namespace

// With a code length of 6, an upper code "12" becomes "12zzzz", and a longer one is cut to 6. The
// lower code is only trimmed. A date bound that is invalid adds no condition, and both date limits
// are inclusive.
CondicionLista WhereLista(const RangoLista &rango, int largoCodigo, bool libro,
                          const QString &nivel)
{
    CondicionLista w;
    const QString tabla = libro ? QStringLiteral("CTAPRO") : QStringLiteral("CTAPROCOMP");
    // A partial upper code takes every code it begins; an empty one, every supplier.
    const QString hasta =
        rango.hasta.trimmed().leftJustified(std::max(largoCodigo, 1), QLatin1Char('z'), true);
    // The supplier range has to come first, as its values take the first positions in w.valores.
    w.texto = RutinasBaseDatos::ArmoRangoWhere(tabla + QStringLiteral(".PROVEEDOR"),
                                               rango.desde.trimmed(), hasta, QString(), w.valores);
    if (rango.fechaDesde.isValid()) {
        agregoASesion(w, rango.columnaFecha + QStringLiteral(">=?"));
        w.valores << rango.fechaDesde;
    }
    if (rango.fechaHasta.isValid()) {
        agregoASesion(w, rango.columnaFecha + QStringLiteral("<=?"));
        w.valores << rango.fechaHasta;
    }
    if (DatosGenerales.NMOD == QLatin1String("KEMA")) {
        // The list selects its own table alone: the supplier's level is looked up beside it.
        QVariantList valores;
        const QString n = ClsProveedo::CondicionNivel(nivel, valores, QStringLiteral("PN"));
        agregoASesion(w, QStringLiteral("EXISTS (SELECT 1 FROM PROVEEDO PN WHERE PN.NUMERO=") +
                             tabla + QStringLiteral(".PROVEEDOR AND ") + n + QLatin1Char(')'));
        // The level's values were gathered apart and join the list only now, after the dates, to
        // match where their placeholders stand in the text.
        w.valores += valores;
    }
    return w;
}

// Keeps the rows of one head together. These five columns are also the key by which LeoMovimiento
// reads a ledger row.
QString OrdenLibro()
{
    return QStringLiteral(" ORDER BY PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD");
}

// Supplier, internal number and code identify a voucher, so having all three in either order keeps
// vouchers of the same date in a stable sequence.
QString OrdenComprobantes(bool conProveedor)
{
    return conProveedor ? QStringLiteral(" ORDER BY PROVEEDOR,FECCONTAB DESC,NROINTERNO,CODIGO")
                        : QStringLiteral(" ORDER BY FECCONTAB DESC,PROVEEDOR,NROINTERNO,CODIGO");
}

// Works on a copy, so the same base filter can serve several variants. Both conditions are about
// ledger columns, so the base filter should be one built with `libro` true. The open-balance
// condition brings no bound values.
CondicionLista WhereLibro(const CondicionLista &lista, bool soloCabezas, bool soloConSaldo)
{
    CondicionLista w = lista;
    if (soloCabezas) {
        agregoASesion(w, QStringLiteral("APLICADO=?"));
        w.valores << kSinAplicar;
    }
    if (soloConSaldo)
        agregoASesion(w, ClsCtacli::CondicionSaldoAbierto(DatosGenerales.DecimalImporte));
    return w;
}

// From a ledger row, the voucher is found by that row's own NROINTERNO and CODAPLICAD, not by its
// head: a row of voucher 9 applied to head 5 loads voucher 9. From a voucher row, the voucher is
// read first and its ledger row is searched by internal number. This second path can write to the
// database.
bool LeoMovimiento(const FilaProveedor &fila, const QString &accion, ClsCtaprocomp &k, ClsCtapro &f)
{
    if (fila.libro)
        return f.Leer(fila.proveedor, fila.cabeza, fila.codCabeza, fila.aplicado, fila.codAplicado,
                      true) &&
               k.Leer(f.Proveedor(), f.NROINTERNO(), f.CODAPLICAD(), true);
    if (!k.Leer(fila.proveedor, fila.nroInterno, fila.codigo, true))
        return false;
    // For an application the ledger row must already exist; none is created, and its absence makes
    // the call fail.
    if (accion == QLatin1String("A"))
        return f.LeerPorInterno(k.Proveedor(), k.NROINTERNO(), k.CODIGO(), true);
    if (f.LeerPorInterno(k.Proveedor(), k.NROINTERNO(), k.CODIGO()))
        return true;
    // A voucher without its head: the head it stands for, written, so that what is saved or
    // removed through it later has a row to work on.
    f.Limpiar();
    // A head stands for itself: CABEZA is the voucher's own number, both code columns hold its
    // code, and APLICADO carries the mark by which WhereLibro picks out heads.
    f.setProveedor(k.Proveedor());
    f.setCabeza(k.NROINTERNO());
    f.setCODCABEZA(k.CODIGO());
    f.setAPLICADO(kSinAplicar);
    f.setCODAPLICAD(k.CODIGO());
    // Copied by name because both tables share these columns. NROINTERNO has to be among them,
    // since Apruebo finds ledger rows by it. A column for which the voucher gives no valid value
    // is left as Limpiar set it.
    for (const char *columna :
         {"CONDCOMPRA", "FECEMISION", "FECVENC",    "FECALTA",     "FECANULACION",
          "FECMOD",     "FECTRANS",   "FECCONTAB",  "LETRA",       "MONEDAORIG",
          "NROINTERNO", "NROREAL",    "RAZSOCIAL",  "REFERENCIA",  "SIGNO",
          "SIGNOSALDO", "TOTALML",    "TOTALME",    "TOTALMT",     "USOINTERNO",
          "USRMOD",     "USUARIO",    "COTIZACION", "COTIZACIONT", "XFILLER"}) {
        const QString c = QString::fromLatin1(columna);
        const QVariant v = k.Propiedad(c);
        if (v.isValid())
            f.setPropiedad(c, v);
    }
    // The new head opens with its whole total as balance, nothing being applied to it yet. With
    // signs 1 and -1, a total of 1500 gives a balance of -1500.
    const double signo = k.Signo() * k.SIGNOSALDO();
    f.setSALDOML(k.TOTALML() * signo);
    f.setPropiedad(QStringLiteral("SALDOME"), k.TOTALME() * signo);
    f.setPropiedad(QStringLiteral("SALDOMT"),
                   k.Propiedad(QStringLiteral("TOTALMT")).toDouble() * signo);
    // Read back by its full key after the insert, so that the caller works on the stored row; a
    // failure of either step makes the call fail.
    return f.Grabar(QStringLiteral("I")) &&
           f.Leer(k.Proveedor(), k.NROINTERNO(), k.CODIGO(), kSinAplicar, k.CODIGO(), true);
}

// Returns the first reason that bars modification, or an empty text when there is none. Both
// records must already be loaded, as LeoMovimiento leaves them.
QString SoloConsulta(const ClsCtaprocomp &k, const ClsCtapro &cabeza, const TipoComprobante &tipo,
                     const FilaProveedor &fila, const QString &bloqueos)
{
    const RutinasGenerales::RangoFechas rango =
        RutinasGenerales::LeoRangoFechas(QStringLiteral("51"));
    const QDate contable = k.FECCONTAB();
    // An "S" in the tenth position of `bloqueos` waives this date check alone; the later ones
    // still apply. A shorter text yields an empty character, so the range is enforced. The limits
    // themselves are allowed dates, and an invalid limit leaves that side open.
    if (bloqueos.mid(9, 1) != QLatin1String("S") &&
        ((rango.desde.isValid() && contable < rango.desde) ||
         (rango.hasta.isValid() && contable > rango.hasta)))
        return QStringLiteral("La fecha de contabilización no se encuentra dentro del rango de "
                              "fechas establecidas en parámetros. El movimiento no estará "
                              "habilitado para MODIFICAR, sólo podrá consultarlo.");
    if (tipo.tipo == QLatin1String("FF") || tipo.tipo == QLatin1String("FN"))
        return QStringLiteral("El movimiento corresponde a Fondo Fijo y no estará habilitado para "
                              "MODIFICAR, sólo podrá consultarlo.");
    // A voucher spread over several heads has only part of its total in each ledger row: 600 here
    // against a voucher of 1000 makes it read-only. Both sides are rounded first, so that
    // floating-point residue does not pass for a difference.
    if (RutinasGenerales::RedondeoImportes(cabeza.TOTALML()) !=
            RutinasGenerales::RedondeoImportes(k.TOTALML()) ||
        RutinasGenerales::RedondeoDosDecimales(cabeza.TOTALME()) !=
            RutinasGenerales::RedondeoDosDecimales(k.TOTALME()))
        return QStringLiteral("El movimiento esta reaplicado a otros comprobantes o fue depurado "
                              "parcialmente, no estará habilitado para MODIFICAR, sólo podrá "
                              "consultarlo.");
    if (!fila.usuarioAprobo.trimmed().isEmpty())
        return QStringLiteral("El comprobante está Aprobado. El movimiento no estará habilitado "
                              "para MODIFICAR sólo podrá consultarlo.");
    return QString();
}

// The result is cleared first, so nothing of a previously examined row survives. A false answer
// can still leave `tipo` set: the voucher is of a kind that has detail, but none was found.
bool HayDetalles(const FilaProveedor &fila, DetalleProveedor &detalle)
{
    detalle = {};
    const QString codigo = fila.Codigo();
    TipoComprobante tipo;
    if (fila.Vacia() || !LeoCodMovimiento(codigo, tipo))
        return false;
    if (!tipo.mercaderia.trimmed().isEmpty()) {
        detalle.tipo = QStringLiteral("I");
        detalle.items =
            BuscoClaveItems(fila.proveedor, fila.nroReal, codigo, fila.letra, fila.contable);
        return detalle.items.fecha.isValid();
    }
    detalle.tipo = QStringLiteral("F");
    const std::optional<QString> letraMovimiento =
        ClsMovfdosc::LetraDelComprobante(*ConexionGestion, fila.contable, codigo, fila.Interno(),
                                         fila.letra, QStringLiteral("Mostrar Detalle"));
    // No value means that the movement could not be read, which the user is told; an empty letter
    // means only that there is no detail, and returns false quietly.
    if (!letraMovimiento) {
        detalle.tipo.clear();
        Dialogos::MsgBox(QStringLiteral("El movimiento fue eliminado o no puede ser leido, "
                                        "refresque la grilla para ver los nuevos cambios."),
                         Dialogos::Icono::Informacion,
                         QStringLiteral("Movimientos de Proveedores"));
        return false;
    }
    detalle.letra = *letraMovimiento;
    return !letraMovimiento->isEmpty();
}

// Asks for confirmation with No as the default, reduces the rows to distinct vouchers, then
// updates them all in one transaction. The result message and the mail wait until that transaction
// has ended.
bool Apruebo(const std::vector<FilaProveedor> &filas, bool aprobar, const QString &titulo)
{
    const QString verbo = aprobar ? QStringLiteral("Aprobar") : QStringLiteral("Desaprobar");
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea ") + verbo +
                             QStringLiteral(" el(los) Comprobante(s) Seleccionado(s) ?."),
                         Dialogos::Icono::Pregunta, verbo + QStringLiteral(" Comprobante"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    clsConexion &cn = *ConexionGestion;
    // Disapproval compares USRAPROB with this same text, so the name must be cut and trimmed
    // identically in both directions.
    const QString usuario = PerfilUsuario.left(8).trimmed();
    const QString tituloSentencia = aprobar ? QStringLiteral("Aprobando Comprobante")
                                            : QStringLiteral("Desaprobando Comprobante");
    // A note applied to two heads shows twice on the ledger: each voucher is changed once, or
    // its second row would find it already changed and stop the run.
    std::vector<const FilaProveedor *> comprobantes;
    // The key is supplier, internal number and code, and the first row of each voucher is kept.
    // The list holds pointers into `filas`, which must not change during the run.
    std::set<std::tuple<QString, QString, QString>> vistos;
    for (const FilaProveedor &fila : filas)
        if (vistos.emplace(fila.proveedor, fila.Interno(), fila.Codigo()).second)
            comprobantes.push_back(&fila);
    bool hecho = false;
    {
        // One real transaction over every row: all approved or none.
        Transaccion t(cn);
        bool bien = t.Iniciada();
        for (const FilaProveedor *comprobante : comprobantes) {
            if (!bien)
                break;
            const FilaProveedor &fila = *comprobante;
            // Values follow the placeholders: the two SET columns, the three keys and, for a
            // disapproval, the user last.
            QVariantList valores;
            QString estado;
            if (aprobar) {
                valores << QDate::currentDate() << usuario;
                estado = QStringLiteral(" AND (USRAPROB IS NULL OR USRAPROB='')");
            } else {
                // Typed nulls, so that both columns are emptied and the voucher again meets the
                // condition for approval.
                valores << QVariant(QMetaType(QMetaType::QDate))
                        << QVariant(QMetaType(QMetaType::QString));
                // Only the user who approved a voucher can disapprove it; one approved by somebody
                // else matches no row and undoes the whole run.
                estado = QStringLiteral(" AND USRAPROB=?");
            }
            valores << fila.proveedor << fila.Interno() << fila.Codigo();
            if (!aprobar)
                valores << usuario;
            // The voucher row decides: one another workstation approved, disapproved or
            // removed meanwhile touches nothing and stops the run.
            qint32 afectados = 0;
            // The row count is required of the voucher alone. The ledger may hold several rows for
            // it, as when a note is applied to two heads, and there the voucher's code is in
            // CODAPLICAD.
            bien = cn.Execute(QStringLiteral("UPDATE CTAPROCOMP SET FECAPROB=?,USRAPROB=? WHERE "
                                             "PROVEEDOR=? AND NROINTERNO=? AND CODIGO=?") +
                                  estado,
                              valores, tituloSentencia, &afectados) &&
                   afectados == 1 &&
                   cn.Execute(QStringLiteral("UPDATE CTAPRO SET FECAPROB=?,USRAPROB=? WHERE "
                                             "PROVEEDOR=? AND NROINTERNO=? AND CODAPLICAD=?") +
                                  estado,
                              valores, tituloSentencia);
            if (bien)
                RutinasSarvel::GraboAuditoria(QStringLiteral("CP"),
                                              aprobar ? QStringLiteral("P") : QStringLiteral("S"),
                                              fila.proveedor + fila.Interno() + fila.Codigo(),
                                              QString(), QStringLiteral("CTAPRO"));
        }
        hecho = bien && t.commit();
    }
    const QString participio = aprobar ? QStringLiteral("Aprobó") : QStringLiteral("Desaprobó");
    if (!hecho) {
        Dialogos::MsgBox(QStringLiteral("No se pudo ") + verbo +
                             QStringLiteral(" el(los) Comprobante(s)."),
                         Dialogos::Icono::Critico, titulo);
        return false;
    }
    // Reached only after a successful commit, so no mail announces a change that was not kept.
    FRMMailWinsock::SendMail(aprobar ? QStringLiteral("5020113") : QStringLiteral("5020117"),
                             QString());
    Dialogos::MsgBox(QStringLiteral("Se ") + participio +
                         QStringLiteral(" correctamente el(los) Comprobante(s)."),
                     Dialogos::Icono::Informacion, titulo);
    return true;
}

} // namespace CtaCteProveedores
