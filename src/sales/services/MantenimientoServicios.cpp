/*
 * Keeps the service contracts and their lines: it proposes an item number, moves the lines between
 * the table and an editing grid, checks a contract, and saves or deletes it. For an edit,
 * LeoLineas fills the grid and the set of rows read, Controlo normalises and validates the
 * contract, FilasDeLineas turns the grid back into rows, and Grabo writes contract and lines
 * together. The same FilasHijas object has to go from the reading to the saving, since it holds
 * the rows as they were read.
 */
#include "MantenimientoServicios.h"

#include "ArregloLineas.h"
#include "Auditoria.h"
#include "ClsServicio.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PeriodosServicio.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasSarvelCuentas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <algorithm>

namespace MantenimientoServicios {

namespace {

// "3" becomes "03" and a blank "00"; a longer text is returned trimmed but not cut.
QString DosDigitos(const QString &texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? QStringLiteral("00") : t.rightJustified(2, u'0');
}

void Aviso(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, kTitulo);
}

} // namespace

// One more than the highest item of the customer, compared as numbers: items "07" and "12" give
// "13", so gaps are not reused. A customer with no items gets "01", and the remainder keeps the
// result at two digits, 99 giving "00".
QString ItemCorrelativo(const QString &cliente)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT ITEM FROM SERVICIO WHERE CLIENTE=?"),
                                    {cliente.trimmed()}, 3, 3, *ConexionGestion);
    int mayor = 0;
    for (; !rst.Eof(); rst.MoveNext())
        mayor = std::max(mayor, rst.Texto(QStringLiteral("ITEM")).trimmed().toInt());
    return QString::number((mayor + 1) % 100).rightJustified(2, u'0');
}

// The order of these columns is a contract with the rest of the code: LeoLineas reads the values
// by position, with RENGLON at 0 and IMPORTE at 5, and FilasDeLineas builds its rows in the same
// order.
FilasHijas Lineas()
{
    using T = FilasHijas::Tipo;
    return FilasHijas(QStringLiteral("SERVICIOIT"),
                      {{QStringLiteral("CLIENTE")}, {QStringLiteral("ITEM")}},
                      {{QStringLiteral("RENGLON")}},
                      {{QStringLiteral("CONCEPTO")},
                       {QStringLiteral("CODIMP")},
                       {QStringLiteral("INCIMP")},
                       {QStringLiteral("MONORIG")},
                       {QStringLiteral("IMPORTE"), T::Doble}});
}

void LeoLineas(const QString &cliente, const QString &item, ArregloLineas &lineas,
               FilasHijas &leidas)
{
    lineas.Redimensiono(kLineas, kColumnas);
    leidas.Leo(*ConexionGestion, {cliente, item});
    int n = 0;
    for (const FilasHijas::Fila &f : leidas.Leidas()) {
        // The grid has a fixed number of rows, so filling stops at its end.
        if (n == kLineas)
            break;
        lineas(n, kRenglon) = f.value(0).toString().trimmed();
        // Only trailing blanks are removed, so a concept indented on purpose keeps its leading
        // ones.
        lineas(n, kConcepto) = Dialecto::SinBlancosFinales(f.value(1).toString());
        lineas(n, kImpuesto) = f.value(2).toString().trimmed();
        lineas(n, kIncluye) = f.value(3).toString().trimmed();
        lineas(n, kMoneda) = f.value(4).toString().trimmed();
        lineas(n, kImporte) = RutinasGenerales::TextoNumero(f.value(5).toDouble());
        ++n;
    }
}

// Drops the grid lines with neither concept nor amount and numbers the rest without gaps: if only
// the first and third lines are filled, they become "01" and "02".
QList<FilasHijas::Fila> FilasDeLineas(const ArregloLineas &lineas)
{
    QList<FilasHijas::Fila> filas;
    for (int i = 0; i < lineas.Filas(); ++i) {
        const double importe = RutinasGenerales::ConviertoNumero(lineas(i, kImporte));
        if (lineas(i, kConcepto).trimmed().isEmpty() && importe == 0)
            continue;
        filas.push_back({QString::number(filas.size() + 1).rightJustified(2, u'0'),
                         Dialecto::SinBlancosFinales(lineas(i, kConcepto)), lineas(i, kImpuesto),
                         lineas(i, kIncluye), lineas(i, kMoneda), importe});
    }
    return filas;
}

// Returns the first field that fails, or nothing when all pass. It also changes the contract,
// writing back the two-digit forms of the canon number, periodicity and reference month, so it has
// to run before saving. Some failures show a message here; others are told only by the returned
// field.
std::optional<Campo> Controlo(ClsServicio &s)
{
    if (s.CodMov().trimmed().isEmpty())
        return Campo::CodFactura;
    if (s.CONDVTA().trimmed().isEmpty())
        return Campo::CondVenta;
    if (s.Vendedor().trimmed().isEmpty())
        return Campo::Vendedor;
    s.setNROCANON(DosDigitos(s.NROCANON()));
    if (!s.FECVENC().isValid()) {
        Aviso(QStringLiteral("Fecha de Vencimiento inválida"));
        return Campo::FechaVto;
    }
    s.setPERIODICID(DosDigitos(s.PERIODICID()));
    // Only a periodicity that divides the year bills each month once.
    if (!PeriodosServicio::PeriodicidadValida(PeriodosServicio::Periodicidad(s.PERIODICID()))) {
        Aviso(QStringLiteral("Periodicidad Erronea"));
        return Campo::Periodicidad;
    }
    s.setMESREF(DosDigitos(s.MESREF()));
    const int mes = PeriodosServicio::Periodicidad(s.MESREF());
    if (mes < 1 || mes > 12) {
        Aviso(QStringLiteral("Mes de Referencia Erroneo"));
        return Campo::MesReferencia;
    }
    // The account, cost centre and business area are optional: a blank one passes, and one that is
    // filled in must be found. The lookups work on local copies, so the contract keeps its own
    // values.
    QString cuenta = s.IMPUTACION();
    if (!cuenta.trimmed().isEmpty() && !RutinasSarvel::LeoCuentaContable(cuenta).Ok) {
        Aviso(QStringLiteral("No Existe la Cuenta o es No Imputable."));
        return Campo::Imputacion;
    }
    QString centro = s.CCOSTOS(), area = s.ANEGOCIO(), nombre;
    if (!centro.trimmed().isEmpty() && !RutinasSarvel::LeoCentroCostos(centro, nombre, true))
        return Campo::Costos;
    if (!area.trimmed().isEmpty() && !RutinasSarvel::LeoAreaNegocio(area, nombre, true))
        return Campo::ANegocio;
    if (s.OPERACION().trimmed().isEmpty())
        return Campo::Operacion;
    return std::nullopt;
}

GrabacionRegistro::Resultado Grabo(ClsServicio &servicio, FilasHijas &leidas,
                                   const QList<FilasHijas::Fila> &lineas, bool nuevo)
{
    // Taken before the save, for the audit record written after it; a new contract has nothing to
    // compare.
    const QString diferencias = nuevo ? QString() : servicio.Diferencias();
    const QString cliente = servicio.CLIENTE().trimmed();
    const QString item = servicio.ITEM().trimmed();
    if (nuevo)
        leidas.Olvido();
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("el Servicio ") + cliente + QLatin1Char('-') + item,
                                kTitulo);
    grabacion.Sigo(servicio);
    grabacion.Sigo(leidas);
    // The chain stops at the first failure: the lines are written only after the contract itself
    // was saved, and Termino receives the combined outcome.
    const auto resultado =
        grabacion.Termino(grabacion.Iniciada() &&
                          servicio.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")) &&
                          leidas.Grabo(*ConexionGestion, {cliente, item}, lineas,
                                       QStringLiteral("Grabando Servicios Items")));
    // Only a successful save is audited, as "N" for a new contract or "M" for a changed one.
    if (resultado)
        RutinasSarvel::GraboAuditoria(QStringLiteral("SE"),
                                      nuevo ? QStringLiteral("N") : QStringLiteral("M"),
                                      cliente + item, diferencias, QStringLiteral("SERVICIO"));
    return resultado;
}

// Asks first, with No as the default answer. False covers a refusal as well as a failure, so the
// caller cannot tell them apart by the result.
bool Elimino(ClsServicio &servicio, const QString &razonSocial)
{
    const QString cliente = servicio.CLIENTE().trimmed();
    const QString item = servicio.ITEM().trimmed();
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Item ") + item +
                             QStringLiteral(" del Cliente\n") + razonSocial,
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // The audit record is undone with a deletion that fails.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("SE"), QStringLiteral("E"), cliente + item, {},
                                  QStringLiteral("SERVICIO"));
    // The commit is part of the answer: true means that the deletion was both carried out and
    // confirmed.
    return servicio.Eliminar() && transaccion.commit();
}

} // namespace MantenimientoServicios
