/*
 * Keeps bank statements in the database, each one an EXTRACTC header with numbered EXTRACTI lines
 * under the same date and account. A statement starts with Creo, gains lines through GraboRenglon,
 * and is closed by Acepto once the difference worked out by Diferencia and MuevoDiferencia reaches
 * 0. Operations that can refuse do so with their checks before writing, and the audit entry comes
 * after the commit, so a failed write leaves no trace there. All of them work on the shared
 * ConexionGestion, and ControloCuenta also reports through the global Encontrado. The file import
 * takes its line numbers from ProximoRenglon and writes through GraboRenglon.
 */
#include "GestionExtractos.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Bloqueos.h"
#include "ClsExtractc.h"
#include "ClsExtracti.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasPemrinFondos.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace GestionExtractos {

namespace {

// The two tables name what an audit entry refers to, header or line; kMenu goes first in every
// entry.
const QString kCabezas = QStringLiteral("EXTRACTC");
const QString kRenglones = QStringLiteral("EXTRACTI");
const QString kMenu = QStringLiteral("EX");

void informo(const QString &texto, Dialogos::Icono icono = Dialogos::Icono::Informacion,
             const QString &titulo = kTitulo)
{
    Dialogos::MsgBox(texto, icono, titulo);
}

// Audit key of a statement: 5 March 2024 and account "1101" give "202403051101".
QString claveAuditoria(const QDate &fecha, const QString &cuenta)
{
    return fecha.toString(QStringLiteral("yyyyMMdd")) + cuenta.trimmed();
}

// Uses a record object of its own, so a header the caller is holding is not disturbed by the
// lookup.
bool existe(const QDate &fecha, const QString &cuenta)
{
    ClsExtractc c;
    c.setConexionActiva(*ConexionGestion);
    return c.Existe(fecha, cuenta);
}

} // namespace

bool EnPeriodo(const QDate &fecha)
{
    const PeriodoFondosArea &p = DatosGenerales.PeriodoFondos;
    // Both ends of the period count as inside; an invalid date is refused before any comparison.
    return fecha.isValid() && fecha >= p.IngresoDesde && fecha <= p.IngresoHasta;
}

std::optional<int> ControloCuenta(QString &cuenta)
{
    cuenta = cuenta.trimmed();
    Encontrado = false;
    if (cuenta.isEmpty()) {
        informo(QStringLiteral("Falta ingresar la Cuenta"));
        return std::nullopt;
    }
    ClsPlanctas plan;
    plan.setConexionActiva(*ConexionGestion);
    if (RutinasPemrin::LeoCuentaFondos(plan, cuenta).isEmpty()) {
        informo(QStringLiteral("La cuenta no existe"));
        return std::nullopt;
    }
    // Set again after the lookup, so the refusals below leave it false whatever the lookup did to
    // it.
    Encontrado = false;
    if (plan.IMPUTABLE() == QLatin1String("N")) {
        informo(QStringLiteral("Cuenta No Imputable"));
        // Only this refusal empties the caller's account; the others leave the trimmed text as
        // typed.
        cuenta.clear();
        return std::nullopt;
    }
    if (plan.TIPOCUENTA() != QLatin1String("B")) {
        informo(QStringLiteral("La Cuenta No es de Tipo B"), Dialogos::Icono::Exclamacion);
        return std::nullopt;
    }
    // From here on the caller holds the number as the chart of accounts record gives it, not as it
    // was typed.
    cuenta = plan.NroCuenta();
    Encontrado = true;
    return plan.CODMONEDA() == QLatin1String("L") ? int(DatosGenerales.DecimalImporte) : 2;
}

double MuevoDiferencia(double diferencia, const Linea &linea, bool entra)
{
    // A debit entering and a credit leaving both add; a debit leaving and a credit entering both
    // subtract. Taking a line out therefore undoes exactly what putting it in did, and an edited
    // line can be handled as old one out, new one in.
    const double signo = (linea.dh == QLatin1String("D")) == entra ? 1 : -1;
    return RutinasGenerales::RedondeoImportes(diferencia + signo * linea.importe);
}

double Diferencia(double anterior, double actual, const std::vector<Linea> &lineas)
{
    // Previous 100, current 130, a debit of 50 and a credit of 20: -30, then 20, then 0, so the
    // statement balances.
    double diferencia = anterior - actual;
    for (const Linea &l : lineas)
        diferencia = MuevoDiferencia(diferencia, l, true);
    // Needed for a statement without lines, where the loop has rounded nothing.
    return RutinasGenerales::RedondeoImportes(diferencia);
}

std::vector<Linea> LineasDe(const QDate &fecha, const QString &cuenta)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    std::vector<Linea> lineas;
    // A result of 0 is taken as no lines, and the caller gets an empty list.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT DH, IMPORTE FROM EXTRACTI WHERE FECHA = ? AND CUENTA = ? "
                           "ORDER BY FECHA, CUENTA, RNG"),
            {fecha, RutinasBaseDatos::ValorTexto(cuenta)}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn) == 0)
        return lineas;
    for (; !rst.Eof(); rst.MoveNext())
        lineas.push_back(
            {rst.Texto(QStringLiteral("DH")), rst.Fields(QStringLiteral("IMPORTE")).toDouble()});
    return lineas;
}

Resultado Creo(const QDate &fecha, const QString &cuenta)
{
    if (existe(fecha, cuenta)) {
        informo(QStringLiteral("Ya existe un Extracto con esos datos"));
        return Resultado::Rechazado;
    }
    ClsExtractc c;
    c.setConexionActiva(*ConexionGestion);
    c.setFecha(fecha);
    c.setCuenta(cuenta);
    c.setTexto(QStringLiteral("PROCESO DE ALTA"));
    return c.Grabar(QStringLiteral("I")) ? Resultado::Hecho : Resultado::Fallo;
}

Resultado Acepto(ClsExtractc &cabeza, double diferencia, const QString &modo)
{
    // The exact comparison relies on a difference already rounded, as Diferencia and
    // MuevoDiferencia return it. A raw sum of doubles such as 0.1 + 0.2 - 0.3 is not exactly 0 and
    // would be refused.
    if (diferencia != 0) {
        informo(QStringLiteral("El Extracto No Balancea"));
        return Resultado::Rechazado;
    }
    cabeza.setFILLER({});
    // Collected before the save, for the audit entry written after it.
    const QString detalles = cabeza.Diferencias();
    GrabacionRegistro grabacion(*ConexionGestion,
                                QStringLiteral("el Extracto ") +
                                    cabeza.Fecha().toString(QStringLiteral("dd/MM/yyyy")) +
                                    QLatin1Char(' ') + cabeza.Cuenta(),
                                kTitulo);
    grabacion.Sigo(cabeza);
    // Grabar runs only if the save could be started; Termino receives the combined outcome and
    // decides the result.
    const auto r = grabacion.Termino(grabacion.Iniciada() && cabeza.Grabar(QStringLiteral("U")));
    if (!r)
        return r.porOtroPuesto() ? Resultado::Rechazado : Resultado::Fallo;
    // Mode "7" is audited as "U"; any other mode goes in unchanged.
    RutinasSarvel::GraboAuditoria(kMenu, modo == QLatin1String("7") ? QStringLiteral("U") : modo,
                                  claveAuditoria(cabeza.Fecha(), cabeza.Cuenta()), detalles,
                                  kCabezas);
    return Resultado::Hecho;
}

bool Borro(const QDate &fecha, const QString &cuenta)
{
    // Declared outside the block so that the transaction and the hourglass are gone before the
    // audit is written.
    bool bien = false;
    {
        const Sistema::RelojDeArena reloj;
        Transaccion t(*ConexionGestion);
        ClsExtractc c;
        c.setConexionActiva(*ConexionGestion);
        // The order matters: commit is reached only after the deletion has succeeded.
        bien = t.Iniciada() && c.BorrarExtracto(fecha, cuenta) && t.commit();
    }
    if (bien)
        RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("E"), claveAuditoria(fecha, cuenta), {},
                                      kCabezas);
    return bien;
}

Resultado Renumero(const QDate &fechaAnterior, const QString &cuentaAnterior, const QDate &fecha,
                   const QString &cuenta)
{
    // Accounts are compared trimmed, so a difference in padding alone does not count as a change.
    if (fecha == fechaAnterior && cuenta.trimmed() == cuentaAnterior.trimmed()) {
        informo(QStringLiteral("No se ha modificado"));
        return Resultado::Rechazado;
    }
    if (existe(fecha, cuenta)) {
        informo(QStringLiteral("Ya existe un Extracto con esos datos"));
        return Resultado::Rechazado;
    }
    Transaccion t(*ConexionGestion);
    ClsExtractc c;
    c.setConexionActiva(*ConexionGestion);
    if (!t.Iniciada() || !c.Renumerar(fechaAnterior, cuentaAnterior, fecha, cuenta) || !t.commit())
        return Resultado::Fallo;
    // Audited under the new key; the old date and account are not recorded in the entry.
    RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("U"), claveAuditoria(fecha, cuenta), {},
                                  kCabezas);
    return Resultado::Hecho;
}

Resultado Depuro(const QDate &desde, const QDate &hasta, const QString &bloqueos)
{
    if (RutinasGenerales::VerificoInhabilitacion(5, bloqueos))
        return Resultado::Rechazado;
    if (!EnPeriodo(desde) || !EnPeriodo(hasta)) {
        informo(QStringLiteral("Fecha Fuera de Rango"));
        return Resultado::Rechazado;
    }
    // No is the default answer, and anything other than Yes leaves the statements untouched.
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea Depurar todo el Período "
                                        "Desde-Hasta?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Resultado::Rechazado;
    {
        const Sistema::RelojDeArena reloj;
        Transaccion t(*ConexionGestion);
        ClsExtractc c;
        c.setConexionActiva(*ConexionGestion);
        if (!t.Iniciada() || !c.Depurar(desde, hasta) || !t.commit())
            return Resultado::Fallo;
    }
    const QString formato = QStringLiteral("dd/MM/yyyy");
    AvisosDeEventos::Aviso(QStringLiteral("6090105"),
                           QStringLiteral("Desde Fecha: ") + desde.toString(formato) +
                               QStringLiteral(" Hasta Fecha: ") + hasta.toString(formato));
    // The key is both dates run together, day first: 1 to 31 March 2024 gives "0103202431032024".
    RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("D"),
                                  desde.toString(QStringLiteral("ddMMyyyy")) +
                                      hasta.toString(QStringLiteral("ddMMyyyy")),
                                  {}, kCabezas);
    return Resultado::Hecho;
}

QString ProximoRenglon(const QDate &fecha, const QString &cuenta)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral(
                "SELECT RNG FROM EXTRACTI WHERE FECHA = ? AND CUENTA = ? ORDER BY RNG DESC"),
            {fecha, RutinasBaseDatos::ValorTexto(cuenta)}, cn.TipoDeCursor, cn.UbicacionCursor,
            cn) == 0)
        return QStringLiteral("0001");
    // Zero padding makes the text order of RNG match the numeric one, so the first row is the
    // highest: "0012" proposes "0013". The import reads a result of 1 as a statement still without
    // lines.
    return QStringLiteral("%1").arg(rst.Texto(QStringLiteral("RNG")).toInt() + 1, 4, 10,
                                    QLatin1Char('0'));
}

QString RenglonConCeros(const QString &numero)
{
    // "7" becomes "0007"; of a longer entry only the last four characters stay, so "12345" becomes
    // "2345".
    return numero.trimmed().rightJustified(4, QLatin1Char('0')).right(4);
}

std::optional<CodigoExtracto> LeoCodigoExtracto(const QString &cuenta, const QString &codigo)
{
    // The account is padded to 12 so that the code always starts at position 18 of the key, where
    // the import's codigosExtracto also cuts it.
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI711") +
                                                      cuenta.trimmed().leftJustified(12) + codigo);
    if (f.isEmpty())
        return std::nullopt;
    // The parts sit at fixed places: a row text starting "05 D 4" gives accounting code "05", side
    // "D" and 4 digits. A non-numeric digit position reads as 0, meaning no voucher number.
    return CodigoExtracto{f.left(25), f.left(2).trimmed(), f.mid(3, 1).trimmed(),
                          f.mid(5, 1).toInt()};
}

QString NumeroComprobante(const QString &numero, int digitos)
{
    if (digitos == 0)
        return {};
    QString n = numero.trimmed();
    // With 4 digits, "123456" is cut to "3456" and comes out as "00003456". Outside 3 to 8 nothing
    // is cut here, and the last line keeps the final 8 characters.
    if (digitos >= 3 && digitos <= 8)
        n = n.right(digitos);
    return n.rightJustified(8, QLatin1Char('0')).right(8);
}

// The caller must have set the connection, date, account and number on the line. During an import
// this runs while graboRenglones has its own transaction open, and a false makes it abandon the
// remaining lines.
bool GraboRenglon(ClsExtracti &renglon, const QString &opcion, const QString &detalles)
{
    const bool nuevo = opcion == QLatin1String("I");
    {
        Transaccion t(*ConexionGestion);
        if (!t.Iniciada())
            return false;
        // Another workstation may have taken the number since it was proposed.
        if (nuevo && renglon.Existe(renglon.Fecha(), renglon.Cuenta(), renglon.RNG())) {
            informo(QStringLiteral("El renglón ya existe"));
            return false;
        }
        if (!renglon.Grabar(opcion) || !t.commit())
            return false;
    }
    // The audit has its own letters, "N" for a new line and "M" for a changed one. Padding the
    // account to 12 puts the line number right after the first 20 characters of the key.
    RutinasSarvel::GraboAuditoria(kMenu, nuevo ? QStringLiteral("N") : QStringLiteral("M"),
                                  renglon.Fecha().toString(QStringLiteral("yyyyMMdd")) +
                                      renglon.Cuenta().leftJustified(12) + renglon.RNG(),
                                  detalles, kRenglones);
    return true;
}

bool EliminoRenglon(const QDate &fecha, const QString &cuenta, const QString &rng)
{
    {
        Transaccion t(*ConexionGestion);
        ClsExtracti l;
        l.setConexionActiva(*ConexionGestion);
        if (!t.Iniciada() || !l.Eliminar(fecha, cuenta, rng) || !t.commit())
            return false;
    }
    RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("E"), claveAuditoria(fecha, cuenta) + rng,
                                  {}, kRenglones);
    return true;
}

} // namespace GestionExtractos
