/*
 * Builds the list filter, hands out numbers from stored counters, and saves, deletes or purges
 * values over the shared ConexionGestion. The counters are eight-character slots inside one text
 * of TABLAS: Propongo only reads a slot, and TomoNumero later writes the proposed number back
 * through the key and slot kept in the proposal. Saving, deleting and purging return an outcome,
 * and their audit entry is written only once the database work has succeeded.
 */
#include "MantenimientoValores.h"

#include "Auditoria.h"
#include "ClsValor.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "GrabacionRegistro.h"
#include "NumeracionSugerida.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelIdentificadores.h"
#include "Secuencia.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace MantenimientoValores {

namespace {

const QString kTituloMantenimiento = QStringLiteral("Valores");
const QString kTablaValor = QStringLiteral("VALOR");
constexpr qint16 kCursorNumeracionValor = 2;

QString letraOFiltro(bool marcada, const char *letra)
{
    return marcada ? QString::fromLatin1(letra) : QStringLiteral("z");
}

// A date field left empty reads as the first day the engines' date literals know, as a hand
// built statement would have it: no value is due or entered that day.
QDate fechaOMinima(const QDate &fecha)
{
    return fecha.isValid() ? fecha : QDate(1900, 1, 1);
}

QString usuarioValor()
{
    return PerfilUsuario.left(8).trimmed();
}

// Pads the parts to 2, 4 and 8 characters, so parts within those widths give an audit key of 14
// characters with each part at a fixed position.
QString claveAuditoriaValor(const ClsValor &v)
{
    return RutinasPemrin::CompletoEspacios(v.CodValor(), 2) +
           RutinasPemrin::CompletoEspacios(v.SucValor(), 4) +
           RutinasPemrin::CompletoEspacios(v.NroValor(), 8);
}

bool deUnMovimientoValor(const ClsValor &v)
{
    for (const QString &campo : {v.CODIGO(), v.CASA(), v.Letra(), v.NUMERO(), v.RNG()})
        if (!campo.trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

void Condicion(const Filtros &f, QString &where, QVariantList &valores)
{
    where = (f.porVencimiento ? QStringLiteral(" WHERE FVTO") : QStringLiteral(" WHERE FECHA")) +
            QStringLiteral(" BETWEEN ? AND ? AND CDE IN (?,?,?) AND CDT IN (?,?,?)");
    // The order must follow the placeholders: two dates, three states, three kinds. With only
    // cartera and cheque ticked, the lists are C,z,z and C,z,z; a group with nothing ticked
    // becomes z,z,z and selects no row.
    valores = {fechaOMinima(f.desde),          fechaOMinima(f.hasta),
               letraOFiltro(f.cartera, "C"),   letraOFiltro(f.depositado, "D"),
               letraOFiltro(f.entregado, "E"), letraOFiltro(f.cheque, "C"),
               letraOFiltro(f.documento, "D"), letraOFiltro(f.tarjeta, "T")};
}

// An empty result means there is no next number and the user has been told already, so a caller
// only has to test for empty.
QString Siguiente(const QString &numero, const QString &titulo)
{
    const QString texto = numero.trimmed();
    if (const std::optional<QString> s = Secuencia::Sequence(texto))
        return *s;
    Dialogos::MsgBox(QStringLiteral("El número ") + texto +
                         QStringLiteral(" no tiene siguiente en sus ") +
                         QString::number(texto.size()) + QStringLiteral(" cifras."),
                     Dialogos::Icono::Exclamacion, titulo);
    return {};
}

std::optional<Propuesta> Propongo(const QString &tipoNumeracion, int casilla,
                                  const QString &sucursal, const QString &titulo)
{
    // The slot picks an offset in a text that TomoNumero pads to 100 characters; slot 9, the last
    // one accepted, covers positions 64 to 71.
    if (casilla < 1 || casilla > 9)
        return std::nullopt;
    Propuesta p;
    p.casilla = casilla;
    const QString clave = QStringLiteral("SI091") + tipoNumeracion + sucursal;
    const QString funcion = RutinasPemrin::LeoFuncionTablas(clave);
    // Without a stored counter text the numbering starts at 1; clave is not filled in, so this
    // proposal names no row for TomoNumero to update.
    if (funcion.isEmpty()) {
        p.numero = QStringLiteral("00000001");
        return p;
    }
    // Slot 3, for example, starts at 8 * 3 - 8 = 16 and takes characters 16 to 23. A blank, absent
    // or non-numeric slot converts to 0, and a negative sign is dropped before the next number is
    // worked out.
    const qint64 contador = funcion.mid(8 * casilla - 8, 8).trimmed().toLongLong();
    p.numero = Siguiente(NumeracionSugerida::OchoCifras(qAbs(contador)), titulo);
    if (p.numero.isEmpty())
        return std::nullopt;
    p.clave = clave;
    p.deContador = true;
    return p;
}

// Expects a proposal taken from a counter, with clave and casilla as Propongo set them; false
// comes back when the row is missing or the write fails.
bool TomoNumero(const Propuesta &p)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE=?"),
            {RutinasBaseDatos::ValorTexto(p.clave)}, kCursorNumeracionValor,
            ConexionGestion->UbicacionCursor, *ConexionGestion) == 0) {
        // The row went away since the number was proposed: there is no counter to take it from.
        Dialogos::MsgBox(QStringLiteral("No existe la numeración ") + p.clave + QStringLiteral("."),
                         Dialogos::Icono::Exclamacion, QStringLiteral("Actualizar Numeración"));
        return false;
    }
    // Trailing blanks are stripped on saving, so the stored text may end before the slot; padding
    // makes sure there is something to replace. The new number has to be eight characters long, or
    // the slots after it would shift.
    QString funcion = RutinasPemrin::CompletoEspacios(rst.Texto(QStringLiteral("FUNCION")), 100);
    funcion.replace(8 * p.casilla - 8, 8, p.numero);
    rst.setField(QStringLiteral("FUNCION"), Dialecto::SinBlancosFinales(funcion));
    QString titulo = QStringLiteral("Actualizar Numeración");
    return RutinasBaseDatos::GraboRecordset(rst, true, titulo, *ConexionGestion);
}

// Gives the message of the first contradiction found, or an empty text. State C must have no
// delivery date, destination or exit data, D and E must have the delivery date, and any other
// state passes unchecked.
QString Inconsistencia(const ClsValor &v)
{
    const QString estado = v.CDE().trimmed();
    if (estado == QLatin1String("C")) {
        const std::pair<bool, const char *> casos[] = {
            {v.FECDEN().isValid(), "Valor en Cartera y tiene Fecha Depositado/Entregado"},
            {!v.COPDESTINO().isEmpty(),
             "Valor en Cartera y tiene Código de Cuenta Asociada de Destino."},
            {!v.CTADESTINO().isEmpty(), "Valor en Cartera y tiene Cuenta Asociada de Destino."},
            {!v.Destino().isEmpty(), "Valor en Cartera y tiene Destino"},
            {v.FECHASAL().isValid(), "Valor en Cartera y tiene Fecha de Comprobante de Salida"},
            {!v.CODIGOSAL().isEmpty(), "Valor en Cartera y tiene Código de Comprobante de Salida"},
            {!v.CASASAL().isEmpty(), "Valor en Cartera y tiene Sucursal de Comprobante de Salida"},
            {!v.LETRASAL().isEmpty(), "Valor en Cartera y tiene Letra de Comprobante de Salida"},
            {!v.NUMEROSAL().isEmpty(), "Valor en Cartera y tiene Número de Comprobante de Salida"},
            {!v.RNGSAL().isEmpty(), "Valor en Cartera y tiene Renglón de Comprobante de Salida"},
        };
        for (const auto &[cumple, mensaje] : casos)
            if (cumple)
                return QString::fromUtf8(mensaje);
    } else if ((estado == QLatin1String("D") || estado == QLatin1String("E")) &&
               !v.FECDEN().isValid()) {
        return QStringLiteral("Valor Despositado/Entregado y Fecha Depositado/Entregado en blanco");
    }
    return {};
}

// The checks return before anything in valor is changed; the stamps, the write and the audit entry
// follow in that order. Each kind of refusal has its own result.
Grabacion Grabar(ClsValor &valor, bool nuevo)
{
    const QString control = QStringLiteral("Control de Fecha");
    if (!valor.FECEMISION().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha Emisión Inválida"), Dialogos::Icono::Exclamacion,
                         control);
        return Grabacion::SinEmision;
    }
    if (!valor.FVto().isValid()) {
        Dialogos::MsgBox(QStringLiteral("Fecha Vencimiento Inválida"), Dialogos::Icono::Exclamacion,
                         control);
        return Grabacion::SinVencimiento;
    }
    // The CUIT check applies only when the country is blank or A and a CUIT was entered; of its
    // results, only 2 stops the save.
    const QString pais = DatosGenerales.PAIS.trimmed();
    if ((pais.isEmpty() || pais == QLatin1String("A")) && !valor.CUITFIRM().isEmpty() &&
        RutinasSarvel::ValidoDigitoCuit(valor.CUITFIRM(), DatosGenerales.PAIS) == 2)
        return Grabacion::CuitRechazado;
    if (const QString m = Inconsistencia(valor); !m.isEmpty()) {
        Dialogos::MsgBox(m, Dialogos::Icono::Exclamacion, kTituloMantenimiento);
        return Grabacion::Inconsistente;
    }
    // The stamps the record class writes are its own; these show in the audit text.
    const QDateTime ahora = QDateTime::currentDateTime();
    // QDateTime turns the null time into midnight, so the stamp carries the day alone. FECALTA and
    // USUARIO are set only for a new value, which leaves the entry data of an existing one as it
    // was.
    valor.setFECMODI(QDateTime(ahora.date(), QTime()));
    valor.setUSRMODI(usuarioValor());
    if (nuevo) {
        valor.setFECALTA(QDateTime(ahora.date(), QTime()));
        valor.setUSUARIO(usuarioValor());
    }
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("el Valor ") + valor.CodValor() + QLatin1Char(' ') +
                                    valor.SucValor() + QLatin1Char('-') + valor.NroValor(),
                                kTituloMantenimiento);
    grabacion.Sigo(valor);
    // The short circuit keeps Grabar from running when the start failed, yet Termino is called in
    // both cases and then receives false.
    const auto r = grabacion.Termino(
        grabacion.Iniciada() && valor.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")));
    if (!r)
        return r.releer()          ? Grabacion::Releer
               : r.porOtroPuesto() ? Grabacion::CambioAjeno
                                   : Grabacion::Fallo;
    RutinasSarvel::GraboAuditoria(
        QStringLiteral("VA"), nuevo ? QStringLiteral("N") : QStringLiteral("M"),
        claveAuditoriaValor(valor), nuevo ? QString() : valor.Diferencias(), kTablaValor);
    return Grabacion::Grabado;
}

Eliminacion Eliminar(const QString &codigo, const QString &sucursal, const QString &numero)
{
    ClsValor valor;
    valor.setConexionActiva(*ConexionGestion);
    // Used twice, before the question and again inside the transaction. It holds valor by
    // reference, so the second call judges the freshly read row; nullopt means the deletion may go
    // on.
    const auto puedoEliminar = [&valor]() -> std::optional<Eliminacion> {
        if (valor.CDE().trimmed() != QLatin1String("C")) {
            Dialogos::MsgBox(QStringLiteral("Valor Depositado o Entregado."),
                             Dialogos::Icono::Informacion, kTituloMantenimiento);
            return Eliminacion::NoEnCartera;
        }
        if (deUnMovimientoValor(valor)) {
            Dialogos::MsgBox(QStringLiteral("El Valor fue ingresado por un Movimiento; para "
                                            "eliminarlo debe eliminar el Movimiento."),
                             Dialogos::Icono::Informacion, kTituloMantenimiento);
            return Eliminacion::DeMovimiento;
        }
        return std::nullopt;
    };
    if (!valor.Leer(codigo, sucursal, numero, true))
        return Eliminacion::Inexistente;
    if (const auto no = puedoEliminar())
        return *no;
    // Asked before the transaction opens, so none stays open here while the user decides. No is
    // the default, and any answer but Si ends the deletion.
    if (Dialogos::MsgBox(QStringLiteral("Desea eliminar el Valor ") + codigo + QLatin1Char('-') +
                             sucursal + QLatin1Char('-') + numero + QStringLiteral(" ?"),
                         Dialogos::Icono::Pregunta, kTituloMantenimiento, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Eliminacion::NoConfirmado;
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return Eliminacion::Fallo;
    // Another workstation may have deposited the value, or a movement taken it, while the
    // question was up: what is deleted is what the row holds now.
    if (!valor.Leer(codigo, sucursal, numero, true))
        return Eliminacion::Inexistente;
    if (const auto no = puedoEliminar())
        return *no;
    // The short circuit skips the commit if the deletion fails, and a failed commit also counts as
    // Fallo, so the audit below records only committed deletions.
    if (!valor.Eliminar() || !transaccion.commit())
        return Eliminacion::Fallo;
    RutinasSarvel::GraboAuditoria(QStringLiteral("VA"), QStringLiteral("E"),
                                  claveAuditoriaValor(valor), {}, kTablaValor);
    return Eliminacion::Eliminado;
}

Depuracion Depurar(const QDate &desde, const QDate &hasta)
{
    // These texts serve the mail only: an empty date shows there as a blank mask, while the purge
    // and the audit key use 1900-01-01 for it.
    const QString textoDesde =
        desde.isValid() ? FormatoFecha::Texto(desde) : QStringLiteral("__/__/____");
    const QString textoHasta =
        hasta.isValid() ? FormatoFecha::Texto(hasta) : QStringLiteral("__/__/____");
    if (Dialogos::MsgBox(QStringLiteral("Esta Opción elimina todos los Valores Depositados o "
                                        "Entregados\ndel Período Desde Fecha-Hasta Fecha\nEstá "
                                        "Seguro?"),
                         Dialogos::Icono::Pregunta, QStringLiteral("Depurar Valores"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::No)
        return Depuracion::NoConfirmado;
    // Sent on confirmation, ahead of the transaction, so the message announces the chosen period
    // and not the outcome.
    FRMMailWinsock::SendMail(QStringLiteral("6110105"),
                             QStringLiteral("Desde Fecha: ") + textoDesde +
                                 QStringLiteral(" Hasta Fecha: ") + textoHasta);
    ClsValor valor;
    valor.setConexionActiva(*ConexionGestion);
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada() || !valor.Depurar(fechaOMinima(desde), fechaOMinima(hasta)) ||
        !transaccion.commit())
        return Depuracion::Fallo;
    // The key joins both dates as ddMMyyyy, 16 digits in all: an empty desde with hasta 31/12/2020
    // gives 0101190031122020.
    RutinasSarvel::GraboAuditoria(QStringLiteral("VA"), QStringLiteral("D"),
                                  fechaOMinima(desde).toString(QStringLiteral("ddMMyyyy")) +
                                      fechaOMinima(hasta).toString(QStringLiteral("ddMMyyyy")),
                                  {}, kTablaValor);
    return Depuracion::Depurado;
}

} // namespace MantenimientoValores
