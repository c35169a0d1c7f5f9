/*
 * Backs the stock movements list and its edit window: builds the list queries, decides what a
 * command may do with the selected row, checks a movement's header and keeps its lines in memory.
 * ProcesoOpcion records the command, mode and code in the session, and ControloCabeza later reads
 * that session to tell a new movement, a modification and a transfer apart. ItemsMovimiento loads
 * stored lines with CargoItems, hands them out with RegistroNuevo or RegistroDe, takes them back
 * with TomoRegistro, and saves or restores its state as JSON. Its arrays share one row index, and
 * each row's mark tells whether it is stored, new, modified or deleted. Module settings come from
 * the global DatosGenerales.
 */
#include "MovimientosStock.h"

#include "ApoyoRutinas.h"
#include "ArchivoIni.h"
#include "Bloqueos.h"
#include "ClsDespacho.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ModificacionesControles.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "TablasFilas.h"

#include <QJsonArray>

namespace MovimientosStock {

namespace {

// Positions count from 1, as in the record layout, while mid() counts from 0: position 16 with
// length 2 takes indexes 15 and 16.
QString EnFuncion(const QString &funcion, int posicion, int largo = 1)
{
    return funcion.mid(posicion - 1, largo);
}

// Exact, case-sensitive match. It serves movement kinds, command codes and the NMOD setting alike.
bool EsTipo(const QString &tipo, std::initializer_list<const char *> tipos)
{
    for (const char *t : tipos)
        if (tipo == QLatin1String(t))
            return true;
    return false;
}

// The position of the user's options that bars the codes of a kind; 0 for a kind never barred.
int PosicionDelTipo(const QString &tipo)
{
    // The order of this table is the rule: the index plus 4 is the option position, so "VM" gives
    // 4, "AI" 6 and "FP" 8. Inserting a kind in the middle would shift the rights of those after
    // it.
    static const char *const kTipos[] = {"VM", "VP", "AI", "RE", "FP"};
    for (int i = 0; i < 5; ++i)
        if (tipo == QLatin1String(kTipos[i]))
            return 4 + i;
    return 0;
}

// Line numbers are kept as text padded with zeros to a width of four: 7 becomes "0007".
QString Cuatro(int numero)
{
    return QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
}

// The arrays hold amounts as text, so what later calculations read back is this formatted value,
// with the decimals set for quantities.
QString TextoCantidad(double valor)
{
    return RutinasGenerales::FormateoNumero(valor, DatosGenerales.DecimalCantidades);
}

QString TextoPrecio(double valor)
{
    return RutinasGenerales::FormateoNumero(valor, DatosGenerales.DecimalPrecios);
}

QString TextoPrecioME(double valor)
{
    return RutinasGenerales::FormateoNumero(valor, DatosGenerales.DecimalPreciosME);
}

void Aviso(const QString &texto, Dialogos::Icono icono, const QString &titulo)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

// A reception keeps the key of the transfer it came from in the ORIG columns, so a header pointing
// back at this row means it was already received. The result of Abro is taken as the answer.
bool ExisteRecepcion(const FilaLista &fila)
{
    Recordset rst;
    return ApoyoRutinas::Abro(rst,
                              QStringLiteral("SELECT CODMOV FROM ITCABEZA WHERE FECEMIORIG=? AND "
                                             "CODMOVORIG=? AND NROCOMORIG=? AND LETRAORIG=?"),
                              {fila.emision, fila.codigo.trimmed(), fila.numero.trimmed(),
                               RutinasBaseDatos::ValorTexto(fila.letra)});
}

} // namespace

// Positions count from 1 and only "S" bars. A position past the end of the string is not barred,
// so with "NNS" position 3 is barred and position 17 is not.
bool Barrada(const QString &opciones, int posicion)
{
    return posicion >= 1 && posicion <= opciones.size() &&
           opciones[posicion - 1] == QLatin1Char('S');
}

// Cuts the fixed-position record of table key SI121 plus the code into fields. When the record is
// blank, it returns early with `existe` false and the other fields at their defaults, so callers
// test `existe` before relying on the rest.
CodigoMovimiento LeoCodigoMovimiento(const QString &codigo)
{
    CodigoMovimiento c;
    // Padding to 100 makes a short record give blanks in the fields it lacks, rather than empty
    // texts.
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo)
                                .leftJustified(100, QLatin1Char(' '));
    // The padded text is never empty, so existence has to be judged on its trimmed form.
    c.existe = !funcion.trimmed().isEmpty();
    if (!c.existe)
        return c;
    c.nombre = EnFuncion(funcion, 1, 15).trimmed();
    c.tipo = EnFuncion(funcion, 16, 2);
    // A blank or non-numeric character gives 0 here.
    c.numerador = EnFuncion(funcion, 19).toInt();
    c.formato = EnFuncion(funcion, 21).trimmed();
    c.sentido = EnFuncion(funcion, 22);
    c.actualizaPPP = EnFuncion(funcion, 23);
    c.ultimaCompra = EnFuncion(funcion, 24);
    c.asiento = EnFuncion(funcion, 50).trimmed();
    c.depositoEntrada = EnFuncion(funcion, 54, 2).trimmed();
    c.depositoSalida = EnFuncion(funcion, 56, 2).trimmed();
    // A movement in one direction keeps no default deposit for the other side, even if the record
    // has one; "T" keeps both. RegistroNuevo reads an empty deposit here as one that the code does
    // not fix.
    if (c.sentido == QLatin1String("S"))
        c.depositoEntrada.clear();
    if (c.sentido == QLatin1String("E"))
        c.depositoSalida.clear();
    return c;
}

// Vista::Ninguna leaves the switch and takes the return at the end, which also covers a value
// outside the enum.
ColumnasPartes TituloGrilla(Vista vista)
{
    switch (vista) {
    case Vista::Proveedores:
        return {QStringLiteral("Proveedor"), true, true, false};
    case Vista::Clientes:
        return {QStringLiteral("Cliente"), true, true, true};
    case Vista::SoloStock:
        return {QString(), false, false, false};
    case Vista::Ninguna:
        break;
    }
    return {QStringLiteral("Clte/Prov."), true, false, true};
}

// Returns the select, condition and order as separate pieces. The party views join with CLIENTES
// or PROVEEDO by number, so a movement whose party is not found there drops out of the list.
// `columnas` needs at least one name other than RAZONSOC, or the select list would start with a
// comma.
ConsultaLista ConsultaCabezas(const QStringList &columnas, const QDate &desde, const QDate &hasta,
                              Vista vista)
{
    QStringList lista;
    // RAZONSOC is not read from ITCABEZA: the party views add it from the joined table, and the
    // other two views return no such column.
    for (const QString &c : columnas)
        if (c != QLatin1String("RAZONSOC"))
            lista << QStringLiteral("ITCABEZA.") + c;
    ConsultaLista consulta;
    consulta.seleccion = QStringLiteral("SELECT ") + lista.join(QLatin1Char(','));
    // Both ends of the date range are included.
    consulta.condicion =
        QStringLiteral(" WHERE ITCABEZA.FECEMISION>=") + RutinasBaseDatos::FechaSQL(desde) +
        QStringLiteral(" AND ITCABEZA.FECEMISION<=") + RutinasBaseDatos::FechaSQL(hasta);
    // Both party views demand a sale condition. Empty text and NULL are tested separately because
    // SQL does not treat them as equal on every database.
    const QString conVenta =
        QStringLiteral(" AND (ITCABEZA.CONDVENTA <> '' AND ITCABEZA.CONDVENTA IS NOT NULL)");
    switch (vista) {
    // ITCABEZA.CLIENTE holds a client's or a supplier's number, so the number alone cannot tell
    // them apart. VENDEDOR decides: filled in for this view, blank for the supplier view.
    case Vista::Clientes:
        consulta.seleccion += QStringLiteral(",CLIENTES.RAZONSOC FROM ITCABEZA,CLIENTES");
        consulta.condicion +=
            QStringLiteral(" AND ITCABEZA.CLIENTE = CLIENTES.NUMERO AND (ITCABEZA.VENDEDOR <> '' "
                           "AND ITCABEZA.VENDEDOR IS NOT NULL)") +
            conVenta;
        break;
    case Vista::Proveedores:
        consulta.seleccion += QStringLiteral(",PROVEEDO.RAZONSOC FROM ITCABEZA,PROVEEDO");
        consulta.condicion +=
            QStringLiteral(" AND ITCABEZA.CLIENTE = PROVEEDO.NUMERO AND (ITCABEZA.VENDEDOR = '' "
                           "OR ITCABEZA.VENDEDOR IS NULL)") +
            conVenta;
        break;
    // No join here: these movements have neither salesperson nor party, so there is no name to
    // look up.
    case Vista::SoloStock:
        consulta.seleccion += QStringLiteral(" FROM ITCABEZA");
        consulta.condicion +=
            QStringLiteral(" AND (ITCABEZA.VENDEDOR = '' OR ITCABEZA.VENDEDOR IS NULL) AND "
                           "(ITCABEZA.CLIENTE = '' OR ITCABEZA.CLIENTE IS NULL)");
        break;
    case Vista::Ninguna:
        consulta.seleccion += QStringLiteral(" FROM ITCABEZA");
        break;
    }
    consulta.orden = QStringLiteral(
        " ORDER BY ITCABEZA.FECEMISION,ITCABEZA.CODMOV,ITCABEZA.NROCOMP,ITCABEZA.LETRA");
    return consulta;
}

// Emission date, code, number and letter together identify a movement; the values must stay in the
// order of the question marks. The join leaves out a line whose article is not in ARTICULO.
ConsultaLista ConsultaItems(const FilaLista &fila)
{
    return {QStringLiteral("SELECT ITITEMS.*,ARTICULO.DESCRIP FROM ITITEMS,ARTICULO"),
            QStringLiteral(" WHERE ITITEMS.FECEMISION=? AND ITITEMS.CODMOV=? AND "
                           "ITITEMS.NROCOMP=? AND ITITEMS.LETRA=? AND "
                           "ARTICULO.NUMERO=ITITEMS.ARTICULO"),
            QStringLiteral(" ORDER BY ITITEMS.ITEM"),
            {fila.emision, fila.codigo.trimmed(), fila.numero.trimmed(),
             RutinasBaseDatos::ValorTexto(fila.letra)}};
}

// Uses the movement's four-part key plus the line number, since serials hang from a single line.
ConsultaLista ConsultaSeries(const FilaLista &fila, const QString &item)
{
    return {QStringLiteral("SELECT ITSERIE.NROSERIE FROM ITSERIE"),
            QStringLiteral(" WHERE FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=? AND "
                           "ITEM=?"),
            QStringLiteral(" ORDER BY NROSERIE"),
            {fila.emision, fila.codigo.trimmed(), fila.numero.trimmed(),
             RutinasBaseDatos::ValorTexto(fila.letra), item.trimmed()}};
}

// Looks the movement up by client, internal number and code; date and letter take no part.
// ProcesoOpcion uses it to decide whether a movement made by billing may be deleted.
bool HayEnCtaCte(const FilaLista &fila)
{
    Recordset rst;
    return ApoyoRutinas::Abro(
        rst,
        QStringLiteral(
            "SELECT CLIENTE FROM CTACLICOMP WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=?"),
        {fila.cliente.trimmed(), fila.numero.trimmed(), fila.codigo.trimmed()});
}

// Commands that need no selected row are settled first, then those that do. A refusal returns `d`
// without an action, but the session already carries the new command and mode. The exception is
// "M", which still opens the movement, read-only, when a check refuses it.
Decision ProcesoOpcion(Sesion &sesion, const QString &comando, const FilaLista &fila,
                       const QString &titulo)
{
    Decision d;
    sesion.modoOperacion = comando;
    sesion.comandoActual = comando;
    sesion.modificable = true;
    // This lambda asks VerificoInhabilitacion, while the function Barrada, with a capital, reads
    // the option string directly. The two names differ only in case, so take care which one a
    // check uses.
    const auto barrada = [&](int posicion) {
        return RutinasGenerales::VerificoInhabilitacion(posicion, sesion.opciones);
    };
    if (comando == QLatin1String("N")) {
        if (!barrada(1)) {
            d.accion = Accion::Nuevo;
            d.filtroCodigos = QStringLiteral("ART");
        }
        return d;
    }
    if (comando == QLatin1String("9")) {
        sesion.mostrarItems = !sesion.mostrarItems;
        d.accion = Accion::Items;
        return d;
    }
    if (comando == QLatin1String("10") || comando == QLatin1String("11") ||
        comando == QLatin1String("12")) {
        const Vista elegida = comando == QLatin1String("10")   ? Vista::Clientes
                              : comando == QLatin1String("11") ? Vista::Proveedores
                                                               : Vista::SoloStock;
        // Choosing the view already active switches it off, back to Vista::Ninguna, and shows no
        // notice.
        if (sesion.vista == elegida) {
            sesion.vista = Vista::Ninguna;
        } else {
            sesion.vista = elegida;
            static const char *const kAvisos[] = {
                "Al mostrar la razón social pueden quedar movimientos excluidos de la consulta "
                "ya que no se los podra vincular con los Clientes.",
                "Al mostrar la razón social pueden quedar movimientos excluidos de la consulta "
                "ya que no se los podra vincular con los Proveedores.",
                "Al mostrar los movimientos por stock pueden quedar movimientos excluidos de la "
                "consulta ya que sólo se verán los realizados por la opción de movimientos de "
                "Stock."};
            // Commands "10", "11" and "12" become indexes 0, 1 and 2, so the notices must keep the
            // order clients, suppliers, stock.
            Aviso(QString::fromUtf8(kAvisos[comando.toInt() - 10]), Dialogos::Icono::Informacion,
                  titulo);
        }
        d.accion = Accion::Vista;
        return d;
    }
    // An invalid emission date stands for no selected row.
    const bool conFila = fila.emision.isValid();
    if (comando == QLatin1String("13")) {
        if (conFila)
            d.accion = Accion::Adjuntos;
        return d;
    }
    // A reprint only needs a row, the right at position 11 and a code that still exists. It
    // returns before the annulled, billing and emission date checks, so those do not stop it.
    if (comando == QLatin1String("6")) {
        if (!conFila || Barrada(sesion.opciones, 11))
            return d;
        sesion.codigo = LeoCodigoMovimiento(fila.codigo);
        if (sesion.codigo.existe)
            d.accion = Accion::Reimprimir;
        return d;
    }
    // From here on the command is one of these five and there is a row; the final else branches
    // below count on that.
    if (!EsTipo(comando, {"M", "E", "C", "I", "7"}) || !conFila)
        return d;
    // Receiving and generating a transfer write a new movement: the rights of the menu hold
    // here too, whatever reaches the dispatcher.
    if ((comando == QLatin1String("E") && barrada(2)) ||
        (comando == QLatin1String("7") && barrada(12)) ||
        (comando == QLatin1String("C") && barrada(10)) ||
        (comando == QLatin1String("I") && barrada(1)))
        return d;
    // Generating a transfer leaves before the checks on the source's state and code. The code of
    // the new movement is checked later by ControloCabeza. The mode becomes "N" while
    // comandoActual stays "I", which is how later steps still recognise a transfer.
    if (comando == QLatin1String("I")) {
        sesion.modoOperacion = QStringLiteral("N");
        d.accion = Accion::Transferir;
        d.filtroCodigos = QStringLiteral("TRANSFSTOCK");
        return d;
    }

    bool sigue = true;
    // Only notes the refusal instead of returning, because "M" has to go on and open the movement
    // for consultation.
    const auto rehuso = [&](const char *texto,
                            Dialogos::Icono icono = Dialogos::Icono::Informacion) {
        Aviso(QString::fromUtf8(texto), icono, titulo);
        sigue = false;
    };
    if (fila.Anulada()) {
        if (comando == QLatin1String("M"))
            rehuso("No se puede Modificar un movimiento Anulado; sólo podrá consultarlo.");
        else if (comando == QLatin1String("C"))
            rehuso("No se puede Recepcionar una Transferencia de un movimiento Anulado.");
        else
            rehuso("No se puede Eliminar movimiento Anulado.");
    } else if (fila.DeFacturacion()) {
        if (comando == QLatin1String("M"))
            rehuso("No se puede Modificar un movimiento hecho por Facturación; sólo podrá "
                   "consultarlo.");
        else if (comando == QLatin1String("E")) {
            // A movement made by billing can be deleted only while it has no row in the current
            // account. If it has none, `sigue` stays true and the date and code checks below still
            // apply.
            if (HayEnCtaCte(fila))
                rehuso("No se puede Eliminar un movimiento hecho por Facturación.");
        } else
            rehuso("No se puede Anular un movimiento hecho por Facturación; sólo podrá "
                   "consultarlo.");
    }
    // A reception skips the date control on its source, since what it writes is a new movement
    // whose own date ControloCabeza checks. This branch shows no notice of its own.
    if (sigue && comando != QLatin1String("C") &&
        !RutinasDorsel::ControloFechaEmision(fila.emision, false, false, false, true, true))
        sigue = false;
    if (sigue) {
        sesion.codigo = LeoCodigoMovimiento(fila.codigo);
        const int posicion = PosicionDelTipo(sesion.codigo.tipo);
        // The chain gives at most one notice. Existence comes first because the kind and direction
        // of a missing code mean nothing, and the reception query comes last so that it runs only
        // for a real transfer.
        if (!sesion.codigo.existe)
            rehuso("No existe el código de movimiento", Dialogos::Icono::Exclamacion);
        else if (posicion > 0 && Barrada(sesion.opciones, posicion))
            rehuso("Operación Inhabilitada para el comprobante/usuario.",
                   Dialogos::Icono::Exclamacion);
        else if (comando == QLatin1String("C") && sesion.codigo.sentido != QLatin1String("T"))
            rehuso("El movimiento seleccionado no es una transferencia.",
                   Dialogos::Icono::Exclamacion);
        else if (comando == QLatin1String("C") && ExisteRecepcion(fila))
            rehuso("Ya se Realizo la Recepción de la Transferencia.");
    }

    if (comando == QLatin1String("M")) {
        // Any refusal above turns into read-only here. The later checks run only while the
        // movement is still modifiable, so the user does not get a second reason.
        sesion.modificable = sigue && !Barrada(sesion.opciones, 3);
        const PeriodoArea &rango = DatosGenerales.PeriodoStock;
        // "S" at position 17 waives this period check, whereas "S" at position 19 below switches
        // the production check on. A missing bound leaves that side open, and the bounds
        // themselves are allowed: with a range starting on 1 March, a movement of 1 March can be
        // modified and one of 28 February cannot.
        if (sesion.modificable && !Barrada(sesion.opciones, 17) &&
            ((rango.IngresoDesde.isValid() && fila.emision < rango.IngresoDesde) ||
             (rango.IngresoHasta.isValid() && fila.emision > rango.IngresoHasta))) {
            Aviso(QStringLiteral("La fecha de emisión no se encuentra dentro del rango de fechas "
                                 "establecidas en parámetros. El movimiento no estará habilitado "
                                 "para MODIFICAR, sólo podrá consultarlo."),
                  Dialogos::Icono::Informacion, titulo);
            sesion.modificable = false;
        }
        if (sesion.modificable && !fila.ordenProduccion.trimmed().isEmpty() &&
            Barrada(sesion.opciones, 19)) {
            Aviso(QStringLiteral("El Movimiento fue ingresado por el módulo de Producción, NO "
                                 "puede ser modificado, sólo podrá consultarlo."),
                  Dialogos::Icono::Informacion, titulo);
            sesion.modificable = false;
        }
        d.accion = Accion::Abrir;
        d.modificable = sesion.modificable;
        // The code filter follows the final state, so it must be chosen after the last check that
        // can clear `modificable`.
        d.filtroCodigos = sesion.modificable ? QStringLiteral("ART") : QStringLiteral("LMSTOCK");
        return d;
    }
    if (!sigue)
        return d;
    if (comando == QLatin1String("E"))
        d.accion = Accion::Eliminar;
    else if (comando == QLatin1String("7"))
        d.accion = Accion::Anular;
    else {
        // Only "C" arrives here, since "I" returned earlier. The reception is saved as a new
        // movement, so the mode changes to "N" and comandoActual keeps "C".
        sesion.modoOperacion = QStringLiteral("N");
        d.accion = Accion::Transferir;
        d.filtroCodigos = QStringLiteral("TRANSFSTOCK");
    }
    return d;
}

// Empty when the code fixes no entry deposit, and also for a code of direction "S", whose entry
// deposit LeoCodigoMovimiento clears.
QString DepositoTransferencia(const CodigoMovimiento &codigo)
{
    return codigo.depositoEntrada;
}

// Returns the name of the first field that fails, or an empty text when the header passes. A blank
// code, branch or transport is returned without a notice. It also refreshes `sesion.codigo` from
// the code typed, and `sesion.letra` for a new "RE" movement.
QString ControloCabeza(Sesion &sesion, const Cabeza &cabeza, const QString &titulo)
{
    if (cabeza.codigo.trimmed().isEmpty())
        return QStringLiteral("COMCodMov");
    sesion.codigo = LeoCodigoMovimiento(cabeza.codigo);
    if (!sesion.codigo.existe) {
        Aviso(QStringLiteral("No existe el código de movimiento"), Dialogos::Icono::Exclamacion,
              titulo);
        return QStringLiteral("COMCodMov");
    }
    // ValidoContrato is consulted only for this NMOD value; elsewhere the reference is not
    // checked.
    if (DatosGenerales.NMOD == QLatin1String("PELN") &&
        !Modificaciones::ValidoContrato(cabeza.referencia, true))
        return QStringLiteral("TXTReferencia");
    // The command is tested, not the mode, because ProcesoOpcion sets the mode to "N" for
    // transfers too.
    const bool transferencia = EsTipo(sesion.comandoActual, {"C", "I"});
    if (transferencia) {
        if (sesion.codigo.sentido != QLatin1String("T")) {
            Aviso(QStringLiteral("El código de movimiento debe ser una transferencia."),
                  Dialogos::Icono::Informacion, titulo);
            return QStringLiteral("COMCodMov");
        }
        // `sesion.origen` must hold the source row by now. The same day is accepted: for a source
        // of 10 March, 10 March passes and 9 March is refused.
        if (cabeza.emision < sesion.origen.emision) {
            Aviso(QStringLiteral("La fecha de emisión no puede menor a la fecha del movimiento."),
                  Dialogos::Icono::Informacion, titulo);
            return QStringLiteral("TXTEmision");
        }
    }
    if (cabeza.sucursal.trimmed().isEmpty())
        return QStringLiteral("COMSucursal");
    // Applies only to a new movement whose code has a format; a blank format was trimmed to empty
    // when the code was read.
    if (!sesion.codigo.formato.isEmpty() && sesion.modoOperacion == QLatin1String("N") &&
        RutinasDorsel::VerificoSucursalElectronica(cabeza.sucursal, QString())) {
        Aviso(QStringLiteral("No puede dar de alta por esta opción un movimiento con una sucursal "
                             "asignada para emitir comprobantes electrónicos."),
              Dialogos::Icono::Informacion, titulo);
        return QStringLiteral("COMSucursal");
    }
    if (cabeza.transporte.trimmed().isEmpty())
        return QStringLiteral("COMTransporte");
    // A modification had the stored date controlled in ProcesoOpcion before it was opened.
    if (sesion.comandoActual != QLatin1String("M") &&
        !RutinasDorsel::ControloFechaEmision(cabeza.emision, false, false, false, true, true))
        return QStringLiteral("TXTEmision");
    // Repeated from ProcesoOpcion because "N" and "I" never reach the check there, and the code in
    // the header may not be the one of the selected row.
    const int posicion = PosicionDelTipo(sesion.codigo.tipo);
    if (posicion > 0 && Barrada(sesion.opciones, posicion)) {
        Aviso(QStringLiteral("Comprobante Inhabilitado para el usuario."),
              Dialogos::Icono::Exclamacion, titulo);
        return QStringLiteral("COMCodMov");
    }
    if (sesion.codigo.tipo == QLatin1String("RE") && sesion.modoOperacion == QLatin1String("N"))
        sesion.letra = RutinasDorsel::ObtengoLetraRemito();
    // Only a new movement is held back by a zero rate; a stored one can be saved with the rate it
    // has.
    if (sesion.modoOperacion == QLatin1String("N") && cabeza.cotizacion == 0) {
        Aviso(QStringLiteral("La cotización no puede ser cero."), Dialogos::Icono::Exclamacion,
              titulo);
        return QStringLiteral("TXTCotizacion");
    }
    return QString();
}

// ---- items ----

void ItemsMovimiento::Limpio()
{
    // Gives the parallel arrays the same number of rows, so that one index reaches the same line
    // in each of them. A new array for lines must be resized here and emptied in EliminoFila.
    m_items.Redimensiono(kFilasArreglo, 8);
    m_extras.Redimensiono(kFilasArreglo, 13);
    m_talles.Redimensiono(kFilasArreglo, kTalles);
    m_series.Redimensiono(kFilasArreglo, kSeries);
    m_vencimientos.Redimensiono(kFilasArreglo, kSeries);
    m_marcas = QStringList(kFilasArreglo, QString());
    ItemsComprobante.assign(kFilasArreglo, ItemComprobante{});
    // -1 means no lines: the next one goes to index 0, and RegistroNuevo finds no previous line to
    // copy from.
    m_ultimaFila = -1;
    m_ultimoNumero = 0;
    m_contador = 0;
}

// A line counts as used when it has an article. The range test comes first so that an index
// outside the array is answered with false without reading it. A deleted line also gives false.
bool ItemsMovimiento::EnUso(int fila) const
{
    return fila >= 0 && fila < kFilasArreglo && !m_items(fila, Articulo).trimmed().isEmpty();
}

// Multiplies price by quantity, rounds with RedondeoML and stores the result as text: 2.50 by 3
// gives 7.50 with two decimals. Price and quantity must already be in the row.
void ItemsMovimiento::CalculoImporte(int fila)
{
    const double importe = ApoyoRutinas::RedondeoML(ApoyoRutinas::Numero(m_items, fila, Precio) *
                                                    ApoyoRutinas::Numero(m_items, fila, Cantidad));
    m_items(fila, Importe) =
        RutinasGenerales::FormateoNumero(importe, DatosGenerales.DecimalImporte);
}

// Copies the row into ItemsComprobante, where `deposito` is the exit deposit and `campo` the entry
// one. Call it after each change to a row, or the copy goes stale. `fila` must be a valid row
// index.
void ItemsMovimiento::ItemEnCarga(int fila)
{
    if (std::size_t(fila) >= ItemsComprobante.size())
        ItemsComprobante.resize(kFilasArreglo);
    ItemComprobante &i = ItemsComprobante[std::size_t(fila)];
    i.articulo = m_items(fila, Articulo);
    i.deposito = m_items(fila, Salida);
    i.despacho = m_extras(fila, Despacho);
    i.partida = m_extras(fila, Partida);
    i.campo = m_items(fila, Entrada);
    // A deleted line counts as zero here.
    i.cantidad = EnUso(fila) ? ApoyoRutinas::Numero(m_items, fila, Cantidad) : 0;
}

// Appends after the last line and does not empty first, so call Limpio before loading another
// movement. For "C" and "I" it builds new lines out of the source; otherwise it loads the stored
// ones. It returns false only when the lines do not fit, and a movement with no lines returns
// true.
bool ItemsMovimiento::CargoItems(const FilaLista &fila, const QString &comando,
                                 const QString &destino, const QString &titulo,
                                 const QString &codigo, const QString &sucursal)
{
    const bool transferencia = EsTipo(comando, {"C", "I"});
    const bool gispGenera =
        DatosGenerales.NMOD == QLatin1String("GISP") && comando == QLatin1String("I");
    // True when the ini file has an entry for this movement code. It is looked up only when
    // generating a transfer under this NMOD, and it waives the brand check made for each line
    // below.
    const bool conServicio =
        gispGenera && !ArchivoIni::leo(DirectorioEmpresaActual + QStringLiteral("Tmo7Base.ini"),
                                       QStringLiteral("WSCODIGOSMOVIMIENTOS"), codigo, {})
                           .trimmed()
                           .isEmpty();
    Recordset rst;
    ApoyoRutinas::Abro(
        rst,
        QStringLiteral("SELECT ITITEMS.*,ARTICULO.MODIFDESCR,ARTICULO.DESCRIP,ARTICULO.NROSERIE,"
                       "ARTICULO.PPPML AS PPPARTML,ARTICULO.PPPME AS PPPARTME,ARTICULO.FECINHAB,"
                       "ARTICULO.MARCA FROM ITITEMS,"
                       "ARTICULO WHERE ITITEMS.FECEMISION=? AND ITITEMS.CODMOV=? AND "
                       "ITITEMS.NROCOMP=? AND ITITEMS.LETRA=? AND ARTICULO.NUMERO=ITITEMS.ARTICULO "
                       "ORDER BY ITITEMS.ITEM"),
        {fila.emision, fila.codigo.trimmed(), fila.numero.trimmed(),
         RutinasBaseDatos::ValorTexto(fila.letra)});
    const bool historial = DatosGenerales.HistorialSerie == QLatin1String("S");
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString es = rst.Texto(QStringLiteral("ES")).trimmed();
        // A stored transfer has a row for each side, and taking both would double the goods.
        // Skipping the exits leaves the entry row, whose deposit is where the goods now are.
        if (transferencia && es == QLatin1String("S"))
            continue;
        if (gispGenera) {
            const QVariant inhabilitado = rst.Fields(QStringLiteral("FECINHAB"));
            const QString marca = rst.Texto(QStringLiteral("MARCA")).trimmed();
            // Any valid date leaves the article out, without comparing it with today.
            if (!inhabilitado.isNull() && inhabilitado.toDate().isValid())
                continue;
            // mid() counts from 0, so this is the 32nd character of the brand's SI401 record.
            if (!conServicio &&
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI401") + marca).mid(31, 1) ==
                    QLatin1String("S"))
                continue;
            if (Modificaciones::ControloArticuloHabilitado(codigo, marca, sucursal))
                continue;
        }
        const int f = m_ultimaFila + 1;
        // Stops one row short of the array, so its last row stays blank. The lines loaded so far
        // remain in place when this returns false.
        if (f >= kFilasArreglo - 1) {
            Aviso(QStringLiteral("No se pueden cargar mas de 4000 Registros."),
                  Dialogos::Icono::Critico, titulo);
            return false;
        }
        const QString articulo = rst.Texto(QStringLiteral("ARTICULO")).trimmed();
        const QString descart = rst.Texto(QStringLiteral("DESCART")).trimmed();
        m_items(f, Articulo) = articulo;
        // The line's own description wins only if it is not empty and the article allows changing
        // it; otherwise the article's is shown.
        m_items(f, Descripcion) =
            !descart.isEmpty() && rst.Texto(QStringLiteral("MODIFDESCR")) == QLatin1String("S")
                ? descart
                : rst.Texto(QStringLiteral("DESCRIP")).trimmed();
        const double unidades = rst.Fields(QStringLiteral("UNIDADES")).toDouble();
        m_items(f, Cantidad) = TextoCantidad(unidades);
        const QString deposito = rst.Texto(QStringLiteral("REGISTRO")).trimmed();
        // Transfer lines are numbered afresh and marked "N". The source's deposit becomes the
        // exit: if the goods entered deposit 02 and the destination is 05, the new line leaves 02
        // and enters 05. Prices come from the article's PPPML and PPPME, not from the stored line.
        if (transferencia) {
            ++m_ultimoNumero;
            m_items(f, Item) = Cuatro(m_ultimoNumero);
            m_marcas[f] = QStringLiteral("N") + m_items(f, Item);
            m_items(f, Entrada) = destino;
            m_items(f, Salida) = deposito;
            m_extras(f, Valorizacion) = QStringLiteral("B");
            m_items(f, Precio) = TextoPrecio(rst.Fields(QStringLiteral("PPPARTML")).toDouble());
            m_extras(f, PrecioME) =
                TextoPrecioME(rst.Fields(QStringLiteral("PPPARTME")).toDouble());
            if (historial && rst.Texto(QStringLiteral("NROSERIE")) == QLatin1String("S")) {
                const QString series = RutinasDorsel::LeoNumerosSerie(
                    fila.emision, fila.codigo.trimmed(), fila.numero.trimmed(), fila.letra,
                    rst.Texto(QStringLiteral("ITEM")));
                // The serials come as one text in slots of 15 characters: 45 characters fill
                // columns 0, 1 and 2. Reading ends at the end of the text or after kSeries slots.
                for (int k = 0; k < kSeries && k * 15 < series.size(); ++k)
                    m_series(f, k) = series.mid(k * 15, 15).trimmed();
            }
        } else {
            m_items(f, Item) = rst.Texto(QStringLiteral("ITEM")).trimmed();
            // Keeping the highest number lets added lines follow on without repeating one: after
            // 0001 and 0003 the next is 0004. The mark is left empty, which means stored and
            // untouched.
            m_ultimoNumero = qMax(m_ultimoNumero, m_items(f, Item).toInt());
            m_contador = m_ultimoNumero;
            // A stored row belongs to one side, so only one of its two deposits is filled.
            m_items(f, es == QLatin1String("E") ? Entrada : Salida) = deposito;
            m_items(f, Precio) = TextoPrecio(rst.Fields(QStringLiteral("PRECIOML")).toDouble());
            m_extras(f, PrecioME) =
                TextoPrecioME(rst.Fields(QStringLiteral("PRECIOME")).toDouble());
            m_extras(f, Valorizacion) = rst.Texto(QStringLiteral("LISTAPRE")).trimmed();
        }
        // Must follow the branches above, which set the price the amount is worked out from.
        CalculoImporte(f);
        m_extras(f, Despacho) = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
        m_extras(f, Partida) = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
        m_extras(f, Bultos) = RutinasGenerales::FormateoNumero(
            rst.Fields(QStringLiteral("BULTOS")).toDouble(), DatosGenerales.DecimalBultos);
        m_extras(f, Presentacion) = rst.Texto(QStringLiteral("PRESENTA")).trimmed();
        // TextoExtra comes from a different column depending on NMOD, and stays blank for the
        // values not listed.
        if (EsTipo(DatosGenerales.NMOD, {"QUIB", "YELB", "KOLM", "GISP"}))
            m_extras(f, TextoExtra) = rst.Texto(QStringLiteral("FILLER")).trimmed();
        else if (DatosGenerales.NMOD == QLatin1String("ZAPU"))
            m_extras(f, TextoExtra) = rst.Texto(QStringLiteral("NPI")).trimmed();
        for (int t = 0; t < kTalles; ++t)
            m_talles(f, t) = TextoCantidad(
                rst.Fields(QStringLiteral("CANTALLE%1").arg(t, 2, 10, QLatin1Char('0')))
                    .toDouble());
        // The dispatch is looked up only with both dispatch and lot present. If it is not found,
        // its origin, customs and supplier data stay blank and the line is loaded all the same.
        if (!m_extras(f, Despacho).isEmpty() && !m_extras(f, Partida).isEmpty()) {
            ClsDespacho d;
            d.setConexionActiva(Gestion());
            if (d.Leer(articulo, m_extras(f, Despacho), m_extras(f, Partida))) {
                m_extras(f, Origen) = d.Propiedad(QStringLiteral("ORIGEN")).toString().trimmed();
                m_extras(f, Aduana) = d.Propiedad(QStringLiteral("ADUANA")).toString().trimmed();
                m_extras(f, Embarque) =
                    d.Propiedad(QStringLiteral("EMBARQUE")).toString().trimmed();
                m_extras(f, VencimientoDespacho) = d.Propiedad(QStringLiteral("FECHAVTO"))
                                                       .toDate()
                                                       .toString(QStringLiteral("dd/MM/yyyy"));
                m_extras(f, Proveedor) =
                    d.Propiedad(QStringLiteral("PROVEEDOR")).toString().trimmed();
                m_extras(f, RazonSocialProveedor) =
                    d.Propiedad(QStringLiteral("RAZSOCPROV")).toString().trimmed();
            }
        }
        m_ultimaFila = f;
        ItemEnCarga(f);
    }
    return true;
}

// Returns the reason for refusing, or an empty text, and leaves showing it to the caller. Ask it
// before adding a line, because TomoRegistro appends without checking the limit.
QString ItemsMovimiento::ControloNuevo(int fila, const QString &comando) const
{
    if (fila > kUltimaFilaPermitida)
        return QStringLiteral("Cantidad de Items excedido.");
    if (EsTipo(comando, {"C", "I"}))
        return QStringLiteral("No se pueden agregar items en una recepción de transferencia.");
    return QString();
}

// Prepares a blank record that inherits deposits, valuation and dispatch data from the previous
// line, to save typing. Row -1 tells TomoRegistro to append it.
RegItemMovimiento ItemsMovimiento::RegistroNuevo(const CodigoMovimiento &codigo,
                                                 const QString &modo, const QString &comando,
                                                 double cotizacion) const
{
    RegItemMovimiento r;
    r.fila = -1;
    r.operacion = modo;
    r.comando = comando;
    r.sentido = codigo.sentido;
    r.cotizacion = cotizacion;
    r.depositoEntrada = codigo.depositoEntrada;
    r.depositoSalida = codigo.depositoSalida;
    // The last row may be a deleted one, since EliminoFila does not move m_ultimaFila. What is
    // copied is then blank, and the valuation falls to the default below.
    const int previa = m_ultimaFila;
    // A deposit fixed by the code is used as it is. Without one, the user chooses, starting from
    // the previous line's.
    if (codigo.depositoEntrada.isEmpty()) {
        r.eligeEntrada = QStringLiteral("S");
        if (previa >= 0)
            r.depositoEntrada = m_items(previa, Entrada);
    }
    if (codigo.depositoSalida.isEmpty()) {
        r.eligeSalida = QStringLiteral("S");
        if (previa >= 0)
            r.depositoSalida = m_items(previa, Salida);
    }
    if (previa >= 0) {
        r.valorizacion = m_extras(previa, Valorizacion);
        r.despacho = m_extras(previa, Despacho);
        r.partida = m_extras(previa, Partida);
        r.origen = m_extras(previa, Origen);
        r.aduana = m_extras(previa, Aduana);
        r.embarque = m_extras(previa, Embarque);
        r.vencimientoDespacho = m_extras(previa, VencimientoDespacho);
        r.proveedor = m_extras(previa, Proveedor);
        r.razonSocialProveedor = m_extras(previa, RazonSocialProveedor);
        if (DatosGenerales.NMOD == QLatin1String("ZAPU"))
            r.textoExtra = m_extras(previa, TextoExtra);
    }
    if (r.valorizacion.isEmpty())
        r.valorizacion =
            codigo.sentido == QLatin1String("E") ? QStringLiteral("D") : QStringLiteral("B");
    return r;
}

// Copies a row into a record for editing; `fila` must be a valid row. The record goes back through
// TomoRegistro, which uses `r.fila` to find the same row.
RegItemMovimiento ItemsMovimiento::RegistroDe(int fila, const CodigoMovimiento &codigo,
                                              const QString &modo, const QString &comando,
                                              double cotizacion) const
{
    RegItemMovimiento r;
    r.fila = qint16(fila);
    r.operacion = modo;
    r.comando = comando;
    r.cotizacion = cotizacion;
    r.articulo = m_items(fila, Articulo);
    r.descripcion = m_items(fila, Descripcion);
    r.depositoEntrada = m_items(fila, Entrada);
    r.depositoSalida = m_items(fila, Salida);
    const bool entrada = !r.depositoEntrada.isEmpty();
    const bool salida = !r.depositoSalida.isEmpty();
    // The direction comes from the row's own deposits, not from the code: a stored half of a
    // transfer with only an entry deposit opens as "E" even if the code is "T". With neither
    // deposit it becomes "S".
    r.sentido = entrada && salida ? QStringLiteral("T")
                : entrada         ? QStringLiteral("E")
                                  : QStringLiteral("S");
    r.eligeEntrada = codigo.depositoEntrada.isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    r.eligeSalida = codigo.depositoSalida.isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    r.unidades = ApoyoRutinas::Numero(m_items, fila, Cantidad);
    r.precioML = ApoyoRutinas::Numero(m_items, fila, Precio);
    r.despacho = m_extras(fila, Despacho);
    r.partida = m_extras(fila, Partida);
    r.bultos = ApoyoRutinas::Numero(m_extras, fila, Bultos);
    r.valorizacion = m_extras(fila, Valorizacion);
    r.origen = m_extras(fila, Origen);
    r.aduana = m_extras(fila, Aduana);
    r.presentacion = m_extras(fila, Presentacion);
    r.precioME = ApoyoRutinas::Numero(m_extras, fila, PrecioME);
    r.textoExtra = m_extras(fila, TextoExtra);
    r.embarque = m_extras(fila, Embarque);
    r.vencimientoDespacho = m_extras(fila, VencimientoDespacho);
    r.proveedor = m_extras(fila, Proveedor);
    r.razonSocialProveedor = m_extras(fila, RazonSocialProveedor);
    for (int t = 0; t < kTalles; ++t)
        r.talles[std::size_t(t)] = ApoyoRutinas::Numero(m_talles, fila, t);
    for (int k = 0; k < kSeries; ++k) {
        r.series[std::size_t(k)] = m_series(fila, k);
        r.vencimientos[std::size_t(k)] = m_vencimientos(fila, k);
    }
    return r;
}

// Writes an edited record back and returns its row, appending when `r.fila` is negative. The marks
// join a letter and the line number: "N0004" for a line added now, "M0002" for a stored line
// modified, "E0002" for a stored line deleted, and empty for one untouched.
int ItemsMovimiento::TomoRegistro(const RegItemMovimiento &r)
{
    int f = r.fila;
    if (f < 0) {
        f = m_ultimaFila + 1;
        m_ultimaFila = f;
        // The counter only moves forward, so the number of a deleted line is not given out again.
        ++m_ultimoNumero;
        m_items(f, Item) = Cuatro(m_ultimoNumero);
        m_marcas[f] = QStringLiteral("N") + m_items(f, Item);
    } else if (m_marcas[f].isEmpty()) {
        // Only an empty mark changes to "M". A line added in this session keeps "N" however often
        // it is edited, as it has no stored row to modify.
        m_marcas[f] = QStringLiteral("M") + m_items(f, Item);
    }
    const bool cargada = !m_marcas[f].startsWith(QLatin1Char('N'));
    m_items(f, Articulo) = r.articulo.trimmed();
    m_items(f, Descripcion) = r.descripcion.trimmed();
    // A stored row is one ITITEMS row of one side: it keeps its own deposit only, so that the
    // posting never writes it twice under one item number.
    m_items(f, Entrada) =
        cargada && r.sentido == QLatin1String("S") ? QString() : r.depositoEntrada.trimmed();
    m_items(f, Salida) =
        cargada && r.sentido == QLatin1String("E") ? QString() : r.depositoSalida.trimmed();
    // Applies to new lines as well: only a record of direction "T" can keep both deposits, and one
    // that is "E" or "S" loses the opposite one.
    if (r.sentido == QLatin1String("E"))
        m_items(f, Salida).clear();
    else if (r.sentido == QLatin1String("S"))
        m_items(f, Entrada).clear();
    m_items(f, Cantidad) = TextoCantidad(r.unidades);
    m_items(f, Precio) = TextoPrecio(r.precioML);
    // Works from the quantity and price just written, so it must come after both.
    CalculoImporte(f);
    m_extras(f, Despacho) = r.despacho.trimmed();
    m_extras(f, Partida) = r.partida.trimmed();
    m_extras(f, Bultos) = RutinasGenerales::FormateoNumero(r.bultos, DatosGenerales.DecimalBultos);
    m_extras(f, Valorizacion) = r.valorizacion.trimmed();
    m_extras(f, Origen) = r.origen.trimmed();
    m_extras(f, Aduana) = r.aduana.trimmed();
    m_extras(f, Presentacion) = r.presentacion.trimmed();
    m_extras(f, PrecioME) = TextoPrecioME(r.precioME);
    m_extras(f, TextoExtra) = r.textoExtra.trimmed();
    m_extras(f, Embarque) = r.embarque.trimmed();
    m_extras(f, VencimientoDespacho) = r.vencimientoDespacho.trimmed();
    m_extras(f, Proveedor) = r.proveedor.trimmed();
    m_extras(f, RazonSocialProveedor) = r.razonSocialProveedor.trimmed();
    for (int t = 0; t < kTalles; ++t)
        m_talles(f, t) = TextoCantidad(r.talles[std::size_t(t)]);
    for (int k = 0; k < kSeries; ++k) {
        m_series(f, k) = r.series[std::size_t(k)].trimmed();
        m_vencimientos(f, k) = r.vencimientos[std::size_t(k)].trimmed();
    }
    // Goes last because it reads the texts from the arrays, not from the record.
    ItemEnCarga(f);
    return f;
}

// Blanks the row in place: later lines keep their index and m_ultimaFila does not change. A row
// already blank is ignored, so deleting twice does not spoil the mark.
void ItemsMovimiento::EliminoFila(int fila)
{
    if (!EnUso(fila))
        return;
    // Taken before the row is emptied, since the "E" mark needs it.
    const QString numero = m_items(fila, Item);
    // A line added in this session just disappears, with no mark. A stored one leaves "E" and its
    // number, the only trace of it that remains in the arrays.
    m_marcas[fila] =
        m_marcas[fila].startsWith(QLatin1Char('N')) ? QString() : QStringLiteral("E") + numero;
    m_items.VacioFila(fila);
    m_extras.VacioFila(fila);
    m_talles.VacioFila(fila);
    m_series.VacioFila(fila);
    m_vencimientos.VacioFila(fila);
    ItemEnCarga(fila);
}

// Unlike deleting line by line, this drops the marks as well and restarts the numbering, so the
// next line added is 0001.
void ItemsMovimiento::EliminoTodo()
{
    Limpio();
}

namespace {

// A line's texts up to its last one written: most of a line's columns (its sizes, serials and
// expiry dates) are blank, and writing them made the pending row's text most of a save's work.
QJsonArray FilaEnJson(const ArregloLineas &tabla, int fila)
{
    // Only trailing blanks are cut; those in between are written so that positions still match
    // columns. A row whose last text is in column 4 gives five entries, and a deleted row gives an
    // empty array.
    int columnas = tabla.Columnas();
    while (columnas > 0 && tabla(fila, columnas - 1).isEmpty())
        --columnas;
    QJsonArray a;
    for (int c = 0; c < columnas; ++c)
        a.append(tabla(fila, c));
    return a;
}

// The columns past those the text holds stay blank, as the line was emptied before.
bool FilaDeJson(const QJsonValue &v, ArregloLineas &tabla, int fila)
{
    // toArray() turns a missing or wrong value into an empty array, which would pass for a blank
    // line, so isArray() is tested as well. More texts than columns is refused too.
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() > tabla.Columnas())
        return false;
    for (int c = 0; c < a.size(); ++c)
        tabla(fila, c) = a.at(c).toString();
    return true;
}

} // namespace

// Deleted rows are written too: their marks must survive, and leaving them out would shift the
// rows that follow. ItemsComprobante is not saved, because TomoSesion rebuilds it.
QJsonObject ItemsMovimiento::Sesion() const
{
    QJsonArray filas;
    for (int f = 0; f <= m_ultimaFila; ++f)
        filas.append(QJsonObject{{QStringLiteral("marca"), m_marcas[f]},
                                 {QStringLiteral("items"), FilaEnJson(m_items, f)},
                                 {QStringLiteral("extras"), FilaEnJson(m_extras, f)},
                                 {QStringLiteral("talles"), FilaEnJson(m_talles, f)},
                                 {QStringLiteral("series"), FilaEnJson(m_series, f)},
                                 {QStringLiteral("vencimientos"), FilaEnJson(m_vencimientos, f)}});
    return {{QStringLiteral("ultimoNumero"), m_ultimoNumero},
            {QStringLiteral("contador"), m_contador},
            {QStringLiteral("filas"), filas}};
}

// Replaces the current lines with those of a saved session. It loads everything or nothing: when
// it returns false the object is left empty, so the previous lines are lost either way.
bool ItemsMovimiento::TomoSesion(const QJsonObject &sesion)
{
    Limpio();
    const QJsonArray filas = sesion.value(QStringLiteral("filas")).toArray();
    // Keeps the same margin as CargoItems, at least one blank row at the end of the array.
    if (filas.size() >= kFilasArreglo)
        return false;
    for (int f = 0; f < filas.size(); ++f) {
        const QJsonObject o = filas.at(f).toObject();
        if (!FilaDeJson(o.value(QStringLiteral("items")), m_items, f) ||
            !FilaDeJson(o.value(QStringLiteral("extras")), m_extras, f) ||
            !FilaDeJson(o.value(QStringLiteral("talles")), m_talles, f) ||
            !FilaDeJson(o.value(QStringLiteral("series")), m_series, f) ||
            !FilaDeJson(o.value(QStringLiteral("vencimientos")), m_vencimientos, f)) {
            // Earlier rows may already be loaded when one fails, so they are cleared to avoid
            // leaving half a movement.
            Limpio();
            return false;
        }
        m_marcas[f] = o.value(QStringLiteral("marca")).toString();
        // Needs the row's items and extras in place, so it follows the reads above.
        ItemEnCarga(f);
    }
    // A session without lines gives -1, the same empty state that Limpio sets.
    m_ultimaFila = int(filas.size()) - 1;
    // Restored from the text, not worked out from the rows, because the last numbers given may
    // belong to lines since deleted.
    m_ultimoNumero = sesion.value(QStringLiteral("ultimoNumero")).toInt();
    m_contador = sesion.value(QStringLiteral("contador")).toInt();
    return true;
}

} // namespace MovimientosStock
