/*
 * Applies the accepted records of an answer to the customer vouchers in the database and collects
 * the rejected ones. Proceso and ProcesoArchivo both feed procesoLinea, which finds the voucher,
 * judges it against the run's options, writes its code and only then calls the printing. Its
 * return value decides whether the next line is read, while the counts and the cancelled mark
 * gather in the shared Resultado. ProcesoArchivo checks every line beforehand; Proceso takes its
 * lines as given.
 */
#include "RespuestaRECE.h"

#include "ClsCuentaCorriente.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "LineasDanadas.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Transaccion.h"

#include <QFile>

namespace RespuestaRECE {

namespace {

bool continuo(const QString &texto)
{
    return Dialogos::MsgBox(texto + QStringLiteral("\n\nDesea Continuar con los demas "
                                                   "comprobantes ?"),
                            Dialogos::Icono::Critico, QStringLiteral("R.E.C.E."),
                            Dialogos::Botones::SiNo) == Dialogos::Respuesta::Si;
}

// Whether the voucher is done in this run, by its code and the reprocess options.
bool seHace(const ClsCtaclicomp &c, const Opciones &o)
{
    // Slashes around the code and the list make the search match whole codes: /12/ is found in
    // /7/12/ but not in /112/.
    const QString cliente = QLatin1Char('/') + c.NROREALCLI().trimmed() + QLatin1Char('/');
    const QString lista =
        o.reproceso.isEmpty()
            ? QString()
            : QLatin1Char('/') + o.reproceso.join(QLatin1Char('/')) + QLatin1Char('/');
    // A plain run takes only vouchers without a code, so the same file run again skips those
    // already written. A reprocess run takes only vouchers that have one.
    if (c.Cai().trimmed().isEmpty())
        return lista.isEmpty() && !o.reprocesarTodos;
    return o.reprocesarTodos || lista.contains(cliente);
}

bool conFacturasServicio()
{
    return DatosGenerales.NMOD == QLatin1String("PYLO") ||
           DatosGenerales.NMOD == QLatin1String("DRUV");
}

// Whether the voucher belongs to the window's mode; one with a service invoice of its own
// counts as a service voucher.
bool enModo(const ClsCtaclicomp &c, const QString &funcion, const QString &modo,
            bool facturaServicio)
{
    // Character 22 of the code's row, when not blank, ties the voucher to mode A; a blank one
    // belongs to the other modes.
    const bool mueveStock = !funcion.mid(21, 1).trimmed().isEmpty();
    if (mueveStock != (modo == QLatin1String("A")))
        return false;
    // A PEDIDO of exactly two characters makes it a service even where no FC row was found or
    // looked for.
    const bool servicio = facturaServicio || c.PEDIDO().trimmed().size() == 2;
    if (modo == QLatin1String("S"))
        return servicio;
    if (modo == QLatin1String("C"))
        return !servicio;
    return true;
}

void describoTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    Esquema::Registro({{QStringLiteral("FC"),
                        {De("IDFC", Tipo::Entero), Texto("CLIENTE", 10), Texto("LETRA", 1),
                         Texto("COMPROBANTE", 12), Texto("CAE", 14)},
                        Esquema::Nombres({"IDFC"}),
                        {}}});
}

} // namespace

void RegistroTablas()
{
    Esquema::RegistroDiferido(&describoTablas);
}

qint64 BuscarIdServicio(const ClsCtaclicomp &comprobante, const QString &modo)
{
    if (modo == QLatin1String("A"))
        return -1;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT IDFC FROM FC WHERE CLIENTE=? AND LETRA=? AND COMPROBANTE=? "
                           "ORDER BY IDFC"),
            QVariantList{comprobante.NROREALCLI().trimmed(), comprobante.Letra().trimmed(),
                         comprobante.NroReal().trimmed()},
            3, 3, Gestion()))
        return -1;
    // The lowest IDFC when several rows match, since only the first is read.
    return rst.Fields(QStringLiteral("IDFC")).toLongLong();
}

std::vector<Rechazado> Rechazados(const QStringList &lineas)
{
    std::vector<Rechazado> v;
    for (const QString &l : lineas)
        if (const auto r = LeoRechazado(l))
            v.push_back(*r);
    return v;
}

bool Rechazados(const QString &ruta, std::vector<Rechazado> &rechazados)
{
    // Cleared before opening, so a file that fails to open leaves an empty list and not the one of
    // an earlier call.
    rechazados.clear();
    return RecorroArchivo(ruta, [&rechazados](const QString &l) {
        if (const auto r = LeoRechazado(l))
            rechazados.push_back(*r);
        return true;
    });
}

std::optional<Encontrado> BuscoComprobante(const QString &tipo, const QString &numero,
                                           const QDate &emision)
{
    if (numero.isEmpty() || !emision.isValid())
        return std::nullopt;
    // The query narrows by number and date only; the loop then translates each row's code and
    // letter into a type and compares it as text, so 1 would not match 01. The first match in the
    // statement's order wins.
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLIENTE,CODIGO,LETRA,(SELECT FUNCION FROM TABLAS WHERE CLAVE=") +
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                           QStringLiteral("CTACLICOMP.CODIGO")) +
            QStringLiteral(") AS FUNCION FROM CTACLICOMP WHERE NROREAL=? AND FECEMISION=? "
                           "ORDER BY CLIENTE,NROINTERNO,CODIGO"),
        QVariantList{numero, emision}, 3, 3, Gestion());
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        // Offsets 28 and 15 are the positions 29 and 16 that tipoAfipDe reads for the request
        // file, so both translate a voucher alike.
        const QString traducido = RutinasDorsel::TraduzcoComprobanteAfip(
            funcion.mid(28, 2).trimmed(), funcion.mid(15, 2).trimmed(),
            rst.Texto(QStringLiteral("LETRA")).left(1), QStringLiteral("N"));
        if (traducido == tipo)
            return Encontrado{rst.Texto(QStringLiteral("CLIENTE")).trimmed(),
                              rst.Texto(QStringLiteral("CODIGO")).trimmed(), funcion};
    }
    return std::nullopt;
}

namespace {

// One line of the answer, in file order: false when the run stops there.
bool procesoLinea(const QString &linea, const Opciones &opciones, const Impresion &imprimo,
                  const std::function<bool()> &cancelo, Resultado &resultado,
                  const std::function<void(const QString &)> &estado, bool conFC)
{
    // Asked before anything of the line is done, so a stop never falls between the writing of a
    // voucher and its printing.
    if (cancelo && cancelo()) {
        resultado.cancelado = true;
        return false;
    }
    const std::optional<Aceptado> a = LeoAceptado(linea);
    if (!a)
        return true;
    // Counts accepted records, including those not found or left out below; actualizados counts
    // only the ones committed.
    ++resultado.leidos;
    const QString mostrado = RutinasDorsel::FormateoNumeroComprobante(a->numero, {});
    const QString fecha = a->emision.toString(QStringLiteral("dd/MM/yyyy"));
    const std::optional<Encontrado> e = BuscoComprobante(a->tipo, a->numero, a->emision);
    if (!e) {
        // Yes leaves this voucher and goes on with the next line; No ends the run as cancelled.
        if (!continuo(QStringLiteral("No se encontró el comprobante ") + mostrado +
                      QStringLiteral(" con Fecha de Emision ") + fecha)) {
            resultado.cancelado = true;
            return false;
        }
        return true;
    }
    // What the run judges and writes of the voucher, and what the printing needs to find
    // its copies; the printing reads the rest when one prints.
    static const QStringList columnas{QStringLiteral("LETRA"),      QStringLiteral("NROREAL"),
                                      QStringLiteral("NROREALCLI"), QStringLiteral("PEDIDO"),
                                      QStringLiteral("CAI"),        QStringLiteral("VTOCAI"),
                                      QStringLiteral("MONEDAORIG"), QStringLiteral("MONEDAIMP")};
    ClsCtaclicomp c;
    c.setConexionActiva(Gestion());
    if (!c.LeerColumnas(e->cliente, a->numero, e->codigo, columnas)) {
        if (!continuo(QStringLiteral("No se encontró el comprobante ") + mostrado +
                      QStringLiteral(" con Fecha de Emision ") + fecha +
                      QStringLiteral(" del Cliente ") + e->cliente)) {
            resultado.cancelado = true;
            return false;
        }
        return true;
    }
    // Without FC the id stays -1, which enModo takes as no service invoice and the writing below
    // as no second update.
    const qint64 idServicio = conFC ? BuscarIdServicio(c, opciones.modo) : -1;
    if (!seHace(c, opciones) || !enModo(c, e->funcion, opciones.modo, idServicio != -1))
        return true;
    const QString rotulo = QStringLiteral("Cliente: ") + c.NROREALCLI().trimmed() +
                           QStringLiteral("  Comprobante: ") + c.Letra().trimmed() +
                           QLatin1Char(' ') + mostrado;
    if (estado)
        estado(rotulo + QStringLiteral(" Actualizando Comprobante"));
    // Must stay after seHace, which judges by the code stored before: set earlier, the voucher
    // would look already coded.
    c.setCai(a->cae);
    c.setVTOCAI(a->vencimiento);
    {
        // The commit comes only once both the voucher and its FC row, if it has one, are written.
        // When a step fails the run goes on with the next line, and this voucher is neither
        // counted nor printed. The block ends the transaction object's life before the printing
        // starts.
        Transaccion t(Gestion());
        const bool escrito =
            t.Iniciada() && c.Grabar(QStringLiteral("U")) &&
            (idServicio == -1 ||
             RutinasBaseDatos::EjecutoUnRegistro(
                 QStringLiteral("UPDATE FC SET CAE=? WHERE IDFC=?"), {a->cae, idServicio},
                 Gestion(), QStringLiteral("Actualizando CAE en la Tabla FC")));
        if (escrito && t.commit())
            ++resultado.actualizados;
        else
            return true;
    }
    if (estado)
        estado(rotulo + QStringLiteral(" Procesando"));
    // By now the voucher is committed and counted, so a false here stops the run without undoing
    // it. With an empty imprimo the run only updates.
    if (imprimo && !imprimo(c, *a, idServicio)) {
        resultado.cancelado = true;
        return false;
    }
    return true;
}

} // namespace

void Proceso(const QStringList &lineas, const Opciones &opciones, const Impresion &imprimo,
             const std::function<bool()> &cancelo, Resultado &resultado,
             const std::function<void(const QString &)> &estado)
{
    resultado = Resultado();
    const bool conFC = conFacturasServicio();
    for (const QString &linea : lineas)
        if (!procesoLinea(linea, opciones, imprimo, cancelo, resultado, estado, conFC))
            break;
}

bool ProcesoArchivo(const QString &ruta, const Opciones &opciones, const Impresion &imprimo,
                    const std::function<bool()> &cancelo, Resultado &resultado,
                    const std::function<void(const QString &)> &estado,
                    const std::function<void(qint64 lineas)> &lineas)
{
    resultado = Resultado();
    LineasDanadas danadas;
    qint64 n = 0;
    if (!RecorroArchivo(ruta, [&](const QString &l) {
            // Counts lines of every kind, from 1. The reading goes on after a defect, so that one
            // pass checks the whole file.
            ++n;
            if (const QString defecto = DefectoDeLinea(l); !defecto.isEmpty())
                danadas.Anoto(n, defecto);
            return true;
        })) {
        resultado.cancelado = true;
        return false;
    }
    if (danadas.Hay()) {
        Dialogos::MsgBox(danadas.Texto(ruta), Dialogos::Icono::Critico, QStringLiteral("R.E.C.E."));
        resultado.cancelado = true;
        // True here means only that the file could be read; the caller learns from cancelado that
        // nothing was processed.
        return true;
    }
    if (lineas)
        lineas(n);
    const bool conFC = conFacturasServicio();
    return RecorroArchivo(ruta, [&](const QString &l) {
        return procesoLinea(l, opciones, imprimo, cancelo, resultado, estado, conFC);
    });
}

} // namespace RespuestaRECE
